// The certificate screen's state over a real learner and the real host commands saving into a
// temporary Downloads folder; only the file manager is stood in for, to see what it is asked.

#include "exam/qml/certificate_view_model.h"
#include "host/host_calls.h"
#include "host/host_commands.h"
#include "state/direct_keys.h"
#include "state/exam_store.h"
#include "state/learner_state.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace ritmora;
using exam::CertificateViewModel;

namespace {

class RecordingLauncher final : public host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path& file) override {
        shown.push_back(file);
        return std::nullopt;
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return std::nullopt; }
    std::vector<std::filesystem::path> shown;
};

const state::Certificate sample{"RMR-2026-HZ8V-DDTM",
                                "Ana (Souza)",
                                "PY2/XYZ",
                                "2026-03-09T20:15:00.000Z",
                                0.935,
                                0.88,
                                "0.7.1"};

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
            QCOMPARE(learner->persistent->get("cw.cert.theme"),
                     std::optional<std::string>("noite"));
            vm->setTheme("papel");
            vm->setTheme("sepia"); // not a theme: ignored
        }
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
        QCOMPARE(vm->firstName(), QString("Ana"));
        QCOMPARE(vm->previewLabel(), QString("Certificado de Ana (Souza)"));
        // Percentages rounded down, like every exam percentage: 93.5 shows 93.
        QCOMPARE(vm->footer(), QString("Nº RMR-2026-HZ8V-DDTM · emitido em 09/03/2026 · "
                                       "transmissão 93% · recepção 88%"));
        vm->rename(" Ana Maria ");
        QCOMPARE(learner->stores->exam.get()->certificate->name, std::string(" Ana Maria "));
        QCOMPARE(learner->stores->exam.get()->certificate->id, sample.id);
    }

    void savesIntoDownloadsOneAtATimeAndShowsTheFile() {
        state::saveCertificate(learner->stores->exam, sample);
        auto vm = open();
        QSignalSpy finished(vm.get(), &CertificateViewModel::exportFinished);
        QVERIFY(vm->savePng());
        QVERIFY(vm->busy());
        QCOMPARE(vm->runningKind(), QString("png"));
        QVERIFY(!vm->savePdf()); // refused while the picture is made
        QVERIFY(finished.wait(60000));
        QVERIFY(!vm->busy());
        QCOMPARE(vm->errorNote(), QString());
        const std::filesystem::path saved = downloads / "Certificado Ritmora - PY2XYZ.png";
        QCOMPARE(vm->savedPath().toStdString(), saved.string());
        QCOMPARE(vm->savedNote(), QString("PNG salvo em "));
        QVERIFY(std::filesystem::file_size(saved) > 0);

        vm->reveal();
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
        QVERIFY(finished.wait(60000));
        QVERIFY(vm->errorNote().startsWith("Não foi possível salvar: "));
        QCOMPARE(vm->savedPath(), first);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CertificateViewModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "certificate_view_model_test.moc"
