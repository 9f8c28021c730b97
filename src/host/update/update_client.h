#pragma once
// The update commands over HTTPS (Qt Network, certificate verification on): check_update
// fetches the manifest from the configured addresses in order; install_update checks again,
// streams the new program file to a hidden file in the program's folder with progress
// messages (StagedProgramFile: memory stays that of one piece, whatever the file's size),
// makes it durable and executable, verifies its minisign signature over the file on disk (whose
// trusted comment must name the manifest's version and this platform), and only then renames it
// over the program file, starts the new program and ends this one. A body shorter than the
// server announced or the manifest tells is a download cut off. Any failure removes the hidden
// file and leaves the program file as it was.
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

// What a failed check or installation answers. A connection that could not be made answers
// Qt's own description ("error sending request for url (…): …") and a signature that does not
// hold the verifier's ("The signature …"): the update card turns both into its own messages.
// Every other failure answers one of these, the learner's own words, shown as they are.
namespace updateFailures {
inline constexpr std::string_view connectionLost =
    "Sem conexão com o servidor de atualizações: o download foi interrompido e a atualização não "
    "foi instalada.";
inline constexpr std::string_view serverRefused =
    "O servidor de atualizações não entregou a versão nova; tente de novo mais tarde.";
inline constexpr std::string_view unreadableManifest =
    "O servidor de atualizações descreveu a versão nova de um jeito que este programa não "
    "entende; nada foi instalado.";
inline constexpr std::string_view insecureAddress =
    "O endereço das atualizações não é seguro (não usa https); nada foi baixado.";
inline constexpr std::string_view noUpdate = "Não há atualização disponível.";
inline constexpr std::string_view tooLarge =
    "O servidor de atualizações enviou mais do que este programa aceita; nada foi instalado.";
inline constexpr std::string_view notReplaceable =
    "Este usuário não pode substituir o programa; as atualizações vêm do gerenciador de pacotes "
    "do sistema.";
inline constexpr std::string_view programNotFound =
    "O arquivo do programa não foi encontrado; a atualização não foi instalada.";
inline constexpr std::string_view diskFull =
    "Não há espaço livre no disco para a atualização; ela não foi instalada.";
inline constexpr std::string_view notWritten =
    "A atualização não pôde ser gravada na pasta do programa; ela não foi instalada.";
inline constexpr std::string_view notStarted =
    "A atualização foi instalada, mas o programa novo não abriu; abra o Ritmora de novo.";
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
                          std::string trustedComment, Done done);
    QNetworkRequest request(const std::string& address, int timeoutMs) const;

    UpdateClientSettings settings_;
    UpdateClientHooks hooks_;
    UpdateClientLimits limits_;
    std::optional<QList<QSslCertificate>> trusted_;
    QNetworkAccessManager network_;
};

} // namespace ritmora::host
