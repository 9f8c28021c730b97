// The exported files as other programs read them (qpdf checks the PDF, pdftoppm draws it),
// and the export as the certificate screen drives it, through the real host commands into a
// temporary Downloads folder.

#include "exam/certificate_export.h"
#include "exam/certificate_exporter.h"
#include "exam/certificate_fonts.h"
#include "exam/certificate_painter.h"
#include "exam/certificate_pdf.h"
#include "host/host_calls.h"
#include "host/sanitize_file_name.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <filesystem>

using namespace ritmora::exam;
using ritmora::state::Certificate;

namespace {

constexpr CertificateAchievement trail = CertificateAchievement::TrailAndExam;

// The name mixes accented and Cyrillic letters, so a PDF title built from it must survive beyond
// ASCII, while the callsign is what the file name is made of. 66/93 is about 0.7097, a share that
// is not a whole percentage.
Certificate sample() {
    return {"RMR-2026-HZ8V-DDTM",
            "Ana (Zé) Лима",
            "PY2XYZ",
            "2026-03-05T14:30:00.000Z",
            66.0 / 93.0,
            0.95,
            "0.7.1"};
}

// Runs a tool to the end; its standard output, or a failed check naming it.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    // Looked up in PATH first, so a tool that is not installed gives a readable warning. The
    // calling test then fails; it is not skipped.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        qWarning() << program << "is missing: run scripts/install-deps.sh";
        return false;
    }
    QProcess process;
    // The arguments go to the program as a list with no shell between, so a path with blanks or
    // brackets needs no quoting.
    process.start(path, arguments);
    // waitForFinished is false when the tool did not start and when two minutes have passed. The
    // exit status is tested too, because an exit code means nothing after a crash.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    // Filled before the exit code is judged, so the caller gets the tool's output even when the
    // result is false.
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitCode() != 0)
        qWarning() << program << process.readAllStandardError();
    return process.exitCode() == 0;
}

// The QFile is closed, and so flushed, when it goes out of scope; a tool started after the return
// reads the whole file. A short write counts as a failure, and an existing file is truncated.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// Two conditions must hold: qpdf exits with 0, which it does not do when it has warnings, and its
// report contains the sentence about syntax and stream encoding. The report is printed when only
// the sentence is absent.
bool passesQpdf(const QString& file) {
    QString report;
    if (!run("qpdf", {"--check", file}, &report))
        return false;
    if (!report.contains("No syntax or stream encoding errors")) {
        qWarning() << report;
        return false;
    }
    return true;
}

// The document's title as pdfinfo reads it, in UTF-8.
QString pdfTitle(const QString& file) {
    // The -enc option makes pdfinfo write UTF-8, which is how run() decodes the output. With
    // another encoding the accents would already be wrong here, whatever the PDF held.
    QString info;
    if (!run("pdfinfo", {"-enc", "UTF-8", file}, &info))
        return "(pdfinfo failed)";
    // pdfinfo pads the value after its label. mid(6) drops the six characters of "Title:" and
    // trimmed() drops the padding, so blanks at either end of a title cannot be checked this way.
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Title:"))
            return line.mid(6).trimmed();
    // Both fallback texts are in brackets and match no expected title, so a failed comparison
    // shows which step went wrong.
    return "(no title)";
}

// Mean absolute difference per colour channel, from 0 for equal pictures to 255. One pixel of (10,
// 20, 30) against (13, 20, 27) gives (3 + 0 + 3) / 3 = 2. Both images must hold 32-bit QRgb
// pixels, and b must be at least as large as a, because the loops take their bounds from a alone.
// Callers convert to RGB32 first.
double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Whole rows are read through pointers because an export has 3508 × 2480 pixels, about 8.7
        // million, and a call per pixel would be slow.
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                     std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    return total / (3.0 * a.width() * a.height());
}

