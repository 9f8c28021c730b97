#pragma once
// The maker's service itself (the ritmora-service program) on loopback for the end-to-end
// tests: HTTPS with a certificate made by openssl for the run and trusted by the test's client
// only, a SQLite store of its own in a temporary folder, and an administrator key whose hash
// `ritmora-service hash-key` made. What it stored is read back from its SQLite file.

#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

namespace ritmora::testing {

// An installation as the service keeps it.
struct StoredInstallation {
    std::string callsign;
    std::string version;
    std::string os;
};

// A survey answer as the service keeps it.
struct StoredSurveyAnswer {
    int score = -1;
    std::string comment;
    std::string month; // "2027-01"
};

class RealService {
public:
    // Starts `program` with `adminKey` as the administrator key; `failure()` tells what went
    // wrong when it did not start.
    RealService(const QString& program, const QString& adminKey);
    ~RealService();
    RealService(const RealService&) = delete;
    RealService& operator=(const RealService&) = delete;

    bool ok() const { return !baseUrl_.isEmpty(); }
    const QString& failure() const { return failure_; }
    // "https://127.0.0.1:{port}/api", as the service printed it.
    const QString& baseUrl() const { return baseUrl_; }
    // Trusts the run's certificate and nothing else.
    QSslConfiguration trustingConfiguration() const;

    std::optional<StoredInstallation> installation(const std::string& installId) const;
    std::vector<StoredSurveyAnswer> surveyAnswers(const std::string& installId) const;
    // The callsign of the installation's ranking row; none when it has no row.
    std::optional<std::string> rankingCallsign(const std::string& installId) const;

private:
    bool run(const QString& program, const QStringList& arguments, const QByteArray& input,
             QByteArray* output);
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QProcess process_;
    QString baseUrl_;
    QString failure_;
};

} // namespace ritmora::testing
