/*
 * Finds a newer version through a list of manifest addresses, then downloads, verifies and
 * installs it, as a chain of callbacks on the event loop. checkUpdate and installUpdate share
 * findUpdate, which walks the addresses with tryAddress; an installation goes on through download
 * and verifyAndReplace. Each step either hands over to the next or ends the chain by answering
 * `done` with a failure. An installation that succeeds does not answer `done`: it starts the new
 * program and calls the quit hook. The hidden file passes from the download's shared state to the
 * worker task, and whoever drops it last removes it.
 */
#include "host/update/update_client.h"

#include "host/update/minisign_verify.h"
#include "host/update/replace_executable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslConfiguration>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <span>

namespace ritmora::host {

namespace {

std::string text(const QString& value) {
    return value.toStdString();
}

// A request that did not get an answer, worded as the interface expects of a network failure.
std::string requestFailure(const QNetworkReply& reply) {
    return "error sending request for url (" + text(reply.url().toString()) +
           "): " + text(reply.errorString());
}

// Gives 0 when no HTTP status ever arrived, as the missing attribute converts to 0; the callers
// take that as "no answer".
int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

constexpr qint64 pieceBytes = 1024 * 1024;

// A file the update writes could not be written: the disk's being full has its own words.
std::string fileFailure(const std::error_code& error) {
    // EDQUOT, a used-up disk quota, has no name in std::errc, so its condition is built from the
    // errno value.
    if (error == std::errc::no_space_on_device ||
        error == std::error_condition(EDQUOT, std::generic_category()))
        return std::string(updateFailures::diskFull);
    return std::string(updateFailures::notWritten);
}

// The verifier speaks of the signature, which the update card words for the learner, except
// when the file on disk could not be read back: that is the disk's failure, not the server's.
std::string verificationFailure(std::string failure) {
    if (failure == signatureFailures::unreadableFile)
        return std::string(updateFailures::notWritten);
    return failure;
}

std::filesystem::path applicationFile() {
    return std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

// The result is the failure's text, so an empty optional means the program was started.
std::optional<std::string> startDetached(const std::filesystem::path& program) {
    if (!QProcess::startDetached(QFile::decodeName(QByteArray(program.string().c_str())), {}))
        return "the new program could not be started";
    return std::nullopt;
}

} // namespace

UpdateClient::UpdateClient(UpdateClientSettings settings, UpdateClientHooks hooks, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , hooks_(std::move(hooks)) {
    // Only the hooks left empty get a default, so the rest of the class calls them without testing
    // them first.
    if (!hooks_.programFile)
        hooks_.programFile = applicationFile;
    if (!hooks_.startProgram)
        hooks_.startProgram = startDetached;
    if (!hooks_.quit)
        hooks_.quit = [] { QCoreApplication::exit(0); };
}

UpdateClient::~UpdateClient() = default;

void UpdateClient::setTrustedCertificates(QList<QSslCertificate> certificates) {
    trusted_ = std::move(certificates);
}

bool UpdateClient::canInstall() const {
    const std::filesystem::path program = hooks_.programFile();
    return !program.empty() && canReplaceProgramFile(program);
}

// Both the manifest requests and the download are built here, so they share one choice of
// certificates. The timeout counts time without any transfer, not the whole duration: a slow but
// steady download is not ended by it.
QNetworkRequest UpdateClient::request(const std::string& address, int timeoutMs) const {
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setTransferTimeout(timeoutMs);
    if (trusted_) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(*trusted_);
        request.setSslConfiguration(ssl);
    }
    return request;
}

void UpdateClient::checkUpdate(Done done) {
    findUpdate([this, done = std::move(done)](Found found) {
        if (auto* failure = std::get_if<std::string>(&found))
            return done(HostReply::fail(*failure));
        // Having no update is a success whose value is JSON null, not a failure.
        const auto& manifest = std::get<std::optional<UpdateManifest>>(found);
        done(HostReply::success(manifest ? updateInfoJson(*manifest, settings_.currentVersion)
                                         : Json(nullptr)));
    });
}

// Checks the whole list before the first request: one address without https in second place fails
// the search even if the first one would have answered.
void UpdateClient::findUpdate(std::function<void(Found)> done) {
    for (const std::string& address : settings_.manifestAddresses)
        if (!isSecureAddress(address))
            return done(std::string(updateFailures::insecureAddress));
    tryAddress(0, std::nullopt, std::move(done));
}

// Tries one address and calls itself with the next index when that one gives no usable answer.
// `lastFailure` carries the latest connection or size failure along; a refusing status leaves it
// as it was. If the first address cannot be reached and the second answers 500, the result is
// still the first one's connection failure.
void UpdateClient::tryAddress(std::size_t index, std::optional<std::string> lastFailure,
                              std::function<void(Found)> done) {
    // Without a remembered failure, either the list was empty or every address answered with a
    // refusing status.
    if (index >= settings_.manifestAddresses.size())
        return done(lastFailure ? *lastFailure : std::string(updateFailures::serverRefused));

    QNetworkRequest manifestRequest =
        request(settings_.manifestAddresses[index], limits_.manifestTimeoutMs);
    manifestRequest.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = network_.get(manifestRequest);
    // Shared by both handlers, because after an abort the reply may still carry status 200 and
    // would otherwise look like a broken connection.
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [this, reply, tooLarge](qint64 received, qint64) {
                if (received > limits_.manifestBytes) {
                    *tooLarge = true;
                    reply->abort();
                }
            });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, index, tooLarge, lastFailure = std::move(lastFailure),
             done = std::move(done)]() mutable {
                // The reply is still emitting this signal and is read below, so its deletion is
                // left to the event loop.
                reply->deleteLater();
                if (*tooLarge)
                    return tryAddress(index + 1, std::string(updateFailures::tooLarge),
                                      std::move(done));
                const int status = statusOf(*reply);
                // A good status followed by an error means that the body broke off midway; such a
                // partial manifest must not reach the reader.
                const bool cutOff =
                    status >= 200 && status <= 299 && reply->error() != QNetworkReply::NoError;
                if (status == 0 || cutOff)
                    return tryAddress(index + 1, requestFailure(*reply), std::move(done));
                // Status 204 says that there is no update. It is a full answer, so the remaining
                // addresses are not asked.
                if (status == 204)
                    return done(std::optional<UpdateManifest>());
                if (status < 200 || status > 299)
                    return tryAddress(index + 1, std::move(lastFailure), std::move(done));

                // From here on the server has answered, and its answer is final: an unreadable
                // manifest or one with no newer version ends the search instead of moving on to
                // the next address.
                const QByteArray body = reply->readAll();
                auto read = readUpdateManifest(std::string_view(body.constData(), body.size()),
                                               settings_.platformKey);
                // The reader's details are for the maker; the learner is told the manifest
                // could not be understood.
                if (std::holds_alternative<std::string>(read))
                    return done(std::string(updateFailures::unreadableManifest));
                auto& manifest = std::get<UpdateManifest>(read);
                const auto newer = isNewerVersion(manifest.version, settings_.currentVersion);
                if (std::holds_alternative<std::string>(newer))
                    return done(std::string(updateFailures::unreadableManifest));
                if (!std::get<bool>(newer))
                    return done(std::optional<UpdateManifest>());
                done(std::optional<UpdateManifest>(std::move(manifest)));
            });
}

