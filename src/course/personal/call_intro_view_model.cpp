/*
 * Turns a callsign into tiles and plays it whole, letter by letter, or one tile at a time. The
 * three play methods share one pattern: take a new number from `run_`, mark the state busy, then
 * hand text to `play_` with callbacks that carry that number. A callback whose number no longer
 * equals `run_` is ignored, which is how `stop()` and `finish()` retire a play whose sound may
 * still report back. Tiles and tokens are built together in `setCall`, so one index serves the
 * tile, its sound and the highlight.
 */
#include "course/personal/call_intro_view_model.h"

#include "morse/morse_table.h"
#include "morse/tokens.h"

#include <QVariantMap>
#include <memory>
#include <vector>

namespace ritmora::personal {

namespace {

// A single digit is named here, so "2" gives "Número 2"; other tokens take whatever
// `morse::phoneticWord` returns.
QString tileName(const std::string& token) {
    if (token.size() == 1 && token[0] >= '0' && token[0] <= '9')
        return QStringLiteral("Número %1").arg(QChar::fromLatin1(token[0]));
    return QString::fromStdString(morse::phoneticWord(token));
}

} // namespace

CallIntroViewModel::CallIntroViewModel(QObject* parent)
    : QObject(parent) {
    play_ = [this](const QString& text, std::function<void(int)> onMark,
                   std::function<void()> done) {
        audio::TextPlayer* player = player_;
        // Without a player the play ends at once, so the caller leaves its busy state instead of
        // waiting for a signal that cannot come.
        if (!player) {
            done();
            return;
        }
        player->play(text);
        // If `play` left the player idle there is no later end to wait for, so it is reported now.
        if (!player->playing()) {
            done();
            return;
        }
        // The player tells only its state: follow it until this play has ended.
        auto links = std::make_shared<std::vector<QMetaObject::Connection>>();
        links->push_back(connect(player, &audio::TextPlayer::markChanged, this, [player, onMark] {
            if (player->mark() >= 0)
                onMark(player->mark());
        }));
        links->push_back(
            connect(player, &audio::TextPlayer::playingChanged, this, [player, links, done] {
                if (player->playing())
                    return;
                // Unlinked before `done`, which may lead to another play: links left in place
                // would answer that play's signals too and report its end a second time.
                for (const QMetaObject::Connection& link : *links)
                    disconnect(link);
                done();
            }));
    };
    stop_ = [this] {
        if (player_)
            player_->stop();
    };
}

CallIntroViewModel::~CallIntroViewModel() {
    // A QPointer to this object is cleared only in QObject's own destructor, later than this body,
    // so the new run number is what makes a `done` called from `stop_` harmless here.
    ++run_;
    pause_.reset();
    if (busy_ && stop_)
        stop_();
}

void CallIntroViewModel::setPlayer(audio::TextPlayer* player) {
    if (player_ == player)
        return;
    player_ = player;
    emit playerChanged();
}

void CallIntroViewModel::setCall(const QString& call) {
    if (call_ == call)
        return;
    // Must come before the tokens are replaced: a letter sequence still running would go on
    // indexing the new list.
    stop();
    call_ = call;
    tiles_.clear();
    tokens_.clear();
    for (const morse::Token& token : morse::tokenize(call.toStdString())) {
        // Word breaks get neither a tile nor a token, which keeps both lists aligned.
        if (token == morse::wordBreak)
            continue;
        const std::optional<morse::Pattern> pattern = morse::patternOf(token);
        const QString code = pattern ? QString::fromStdString(*pattern) : QString();
        tokens_.append(QString::fromStdString(token));
        tiles_.append({
            .text = QString::fromStdString(morse::displayToken(token)),
            .pattern = code,
            .display = QString::fromStdString(morse::displayPattern(code.toStdString())),
            .name = tileName(token),
        });
    }
    emit callChanged();
}

void CallIntroViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    if (!active)
        stop();
    active_ = active;
    emit activeChanged();
}

void CallIntroViewModel::setPlayText(PlayText play, std::function<void()> stop) {
    play_ = std::move(play);
    stop_ = std::move(stop);
}

void CallIntroViewModel::playWhole() {
    if (!active_ || busy_ || tokens_.isEmpty())
        return;
    const int run = ++run_;
    // Set before `play_`, which may call `done` before it returns; set afterwards, it would leave
    // the intro busy with nothing sounding.
    setState(true, -1);
    QPointer<CallIntroViewModel> self(this);
    play_(
        call_,
        [self, run](int mark) {
            if (self && self->run_ == run)
                self->setState(true, mark);
        },
        [self, run] {
            if (self)
                self->finish(run);
        });
}

void CallIntroViewModel::playLetters() {
    if (!active_ || busy_ || tokens_.isEmpty())
        return;
    const int run = ++run_;
    playLetter(0, run);
}

void CallIntroViewModel::playLetter(int index, int run) {
    setState(true, index);
    QPointer<CallIntroViewModel> self(this);
    // Marks are ignored: the token is played alone, and its own tile was lit just above.
    play_(
        tokens_[index], [](int) {},
        [self, index, run] {
            if (!self || self->run_ != run)
                return;
            // The pause follows the last letter as well, so three letters give three pauses of 450
            // ms, and the last tile stays lit and `busy` true until the third is over.
            self->pause_ = self->timers_->after(letterPauseMs, [self, index, run] {
                if (!self || self->run_ != run)
                    return;
                if (index + 1 < self->tokens_.size())
                    self->playLetter(index + 1, run);
                else
                    self->finish(run);
            });
        });
}

void CallIntroViewModel::playTile(int index) {
    if (!active_ || busy_ || index < 0 || index >= tokens_.size())
        return;
    const int run = ++run_;
    setState(true, index);
    QPointer<CallIntroViewModel> self(this);
    play_(
        tokens_[index], [](int) {},
        [self, run] {
            if (self)
                self->finish(run);
        });
}

void CallIntroViewModel::stop() {
    // Raised first, so that a `done` triggered by `stop_` below finds its run outdated and changes
    // nothing.
    ++run_;
    pause_.reset();
    const bool wasBusy = busy_;
    setState(false, -1);
    if (wasBusy && stop_)
        stop_();
}

void CallIntroViewModel::finish(int run) {
    if (run_ != run)
        return;
    // Retires the run, so a late mark or a repeated end cannot light a tile again.
    ++run_;
    setState(false, -1);
}

void CallIntroViewModel::setState(bool busy, int highlight) {
    if (busy_ == busy && highlight_ == highlight)
        return;
    busy_ = busy;
    highlight_ = highlight;
    emit playChanged();
}

} // namespace ritmora::personal
