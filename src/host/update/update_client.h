#pragma once
// The update commands over HTTPS (Qt Network, certificate verification on): check_update
// fetches the manifest from the configured addresses in order; install_update checks again,
// streams the new program file to a hidden file in the program's folder with progress
// messages (StagedProgramFile: memory stays that of one piece, whatever the file's size),
// makes it durable and executable, verifies its minisign signature over the file on disk, and
// only then renames it over the program file, starts the new program and ends this one. Any
// failure removes the hidden file and leaves the program file as it was.
//
// Interface thread: requests and writing the pieces run on the event loop; finishing the
// file, the verification and the replacement run on Qt's thread pool and report back on the
// interface thread.

#include "host/update/staged_program_file.h"
#include "host/update/update_manifest.h"
#include "host/update_tasks.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ritmora::host {

namespace updateFailures {
inline constexpr std::string_view notReplaceable =
    "the program file cannot be replaced by this user; updates come from the system's package "
    "manager";
inline constexpr std::string_view insecureDownload = "the update file address must use https";
inline constexpr std::string_view tooLarge = "the server sent more than this program accepts";
// The learner's own words, shown as they are.
inline constexpr std::string_view diskFull =
    "Não há espaço livre no disco para a atualização; ela não foi instalada.";
inline constexpr std::string_view connectionLost =
    "A conexão com o servidor de atualizações caiu durante o download; a atualização não foi "
    "instalada.";
} // namespace updateFailures

struct UpdateClientSettings {
    std::vector<std::string> manifestAddresses; // each must begin with https://
    std::string publicKey;                      // Base64 of the minisign .pub file
    std::string currentVersion;                 // "0.7.1"
    std::string platformKey = currentPlatformKey();
};

// What the client does beyond the network; the defaults act on this program.
struct UpdateClientHooks {
    // The running program file; default: the application's file path.
    std::function<std::filesystem::path()> programFile;
    // Starts the program file as a separate process with no arguments; the failure's text.
    // Default: a detached process.
    std::function<std::optional<std::string>(const std::filesystem::path&)> startProgram;
    // Ends this program with exit code 0. Default: the application's exit(0).
    std::function<void()> quit;
};

struct UpdateClientLimits {
    qint64 manifestBytes = 256 * 1024;
    qint64 programBytes = 512LL * 1024 * 1024;
    int manifestTimeoutMs = 20000; // no byte for this long ends a manifest request
    int downloadStallMs = 60000;   // no byte for this long ends the download
};

class UpdateClient final : public QObject, public UpdateTasks {
    Q_OBJECT

public:
    explicit UpdateClient(UpdateClientSettings settings, UpdateClientHooks hooks = {},
                          QObject* parent = nullptr);
    ~UpdateClient() override;

    // Trust only these certificate authorities instead of the system's (a test's server).
    void setTrustedCertificates(QList<QSslCertificate> certificates);
    void setLimits(UpdateClientLimits limits) { limits_ = limits; }

    void checkUpdate(Done done) override;
    void installUpdate(Progress onProgress, Done done) override;
    bool canInstall() const override;

private:
    // The newer manifest, none when there is no update, or the failure's text.
    using Found = std::variant<std::optional<UpdateManifest>, std::string>;
    void findUpdate(std::function<void(Found)> done);
    void tryAddress(std::size_t index, std::optional<std::string> lastFailure,
                    std::function<void(Found)> done);
    void download(const UpdateManifest& manifest, Progress onProgress, Done done);
    void verifyAndReplace(std::shared_ptr<StagedProgramFile> file, std::string signature,
                          Done done);
    QNetworkRequest request(const std::string& address, int timeoutMs) const;

    UpdateClientSettings settings_;
    UpdateClientHooks hooks_;
    UpdateClientLimits limits_;
    std::optional<QList<QSslCertificate>> trusted_;
    QNetworkAccessManager network_;
};

} // namespace ritmora::host