// Records what would have been started; no file manager or browser can run here.
class NoLauncher : public ritmora::host::ShellLauncher {
public:
    std::optional<std::string> showInFileManager(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::string> openInBrowser(std::string_view) override { return std::nullopt; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase runs once before
// them, and a slot ending in _data supplies the rows for the slot with the same name before the
// suffix.
class CertificateExportTest : public QObject {
    Q_OBJECT

private slots:
    // The pages drawn below depend on these fonts. When this check fails, Qt Test runs none of the
    // tests that follow.
    void initTestCase() { QCOMPARE(loadCertificateFonts(), QStringList()); }

    void thePngIsTheWholePageWithoutLoss() {
        const RenderedFile rendered =
            renderCertificateFile(sample(), trail, "papel", ExportKind::Png);
        QVERIFY(rendered.file);
        QCOMPARE(rendered.file->name, std::string("Certificado Ritmora - PY2XYZ.png"));
        QCOMPARE(rendered.file->mimeType, std::string("image/png"));
        const QImage png = QImage::fromData(rendered.file->bytes, "PNG");
        // A4 landscape, 297 × 210 mm, at 300 dots per inch: 297 / 25.4 × 300 is 3507.9 and 210 /
        // 25.4 × 300 is 2480.3.
        QCOMPARE(png.size(), QSize(3508, 2480));
        QVERIFY(!png.hasAlphaChannel());
        // PNG stores its resolution per metre: 300 / 0.0254 is 11811 dots. Programs that print the
        // picture at its own size rely on this number.
        QCOMPARE(png.dotsPerMeterX(), 11811);
        // QImage's equality also compares the pixel format, so both sides are brought to RGB32.
        // After that a single differing pixel fails the test, which is what "without loss" means
        // here.
        const QImage page = renderCertificate(sample(), trail, "papel", exportScale)
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), page);
    }

    void thePdfPassesQpdfAndShowsTheSamePicture() {
        QTemporaryDir folder;
        // Both files come from the same certificate, wording and theme, so the PNG can serve as
        // the reference for the PDF page.
        const RenderedFile pdf = renderCertificateFile(sample(), trail, "noite", ExportKind::Pdf);
        const RenderedFile png = renderCertificateFile(sample(), trail, "noite", ExportKind::Png);
        QVERIFY(pdf.file && png.file);
        QCOMPARE(pdf.file->mimeType, std::string("application/pdf"));
        const QString file = folder.filePath("c.pdf");
        QVERIFY(writeFile(file, pdf.file->bytes));
        QVERIFY(passesQpdf(file));
        // The title carries the person's name although the file name is made from the callsign.
        QCOMPARE(pdfTitle(file), QStringLiteral("Certificado Ritmora - Ana (Zé) Лима"));
        // With -singlefile pdftoppm adds no page number, so the result is exactly drawn.png. The
        // two -scale-to options force the PNG's pixel size, without which the pixels could not be
        // compared one to one.
        QVERIFY(run("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "3508", "-scale-to-y",
                                 "2480", file, folder.filePath("drawn")}));
        const QImage drawn =
            QImage(folder.filePath("drawn.png")).convertToFormat(QImage::Format_RGB32);
        // A picture that could not be loaded has size 0 × 0 and stops here. This has to come
        // before meanDifference, which does not compare sizes itself.
        QCOMPARE(drawn.size(), QSize(3508, 2480));
        const QImage picture =
            QImage::fromData(png.file->bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        const double difference = meanDifference(drawn, picture);
        qDebug() << "mean difference per channel" << difference;
        // JPEG at 0.93 (about 1 per channel) drawn again by pdftoppm (about 2.6 in all).
        QVERIFY(difference < 4);
        // Not merely alike on average: the other theme is far off.
        const QImage papel = renderCertificate(sample(), trail, "papel", exportScale)
                                 .convertToFormat(QImage::Format_RGB32);
        QVERIFY(meanDifference(drawn, papel) > 50);
    }

    // The PDF carries the wording it was asked for: drawn again, its body is the one of the
    // exam alone, not the trail's.
    void thePdfSaysWhatWasDone() {
        QTemporaryDir folder;
        const RenderedFile pdf = renderCertificateFile(sample(), CertificateAchievement::ExamOnly,
                                                       "noite", ExportKind::Pdf);
        QVERIFY(pdf.file);
        QFile out(folder.filePath("c.pdf"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pdf.file->bytes);
        // pdftoppm opens the path as another process, so the buffered bytes must be on disk before
        // it starts.
        out.close();
        QVERIFY(run("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "3508", "-scale-to-y",
                                 "2480", out.fileName(), folder.filePath("drawn")}));
        // The subtitle and the body, in export pixels.
        const QRect texts(0, int(220 * exportScale), 3508, int(310 * exportScale));
        // Only the strip from 220 to 530 in page units is kept, which lies above the statistic
        // boxes at 540. Over the whole page the few changed words would be averaged away among
        // equal pixels.
        const QImage drawn =
            QImage(folder.filePath("drawn.png")).convertToFormat(QImage::Format_RGB32).copy(texts);
        // Draws the reference directly with the given wording and cuts the same strip, so the two
        // distances below differ only through the text.
        const auto page = [&](CertificateAchievement achievement) {
            return renderCertificate(sample(), achievement, "noite", exportScale)
                .convertToFormat(QImage::Format_RGB32)
                .copy(texts);
        };
        const double toExamOnly = meanDifference(drawn, page(CertificateAchievement::ExamOnly));
        const double toTrail = meanDifference(drawn, page(trail));
        qDebug() << "mean difference to the exam's wording" << toExamOnly << "to the trail's"
                 << toTrail;
        QVERIFY(toExamOnly < 4);
        // The factor scales with the noise of JPEG and redrawing, and the added 1 still demands a
        // real gap when that noise is near zero. At 2.6 to the exam's wording, the trail's must be
        // more than 6.2 away.
        QVERIFY(toTrail > 2 * toExamOnly + 1);
    }

    void encodingFailsWithNothingToEncode() {
        QCOMPARE(encodeSurface(QImage(), "image/png"), std::nullopt);
        // A real page at half size, so that the refusal on the next line can only come from the
        // type asked for.
        const QImage page = renderCertificate(sample(), trail, "noite", 0.5);
        QCOMPARE(encodeSurface(page, "image/gif"), std::nullopt);
        // The same page at two qualities: the smaller result shows that the quality argument
        // reaches the encoder.
        const auto fine = encodeSurface(page, "image/jpeg", 0.93);
        const auto coarse = encodeSurface(page, "image/jpeg", 0.3);
        QVERIFY(fine && coarse);
        QVERIFY(coarse->size() < fine->size());
        // FF D8 opens a JPEG stream, and the FF after it begins the next marker.
        QVERIFY(fine->startsWith("\xFF\xD8\xFF"));
    }

    void oneExportAtATimeSavedIntoDownloads() {
        QTemporaryDir downloads;
        NoLauncher launcher;
        // Captured by reference in the folder callback below, so changing it between exports makes
        // the Downloads folder unknown without building new objects.
        bool downloadsKnown = true;
        ritmora::host::HostCommands commands(
            [&] {
                return downloadsKnown
                           ? std::optional(std::filesystem::path(downloads.path().toStdString()))
                           : std::nullopt;
            },
            launcher);
        QThread* savedOn = nullptr;
        // The callback holds commands and savedOn by reference. Both are declared earlier and
        // therefore outlive the exporter.
        CertificateExporter exporter([&](const std::string& name,
                                         std::span<const std::uint8_t> bytes,
                                         const std::string& mimeType) {
            savedOn = QThread::currentThread();
            return ritmora::host::saveDownload(commands, name, bytes, mimeType);
        });
        // Connected before the first start, so no finished signal can be missed.
        QSignalSpy finished(&exporter, &CertificateExporter::finished);

        // start() returns at once with the work still pending: busy() is already true and the kind
        // is known. The later wait needs this, because it sees only a signal that arrives while it
        // runs the event loop.
        QVERIFY(exporter.start(ExportKind::Pdf, sample(), trail, "noite"));
        QVERIFY(exporter.busy());
        QCOMPARE(exporter.runningKind(), QStringLiteral("pdf"));
        // The refused PNG must leave the running export alone; the checks after the wait still
        // find a saved PDF.
        QVERIFY2(!exporter.start(ExportKind::Png, sample(), trail, "noite"), "one at a time");
        QVERIFY(finished.wait(60000));
        QVERIFY(!exporter.busy());
        QCOMPARE(exporter.runningKind(), QString());
        QCOMPARE(exporter.error(), QString());
        QCOMPARE(exporter.savedKind(), QStringLiteral("PDF"));
        QCOMPARE(exporter.savedPath(), downloads.filePath("Certificado Ritmora - PY2XYZ.pdf"));
        QCOMPARE(savedOn, QThread::currentThread()); // saved on the interface thread
        QFile saved(exporter.savedPath());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF-1.4\n"));

        // A refusal of the host is shown; the last success stays on screen.
        downloadsKnown = false;
        // The page can be drawn as before, but the callback now yields no folder, so the failure
        // comes from the saving step and its text reaches error() unchanged.
        QVERIFY(exporter.start(ExportKind::Png, sample(), trail, "papel"));
        QVERIFY(finished.wait(60000));
        QCOMPARE(exporter.error(), QStringLiteral("unknown path"));
        QCOMPARE(exporter.errorNote(), QStringLiteral("Não foi possível salvar: unknown path"));
        QCOMPARE(exporter.savedKind(), QStringLiteral("PDF"));
        QCOMPARE(exporter.savedPath(), downloads.filePath("Certificado Ritmora - PY2XYZ.pdf"));

        // Without a callsign the name goes into the file name, as far as it is ASCII.
        downloadsKnown = true;
        // None of the name's letters is ASCII, so nothing of it is left for the file name and the
        // separator goes too: "Certificado Ritmora.png".
        Certificate unnamed = sample();
        unnamed.call.clear();
        unnamed.name = "Иван";
        QVERIFY(exporter.start(ExportKind::Png, unnamed, trail, "papel"));
        QCOMPARE(exporter.error(), QString()); // cleared when the next export starts
        QVERIFY(finished.wait(60000));
        QCOMPARE(exporter.savedKind(), QStringLiteral("PNG"));
        QCOMPARE(exporter.savedPath(), downloads.filePath("Certificado Ritmora.png"));
        // Taken: numbered like any other name.
        QVERIFY(exporter.start(ExportKind::Png, unnamed, trail, "noite"));
        QVERIFY(finished.wait(60000));
        QCOMPARE(exporter.error(), QString());
        QCOMPARE(exporter.savedPath(), downloads.filePath("Certificado Ritmora (2).png"));
    }

    // The title as a reader shows it, every character kept, ASCII or not.
    void theTitleReadsBackAsGiven_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("accents") << "Certificado Ritmora - José da Conceição";
        // One backslash and unbalanced brackets. All three characters have a meaning inside a PDF
        // literal string, so unescaped they would cut or change the title.
        QTest::newRow("plain ASCII to escape") << "Certificado Ritmora - Ana \\ (Lima) )(";
        QTest::newRow("other scripts") << "Certificado Ritmora - Иван Петров 李小龍";
        // The radio is U+1F4FB, which UTF-16 writes as the pair D83D DCFB; code that handles one
        // 16-bit unit per character would lose it.
        QTest::newRow("beyond 16 bits") << "Certificado Ritmora - Zé 📻 (73)";
    }