void UpdateClient::installUpdate(Progress onProgress, Done done) {
    // Tested before any request, so a user without the rights does not download a file that could
    // not be put in place.
    if (!canInstall())
        return done(HostReply::fail(std::string(updateFailures::notReplaceable)));
    findUpdate([this, onProgress = std::move(onProgress), done = std::move(done)](Found found) {
        if (auto* failure = std::get_if<std::string>(&found))
            return done(HostReply::fail(*failure));
        const auto& manifest = std::get<std::optional<UpdateManifest>>(found);
        if (!manifest)
            return done(HostReply::fail(std::string(updateFailures::noUpdate)));
        download(*manifest, onProgress, done);
    });
}

// `manifest` belongs to the caller's callback and is gone before the body arrives, so the handlers
// below capture copies of its size, signature and version.
void UpdateClient::download(const UpdateManifest& manifest, Progress onProgress, Done done) {
    if (!isSecureAddress(manifest.url))
        return done(HostReply::fail(std::string(updateFailures::insecureAddress)));
    const std::filesystem::path program = hooks_.programFile();
    if (program.empty())
        return done(HostReply::fail(std::string(updateFailures::programNotFound)));

    QNetworkReply* reply = network_.get(request(manifest.url, limits_.downloadStallMs));
    // What Qt holds of the body before it is written out; it reads no more meanwhile.
    reply->setReadBufferSize(pieceBytes);
    // Shared by the lambdas below, which outlive this call. `total` stays -1 while the server has
    // announced no length.
    struct Download {
        std::shared_ptr<StagedProgramFile> file;
        qint64 received = 0;
        qint64 total = -1;
        bool tooLarge = false;
        std::optional<std::string> failure; // the hidden file could not be made or written
    };
    auto state = std::make_shared<Download>();

    // A failure to write ends the download, and the hidden file goes at once.
    auto failWriting = [reply, state](std::error_code error) {
        // The failure is recorded before the abort, because aborting makes the reply finish and
        // the finished handler reads it.
        state->failure = fileFailure(error);
        state->file.reset();
        reply->abort();
    };
    // Makes the hidden file on first need, so a refused request leaves none behind. Once a failure
    // is recorded it returns false and does not try again.
    auto ensureFile = [state, program, failWriting] {
        if (state->file || state->failure)
            return !state->failure;
        auto made = StagedProgramFile::create(program);
        if (const auto* error = std::get_if<std::error_code>(&made)) {
            failWriting(*error);
            return false;
        }
        state->file = std::move(std::get<std::unique_ptr<StagedProgramFile>>(made));
        return true;
    };

    // Each piece as it arrives: counted, written out and told on the progress channel.
    // No more than the manifest tells, when it does, and never more than the program accepts.
    const qint64 largest = manifest.size ? std::min<qint64>(*manifest.size, limits_.programBytes)
                                         : limits_.programBytes;
    // Runs on each readyRead and once more at the end for what is left in the buffer. The status
    // test keeps the body of an error page out of the program file. With a manifest size of 1000,
    // `largest` is 1000 and byte 1001 ends the download.
    auto takePieces = [reply, state, onProgress, ensureFile, failWriting, largest] {
        const int status = statusOf(*reply);
        if (state->tooLarge || state->failure || status < 200 || status > 299)
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        state->total = announced.isValid() ? announced.toLongLong() : -1;
        const QByteArray piece = reply->readAll();
        // An announced length over the limit stops the download before anything is written; the
        // count of received bytes covers a server that announces none or sends more than it said.
        if (state->total > largest || state->received + piece.size() > largest) {
            state->tooLarge = true;
            state->file.reset();
            reply->abort();
            return;
        }
        if (piece.isEmpty() || !ensureFile())
            return;
        if (const std::error_code error =
                state->file->append({reinterpret_cast<const std::uint8_t*>(piece.constData()),
                                     std::size_t(piece.size())}))
            return failWriting(error);
        // Counted only after the write succeeded, so the progress told never runs ahead of what is
        // in the file.
        state->received += piece.size();
        Json message = Json::object();
        message["event"] = "downloading";
        message["downloaded"] = state->received;
        message["total"] = state->total >= 0 ? Json(state->total) : Json(nullptr);
        onProgress(message);
    };
    connect(reply, &QNetworkReply::readyRead, reply, takePieces);
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, state, onProgress, takePieces, ensureFile, done = std::move(done),
         expectedSize = manifest.size, signature = manifest.signature,
         trustedComment = updateTrustedComment(manifest.version, settings_.platformKey)]() mutable {
            reply->deleteLater();
            const int status = statusOf(*reply);
            const bool answered = status >= 200 && status <= 299;
            // Picks up the last bytes, for which no further readyRead may come; after an error
            // they are of no use.
            if (answered && reply->error() == QNetworkReply::NoError)
                takePieces();
            // The two recorded reasons come first: both abort the reply, and its error would
            // otherwise be told as a lost connection.
            if (state->failure)
                return done(HostReply::fail(*state->failure));
            if (state->tooLarge)
                return done(HostReply::fail(std::string(updateFailures::tooLarge)));
            if (status == 0)
                return done(HostReply::fail(requestFailure(*reply)));
            if (!answered)
                return done(HostReply::fail(std::string(updateFailures::serverRefused)));
            // After a good status any error of the transfer, and any body shorter than
            // announced or told, is a download that did not arrive whole.
            if (reply->error() != QNetworkReply::NoError ||
                (state->total >= 0 && state->received != state->total) ||
                (expectedSize && state->received != *expectedSize)) {
                // Removes the hidden file before the failure is answered; `state` itself lives on
                // until the reply is deleted. With 1000 bytes announced and 900 received, the
                // download ends here.
                state->file.reset();
                return done(HostReply::fail(std::string(updateFailures::connectionLost)));
            }
            if (!ensureFile()) // an empty file: no piece made it
                return done(HostReply::fail(*state->failure));
            onProgress(Json{{"event", "installing"}});
            verifyAndReplace(std::move(state->file), std::move(signature),
                             std::move(trustedComment), std::move(done));
        });
}

