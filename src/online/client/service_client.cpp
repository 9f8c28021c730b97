#include "online/client/service_client.h"

#include "build_settings.h"
#include "online/service_bodies.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace ritmora::online {

std::optional<nlohmann::ordered_json> ServiceReply::json() const {
    nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(body.constData(), body.constData() + body.size(), nullptr,
                                      /*allow_exceptions=*/false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

ServiceClient::ServiceClient(QString baseUrl, QObject* parent)
    : QObject(parent)
    , baseUrl_(std::move(baseUrl))
    , ssl_(QSslConfiguration::defaultConfiguration()) {
    ssl_.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // One request, one answer: a redirect could lead the administrator key elsewhere.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void ServiceClient::setBaseUrl(QString baseUrl) {
    baseUrl_ = std::move(baseUrl);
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
    QNetworkRequest request(QUrl(baseUrl_ + path));
    request.setSslConfiguration(ssl_);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    return request;
}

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
                             QObject* context, Done done, const Headers& extraHeaders) {
    if (refuse(context, done))
        return;
    QNetworkRequest request = requestFor(path);
    request.setRawHeader("Content-Type", "application/json");
    for (const auto& [name, value] : extraHeaders)
        request.setRawHeader(name, value);
    follow(network_.post(request, QByteArray::fromStdString(serialise(body))), context,
           std::move(done));
}

void ServiceClient::get(const QString& path, QObject* context, Done done) {
    if (refuse(context, done))
        return;
    follow(network_.get(requestFor(path)), context, std::move(done));
}

void ServiceClient::follow(QNetworkReply* reply, QObject* context, Done done) {
    ++pending_;
    ++sent_;
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, guarded, done] {
        --pending_;
        reply->deleteLater();
        ServiceReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An HTTP error status is a reply; anything without a status is a network failure.
        if (result.status == 0 || (reply->error() != QNetworkReply::NoError &&
                                   reply->error() < QNetworkReply::ContentAccessDenied)) {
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
    return platformNameOf(QSysInfo::kernelType().toStdString() + " " +
                          QSysInfo::productType().toStdString());
#endif
}

} // namespace ritmora::online
