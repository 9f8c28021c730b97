// Self-update end to end: a program built for the test (version 0.7.1) installs a signed
// update of itself from a real HTTPS server, ends, and the new program (0.8.0) starts in its
// place and clears the old file away.

#include "../../host/update/update_fixture.h"
#include "host/update/update_manifest.h"

#include <QFileInfo>
#include <QTest>

using ritmora::testing::UpdateFixture;

class UpdateEndToEndTest : public QObject {
    Q_OBJECT

    UpdateFixture fixture_;
    QTemporaryDir installDir_;

private slots:
    void initTestCase() {
        const QString why = fixture_.start(QStringLiteral(UPDATE_SERVER_SCRIPT));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void theNewProgramStartsInPlaceOfTheOld() {
        const QString program = installDir_.filePath("ritmora-probe");
        QVERIFY(QFile::copy(QStringLiteral(OLD_PROBE), program));
        const QByteArray oldBytes = UpdateFixture::read(program);
        const QByteArray newBytes = UpdateFixture::read(QStringLiteral(NEW_PROBE));
        QVERIFY(!newBytes.isEmpty() && newBytes != oldBytes);

        UpdateFixture::write(fixture_.www("ritmora-0.8.0"), newBytes);
        // Signed as a release is, by the release tool.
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

        QProcess old;
        old.start(program,
                  {QString::fromStdString(fixture_.address("ritmora/latest.json")),
                   QString::fromStdString(fixture_.publicKey()), fixture_.path("tls.crt")});
        QVERIFY(old.waitForFinished(60000));
        const QString output = QString::fromUtf8(old.readAllStandardOutput());
        QVERIFY2(old.exitCode() == 0,
                 qPrintable(output + QString::fromUtf8(old.readAllStandardError())));
        QVERIFY(output.startsWith("0.7.1\n"));
        QVERIFY(output.contains(R"({"event":"installing"})"));

        const QString started = installDir_.filePath("probe-started.txt");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(UpdateFixture::read(started), QByteArray("0.8.0\n"), 10000);
        QCOMPARE(UpdateFixture::read(program), newBytes);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(installDir_.filePath("ritmora-probe.old.exe")),
                                 10000);
    }
};

QTEST_GUILESS_MAIN(UpdateEndToEndTest)
#include "update_end_to_end_test.moc"
