// The "running version" of the end-to-end update test: it installs the update that the given
// manifest offers over its own program file, through the real update client, with the real
// start of the new program and the real exit.
//   update_probe_old MANIFEST_ADDRESS PUBLIC_KEY_BASE64 CA_CERTIFICATE_FILE

#include "host/update/update_client.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: update_probe_old MANIFEST KEY CA\n";
        return 2;
    }
    std::cout << PROBE_VERSION << std::endl;
    ritmora::host::UpdateClient client({{argv[1]}, argv[2], PROBE_VERSION});
    client.setTrustedCertificates(QSslCertificate::fromPath(QString::fromLocal8Bit(argv[3])));
    client.installUpdate(
        [](const ritmora::host::Json& message) { std::cout << message.dump() << std::endl; },
        [](ritmora::host::HostReply reply) {
            std::cerr << reply.failure.value_or("answered without a failure") << std::endl;
            QCoreApplication::exit(1);
        });
    return app.exec();
}
