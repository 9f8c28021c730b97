// Self-update end to end: a program built for the test (version 0.7.1) installs a signed
// update of itself from a real HTTPS server, ends, and the new program (0.8.0) starts in its
// place and clears the old file away; once with the release signed by hand, once published
// whole (file, signature, manifest) by the release tool into the folder the server serves.

#include "../../host/update/update_fixture.h"
#include "host/update/update_manifest.h"

#include <QFileInfo>
#include <QTest>

using ritmora::testing::UpdateFixture;

class UpdateEndToEndTest : public QObject {
    Q_OBJECT

    UpdateFixture fixture_;

private slots:
    void initTestCase() {
        // start() returns the reason for a failure, empty on success. A failure here keeps the
        // test below from running.
        const QString why = fixture_.start(QStringLiteral(UPDATE_SERVER_SCRIPT));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void theNewProgramStartsInPlaceOfTheOld() {
        const QByteArray newBytes = UpdateFixture::read(QStringLiteral(NEW_PROBE));
        QVERIFY(!newBytes.isEmpty() && newBytes != UpdateFixture::read(QStringLiteral(OLD_PROBE)));

        UpdateFixture::write(fixture_.www("ritmora-0.8.0"), newBytes);
        // Signed by the signing tool (scripts/sign-update.sh), the manifest written here.
        QString why;
        const nlohmann::ordered_json entry =
            fixture_.signRelease(fixture_.www("ritmora-0.8.0"), "0.8.0",
                                 QString::fromStdString(ritmora::host::currentPlatformKey()),
                                 fixture_.address("ritmora-0.8.0"), &why);
        QVERIFY2(entry.is_object(), qPrintable(why));
        fixture_.publish(
            "ritmora/latest.json",
            nlohmann::ordered_json{{"version", "0.8.0"},
                                   {"notes", "- Atualização de teste"},
                                   {"platforms", {{ritmora::host::currentPlatformKey(), entry}}}});

        installs(fixture_.address("ritmora/latest.json"), newBytes);
    }

    void aReleasePublishedByTheReleaseToolIsInstalled() {
        const QByteArray newBytes = UpdateFixture::read(QStringLiteral(NEW_PROBE));
        const QString notes = fixture_.path("notes.md");
        UpdateFixture::write(notes, "- Publicada pela ferramenta de lançamento\n");
        QString why;
        QVERIFY2(
            UpdateFixture::run(
                "bash",
                {QStringLiteral(RELEASE_SCRIPT), "--out", fixture_.www("release"), "--platform",
                 QString::fromStdString(ritmora::host::currentPlatformKey()), "--public-key",
                 fixture_.path("maker.pub"), QStringLiteral(NEW_PROBE), "0.8.0", notes,
                 fixture_.path("maker.key"), QString::fromStdString(fixture_.address("release"))},
                &why),
            qPrintable(why));
        installs(fixture_.address("release/latest.json"), newBytes);
    }

private:
    // The old probe, copied into a folder of its own, installs what the manifest offers: it
    // ends, the new probe starts in its place and clears the old file away.
    void installs(const std::string& manifest, const QByteArray& newBytes) {
        QTemporaryDir installDir;
        const QString program = installDir.filePath("ritmora-probe");
        QVERIFY(QFile::copy(QStringLiteral(OLD_PROBE), program));
        QProcess old;
        old.start(program,
                  {QString::fromStdString(manifest), QString::fromStdString(fixture_.publicKey()),
                   fixture_.path("tls.crt")});
        QVERIFY(old.waitForFinished(60000));
        const QString output = QString::fromUtf8(old.readAllStandardOutput());
        QVERIFY2(old.exitCode() == 0,
                 qPrintable(output + QString::fromUtf8(old.readAllStandardError())));
        QVERIFY(output.startsWith("0.7.1\n"));
        QVERIFY(output.contains(R"({"event":"installing"})"));

        const QString started = installDir.filePath("probe-started.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(UpdateFixture::read(started), QByteArray("0.8.0\n"), 10000);
        QCOMPARE(UpdateFixture::read(program), newBytes);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(installDir.filePath("ritmora-probe.old.exe")),
                                 10000);
    }
};

QTEST_GUILESS_MAIN(UpdateEndToEndTest)
#include "update_end_to_end_test.moc"
