// The update notifier: when it asks the host, what the card and the footer show, the messages
// of failures; and the about screen's copy marks. The host's answers come from a scripted set
// of update commands (the real ones are tested against a real server in tests/host).

#include "host/host_commands.h"
#include "manual_timers.h"
#include "shell/about/about_view_model.h"
#include "shell/about/update_notifier.h"

#include <QTest>
#include <deque>

using ritmora::about::AboutViewModel;
using ritmora::about::UpdateNotifier;
using ritmora::host::HostReply;
using ritmora::host::Json;

namespace {

// The host's update commands, answering from a script, each call at once.
class ScriptedUpdates final : public ritmora::host::UpdateTasks {
public:
    // Replies are handed out in order, one per check. Once the queue is empty, a check succeeds
    // with the default reply, which the notifier takes as nothing published and turns into the
    // Current status.
    std::deque<HostReply> checkAnswers;
    std::vector<Json> installMessages;
    // While this is empty, installUpdate() never calls done, so the notifier stays in the state
    // its last progress message gave it. The progress test needs that to look at Downloading and
    // Installing.
    std::optional<HostReply> installAnswer;
    int checks = 0;
    int installs = 0;
    bool installable = true;

    void checkUpdate(Done done) override {
        ++checks;
        // The reply is taken by value before the pop, because pop_front() destroys the element
        // front() refers to.
        HostReply reply = checkAnswers.empty() ? HostReply::success() : checkAnswers.front();
        if (!checkAnswers.empty())
            checkAnswers.pop_front();
        // done runs inside the call, so a test can compare the notifier's state on the very next
        // line, without an event loop.
        done(std::move(reply));
    }
    void installUpdate(Progress onProgress, Done done) override {
        ++installs;
        // The messages are not used up. A test that installs more than once has to replace or trim
        // them before each further install.
        for (const Json& message : installMessages)
            onProgress(message);
        if (installAnswer)
            done(*installAnswer);
    }
    bool canInstall() const override { return installable; }
};

// Fills the launcher argument that HostCommands asks for; no test here looks at its answers.
class NoShell final : public ritmora::host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path&) override {
        return "none";
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return "none"; }
};

// Notes and date are JSON null unless a test passes notes, so most tests also cover an offer that
// carries neither.
Json offer(const std::string& version = "0.8.0", Json notes = nullptr) {
    return Json{
        {"version", version}, {"currentVersion", "0.7.1"}, {"notes", notes}, {"date", nullptr}};
}

// In milliseconds, the unit of the manual clock: 20 * minute is 1200000.
constexpr double minute = 60000;

} // namespace

class UpdateNotifierTest : public QObject {
    Q_OBJECT

    NoShell shell_;
    // Declared after shell_, which its constructor receives, because members are built in
    // declaration order.
    ritmora::host::HostCommands commands_{[] { return std::nullopt; }, shell_};
    ScriptedUpdates updates_;
    std::unique_ptr<ritmora::testing::ManualTimers> timers_;
    std::unique_ptr<UpdateNotifier> notifier_;

    // Returns with the first check already answered, since it falls due at 800 ms and the script
    // answers at once. Replies must therefore be scripted before this call. Afterwards the clock
    // stands at 800 and one check has been counted.
    UpdateNotifier& started() {
        notifier_->startUpdateSchedule();
        timers_->advance(800);
        return *notifier_;
    }

private slots:
    void init() {
        // Qt Test runs all functions on one object and calls init() before each of them and before
        // each data row, so counters, script and flags left by the previous one have to be cleared
        // here.
        updates_ = ScriptedUpdates();
        // Set again each time, because withoutTheHostNothingIsChecked() leaves the commands
        // without tasks.
        commands_.setUpdateTasks(&updates_);
        timers_ = std::make_unique<ritmora::testing::ManualTimers>();
        notifier_ = std::make_unique<UpdateNotifier>(&commands_);
        // Comes before any schedule starts, so that the waits land on the manual clock.
        notifier_->setTimers(*timers_);
    }
    void cleanup() {
        // The notifier goes first, as it was handed a reference to the timers.
        notifier_.reset();
        timers_.reset();
    }

