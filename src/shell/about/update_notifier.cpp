/*
 * Asks the host for updates, has it install them, and folds its answers into one state record.
 * Checks come from a direct call, from a chain of timed waits or from the window regaining
 * attention, and they all pass through checkForUpdate. Changes after construction go through
 * setUpdateState, whose single signal makes QML read the derived texts, percentage and card
 * visibility again. The host's callbacks hold a weak token, so answers arriving after destruction
 * touch nothing.
 */
#include "shell/about/update_notifier.h"

#include "shell/release_notes.h"
#include "shell/update_error.h"

#include <cmath>

namespace ritmora::about {

namespace {

// A field of another type counts as absent, so a malformed reply loses that field and not the
// whole offer.
std::optional<std::string> optionalText(const host::Json& value, const char* name) {
    const auto found = value.find(name);
    if (found == value.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<UpdateOffer> offerOf(const host::Json& value) {
    // Anything but an object, such as null, means that there is no newer version; the caller then
    // sets Current.
    if (!value.is_object())
        return std::nullopt;
    UpdateOffer offer;
    offer.version = optionalText(value, "version").value_or("");
    offer.currentVersion = optionalText(value, "currentVersion").value_or("");
    offer.notes = optionalText(value, "notes");
    offer.date = optionalText(value, "date");
    return offer;
}

QString learnerMessage(const std::optional<std::string>& failure) {
    return QString::fromStdString(shell::describeUpdateError(failure.value_or("")));
}

} // namespace

UpdateNotifier::UpdateNotifier(host::HostCommands* commands, QObject* parent)
    : QObject(parent)
    , commands_(commands) {
    // Without update tasks the state starts as Unsupported and canInstall is not asked, as there
    // is no object to ask.
    if (!hostAvailable())
        state_.status = update_status::Unsupported;
    else
        managedBySystem_ = !commands_->updateTasks()->canInstall();
}

UpdateNotifier::~UpdateNotifier() {
    *alive_ = false;
}

// In the nested optionals the outer level says whether the field is given and the inner one is its
// new value. An empty std::optional<QString> given as error clears the message, while std::nullopt
// would leave it standing.
void UpdateNotifier::setUpdateState(const UpdateStateChange& change) {
    if (change.status)
        state_.status = *change.status;
    if (change.info)
        state_.info = *change.info;
    if (change.progress)
        state_.progress = *change.progress;
    if (change.error)
        state_.error = *change.error;
    if (change.dismissed)
        state_.dismissed = *change.dismissed;
    if (change.checkedAt)
        state_.checkedAt = *change.checkedAt;
    emit changed();
}

void UpdateNotifier::checkForUpdate() {
    // A check during an installation would replace its status, and the card would lose the
    // progress. An installation managed by the system may still check; only installUpdate refuses
    // it.
    if (!hostAvailable() || state_.status == update_status::Downloading ||
        state_.status == update_status::Installing)
        return;
    setUpdateState({.status = update_status::Checking, .error = std::optional<QString>()});
    // The notifier holds the one shared owner of the token, so the weak copy expires with it.
    // Capturing the shared pointer instead would keep the token alive and defeat the test.
    std::weak_ptr<bool> alive = alive_;
    commands_->start("check_update", {}, [this, alive](host::HostReply reply) {
        if (alive.expired())
            return;
        const double now = timers_->nowMs();
        if (!reply.ok()) {
            // The time is recorded for a failed check too, so regained focus does not ask again at
            // once. An offer found earlier stays in info.
            setUpdateState({.status = update_status::Error,
                            .error = learnerMessage(reply.failure),
                            .checkedAt = now});
            return;
        }
        const std::optional<UpdateOffer> offer = offerOf(reply.value);
        // An empty offer is passed on as a given value, so it also removes an offer left from an
        // earlier check.
        setUpdateState({.status = offer ? update_status::Available : update_status::Current,
                        .info = offer,
                        .checkedAt = now});
    });
}

void UpdateNotifier::installUpdate() {
    if (!hostAvailable() || managedBySystem_ || state_.status == update_status::Downloading ||
        state_.status == update_status::Installing)
        return;
    // Progress and error from an earlier attempt are cleared here; otherwise the new download
    // would open with old figures.
    setUpdateState({.status = update_status::Downloading,
                    .progress = std::optional<double>(),
                    .error = std::optional<QString>()});
    std::weak_ptr<bool> alive = alive_;
    commands_->start(
        "install_update",
        [this, alive](const host::Json& message) {
            if (alive.expired())
                return;
            if (message.value("event", "") == "downloading") {
                const auto total = message.find("total");
                const auto downloaded = message.find("downloaded");
                std::optional<double> progress;
                // Without a usable total the progress becomes unknown, and a zero total is kept
                // out of the division. With 30 of 120 it is 0.25; the cap holds it at 1 if more
                // arrives than was announced.
                if (total != message.end() && total->is_number() && total->get<double>() != 0 &&
                    downloaded != message.end() && downloaded->is_number())
                    progress = std::min(1.0, downloaded->get<double>() / total->get<double>());
                setUpdateState({.progress = progress});
            } else {
                // Any event other than "downloading" is taken as the start of the installation.
                setUpdateState({.status = update_status::Installing, .progress = 1.0});
            }
        },
        [this, alive](host::HostReply reply) {
            // Success changes nothing here: the status stays as the last message left it.
            if (alive.expired() || reply.ok())
                return;
            setUpdateState(
                {.status = update_status::Error, .error = learnerMessage(reply.failure)});
        });
}

void UpdateNotifier::dismissUpdate() {
    if (!state_.info)
        return;
    // The version is stored, not a flag, so closing the card for 1.2.0 does not hide a later
    // 1.3.0.
    setUpdateState({.dismissed = QString::fromStdString(state_.info->version)});
}

void UpdateNotifier::openUrl(const QString& address) {
    // This needs the commands but not the update tasks, so links work in the Unsupported state
    // too.
    if (commands_)
        commands_->call("open_url", host::HostRequest::arguments({{"url", address.toStdString()}}));
}

void UpdateNotifier::startUpdateSchedule() {
    if (!hostAvailable() || scheduleStarted_)
        return;
    // Set before the first check has run, so focus changes count from this moment and a second
    // call cannot replace the pending wait.
    scheduleStarted_ = true;
    nextCheck_ = timers_->after(firstCheckDelayMs, [this] {
        checkForUpdate();
        scheduleNextPeriodicCheck();
    });
}

void UpdateNotifier::scheduleNextPeriodicCheck() {
    nextCheck_ = timers_->after(checkIntervalMs, [this] {
        // Only the check is skipped while an offer stands. The next wait is booked either way, so
        // the chain goes on after the offer is gone.
        if (state_.status != update_status::Available)
            checkForUpdate();
        scheduleNextPeriodicCheck();
    });
}

void UpdateNotifier::focusOrVisibilityChanged(bool pageVisible) {
    if (!scheduleStarted_ || !pageVisible || state_.status == update_status::Available)
        return;
    // With no check finished yet there is no time to compare, and the check goes ahead. An age of
    // exactly 1800000 ms still counts as fresh.
    if (state_.checkedAt && timers_->nowMs() - *state_.checkedAt <= focusStalenessMs)
        return;
    checkForUpdate();
}

QString UpdateNotifier::version() const {
    return state_.info ? QString::fromStdString(state_.info->version) : QString();
}

QString UpdateNotifier::currentVersion() const {
    return state_.info ? QString::fromStdString(state_.info->currentVersion) : QString();
}

QStringList UpdateNotifier::noteLines() const {
    QStringList lines;
    if (state_.info && state_.info->notes)
        for (const std::string& line : shell::releaseNoteLines(*state_.info->notes))
            lines << QString::fromStdString(line);
    return lines;
}

QVariant UpdateNotifier::progress() const {
    return state_.progress ? QVariant(*state_.progress) : QVariant();
}

int UpdateNotifier::percent() const {
    // Rounded to the nearest whole: 0.375 gives 38. Unknown progress also gives 0, so
    // progressKnown is needed to tell the two apart.
    return state_.progress ? int(std::lround(*state_.progress * 100)) : 0;
}

bool UpdateNotifier::cardShown() const {
    if (!state_.info)
        return false;
    const update_status::Value s = state_.status;
    // A running installation shows its card even if that version was dismissed before.
    if (s == update_status::Downloading || s == update_status::Installing)
        return true;
    // Error is included so that a failed installation keeps its card. A failed check with no offer
    // has no info and has already returned false.
    return (s == update_status::Available || s == update_status::Error) &&
           state_.dismissed != QString::fromStdString(state_.info->version);
}

QString UpdateNotifier::offeredVersion() const {
    return state_.status == update_status::Available && state_.info ? version() : QString();
}

QString UpdateNotifier::statusText() const {
    const update_status::Value s = state_.status;
    if (s == update_status::Unsupported)
        return QStringLiteral("As atualizações automáticas funcionam no app instalado.");
    if (s == update_status::Idle)
        return QStringLiteral("Ainda não verificado.");
    if (s == update_status::Checking)
        return QStringLiteral("Verificando…");
    if (s == update_status::Current)
        return QStringLiteral("Você está na versão mais recente.");
    if (s == update_status::Available)
        return QStringLiteral("Nova versão disponível: v%1.").arg(version());
    if (s == update_status::Downloading)
        return QStringLiteral("Baixando a atualização…");
    if (s == update_status::Installing)
        return QStringLiteral("Instalando… o app vai reiniciar.");
    // The remaining status is Error; the fixed sentence stands in when no message was stored.
    return state_.error ? *state_.error : QStringLiteral("Não foi possível verificar.");
}

QString UpdateNotifier::managedBySystemText() {
    return QStringLiteral("Este Ritmora foi instalado pelo sistema: as versões novas chegam pelo "
                          "gerenciador de pacotes.");
}

} // namespace ritmora::about
