#pragma once
// The program's one client of its online service: JSON over HTTPS under the service base
// address. Every request is asynchronous (nothing waits for the service), has a time-out, and
// is made once: nothing retries except the next scheduled run of whoever asked.
//
// An answer is held in memory whole, so each request names the largest answer it takes: one
// announced or arriving larger is cut off at once and fails as an unreachable service does.
// So does one not complete within the deadline, however steadily it trickles in (the idle
// time-out only ends a request during which nothing arrives).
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
#include <QtGlobal>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace ritmora::timing {
class Timers;
}

namespace ritmora::online {

// The largest answer each request takes.
inline constexpr qint64 rankingAnswerBytes = 2 * 1024 * 1024; // the ranked list
inline constexpr qint64 statisticsAnswerBytes = 1024 * 1024;  // the administrator statistics
inline constexpr qint64 smallAnswerBytes = 64 * 1024;         // an acknowledgement
inline constexpr int serviceDeadlineMs = 30000;               // the whole answer within this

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
    // The deadline of a whole request and the waits it runs on (the real timers by default; a
    // test runs them by hand).
    void setDeadlineMs(int ms) { deadlineMs_ = ms; }
    int deadlineMs() const { return deadlineMs_; }
    void setTimers(timing::Timers& timers) { timers_ = &timers; }

    // POST base + path with Content-Type "application/json", then the extra headers (an extra
    // header of the same name replaces it), and the body serialised. `done` runs once on the
    // interface thread with the reply, unless `context` is gone by then. An answer larger than
    // `answerCap` bytes fails; without one, smallAnswerBytes.
    void postJson(const QString& path, const nlohmann::ordered_json& body, qint64 answerCap,
                  QObject* context, Done done, const Headers& extraHeaders = {});
    void postJson(const QString& path, const nlohmann::ordered_json& body, QObject* context,
                  Done done, const Headers& extraHeaders = {}) {
        postJson(path, body, smallAnswerBytes, context, std::move(done), extraHeaders);
    }
    // GET base + path (the query already encoded in it).
    void get(const QString& path, qint64 answerCap, QObject* context, Done done);
    void get(const QString& path, QObject* context, Done done) {
        get(path, smallAnswerBytes, context, std::move(done));
    }

    // Requests sent and not answered yet.
    int pendingRequests() const { return pending_; }
    // Requests sent since the client was made.
    int sentRequests() const { return sent_; }

private:
    QNetworkRequest requestFor(const QString& path) const;
    void follow(class QNetworkReply* reply, qint64 answerCap, QObject* context, Done done);
    bool refuse(QObject* context, const Done& done);

    QString baseUrl_;
    QSslConfiguration ssl_;
    int timeoutMs_ = 15000;
    int deadlineMs_ = serviceDeadlineMs;
    timing::Timers* timers_;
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
