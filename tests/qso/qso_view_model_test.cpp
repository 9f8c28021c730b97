// The QSO simulator keyed on the real engine over a learner on a real SQLite file and hand-run
// timers: a whole contact from the CQ to the 73, a pick out of a pileup by a partial call, the
// log saved as ADIF, and leaving the screen, which ends the session and leaves nothing running.

#include "manual_timers.h"
#include "morse/morse_table.h"
#include "morse/tokens.h"
#include "practice/qml/download_saver.h"
#include "pumped_engine.h"
#include "qso/qml/qso_view_model.h"
#include "test_learner.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace ritmora;
using qso::QsoViewModel;

class QsoViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestLearner> learner;
    std::unique_ptr<testing::PumpedEngine> audio;
    std::unique_ptr<testing::ManualTimers> timers;
    std::vector<std::pair<std::string, std::string>> saved; // name, text

    std::unique_ptr<QsoViewModel> open(const QString& mode) {
        auto vm = std::make_unique<QsoViewModel>();
        vm->setTimers(*timers);
        vm->setSeed(2027);
        vm->setEngine(&audio->engine());
        vm->setLearner(learner->bridge());
        vm->choose(mode);
        return vm;
    }
    // Keys the text character by character with the paddle, a word space after each word and
    // after the last.
    void key(const std::string& text) {
        std::vector<std::string> patterns;
        for (const morse::Token& token : morse::tokenize(text))
            patterns.push_back(token == " " ? " " : std::string(*morse::patternOf(token)));
        patterns.push_back(" ");
        audio->key(patterns);
    }
    // Every station's over to its end; the seconds of sound rendered.
    double hearAll() {
        int blocks = 0;
        while (audio->engine().playsInFlight() > 0)
            blocks += audio->playOut();
        return blocks * testing::PumpedEngine::framesPerBlock / testing::PumpedEngine::sampleRate;
    }
    // What the stations sent last, through "Revelar".
    QString revealed(QsoViewModel& vm) {
        vm.reveal();
        return vm.revealedText();
    }
    static QString after(const QString& text, const QString& pattern) {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    std::vector<state::SessionEntry> qsoSessions() const {
        std::vector<state::SessionEntry> found;
        for (const state::SessionEntry& s : learner->progress().sessions)
            if (s.kind == "qso")
                found.push_back(s);
        return found;
    }

private slots:
    void init() {
        learner = std::make_unique<testing::TestLearner>();
        learner->settle([](state::Settings& s) {
            s.myCall = "PY2ABC";
            s.listenWpm = 30;
            s.effectiveWpm = 30;
        });
        audio = std::make_unique<testing::PumpedEngine>();
        timers = std::make_unique<testing::ManualTimers>();
        saved.clear();
    }
    void cleanup() {
        timers.reset();
        audio.reset();
        learner.reset();
    }

    // CQ, the learner's call, the station's report, the learner's report, the station's 73:
    // logged with what the learner copied, recorded on leaving the air and saved as ADIF.
    void aWholeContactFromTheCqToThe73() {
        auto vm = open("responder");
        QSignalSpy said(vm.get(), &QsoViewModel::announce);
        vm->start();
        QVERIFY(vm->onAir());
        QCOMPARE(said.takeFirst().at(0).toString(), QString("Uma estação chama CQ."));
        QVERIFY(vm->stationSending());
        QVERIFY(vm->revealedText().isEmpty()); // not on screen while it is copied
        QVERIFY(!vm->canReveal());             // nor before it has been heard
        vm->reveal();
        QVERIFY(vm->revealedText().isEmpty());
        // "CQ CQ DE PY3XYZ PY3XYZ K" at about 30 WPM: some seconds of sound, then silence.
        const double cqSeconds = hearAll();
        QVERIFY2(cqSeconds > 4 && cqSeconds < 15, qPrintable(QString::number(cqSeconds)));
        QVERIFY(!vm->stationSending());
        const QString call = after(revealed(*vm), "^CQ CQ DE (\\S+) ");
        QVERIFY(!call.isEmpty());

        key(call.toStdString() + " DE PY2ABC K");
        QCOMPARE(said.last().at(0).toString(), QString("A estação responde."));
        QVERIFY(vm->keyedText().isEmpty());
        hearAll();
        const QString answer = revealed(*vm);
        QVERIFY2(answer.startsWith("PY2ABC DE " + call), qPrintable(answer));
        const QString report = after(answer, "RST (\\d{3})");
        const QString name = after(answer, "NAME (\\S+)");
        const QString city = after(answer, "QTH (.+) HW\\?");
        QVERIFY(!report.isEmpty() && !name.isEmpty() && !city.isEmpty());

        vm->setCopyCall(call.toLower());
        vm->setCopyReport(report);
        vm->setCopyName(name);
        vm->setCopyCity(city);
        key(call.toStdString() + " DE PY2ABC R TNX UR RST 579 579 NAME PEDRO QTH SAO PAULO HW? " +
            call.toStdString() + " DE PY2ABC KN");
        QCOMPARE(vm->qsoCount(), 1);
        QCOMPARE(said.last().at(0).toString(),
                 QString("Contato registrado no log. A estação se despede."));
        QCOMPARE(vm->logRows().size(), 1);
        const qso::LogRow row = vm->logRows().front();
        QCOMPARE(row.call, call);
        QCOMPARE(row.rstSent, QString("579"));
        QCOMPARE(row.rstReceived, report);
        QVERIFY(row.copiedRight);
        QCOMPARE(vm->copyAccuracy(), QString("100%"));
        QVERIFY(vm->timePerQso() != QString("—"));
        QCOMPARE(vm->sendingAccuracy(), QString("100%"));
        QVERIFY(vm->copyCall().isEmpty()); // the form is ready for the next contact

        // After the 73 has sounded, the next station calls.
        QCOMPARE(vm->prompt(), QString("Aguarde: outra estação vai chamar CQ."));
        hearAll();
        timers->advance(QsoViewModel::nextStationMs);
        QCOMPARE(said.last().at(0).toString(), QString("Uma estação chama CQ."));
        hearAll();
        QVERIFY(after(revealed(*vm), "^CQ CQ DE (\\S+) ") != call);

        practice::DownloadSaver downloads([this](const std::string& name,
                                                 std::span<const std::uint8_t> bytes,
                                                 const std::string&) {
            saved.emplace_back(name, std::string(bytes.begin(), bytes.end()));
            return host::SavedFile{"/home/ana/Downloads/" + name, {}};
        });
        vm->setDownloads(&downloads);
        vm->saveLog();
        QCOMPARE(saved.size(), std::size_t(1));
        QVERIFY(saved[0].first.ends_with(".adi"));
        const std::string callTag =
            "<CALL:" + std::to_string(call.size()) + ">" + call.toStdString() + " ";
        QVERIFY2(saved[0].second.find(callTag) != std::string::npos, saved[0].second.c_str());
        QVERIFY(saved[0].second.find("<NAME:" + std::to_string(name.size()) + ">" +
                                     name.toStdString()) != std::string::npos);
        QVERIFY(vm->saveResult().startsWith("Log salvo em Downloads: ritmora-qso-"));

        vm->stop();
        QVERIFY(!vm->onAir());
        const auto sessions = qsoSessions();
        QCOMPARE(sessions.size(), std::size_t(1));
        QCOMPARE(sessions[0].qsos, std::optional<int>(1));
        QCOMPARE(sessions[0].detail, std::string("Responder a um CQ"));
        QCOMPARE(sessions[0].accuracy, 1.0);
    }

    // A wrong own call gets it queried back; AGN? gets the over again.
    void aWrongCallIsQueriedAndAgnRepeats() {
        auto vm = open("responder");
        QSignalSpy said(vm.get(), &QsoViewModel::announce);
        vm->start();
        hearAll();
        const QString call = after(revealed(*vm), "^CQ CQ DE (\\S+) ");
        key(call.toStdString() + " DE PY2ABX K");
        QCOMPARE(said.last().at(0).toString(),
                 QString("A estação pergunta pelo indicativo que ouviu."));
        hearAll();
        QCOMPARE(revealed(*vm), QString("PY2ABX?"));
        // An over without a closing word ends after the pause.
        const qsizetype before = said.size();
        audio->key({".-", "--.", "-.", "..--.."}); // AGN?
        QCOMPARE(vm->keyedText(), QString("AGN?"));
        timers->advance(QsoViewModel::overPauseMs - 1);
        QCOMPARE(said.size(), before);
        timers->advance(1);
        QCOMPARE(said.last().at(0).toString(), QString("A estação repete o último câmbio."));
        QCOMPARE(vm->sendingAccuracy(), QString("50%"));
    }

    // Three callers; a partial call leaves those that match, the full call picks one.
    void aPileupPickByAPartialCall() {
        auto vm = open("chamar");
        vm->setPileupSize(3);
        QSignalSpy said(vm.get(), &QsoViewModel::announce);
        vm->start();
        key("CQ CQ DE PY2ABC K");
        QCOMPARE(said.last().at(0).toString(), QString("3 estações respondem ao seu CQ."));
        hearAll();
        const QStringList callers = revealed(*vm).split('\n');
        QCOMPARE(callers.size(), 3);
        const QString first = callers[0].section(' ', 0, 0);
        int matching = 0;
        for (const QString& caller : callers)
            matching += caller.section(' ', 0, 0).contains(first.left(4)) ? 1 : 0;

        key(first.left(4).toStdString() + "?");
        timers->advance(QsoViewModel::overPauseMs);
        QCOMPARE(said.last().at(0).toString(),
                 matching == 1
                     ? QString("Só uma estação corresponde e chama de novo.")
                     : QString("%1 estações correspondem e chamam de novo.").arg(matching));
        hearAll();
        for (const QString& again : revealed(*vm).split('\n'))
            QVERIFY2(again.contains(first.left(4)), qPrintable(again));

        key(first.toStdString() + " UR RST 599 599 NAME PEDRO QTH SAO PAULO HW? " +
            first.toStdString() + " DE PY2ABC KN");
        QCOMPARE(said.last().at(0).toString(), QString("A estação responde."));
        hearAll();
        QVERIFY(revealed(*vm).startsWith("PY2ABC DE " + first + " R TNX"));
        key(first.toStdString() + " DE PY2ABC TNX QSO 73 SK");
        QCOMPARE(vm->qsoCount(), 1);
        QCOMPARE(vm->logRows().front().call, first);
        QCOMPARE(vm->logRows().front().rstSent, QString("599"));
    }

    // Hidden mid-contact: nothing listens, sounds or waits; the session is recorded once, and
    // keying on another screen changes nothing.
    void leavingTheScreenEndsTheSession() {
        auto vm = open("responder");
        vm->start();
        hearAll();
        const QString call = after(revealed(*vm), "^CQ CQ DE (\\S+) ");
        key(call.toStdString() + " DE PY2ABC K");
        audio->key({"-.-."}); // a C, and the pause that would end the over is pending
        QVERIFY(timers->pending() > 0);
        QCOMPARE(audio->engine().soundHolds(), 1); // the device stays up while on view

        vm->setActive(false);
        QVERIFY(!vm->onAir());
        QCOMPARE(timers->pending(), 0);
        QCOMPARE(audio->engine().soundHolds(), 0);
        QVERIFY(!vm->stationSending());
        QCOMPARE(qsoSessions().size(), std::size_t(1));
        QCOMPARE(qsoSessions()[0].qsos, std::optional<int>(0));
        key("CQ CQ DE PY2ABC K");
        timers->advance(10000);
        QVERIFY(vm->keyedText().isEmpty());
        QCOMPARE(qsoSessions().size(), std::size_t(1));

        // Back on view, off the air and empty; nothing recorded for a session with no over.
        vm->setActive(true);
        QCOMPARE(audio->engine().soundHolds(), 1);
        QCOMPARE(vm->qsoCount(), 0);
        vm->start();
        vm->stop();
        QCOMPARE(qsoSessions().size(), std::size_t(1));
    }

    // The contest ends on its own after its minutes, with its rate.
    void aContestEndsAfterItsMinutes() {
        auto vm = open("concurso");
        vm->setContestMinutes(2);
        timers->setWallStart(std::chrono::sys_days{std::chrono::year{2027} / 1 / 3} +
                             std::chrono::hours{21});
        vm->start();
        QCOMPARE(vm->contestEndsAt(), QString("O concurso termina às 21:02 UTC."));
        key("CQ TEST PY2ABC");
        timers->advance(QsoViewModel::overPauseMs);
        hearAll();
        const QString first = revealed(*vm).split('\n').front().section(' ', 0, 0);
        key(first.toStdString() + " 5NN 001");
        timers->advance(QsoViewModel::overPauseMs);
        hearAll();
        const QString exchange = revealed(*vm);
        QVERIFY2(exchange.startsWith("TU 5"), qPrintable(exchange));
        vm->setCopyCall(first);
        vm->setCopyReport(exchange.section(' ', 1, 1));
        vm->setCopyExchange(exchange.section(' ', 2, 2));
        key("TU PY2ABC");
        timers->advance(QsoViewModel::overPauseMs);
        QCOMPARE(vm->qsoCount(), 1);
        QCOMPARE(vm->errors(), 0);
        QVERIFY(vm->logRows().front().copiedRight);

        timers->advance(2 * 60000);
        QVERIFY(!vm->onAir());
        QVERIFY(vm->contestEndsAt().isEmpty());
        QCOMPARE(vm->rate(), QString("30"));
        QCOMPARE(qsoSessions().at(0).detail, std::string("Concurso"));
    }
};

QTEST_GUILESS_MAIN(QsoViewModelTest)
#include "qso_view_model_test.moc"