    void withNothingPublishedNoCardAppears() {
        notifier_->startUpdateSchedule();
        // One millisecond short of the first check at 800 ms; the next advance of 1 reaches it.
        timers_->advance(799);
        QCOMPARE(updates_.checks, 0);
        QCOMPARE(notifier_->status(), ritmora::about::update_status::Idle);
        timers_->advance(1);
        QCOMPARE(updates_.checks, 1);
        QCOMPARE(notifier_->status(), ritmora::about::update_status::Current);
        QVERIFY(!notifier_->cardShown());
        QCOMPARE(notifier_->offeredVersion(), QString());
        QCOMPARE(notifier_->statusText(), QString("Você está na versão mais recente."));
    }

    void withoutTheHostNothingIsChecked() {
        commands_.setUpdateTasks(nullptr);
        // A notifier of its own, because the fixture's one was built in init() while the tasks
        // were still set.
        UpdateNotifier alone(&commands_);
        alone.setTimers(*timers_);
        alone.startUpdateSchedule();
        // Asking directly makes no difference either: the status stays Unsupported.
        alone.checkForUpdate();
        timers_->advance(checkIntervalMsForTest());
        QCOMPARE(alone.status(), ritmora::about::update_status::Unsupported);
        QCOMPARE(alone.statusText(),
                 QString("As atualizações automáticas funcionam no app instalado."));
        // Even after a full interval no wait is left on the clock, so the schedule does not keep
        // rearming itself without a host.
        QCOMPARE(timers_->pending(), 0);
    }

    void laterHidesTheCardForThisRunOnly() {
        // One offer for each of the two notifiers. With a single one, the second notifier would
        // get the empty default reply and show no card for the wrong reason.
        updates_.checkAnswers = {HostReply::success(offer()), HostReply::success(offer())};
        UpdateNotifier& notifier = started();
        QVERIFY(notifier.cardShown());
        QCOMPARE(notifier.statusText(), QString("Nova versão disponível: v0.8.0."));
        notifier.dismissUpdate();
        QVERIFY(!notifier.cardShown());
        // The footer's dot stays.
        QCOMPARE(notifier.offeredVersion(), QString("0.8.0"));

        // The next run of the program: nothing of the dismissal was kept.
        UpdateNotifier nextRun(&commands_);
        nextRun.setTimers(*timers_);
        nextRun.startUpdateSchedule();
        timers_->advance(800);
        QVERIFY(nextRun.cardShown());
    }

    void anOfferedUpdateIsNotCheckedAgain() {
        // Only one offer is scripted, so a further check would get the default reply and turn the
        // status to Current. The last comparison catches that as well as the count does.
        updates_.checkAnswers = {HostReply::success(offer())};
        UpdateNotifier& notifier = started();
        QCOMPARE(updates_.checks, 1);
        timers_->advance(3 * checkIntervalMsForTest());
        // Far more than half an hour has passed and the page is visible, so only the standing
        // offer holds this check back.
        notifier.focusOrVisibilityChanged(true);
        QCOMPARE(updates_.checks, 1);
        QCOMPARE(notifier.status(), ritmora::about::update_status::Available);
    }

    // The interval runs from the first check: the checks come at 800 ms, 800 ms plus one interval,
    // and 800 ms plus two. The script is empty, so each ends without an offer, which would stop
    // the later ones.
    void theSixHourlyCheck() {
        started();
        QCOMPARE(updates_.checks, 1);
        timers_->advance(checkIntervalMsForTest() - 1);
        QCOMPARE(updates_.checks, 1);
        timers_->advance(1);
        QCOMPARE(updates_.checks, 2);
        timers_->advance(checkIntervalMsForTest());
        QCOMPARE(updates_.checks, 3);
    }

