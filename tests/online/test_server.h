#pragma once
// A real HTTPS server on loopback for the online tests, with a certificate authority made for
// the run by openssl: it records every request it receives and answers as the test says.
// Requests are handled on the server's own threads; everything here may be called from the
// test's thread.

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace ritmora::testing {

struct Received {
    std::string method;
    std::string path; // without the query
    std::map<std::string, std::string> query;
    std::multimap<std::string, std::string> headers; // names as sent
    std::string body;

    // The value of a header, names compared ignoring case; empty when absent.
    std::string header(const std::string& name) const;
    int headerCount(const std::string& name) const;
};

struct Answer {
    int status = 200;
    std::string body = "{}";
    int delayMs = 0;
    // When either is set, the body goes out in pieces of `pieceBytes`, `pieceDelayMs` apart, with
    // no Content-Length (chunked), as a slow or endless answer would; then `paddingBytes` spaces.
    std::size_t pieceBytes = 0;
    int pieceDelayMs = 0;
    std::size_t paddingBytes = 0;
};

class TestServer {
public:
    // Makes the authority and the certificates (for 127.0.0.1 and localhost) and starts
    // listening on a free port. `ok()` tells whether all went well.
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    bool ok() const { return port_ > 0; }
    // "https://127.0.0.1:{port}/api"
    QString baseUrl() const;
    // A configuration that trusts the test's authority and nothing else.
    QSslConfiguration trustingConfiguration() const;
    // One that trusts another authority, which signed nothing of this server's.
    QSslConfiguration strangerConfiguration() const;

    void answer(std::function<Answer(const Received&)> responder);
    void answerAll(Answer fixed) {
        answer([fixed](const Received&) { return fixed; });
    }

    std::vector<Received> received() const;
    std::size_t count() const;
    void clear();
    // Bytes of answers sent in pieces that the connection took, since the last clear().
    std::size_t piecesSent() const { return piecesSent_; }

private:
    bool makeCertificates();
    Answer respond(const Received& request);

    QTemporaryDir dir_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    std::atomic<std::size_t> piecesSent_ = 0;
    std::function<Answer(const Received&)> responder_;
};

// A loopback address on which nothing listens.
QString refusingBaseUrl();

} // namespace ritmora::testing