    void theTitleReadsBackAsGiven() {
        QFETCH(QString, title);
        // A page of 225 × 159 pixels is enough, since only the title matters here and a small one
        // keeps each row fast.
        const auto jpeg =
            encodeSurface(renderCertificate(sample(), trail, "noite", 0.2), "image/jpeg", 0.93);
        QVERIFY(jpeg);
        // Called directly, so the row's title goes in exactly as written. The pixel size must be
        // that of the JPEG, while the A4 measures give the page size and do not depend on the
        // scale.
        const std::vector<std::uint8_t> pdf =
            buildCertificatePdf(std::span(reinterpret_cast<const std::uint8_t*>(jpeg->constData()),
                                          std::size_t(jpeg->size())),
                                pagePixelSize(0.2).width, pagePixelSize(0.2).height,
                                a4LandscapeWidth, a4LandscapeHeight, title.toStdString());
        QTemporaryDir folder;
        const QString file = folder.filePath("t.pdf");
        QVERIFY(writeFile(
            file, QByteArray(reinterpret_cast<const char*>(pdf.data()), qsizetype(pdf.size()))));
        // Checked before the title, because a badly written string can also damage the file around
        // it.
        QVERIFY(passesQpdf(file));
        QCOMPARE(pdfTitle(file), title);
    }

