// The certificate screen's state over a real learner and the real host commands saving into a
// temporary Downloads folder; only the file manager is stood in for, to see what it is asked.

#include "course/curriculum.h"
#include "exam/certificate_painter.h"
#include "exam/qml/certificate_preview.h"
#include "exam/qml/certificate_view_model.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "state/direct_keys.h"
#include "state/exam_store.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace ritmora;
using exam::CertificateViewModel;

namespace {

// Keeps each path it is asked to show and opens nothing, so a test can compare the request with
// the saved file.
class RecordingLauncher final : public host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path& file) override {
        shown.push_back(file);
        return std::nullopt;
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return std::nullopt; }
    std::vector<std::filesystem::path> shown;
};

// The values are picked for their edge cases: a slash in the callsign that cannot stay in a file
// name, brackets in the name, and 0.935, which tells rounding down from rounding to nearest.
const state::Certificate sample{"RMR-2026-HZ8V-DDTM",
                                "Ana (Souza)",
                                "PY2/XYZ",
                                "2026-03-09T20:15:00.000Z",
                                0.935,
                                0.88,
                                "0.7.1"};

// Every item of every stage of the learner's trail at its goal in both directions.
state::ProgressRecord trailDone(const state::Settings& settings) {
    state::ProgressRecord progress;
    for (const course::Stage& stage : course::buildStages(settings.myCall, settings.name))
        for (const auto& block : stage.blocks)
            for (const course::StageItem& item : block)
                progress.items[stage.id][item.text] =
                    state::ItemStats{stage.goal.rx, stage.goal.tx, 0, 0};
    return progress;
}

// The preview item's paint at page size, on an image of its own.
QImage previewPaint(exam::CertificatePreview& preview) {
    preview.setSize(QSizeF(exam::pageWidth, exam::pageHeight));
    QImage image(int(exam::pageWidth), int(exam::pageHeight), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    preview.paint(&painter);
    painter.end();
    return image;
}

QImage savedPicture(const QString& path) {
    return QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
}

// Pixels whose colours differ by more than a quarter of the range in some channel: a drawing
// on the export's worker thread smooths glyph edges a little differently, a different text
// changes whole glyphs.
int farPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(qRed(p[x]) - qRed(q[x])) > 64 ||
                     std::abs(qGreen(p[x]) - qGreen(q[x])) > 64 ||
                     std::abs(qBlue(p[x]) - qBlue(q[x])) > 64;
    }
    return count;
}

QImage exportedPage(exam::CertificateAchievement achievement) {
    return exam::renderCertificate(sample, achievement, "noite", exam::exportScale,
                                   QImage::Format_RGB32);
}

} // namespace

class CertificateViewModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::filesystem::path downloads;
    std::unique_ptr<state::LearnerState> learner;
    std::unique_ptr<ritmora::state::LearnerStateBridge> bridge;
    RecordingLauncher launcher;
    std::unique_ptr<host::HostCommands> commands;
    std::unique_ptr<ritmora::exam::CertificateServices> services;

    // The view model works on the fixture's objects through plain pointers, so each test lets go
    // of it before cleanup runs.
    std::unique_ptr<CertificateViewModel> open() {
        auto vm = std::make_unique<CertificateViewModel>();
        vm->setLearner(bridge.get());
        vm->setServices(services.get());
        return vm;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        downloads = std::filesystem::path(dir->filePath("Downloads").toStdString());
        learner = state::openLearnerState(dir->filePath("ritmora.sqlite3").toStdString());
        bridge = std::make_unique<ritmora::state::LearnerStateBridge>(*learner->stores);
        launcher.shown.clear();
        commands = std::make_unique<host::HostCommands>(
            [this]() -> std::optional<std::filesystem::path> { return downloads; }, launcher);
        services = std::make_unique<ritmora::exam::CertificateServices>(
            host::downloadSaver(*commands),
            [this](const std::string& path) { host::revealPath(*commands, path); },
            *learner->persistent);
    }

    // Users go before what they use. The temporary folder stays until the next init replaces it,
    // by which time the learner that had its database open is gone.
    void cleanup() {
        services.reset();
        commands.reset();
        bridge.reset();
        learner.reset();
    }

    void theThemeIsKeptAndWrittenOnOpening() {
        {
            auto vm = open();
            QCOMPARE(vm->theme(), QString("noite"));
            // Opening alone has already stored the default, before any theme was chosen.
            QCOMPARE(learner->persistent->get("cw.cert.theme"),
                     std::optional<std::string>("noite"));
            vm->setTheme("papel");
            vm->setTheme("sepia"); // not a theme: ignored
        }
        // The first view model is gone by now, so this value can only come from storage.
        QCOMPARE(open()->theme(), QString("papel"));
        // A stored name the screen never writes falls back to the dark theme.
        state::setCertificateTheme(*learner->persistent, "sepia");
        QCOMPARE(open()->theme(), QString("noite"));
    }

    void theScreenFollowsTheStoredCertificate() {
        auto vm = open();
        QVERIFY(!vm->hasCertificate());
        state::saveCertificate(learner->stores->exam, sample);
        QVERIFY(vm->hasCertificate());
        QCOMPARE(vm->greetingName(), QString("Ana"));
        QCOMPARE(vm->previewLabel(), QString("Certificado de Ana (Souza)"));
        // Percentages rounded down, like every exam percentage: 93.5 shows 93.
        QCOMPARE(vm->footer(), QString("Nº RMR-2026-HZ8V-DDTM · emitido em 09/03/2026 · "
                                       "transmissão 93% · recepção 88%"));
        vm->rename(" Ana Maria ");
        QCOMPARE(learner->stores->exam.get()->certificate->name, std::string(" Ana Maria "));
        QCOMPARE(learner->stores->exam.get()->certificate->id, sample.id);
    }

    // A certificate earned with the exam opened early says the exam was passed, on the screen,
    // in the preview and in the saved file; once the whole trail is done it says so.
    void theWordingSaysWhetherTheTrailWasDone() {
        using exam::CertificateAchievement;
        state::updateSettings(learner->stores->settings, [](state::Settings& s) {
            s.examOpen = true; // "Já sei CW"
            s.myCall = "PY2XYZ";
        });
        // Most of the trail, not all of it: the last stage left undone.
        state::ProgressRecord most = trailDone(*learner->stores->settings.get());
        most.items.erase(course::buildStages("PY2XYZ").back().id);
        learner->stores->progress.set(most);
        state::saveCertificate(learner->stores->exam, sample);

        auto vm = open();
        exam::CertificatePreview preview;
        preview.setLearner(bridge.get());
        QSignalSpy changed(vm.get(), &CertificateViewModel::certificateChanged);
        QSignalSpy finished(vm.get(), &CertificateViewModel::exportFinished);

        QCOMPARE(vm->achievement(), CertificateAchievement::ExamOnly);
        QCOMPARE(vm->kindLabel(), QString("Certificado de aprovação"));
        const QImage examOnlyPreview = previewPaint(preview);
        QImage expected(examOnlyPreview.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            exam::drawCertificate(painter, sample, CertificateAchievement::ExamOnly,
                                  exam::certificateTheme("noite"), 1);
        }
        QCOMPARE(examOnlyPreview, expected);
        QVERIFY(vm->savePng());
        QVERIFY(finished.wait(60000));
        const QImage examOnlyFile = savedPicture(vm->savedPath());
        QCOMPARE(farPixels(examOnlyFile, exportedPage(CertificateAchievement::ExamOnly)), 0);
        QVERIFY(farPixels(examOnlyFile, exportedPage(CertificateAchievement::TrailAndExam)) >
                10000);

        // The last stage done: the trail is complete, and everything follows.
        learner->stores->progress.set(trailDone(*learner->stores->settings.get()));
        QVERIFY(changed.count() > 0);
        QCOMPARE(vm->achievement(), CertificateAchievement::TrailAndExam);
        QCOMPARE(vm->kindLabel(), QString("Certificado de conclusão"));
        QVERIFY(previewPaint(preview) != examOnlyPreview);
        QVERIFY(vm->savePng());
        QVERIFY(finished.wait(60000));
        const QImage trailFile = savedPicture(vm->savedPath());
        QCOMPARE(farPixels(trailFile, exportedPage(CertificateAchievement::TrailAndExam)), 0);
        QVERIFY(farPixels(trailFile, examOnlyFile) > 10000);

        // A name word adds a stage of its own: until it is done, the trail is not complete.
        changed.clear();
        state::updateSettings(learner->stores->settings,
                              [](state::Settings& s) { s.name = "Ana"; });
        QVERIFY(changed.count() > 0);
        QCOMPARE(vm->kindLabel(), QString("Certificado de aprovação"));
    }

    // "Parabéns, {who}": the name's first word, else the callsign; with neither the screen
    // greets without naming anyone. The preview's label names whom the picture shows.
    void theGreetingForEveryLearner_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("label");
        QTest::newRow("name and callsign") << "Ana Souza"
                                           << "PY2XYZ"
                                           << "Ana"
                                           << "Certificado de Ana Souza";
        QTest::newRow("name only") << " Zé  da Silva"
                                   << ""
                                   << "Zé"
                                   << "Certificado de Zé  da Silva";
        QTest::newRow("callsign only") << "  "
                                       << "PU2ABC/P"
                                       << "PU2ABC/P"
                                       << "Certificado de Operador";
        QTest::newRow("neither") << ""
                                 << ""
                                 << ""
                                 << "Certificado de Operador";
        QTest::newRow("markup is text") << "<b>Bia</b>&Cia"
                                        << ""
                                        << "&lt;b&gt;Bia&lt;/b&gt;&amp;Cia"
                                        << "Certificado de <b>Bia</b>&Cia";
    }

    void theGreetingForEveryLearner() {
        QFETCH(QString, name);
        QFETCH(QString, call);
        state::Certificate certificate = sample;
        certificate.name = name.toStdString();
        certificate.call = call.toStdString();
        state::saveCertificate(learner->stores->exam, certificate);
        auto vm = open();
        QTEST(vm->greetingName(), "greeting");
        QTEST(vm->previewLabel(), "label");
    }

    void savesIntoDownloadsOneAtATimeAndShowsTheFile() {
        state::saveCertificate(learner->stores->exam, sample);
        auto vm = open();
        // The spy must exist before the save starts, or it could miss the signal.
        QSignalSpy finished(vm.get(), &CertificateViewModel::exportFinished);
        QVERIFY(vm->savePng());
        QVERIFY(vm->busy());
        QCOMPARE(vm->runningKind(), QString("png"));
        QVERIFY(!vm->savePdf()); // refused while the picture is made
        // Waiting runs the event loop, which lets the export finish, and gives up after a minute.
        QVERIFY(finished.wait(60000));
        QVERIFY(!vm->busy());
        QCOMPARE(vm->errorNote(), QString());
        // The slash is removed from the callsign; left in, it would split the name into a folder
        // and a file.
        const std::filesystem::path saved = downloads / "Certificado Ritmora - PY2XYZ.png";
        QCOMPARE(vm->savedPath().toStdString(), saved.string());
        QCOMPARE(vm->savedNote(), QString("PNG salvo em "));
        QVERIFY(std::filesystem::file_size(saved) > 0);

        vm->reveal();
        // Exactly one request, which shows that saving did not open the file manager by itself.
        QCOMPARE(launcher.shown.size(), std::size_t(1));
        QCOMPARE(launcher.shown.front(), saved);
    }

    void aFailedSaveShowsTheHostsMessageAndKeepsTheLastSuccess() {
        state::saveCertificate(learner->stores->exam, sample);
        auto vm = open();
        QSignalSpy finished(vm.get(), &CertificateViewModel::exportFinished);
        QVERIFY(vm->savePdf());
        QVERIFY(finished.wait(60000));
        const QString first = vm->savedPath();
        QVERIFY(first.endsWith(".pdf"));
        // A file where the Downloads folder should be: it cannot be made.
        std::filesystem::remove_all(downloads);
        { std::ofstream(downloads) << "x"; }
        QVERIFY(vm->savePng());
        // The signal also comes after a failed save, so a caller has to look at errorNote to tell
        // the outcomes apart.
        QVERIFY(finished.wait(60000));
        QVERIFY(vm->errorNote().startsWith("Não foi possível salvar: "));
        // The earlier PDF's path is still offered, though this test has deleted the file along
        // with its folder.
        QCOMPARE(vm->savedPath(), first);
    }
};

int main(int argc, char* argv[]) {
    // Must be set before the application object is made, since that is when Qt picks its platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CertificateViewModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "certificate_view_model_test.moc"
