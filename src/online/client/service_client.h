#pragma once
// The program's one client of its online service: JSON over HTTPS under the service base
// address. Every request is asynchronous (nothing waits for the service), has a time-out, and
// is made once: nothing retries except the next scheduled run of whoever asked.
//
// Certificates are always verified. The SSL configuration (the trusted authorities) can be
// replaced, so a test trusts its own authority in its own client only; a base address that is
// not HTTPS is refused. Interface thread only.

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace ritmora::online {

// What came back: an HTTP status (an error status is a reply like any other), or a network
// failure (refused, time-out, certificate, unreadable reply) with its reason.
struct ServiceReply {
    int status = 0;  // 0 when the service was not reached
    QByteArray body; // as received
    QString failure; // non-empty when the service was not reached
    bool reached() const { return failure.isEmpty(); }
    bool ok() const { return reached() && status >= 200 && status < 300; }
    // The body as JSON; none when it is not JSON.
    std::optional<nlohmann::ordered_json> json() const;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

class ServiceClient : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const ServiceReply&)>;

    // `baseUrl` is an HTTPS origin followed by "/api" (the build setting by default).
    explicit ServiceClient(QString baseUrl, QObject* parent = nullptr);

    // C++ only: where the requests go and whom they trust (tests point these at a loopback
    // server with an authority of their own).
    void setBaseUrl(QString baseUrl);
    const QString& baseUrl() const { return baseUrl_; }
    void setSslConfiguration(const QSslConfiguration& configuration);
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }

    // POST base + path with Content-Type "application/json", then the extra headers (an extra
    // header of the same name replaces it), and the body serialised. `done` runs once on the
    // interface thread with the reply, unless `context` is gone by then.
    void postJson(const QString& path, const nlohmann::ordered_json& body, QObject* context,
                  Done done, const Headers& extraHeaders = {});
    // GET base + path (the query already encoded in it).
    void get(const QString& path, QObject* context, Done done);

    // Requests sent and not answered yet.
    int pendingRequests() const { return pending_; }
    // Requests sent since the client was made.
    int sentRequests() const { return sent_; }

private:
    QNetworkRequest requestFor(const QString& path) const;
    void follow(class QNetworkReply* reply, QObject* context, Done done);
    bool refuse(QObject* context, const Done& done);

    QString baseUrl_;
    QSslConfiguration ssl_;
    int timeoutMs_ = 15000;
    int pending_ = 0;
    int sent_ = 0;
    QNetworkAccessManager network_;
};

// The service base address of this build.
QString buildServiceBaseUrl();

// "macos", "windows", "linux" or "other" for the system the program runs on.
std::string platformName();

// The program always runs as the installed desktop app: there is no browser-only variant.
inline constexpr bool isInstalledApp() {
    return true;
}

} // namespace ritmora::online
