// The release tool (scripts/release.sh) as the program reads what it publishes: the manifest
// through the program's own reader, the file through its own signature check with the trusted
// comment it requires; the platforms of one version gathered in one manifest, a new version
// replacing them; and a release it refuses leaving no manifest behind.

#include "host/update/minisign_verify.h"
#include "host/update/update_manifest.h"
#include "update_fixture.h"

#include <QTest>
#include <variant>

using ritmora::host::readUpdateManifest;
using ritmora::host::UpdateManifest;
using ritmora::testing::UpdateFixture;

namespace {

// What one run of the tool gave. The exit code stays -1 with empty output when the tool did not
// start, hung or crashed, so a test that expects 0 fails. A test that expects a refusal must look
// at the output too, because -1 also differs from 0.
struct Released {
    int exitCode = -1;
    QString output;
};

} // namespace

// The tests share one set of keys and one input folder, but each run of a test publishes into a
// QTemporaryDir of its own, so no manifest is carried over from another test.
class ReleaseToolTest : public QObject {
    Q_OBJECT

    UpdateFixture keys_; // the maker's and a stranger's keys; its server is not used here
    // These tests only compare this address as text in the manifest's urls; nothing is downloaded
    // from it.
    const QString base_ = QStringLiteral("https://downloads.example/ritmora");

    // Runs the script with `--out` first, then `args`: further options, followed by the program
    // file, the version, the notes file, the secret key and the base address, in that order.
    Released release(const QString& out, const QStringList& args) const {
        QProcess tool;
        // With both channels merged, a refusal is found in the output whether the tool writes it
        // to stdout or stderr.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start("bash", QStringList{QStringLiteral(RELEASE_SCRIPT), "--out", out} + args);
        // The tool sees the end of its input at once, so a question it might ask cannot hold the
        // test until the timeout.
        tool.closeWriteChannel();
        // waitForFinished is also false when bash could not be started, so that case ends here as
        // well.
        if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
            return {};
        return {tool.exitCode(), QString::fromUtf8(tool.readAll())};
    }

    // A program file and release notes to publish, made in a folder of their own.
    QString program(const QString& name, const QByteArray& bytes) const {
        // A second call with the same name overwrites the first file. The later test relies on
        // this when it releases "linux" and then "linux 2", both from input/ritmora.
        const QString file = keys_.path("input/" + name);
        UpdateFixture::write(file, bytes);
        return file;
    }
    QString notes(const QByteArray& text) const {
        // One fixed name for the notes, so the returned path gives the text of the latest call.
        const QString file = keys_.path("input/notes.md");
        UpdateFixture::write(file, text);
        return file;
    }

    // Reads latest.json as the program would on `platform`. The reader answers a variant: index 0
    // holds the manifest, index 1 the reason it was refused. On a refusal the reason goes to the
    // log and an empty manifest comes back, so the caller's comparison fails with its cause
    // printed above it.
    static UpdateManifest manifestFor(const QString& out, const char* platform) {
        auto read =
            readUpdateManifest(UpdateFixture::read(out + "/latest.json").toStdString(), platform);
        if (read.index() != 0)
            qWarning("%s", std::get<1>(read).c_str());
        return read.index() == 0 ? std::get<0>(read) : UpdateManifest{};
    }

private slots:
    void initTestCase() {
        // start() answers an empty string when it worked, otherwise the reason, which becomes the
        // failure text.
        const QString why = keys_.start(QStringLiteral(UPDATE_SERVER_SCRIPT));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // program() and notes() write into this folder, so it is made before the first test.
        QVERIFY(QDir().mkpath(keys_.path("input")));
    }

    void theProgramReadsAndVerifiesWhatIsPublished() {
        QTemporaryDir out;
        const QByteArray bytes = QByteArray("new program 0.8.0\n").repeated(300);
        // The base address is given with a slash at its end, and the url expected below has a
        // single slash before the file name, so the tool must not double it.
        const Released done = release(
            out.path(), {"--platform", "linux-x86_64", "--public-key", keys_.path("maker.pub"),
                         "--date", "2027-01-02T10:30:00Z", program("ritmora", bytes), "0.8.0",
                         notes("- Correção do áudio no fone\n- Ranking mais rápido\n"),
                         keys_.path("maker.key"), base_ + "/"});
        QVERIFY2(done.exitCode == 0, qPrintable(done.output));

        const UpdateManifest manifest = manifestFor(out.path(), "linux-x86_64");
        QCOMPARE(manifest.version, "0.8.0");
        // The newline that ends the notes file is not part of the published notes, while the one
        // between the two lines stays.
        QCOMPARE(manifest.notes.value_or(""), "- Correção do áudio no fone\n- Ranking mais rápido");
        // The reader gives the date in another form than the option: 2027-01-02T10:30:00Z comes
        // back with a fraction and the offset +00:00:00.
        QCOMPARE(manifest.date.value_or(""), "2027-01-02 10:30:00.0 +00:00:00");
        QCOMPARE(manifest.url, (base_ + "/ritmora-0.8.0-linux-x86_64").toStdString());
        // A missing size turns into -1 and fails here; the expected value is 18 bytes times 300,
        // which is 5400.
        QCOMPARE(manifest.size.value_or(-1), bytes.size());
        const QString published = out.filePath("ritmora-0.8.0-linux-x86_64");
        QCOMPARE(UpdateFixture::read(published), bytes);
        QCOMPARE(ritmora::host::verifyMinisignFile(
                     published.toStdString(), manifest.signature, keys_.publicKey(),
                     ritmora::host::updateTrustedComment("0.8.0", "linux-x86_64")),
                 std::nullopt);
        // Signed for this release only: the same file announced as another version fails.
        QVERIFY(ritmora::host::verifyMinisignFile(
                    published.toStdString(), manifest.signature, keys_.publicKey(),
                    ritmora::host::updateTrustedComment("0.9.0", "linux-x86_64"))
                    .has_value());
    }

