#include "online/client/service_client.h"

#include "build_settings.h"
#include "online/service_bodies.h"
#include "state/json_reading.h"
#include "timing/wait_timers.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <nlohmann/json.hpp>

namespace ritmora::online {

std::optional<nlohmann::ordered_json> ServiceReply::json() const {
    nlohmann::ordered_json parsed =
        state::readJsonText(std::string_view(body.constData(), std::size_t(body.size())));
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

ServiceClient::ServiceClient(QString baseUrl, QObject* parent)
    : QObject(parent)
    , baseUrl_(std::move(baseUrl))
    , ssl_(QSslConfiguration::defaultConfiguration())
    , timers_(&timing::realTimers()) {
    ssl_.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // One request, one answer: a redirect could lead the administrator key elsewhere.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void ServiceClient::setBaseUrl(QString baseUrl) {
    baseUrl_ = std::move(baseUrl);
    // Drops the connections kept open to the earlier address.
    network_.clearConnectionCache();
}

void ServiceClient::setSslConfiguration(const QSslConfiguration& configuration) {
    // Connections made under the old trust are not reused under the new one.
    network_.clearConnectionCache();
    ssl_ = configuration;
    // Whatever the caller passed, the peer is verified.
    ssl_.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

QNetworkRequest ServiceClient::requestFor(const QString& path) const {
    // The two parts are simply joined, so the path must begin with "/".
    QNetworkRequest request(QUrl(baseUrl_ + path));
    request.setSslConfiguration(ssl_);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    return request;
}

// Returns true when it has taken over the answer, and the caller must then send nothing. A refused
// request is not counted as sent or pending.
bool ServiceClient::refuse(QObject* context, const Done& done) {
    if (QUrl(baseUrl_).scheme() == QLatin1String("https"))
        return false;
    // Reported on the next turn, as a real failure would be.
    QTimer::singleShot(0, context ? context : this, [done] {
        ServiceReply reply;
        reply.failure = QStringLiteral("the service address is not HTTPS");
        done(reply);
    });
    return true;
}

void ServiceClient::postJson(const QString& path, const nlohmann::ordered_json& body,
                             qint64 answerCap, QObject* context, Done done,
                             const Headers& extraHeaders) {
    if (refuse(context, done))
        return;
    QNetworkRequest request = requestFor(path);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto& [name, value] : extraHeaders)
        request.setRawHeader(name, value);
    follow(network_.post(request, QByteArray::fromStdString(serialise(body))), answerCap, context,
           std::move(done));
}

void ServiceClient::get(const QString& path, qint64 answerCap, QObject* context, Done done) {
    if (refuse(context, done))
        return;
    follow(network_.get(requestFor(path)), answerCap, context, std::move(done));
}

namespace {

// Why a request was cut off before its answer was complete.
struct CutOff {
    std::unique_ptr<timing::Wait> deadline;
    QString reason; // empty while the request runs its course
};

} // namespace

void ServiceClient::follow(QNetworkReply* reply, qint64 answerCap, QObject* context, Done done) {
    ++pending_;
    ++sent_;
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    auto cut = std::make_shared<CutOff>();
    // Aborting makes the reply finish at once and drop what it holds of the answer.
    const auto cutOff = [reply, weak = std::weak_ptr<CutOff>(cut)](QString reason) {
        if (const auto c = weak.lock(); c && c->reason.isEmpty()) {
            c->reason = std::move(reason);
            reply->abort();
        }
    };
    const QString tooLarge = QStringLiteral("the answer is larger than %1 bytes").arg(answerCap);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, answerCap, cutOff, tooLarge] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > answerCap)
            cutOff(tooLarge);
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [answerCap, cutOff, tooLarge](qint64 received, qint64) {
                if (received > answerCap)
                    cutOff(tooLarge);
            });
    cut->deadline = timers_->after(deadlineMs_, [cutOff, ms = deadlineMs_] {
        cutOff(QStringLiteral("no complete answer within %1 ms").arg(ms));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, guarded, done, cut] {
        --pending_;
        reply->deleteLater();
        cut->deadline.reset();
        ServiceReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!cut->reason.isEmpty()) {
            // As if the service could not be reached: nothing of the answer is kept.
            result.status = 0;
            result.failure = cut->reason;
        } else if (result.status == 0 || (reply->error() != QNetworkReply::NoError &&
                                          reply->error() < QNetworkReply::ContentAccessDenied)) {
            // An HTTP error status is a reply; anything without a status is a network failure.
            result.status = 0;
            result.failure = reply->errorString();
            if (result.failure.isEmpty())
                result.failure = QStringLiteral("no reply");
        } else {
            result.body = reply->readAll();
        }
        if (guarded && !guard)
            return;
        done(result);
    });
}

QString buildServiceBaseUrl() {
    return QString::fromUtf8(build::serviceBaseUrl);
}

std::string platformName() {
#if defined(Q_OS_MACOS)
    return "macos";
#elif defined(Q_OS_WIN)
    return "windows";
#else
    // Kernel and product type are joined, as in "linux ubuntu", so either can decide the name.
    return platformNameOf(QSysInfo::kernelType().toStdString() + " " +
                          QSysInfo::productType().toStdString());
#endif
}

} // namespace ritmora::online