    void focusChecksOnlyAfterHalfAnHour_data() {
        QTest::addColumn<double>("away");
        QTest::addColumn<bool>("visible");
        // The total including the first check from started(): 1 means the focus asked nothing, 2
        // means it asked once more.
        QTest::addColumn<int>("checks");
        QTest::newRow("20 minutes") << 20 * minute << true << 1;
        // The limit itself is still too early; more than 30 minutes must have passed.
        QTest::newRow("30 minutes exactly") << 30 * minute << true << 1;
        QTest::newRow("31 minutes") << 31 * minute << true << 2;
        QTest::newRow("31 minutes, page hidden") << 31 * minute << false << 1;
    }
    void focusChecksOnlyAfterHalfAnHour() {
        QFETCH(double, away);
        QFETCH(bool, visible);
        QFETCH(int, checks);
        UpdateNotifier& notifier = started();
        timers_->advance(away);
        notifier.focusOrVisibilityChanged(visible);
        QCOMPARE(updates_.checks, checks);
    }

    // Two different wordings of a connection failure give the same message, a signature failure
    // has its own, and a text of neither kind is shown unchanged.
    void failuresReadAsTheLearnersMessages_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused")
            << "error sending request for url (https://ritmora.com.br/ritmora/latest.json): "
               "Connection refused"
            << "Sem conexão com o servidor de atualizações.";
        QTest::newRow("host not found") << "Host ritmora.com.br not found (DNS)"
                                        << "Sem conexão com o servidor de atualizações.";
        QTest::newRow("signature") << "The signature verification failed"
                                   << "A assinatura da atualização não confere; ela não foi "
                                      "instalada.";
        QTest::newRow("as it is") << "no update available"
                                  << "no update available";
    }
    void failuresReadAsTheLearnersMessages() {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        // An update found earlier stays offered after a failed check, with the message.
        updates_.checkAnswers = {HostReply::success(offer()),
                                 HostReply::fail(failure.toStdString())};
        UpdateNotifier& notifier = started();
        // A direct call checks even while an update is on offer, unlike the schedule and the
        // focus. It takes the second scripted reply, the failure.
        notifier.checkForUpdate();
        QCOMPARE(notifier.status(), ritmora::about::update_status::Error);
        QCOMPARE(notifier.error(), message);
        QCOMPARE(notifier.statusText(), message);
        QCOMPARE(notifier.version(), QString("0.8.0"));
        QVERIFY(notifier.cardShown());
        QVERIFY(notifier.updateState().checkedAt.has_value());
    }

    void aFailedInstallationShowsItsMessage() {
        updates_.checkAnswers = {HostReply::success(offer())};
        // Both steps are reported before the failure arrives, so the error has to replace the
        // Installing state and not just a fresh offer.
        updates_.installMessages = {
            Json{{"event", "downloading"}, {"downloaded", 10}, {"total", nullptr}},
            Json{{"event", "installing"}}};
        updates_.installAnswer = HostReply::fail("The signature verification failed");
        UpdateNotifier& notifier = started();
        notifier.installUpdate();
        QCOMPARE(notifier.status(), ritmora::about::update_status::Error);
        QCOMPARE(notifier.error(),
                 QString("A assinatura da atualização não confere; ela não foi instalada."));
        QVERIFY(notifier.cardShown());
    }

    // Each part installs with other messages and no final answer, so the state left by the last
    // message can be looked at.
    void progressWithAndWithoutASize() {
        updates_.checkAnswers = {HostReply::success(offer())};
        UpdateNotifier& notifier = started();
        updates_.installMessages = {
            Json{{"event", "downloading"}, {"downloaded", 500}, {"total", nullptr}}};
        notifier.installUpdate();
        QCOMPARE(notifier.status(), ritmora::about::update_status::Downloading);
        QVERIFY(notifier.progress().isNull());
        QCOMPARE(notifier.statusText(), QString("Baixando a atualização…"));
        QVERIFY(notifier.cardShown());
        // Checks wait while it downloads.
        notifier.checkForUpdate();
        // Still the one check from started(): the call above did not reach the host.
        QCOMPARE(updates_.checks, 1);

        // The second message is the one that counts when the install returns: its total of 0 has
        // to clear the share that 333 of 1000 gave before.
        updates_.installMessages = {
            Json{{"event", "downloading"}, {"downloaded", 333}, {"total", 1000}},
            Json{{"event", "downloading"}, {"downloaded", 0}, {"total", 0}}};
        // The unanswered install left the status at Downloading; this puts back Available, from
        // which the first install started.
        notifier.setUpdateState({.status = ritmora::about::update_status::Available});
        notifier.installUpdate();
        QVERIFY(notifier.progress().isNull()); // a total of 0 tells nothing
        // Leaves only 333 of 1000, which is 33.3 percent and reads as 33.
        updates_.installMessages.pop_back();
        notifier.setUpdateState({.status = ritmora::about::update_status::Available});
        notifier.installUpdate();
        QCOMPARE(notifier.percent(), 33);

        updates_.installMessages = {Json{{"event", "installing"}}};
        notifier.setUpdateState({.status = ritmora::about::update_status::Available});
        notifier.installUpdate();
        QCOMPARE(notifier.status(), ritmora::about::update_status::Installing);
        // Installing counts as complete although its message carries no sizes.
        QCOMPARE(notifier.progress().toDouble(), 1.0);
        QCOMPARE(notifier.statusText(), QString("Instalando… o app vai reiniciar."));
    }

    void aSystemPackageDownloadsNothing() {
        updates_.installable = false;
        updates_.checkAnswers = {HostReply::success(offer())};
        // Built after installable was cleared; the fixture's notifier was made in init() while it
        // was still true.
        UpdateNotifier notifier(&commands_);
        notifier.setTimers(*timers_);
        notifier.checkForUpdate();
        QVERIFY(notifier.managedBySystem());
        notifier.installUpdate();
        // The request stops before it reaches the host, and the offer stays as it was.
        QCOMPARE(updates_.installs, 0);
        QCOMPARE(notifier.status(), ritmora::about::update_status::Available);
    }

    void sixDashedNoteLinesShowFour() {
        updates_.checkAnswers = {HostReply::success(
            offer("0.8.0", "- Um\n- Dois\n-   Três\n* Quatro\n- Cinco\n- Seis"))};
        UpdateNotifier& notifier = started();
        // A leading dash or star goes together with the spaces after it, so "-   Três" gives
        // "Três". The first four lines are kept; Cinco and Seis are dropped.
        QCOMPARE(notifier.noteLines(), QStringList({"Um", "Dois", "Três", "Quatro"}));
    }

    // A mark lasts 2200 ms. The payload is copied at 0 and the key at 1000, so the payload's wait
    // ends at 2200 and the key's at 3200.
    void copyMarksLastTheirOwnTime() {
        AboutViewModel about;
        about.setTimers(*timers_);
        QStringList clipboard;
        about.setClipboardWriter([&](const QString& text) {
            clipboard << text;
            return true;
        });
        about.copyPayload();
        QCOMPARE(about.copied(), ritmora::about::copied_item::Payload);
        timers_->advance(1000);
        about.copyKey();
        QCOMPARE(about.copied(), ritmora::about::copied_item::Key);
        QCOMPARE(clipboard, QStringList({about.payload(), about.pixKey()}));
        timers_->advance(1200); // the payload's wait ends: the key stays marked
        QCOMPARE(about.copied(), ritmora::about::copied_item::Key);
        // The clock is now at 3199, one millisecond before the key's mark ends.
        timers_->advance(999);
        QCOMPARE(about.copied(), ritmora::about::copied_item::Key);
        timers_->advance(1);
        QCOMPARE(about.copied(), ritmora::about::copied_item::Nothing);

        // A second copy of the same item is cleared by the first copy's wait.
        about.copyKey();
        timers_->advance(2000);
        about.copyKey();
        // 2200 ms after the first copy, though the second is only 200 ms old.
        timers_->advance(200);
        QCOMPARE(about.copied(), ritmora::about::copied_item::Nothing);
    }

    void aFailedCopyShowsNothing() {
        AboutViewModel about;
        about.setTimers(*timers_);
        // The writer's false means the text did not reach the clipboard, so there must be neither
        // a mark nor a wait to clear one.
        about.setClipboardWriter([](const QString&) { return false; });
        about.copyPayload();
        QCOMPARE(about.copied(), ritmora::about::copied_item::Nothing);
        QCOMPARE(timers_->pending(), 0);
    }

private:
    static double checkIntervalMsForTest() { return ritmora::about::checkIntervalMs; }
};

// Supplies a main() without a GUI application, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(UpdateNotifierTest)
#include "update_notifier_test.moc"
