/*
 * Gives tests an HTTPS peer whose certificates, replies and timing they control. The constructor
 * installs a default reply, has openssl write the certificates into a temporary folder, binds a
 * port and then listens on its own thread. Each request is copied into a Received, which respond()
 * stores before asking the current responder for an Answer; that goes out whole or in chunks. One
 * mutex guards the record and the responder, while the count of bytes sent is atomic. The port is
 * stored last, so ok() stays false when an earlier step gives up.
 */
#include "test_server.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QTcpServer>
#include <chrono>
#include <httplib.h>
#include <strings.h>

namespace ritmora::testing {

// Returns the first match, so an absent header and one sent with an empty value look the same
// here; headerCount() tells them apart.
std::string Received::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    return {};
}

int Received::headerCount(const std::string& name) const {
    int count = 0;
    // The multimap orders names by exact case, so a find() could miss another spelling; hence the
    // walk over the entries.
    for (const auto& entry : headers)
        count += strcasecmp(entry.first.c_str(), name.c_str()) == 0 ? 1 : 0;
    return count;
}

namespace {

bool run(const QString& folder, const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    // openssl reports its errors on stderr; merging the channels puts them in the warning below.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // A program that can't be started also fails here, like one still running after 30 seconds.
    // The exit code means something only after a normal exit, so that is tested first.
    const bool ok = openssl.waitForFinished(30000) &&
                    openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
    if (!ok)
        qWarning("openssl %s failed: %s", qPrintable(arguments.join(' ')),
                 openssl.readAll().constData());
    return ok;
}

QSslConfiguration trusting(const QString& caFile) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // This replaces the default authorities instead of adding to them, so a certificate passes
    // only if it chains to one in this file.
    configuration.setCaCertificates(QSslCertificate::fromPath(caFile));
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

} // namespace

bool TestServer::makeCertificates() {
    const QString folder = dir_.path();
    const auto authority = [&](const QString& name) {
        return run(folder,
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                    "/CN=Ritmora test " + name, "-keyout", name + ".key", "-out", name + ".crt"});
    };
    QFile extensions(dir_.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    // Closing flushes the text to disk before openssl reads it through -extfile.
    extensions.close();
    // The order matters: ca.crt and ca.key must exist before the last step signs server.csr with
    // them. The chain stops at the first failure.
    return authority(QStringLiteral("ca")) && authority(QStringLiteral("stranger")) &&
           run(folder, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                        "server.key", "-out", "server.csr"}) &&
           run(folder,
               {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.crt"});
}

TestServer::TestServer() {
    // Set before any request can arrive, because calling an empty std::function would throw.
    answerAll(Answer{});
    if (!dir_.isValid() || !makeCertificates())
        return;
    server_ = std::make_unique<httplib::SSLServer>(
        dir_.filePath(QStringLiteral("server.crt")).toStdString().c_str(),
        dir_.filePath(QStringLiteral("server.key")).toStdString().c_str());
    if (!server_->is_valid())
        return;
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Received got;
        got.method = request.method;
        got.path = request.path;
        // The query is a plain map, so a repeated parameter keeps its last value; repeated headers
        // are all kept.
        for (const auto& [key, value] : request.params)
            got.query[key] = value;
        for (const auto& [key, value] : request.headers)
            got.headers.emplace(key, value);
        got.body = request.body;
        // respond() hands back a copy and releases the lock, so the delay below holds up neither
        // the test's calls nor other requests.
        const Answer answer = respond(got);
        if (answer.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        response.status = answer.status;
        // Padding alone is enough to choose the chunked path, since the spaces are made only
        // there.
        if (answer.pieceBytes == 0 && answer.pieceDelayMs == 0 && answer.paddingBytes == 0) {
            response.set_content(answer.body, "application/json");
            return;
        }
        const std::size_t total = answer.body.size() + answer.paddingBytes;
        const std::size_t piece = answer.pieceBytes > 0 ? answer.pieceBytes : 16 * 1024;
        // The provider runs after this handler has returned, so it holds its own copies of the
        // answer and sizes. With the body "{}", 10 bytes of padding and pieces of 5, the total is
        // 12: offsets 0, 5 and 10 send 5, 5 and 2 bytes, and offset 12 ends the answer.
        response.set_chunked_content_provider(
            "application/json",
            [this, answer, total, piece](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                // The first piece goes out without a wait; the delay lies between pieces.
                if (offset > 0 && answer.pieceDelayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(answer.pieceDelayMs));
                std::string out;
                for (std::size_t at = offset; at < std::min(total, offset + piece); ++at)
                    out.push_back(at < answer.body.size() ? answer.body[at] : ' ');
                // A refused write is a closed connection: the provider stops there.
                if (!sink.write(out.data(), out.size()))
                    return false;
                piecesSent_ += out.size();
                return true;
            });
    };
    server_->Post(".*", handle);
    server_->Get(".*", handle);
    // Binding happens before the thread starts, so the port number is known here and a failure
    // leaves no thread to join.
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        return;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop() that comes before the server has begun listening is lost, and the destructor
    // would then wait for it for ever: the server is handed out only once it listens.
    for (int waited = 0; !server_->is_running() && waited < 10000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    port_ = port;
}

// Either part may be missing if construction gave up early. The join must finish before the
// members go, because the handlers use the mutex, the record and the responder.
TestServer::~TestServer() {
    if (server_)
        server_->stop();
    if (thread_.joinable())
        thread_.join();
}

QString TestServer::baseUrl() const {
    return QStringLiteral("https://127.0.0.1:%1/api").arg(port_);
}

QSslConfiguration TestServer::trustingConfiguration() const {
    return trusting(dir_.filePath(QStringLiteral("ca.crt")));
}

QSslConfiguration TestServer::strangerConfiguration() const {
    return trusting(dir_.filePath(QStringLiteral("stranger.crt")));
}

void TestServer::answer(std::function<Answer(const Received&)> responder) {
    const std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

// The responder runs with the lock held, so requests are judged one at a time. It must not call
// answer(), received(), count() or clear() on this server, as the mutex is not recursive.
Answer TestServer::respond(const Received& request) {
    const std::lock_guard lock(mutex_);
    received_.push_back(request);
    return responder_(request);
}

std::vector<Received> TestServer::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

std::size_t TestServer::count() const {
    const std::lock_guard lock(mutex_);
    return received_.size();
}

// The responder stays in place. An answer still going out in pieces goes on adding to the byte
// count afterwards.
void TestServer::clear() {
    const std::lock_guard lock(mutex_);
    received_.clear();
    piecesSent_ = 0;
}

QString refusingBaseUrl() {
    QTcpServer probe;
    // With no port given the system picks a free one; closing the probe then leaves that port
    // without a listener.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1/api").arg(port);
}

} // namespace ritmora::testing