// Runs finish, verification, replacement and release in that order on a pool thread, then reports
// back through the watcher. The task captures copies and not `this`, so it shares no member with
// the interface thread. If it returns early, the file still holds its path and is unlinked when
// its last owner goes.
void UpdateClient::verifyAndReplace(std::shared_ptr<StagedProgramFile> file, std::string signature,
                                    std::string trustedComment, Done done) {
    const std::filesystem::path program = hooks_.programFile();
    // Off the interface thread: syncing, hashing and renaming a large file takes a moment.
    QFuture<std::optional<std::string>> task = QtConcurrent::run(
        [file = std::move(file), signature = std::move(signature), publicKey = settings_.publicKey,
         trustedComment = std::move(trustedComment), program]() -> std::optional<std::string> {
            if (const std::error_code error = file->finish())
                return fileFailure(error);
            // The signature is checked over the file as it lies on disk, after it was synced:
            // what is verified is what gets the program's name.
            if (auto failure =
                    verifyMinisignFile(file->path(), signature, publicKey, trustedComment))
                return verificationFailure(std::move(*failure));
            if (const std::error_code error = replaceExecutable(program, file->path()))
                return fileFailure(error);
            // The hidden name was renamed away; without this the destructor would try to unlink
            // that path.
            file->release();
            return std::nullopt;
        });
    // The watcher lives on the interface thread and delivers `finished` there, whichever thread
    // ran the task.
    auto* watcher = new QFutureWatcher<std::optional<std::string>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, program, done = std::move(done)] {
                watcher->deleteLater();
                if (const std::optional<std::string> failure = watcher->result())
                    return done(HostReply::fail(*failure));
                // A text here means that the start failed. The new file stays in place, and this
                // program keeps running to show the message.
                if (hooks_.startProgram(program))
                    return done(HostReply::fail(std::string(updateFailures::notStarted)));
                hooks_.quit();
            });
    // Set only after the connection is made, so that a task which ends quickly cannot finish
    // unnoticed.
    watcher->setFuture(task);
}

} // namespace ritmora::host
