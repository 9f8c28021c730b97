#pragma once
// What the update tests run against: a real HTTPS server on loopback (update_server.py) with a
// certificate made for the run and trusted only by the test's client, and minisign keys made
// with the minisign tool, which also signs the files the server publishes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <string>

namespace ritmora::testing {

class UpdateFixture {
public:
    // Runs a tool to its end; false (and the tool's output in `why`) when it failed.
    static bool run(const QString& program, const QStringList& args, QString* why = nullptr,
                    const QByteArray& input = {}) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        if (!process.waitForStarted(10000)) {
            if (why)
                *why = program + " could not be started";
            return false;
        }
        if (!input.isEmpty())
            process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(60000);
        if (why)
            *why = QString::fromUtf8(process.readAll());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Makes the certificate and the keys and starts the server; the failure's text.
    QString start(const QString& serverScript) {
        if (!dir_.isValid())
            return "no temporary folder";
        QDir(dir_.path()).mkpath("www");
        QString why;
        if (!run("openssl",
                 {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", path("tls.key"), "-out", path("tls.crt"), "-days", "2",
                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
                 &why))
            return "openssl: " + why;
        for (const QString& name : {QStringLiteral("maker"), QStringLiteral("stranger")})
            if (!run("minisign",
                     {"-G", "-W", "-f", "-p", path(name + ".pub"), "-s", path(name + ".key")},
                     &why))
                return "minisign -G: " + why;

        server_.setProgram("python3");
        server_.setArguments({serverScript, path("www"), path("tls.crt"), path("tls.key")});
        server_.start();
        if (!server_.waitForStarted(10000) || !server_.waitForReadyRead(20000))
            return "the update server did not start: " + QString::fromUtf8(server_.readAll());
        port_ = QString::fromUtf8(server_.readLine()).trimmed().toInt();
        return port_ > 0 ? QString() : "the update server gave no port";
    }

    ~UpdateFixture() {
        server_.kill();
        server_.waitForFinished(5000);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString www(const QString& name) const { return dir_.filePath("www/" + name); }
    std::string address(const QString& name) const {
        return QString("https://127.0.0.1:%1/%2").arg(port_).arg(name).toStdString();
    }
    // An address where nothing listens.
    static std::string deadAddress() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QString("https://127.0.0.1:%1/ritmora/latest.json").arg(port).toStdString();
    }

    QList<QSslCertificate> trusted() const { return QSslCertificate::fromPath(path("tls.crt")); }

    // Base64 of a .pub file, as the build setting carries the key.
    std::string publicKey(const QString& name = "maker") const {
        return read(path(name + ".pub")).toBase64().toStdString();
    }

    // Signs a file with a key (prehashed, or legacy when asked) and a trusted comment; Base64
    // of the .minisig text, as the manifest carries it. Empty on failure.
    std::string sign(const QString& file, const QString& comment, const QString& key = "maker",
                     bool legacy = false) const {
        QStringList args{"-S", "-s", path(key + ".key"), "-m", file, "-x", file + ".minisig"};
        if (!comment.isEmpty())
            args << "-t" << comment;
        if (legacy)
            args << "-l";
        if (!run("minisign", args))
            return {};
        return read(file + ".minisig").toBase64().toStdString();
    }

    // Signs a file as a release is signed, with the release tool (scripts/sign-update.sh), for
    // `version` and `platform`, to be fetched from `url`: the platform entry it prints for the
    // manifest, or null on failure (and the tool's output in `why`).
    nlohmann::ordered_json signRelease(const QString& file, const QString& version,
                                       const QString& platform, const std::string& url,
                                       QString* why = nullptr) const {
        QProcess tool;
        tool.setProgram("bash");
        tool.setArguments({QStringLiteral(SIGN_UPDATE_SCRIPT), path("maker.key"), file, version,
                           platform, QString::fromStdString(url)});
        tool.start();
        tool.closeWriteChannel();
        const bool ended = tool.waitForFinished(60000);
        const QByteArray printed = tool.readAllStandardOutput();
        if (why)
            *why = QString::fromUtf8(tool.readAllStandardError());
        if (!ended || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return nullptr;
        return nlohmann::ordered_json::parse(printed.toStdString(), nullptr, false);
    }

    static void write(const QString& file, const QByteArray& bytes) {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }
    void setStatus(const QString& name, int status) const {
        QDir().mkpath(QFileInfo(www(name)).path());
        write(www(name) + ".status", QByteArray::number(status));
    }
    void publish(const QString& name, const nlohmann::ordered_json& manifest) const {
        QDir().mkpath(QFileInfo(www(name)).path());
        write(www(name), QByteArray::fromStdString(manifest.dump()));
    }
    // The request paths the server has seen, in order.
    QStringList requests() const {
        if (!QFileInfo::exists(www("requests.log")))
            return {};
        return QString::fromUtf8(read(www("requests.log"))).split('\n', Qt::SkipEmptyParts);
    }
    void clearRequests() const { QFile::remove(www("requests.log")); }

private:
    QTemporaryDir dir_;
    QProcess server_;
    int port_ = 0;
};

} // namespace ritmora::testing