    // Each kind of learner, and a name too long for one line, in both themes: the file's name
    // and title, and a PDF page that a reader draws like the PNG. With CERTIFICATE_PAGES_DIR
    // set, both pictures are kept there to be looked at.
    void everyLearnerInBothThemes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        const QString longName = QStringLiteral(
            "Maria da Conceição Araújo Gonçalves de Magalhães Figueiredo Brandão Assunção "
            "Valadares Loureiro Simões Peixoto Conceição");
        // Guards the row itself: an edit that shortens the name could make it fit one line and
        // quietly empty the test of its purpose.
        QCOMPARE(longName.size(), 120);
        for (const QString theme : {"noite", "papel"}) {
            // The accents are folded to plain letters in the file name, ç to c and ã to a, but
            // stay in the title.
            QTest::addRow("name only, %s", qPrintable(theme))
                << "José da Conceição"
                << "" << theme << "Certificado Ritmora - Jose da Conceicao"
                << "Certificado Ritmora - José da Conceição";
            // With no name, the title falls back to the callsign.
            QTest::addRow("callsign only, %s", qPrintable(theme))
                << ""
                << "PY2XYZ" << theme << "Certificado Ritmora - PY2XYZ"
                << "Certificado Ritmora - PY2XYZ";
            // A name of blanks counts as no name, so neither text gets a separator with nothing
            // behind it.
            QTest::addRow("neither, %s", qPrintable(theme)) << "  "
                                                            << "" << theme << "Certificado Ritmora"
                                                            << "Certificado Ritmora";
            // The callsign wins in the file name, while the title still holds the whole name,
            // uncut.
            QTest::addRow("a long name, %s", qPrintable(theme))
                << longName << "PU2ABC" << theme << "Certificado Ritmora - PU2ABC"
                << "Certificado Ritmora - " + longName;
            QTest::addRow("a long name only, %s", qPrintable(theme))
                << longName << "" << theme
                << "Certificado Ritmora - Maria da Conceicao Araujo Goncalves de Magalhaes "
                   "Figueiredo Brandao Assuncao Valadares Loureiro Simoes Peixoto Conceicao"
                << "Certificado Ritmora - " + longName;
        }
    }

    void everyLearnerInBothThemes() {
        QFETCH(QString, name);
        QFETCH(QString, call);
        QFETCH(QString, theme);
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        Certificate certificate = sample();
        certificate.name = name.toStdString();
        certificate.call = call.toStdString();
        const RenderedFile png =
            renderCertificateFile(certificate, trail, theme.toStdString(), ExportKind::Png);
        const RenderedFile pdf =
            renderCertificateFile(certificate, trail, theme.toStdString(), ExportKind::Pdf);
        QVERIFY(png.file && pdf.file);
        // Compared after sanitizeFileName, so the expected names cover what the certificate code
        // and the host's clean-up produce together.
        QCOMPARE(QString::fromStdString(ritmora::host::sanitizeFileName(png.file->name)),
                 fileName + ".png");
        QCOMPARE(QString::fromStdString(ritmora::host::sanitizeFileName(pdf.file->name)),
                 fileName + ".pdf");

        QTemporaryDir folder;
        const QString file = folder.filePath("c.pdf");
        QVERIFY(writeFile(file, pdf.file->bytes));
        QVERIFY(passesQpdf(file));
        QCOMPARE(pdfTitle(file), title);
        QVERIFY(run("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "3508", "-scale-to-y",
                                 "2480", file, folder.filePath("drawn")}));
        const QImage drawn =
            QImage(folder.filePath("drawn.png")).convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage::fromData(png.file->bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        // meanDifference relies on equal sizes, so this check has to stay in front of it.
        QCOMPARE(drawn.size(), picture.size());
        QVERIFY(meanDifference(drawn, picture) < 4);

        // Unset and empty are treated alike: nothing is kept. The folder must already exist, or
        // the saving below fails the test.
        const QString keep = qEnvironmentVariable("CERTIFICATE_PAGES_DIR");
        if (!keep.isEmpty()) {
            // The comma is replaced together with its blank before the other blanks are: "a long
            // name, noite" becomes "a-long-name-noite". The other order would leave a comma in the
            // name.
            const QString stem =
                keep + "/" + QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-');
            QVERIFY(drawn.save(stem + "-pdf.png"));
            QVERIFY(writeFile(stem + ".png", png.file->bytes));
        }
    }
};

// Supplies main() with the Qt application that fonts and QSignalSpy::wait need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CertificateExportTest)
#include "certificate_export_test.moc"