    // Three releases into the same folder: 0.8.0 for Linux, 0.8.0 for Windows, then 0.9.0 for
    // Linux.
    void thePlatformsOfOneVersionGatherAndANewVersionReplacesThem() {
        QTemporaryDir out;
        const QString key = keys_.path("maker.key");
        const QString notesFile = notes("- Versão nova\n");
        QCOMPARE(release(out.path(), {"--platform", "linux-x86_64", program("ritmora", "linux"),
                                      "0.8.0", notesFile, key, base_})
                     .exitCode,
                 0);
        QCOMPARE(
            release(out.path(), {"--platform", "windows-x86_64", program("ritmora.exe", "windows"),
                                 "0.8.0", notesFile, key, base_})
                .exitCode,
            0);
        // Linux is read again after the Windows release, which shows that the second run added its
        // entry and kept the first.
        QCOMPARE(manifestFor(out.path(), "linux-x86_64").url,
                 (base_ + "/ritmora-0.8.0-linux-x86_64").toStdString());
        const UpdateManifest windows = manifestFor(out.path(), "windows-x86_64");
        // The published name takes over the .exe ending of the input file.
        QCOMPARE(windows.url, (base_ + "/ritmora-0.8.0-windows-x86_64.exe").toStdString());
        QCOMPARE(UpdateFixture::read(out.filePath("ritmora-0.8.0-windows-x86_64.exe")), "windows");

        QCOMPARE(release(out.path(), {"--platform", "linux-x86_64", program("ritmora", "linux 2"),
                                      "0.9.0", notesFile, key, base_})
                     .exitCode,
                 0);
        QCOMPARE(manifestFor(out.path(), "linux-x86_64").version, "0.9.0");
        // The Windows file of 0.8.0 is no longer announced as the latest.
        const auto windowsNow = readUpdateManifest(
            UpdateFixture::read(out.filePath("latest.json")).toStdString(), "windows-x86_64");
        // Index 1 is the reader's refusal: the manifest of 0.9.0 has no Windows entry. The reader
        // is called directly because here the refusal is the expected result.
        QCOMPARE(windowsNow.index(), 1u);
    }

    // Each row spoils one argument of an otherwise ordinary release, and `says` is a word the
    // tool's output must contain, so a refusal for some other reason does not pass.
    void aRefusedReleaseLeavesNoManifest_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QByteArray>("notesText");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("says");
        const QString https = "https://downloads.example/ritmora";
        QTest::newRow("two numbers")
            << QStringList{} << "0.8" << QByteArray("- x") << https << "semantic version";
        QTest::newRow("a leading v")
            << QStringList{} << "v0.8.0" << QByteArray("- x") << https << "semantic version";
        QTest::newRow("plain http")
            << QStringList{} << "0.8.0" << QByteArray("- x") << "http://downloads.example/ritmora"
            << "https";
        QTest::newRow("a platform without its processor")
            << QStringList{"--platform", "linux"} << "0.8.0" << QByteArray("- x") << https
            << "platform";
        QTest::newRow("empty notes")
            << QStringList{} << "0.8.0" << QByteArray(" \n") << https << "notes";
        // The bytes E7 and E3 are "çã" in Latin-1. In UTF-8, E7 must be followed by a continuation
        // byte, which E3 is not.
        QTest::newRow("notes not UTF-8")
            << QStringList{} << "0.8.0" << QByteArray("Corre\xe7\xe3o") << https << "notes";
        QTest::newRow("a date without its zone") << QStringList{"--date", "2027-01-02T10:30:00"}
                                                 << "0.8.0" << QByteArray("- x") << https << "date";
        // The release is signed with maker.key while the option names the stranger's public key,
        // so the two do not belong together.
        QTest::newRow("signed with a key the program does not hold")
            << QStringList{"--public-key", keys_.path("stranger.pub")} << "0.8.0"
            << QByteArray("- x") << https << "signature";
    }
    void aRefusedReleaseLeavesNoManifest() {
        QFETCH(QStringList, options);
        QFETCH(QString, version);
        QFETCH(QByteArray, notesText);
        QFETCH(QString, base);
        QFETCH(QString, says);
        QTemporaryDir out;
        // The row's options come before the five fixed arguments.
        const Released done = release(
            out.path(), options + QStringList{program("ritmora", "program"), version,
                                              notes(notesText), keys_.path("maker.key"), base});
        QVERIFY2(done.exitCode != 0, qPrintable(done.output));
        QVERIFY2(done.output.contains(says), qPrintable(done.output));
        // The output folder was empty before the run, so a latest.json found here could only come
        // from the refused release.
        QVERIFY(!QFileInfo::exists(out.filePath("latest.json")));
    }
};

QTEST_GUILESS_MAIN(ReleaseToolTest)
#include "release_tool_test.moc"
