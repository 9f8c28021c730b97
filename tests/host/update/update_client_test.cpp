// The update commands against a real HTTPS server on loopback, with files signed by the
// minisign tool: what check_update answers, the download's progress messages and its hidden
// file, and that a file whose signature does not hold, a connection lost on the way or a full
// disk leave the program file as it was.

#include "host/update/minisign_verify.h"
#include "host/update/update_client.h"
#include "shell/update_error.h"
#include "update_fixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/mount.h>

using ritmora::host::HostReply;
using ritmora::host::Json;
using ritmora::host::UpdateClient;
using ritmora::host::UpdateClientHooks;
using ritmora::host::UpdateClientSettings;
using ritmora::testing::UpdateFixture;

namespace {

struct Installed {
    std::vector<Json> messages;
    std::optional<HostReply> reply;
    std::vector<std::filesystem::path> started;
    int quits = 0;
};

} // namespace

class UpdateClientTest : public QObject {
    Q_OBJECT

private:
    UpdateFixture fixture_;
    QTemporaryDir programDir_;
    const QByteArray oldProgram_ = QByteArray("old program 0.7.1\n").repeated(100);

    std::filesystem::path programPath() const {
        return std::filesystem::path(programDir_.filePath("ritmora").toStdString());
    }

    std::unique_ptr<UpdateClient> client(std::vector<std::string> addresses,
                                         Installed* installed = nullptr, std::string key = {},
                                         std::filesystem::path program = {}) {
        UpdateClientHooks hooks;
        hooks.programFile = [this, program] { return program.empty() ? programPath() : program; };
        hooks.startProgram = [installed](const std::filesystem::path& path) {
            if (installed)
                installed->started.push_back(path);
            return std::optional<std::string>();
        };
        hooks.quit = [installed] {
            if (installed)
                ++installed->quits;
        };
        auto made = std::make_unique<UpdateClient>(
            UpdateClientSettings{std::move(addresses),
                                 key.empty() ? fixture_.publicKey() : std::move(key), "0.7.1",
                                 "linux-x86_64"},
            std::move(hooks));
        made->setTrustedCertificates(fixture_.trusted());
        return made;
    }

    static HostReply check(UpdateClient& client) {
        std::optional<HostReply> reply;
        client.checkUpdate([&](HostReply r) { reply = std::move(r); });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000); }();
        return reply.value_or(HostReply::fail("no answer"));
    }

    static void install(UpdateClient& client, Installed& installed) {
        client.installUpdate([&](const Json& m) { installed.messages.push_back(m); },
                             [&](HostReply r) { installed.reply = std::move(r); });
        QTRY_VERIFY_WITH_TIMEOUT(installed.reply.has_value() || installed.quits > 0, 30000);
    }

    // A manifest for one program file, published at `name` with the file beside it.
    Json manifestFor(const QString& file, const std::string& signature,
                     const std::string& version = "0.8.0") const {
        return Json{
            {"version", version},
            {"notes", "- Novidade"},
            {"platforms",
             {{"linux-x86_64", {{"url", fixture_.address(file)}, {"signature", signature}}}}}};
    }

    // The names in a folder, sorted.
    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // A program file of the given size, signed and published with its manifest at
    // `name`/ritmora/latest.json; `marker` (".truncate", ".nolength") changes how it is served.
    void publishProgram(const QString& name, const QByteArray& bytes, const QString& marker = {}) {
        const QString file = name + "/ritmora-0.8.0";
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), bytes);
        if (!marker.isEmpty())
            UpdateFixture::write(fixture_.www(file) + marker, "");
        const std::string signature = fixture_.sign(fixture_.www(file));
        QVERIFY(!signature.empty());
        fixture_.publish(name + "/ritmora/latest.json", manifestFor(file, signature));
    }

    // An installation that failed with its own message, which the update card shows as it is,
    // and left the program folder as it was.
    static void verifyNothingChanged(const Installed& installed, std::string_view failure,
                                     const QString& folder, const QByteArray& program) {
        QVERIFY(installed.reply && !installed.reply->ok());
        QCOMPARE(*installed.reply->failure, std::string(failure));
        QCOMPARE(ritmora::shell::describeUpdateError(failure), std::string(failure));
        QCOMPARE(namesIn(folder), QStringList{"ritmora"});
        QCOMPARE(UpdateFixture::read(folder + "/ritmora"), program);
        QVERIFY(installed.started.empty());
        QCOMPARE(installed.quits, 0);
    }

    void resetProgram() {
        QFile::remove(programDir_.filePath("ritmora.old.exe"));
        QDir(programDir_.filePath("ritmora.old.exe")).removeRecursively();
        UpdateFixture::write(programDir_.filePath("ritmora"), oldProgram_);
    }

private slots:
    void initTestCase() {
        const QString why = fixture_.start(QStringLiteral(UPDATE_SERVER_SCRIPT));
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void init() {
        resetProgram();
        fixture_.clearRequests();
    }

    void noContentAnswersNullWithoutTheSecondAddress() {
        fixture_.setStatus("a/ritmora/latest.json", 204);
        fixture_.publish("b/ritmora/latest.json", manifestFor("x", "y"));
        auto updater = client(
            {fixture_.address("a/ritmora/latest.json"), fixture_.address("b/ritmora/latest.json")});
        const HostReply reply = check(*updater);
        QVERIFY2(reply.ok(), reply.failure.value_or("").c_str());
        QVERIFY(reply.value.is_null());
        QCOMPARE(fixture_.requests(), QStringList{"/a/ritmora/latest.json"});
    }

    void theSecondAddressServesWhenTheFirstIsDown() {
        fixture_.publish("c/ritmora/latest.json", Json{{"version", "0.8.0"},
                                                       {"notes", "- Mais rápido\n- Novo tema"},
                                                       {"pub_date", "2026-03-01T12:00:00Z"},
                                                       {"url", fixture_.address("f")},
                                                       {"signature", "s"}});
        auto updater =
            client({UpdateFixture::deadAddress(), fixture_.address("c/ritmora/latest.json")});
        const HostReply reply = check(*updater);
        QVERIFY2(reply.ok(), reply.failure.value_or("").c_str());
        QCOMPARE(reply.value.dump(), std::string(R"({"version":"0.8.0","currentVersion":"0.7.1",)"
                                                 R"("notes":"- Mais rápido\n- Novo tema",)"
                                                 R"("date":"2026-03-01 12:00:00.0 +00:00:00"})"));
    }

    void everyAddressDown_data() {
        QTest::addColumn<bool>("lastRefused");
        QTest::newRow("refused") << true;
        QTest::newRow("only statuses") << false;
    }
    void everyAddressDown() {
        QFETCH(bool, lastRefused);
        fixture_.setStatus("e/ritmora/latest.json", 500);
        std::vector<std::string> addresses{fixture_.address("e/ritmora/latest.json")};
        if (lastRefused)
            addresses.insert(addresses.begin(), UpdateFixture::deadAddress());
        const HostReply reply = check(*client(addresses));
        QVERIFY(!reply.ok());
        if (lastRefused)
            QVERIFY2(reply.failure->starts_with("error sending request for url"),
                     reply.failure->c_str());
        else
            QCOMPARE(*reply.failure,
                     std::string("Could not fetch a valid release JSON from the remote"));
    }

    void onlyANewerVersionIsOffered_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("offered");
        QTest::newRow("equal") << "0.7.1" << false;
        QTest::newRow("lower") << "0.7.0" << false;
        QTest::newRow("lower major, higher minor") << "0.6.9" << false;
        QTest::newRow("pre-release of the same") << "0.7.1-rc.1" << false;
        QTest::newRow("patch") << "0.7.2" << true;
        QTest::newRow("minor, as a number") << "0.10.0" << true;
    }
    void onlyANewerVersionIsOffered() {
        QFETCH(QString, version);
        QFETCH(bool, offered);
        fixture_.publish("v/ritmora/latest.json", Json{{"version", version.toStdString()},
                                                       {"url", fixture_.address("f")},
                                                       {"signature", "s"}});
        const HostReply reply = check(*client({fixture_.address("v/ritmora/latest.json")}));
        QVERIFY2(reply.ok(), reply.failure.value_or("").c_str());
        QCOMPARE(reply.value.is_null(), !offered);
        if (offered) {
            QCOMPARE(reply.value["version"].get<std::string>(), version.toStdString());
            QCOMPARE(reply.value["currentVersion"].get<std::string>(), std::string("0.7.1"));
            QVERIFY(reply.value["notes"].is_null());
            QVERIFY(reply.value["date"].is_null());
        }
    }

    void anAddressWithoutHttpsIsRefused() {
        fixture_.publish("h/ritmora/latest.json", manifestFor("x", "y"));
        const HostReply reply = check(*client(
            {fixture_.address("h/ritmora/latest.json"), "http://127.0.0.1:1/ritmora/latest.json"}));
        QCOMPARE(reply.failure.value_or(""),
                 std::string(
                     "The configured updater endpoint must use a secure protocol like `https`."));
        QVERIFY(fixture_.requests().isEmpty());
    }

    void aServerWithAnotherCertificateIsNotTrusted() {
        fixture_.publish("t/ritmora/latest.json", manifestFor("x", "y"));
        auto updater = client({fixture_.address("t/ritmora/latest.json")});
        updater->setTrustedCertificates({});
        const HostReply reply = check(*updater);
        QVERIFY(!reply.ok());
        QVERIFY2(reply.failure->starts_with("error sending request"), reply.failure->c_str());
    }

    void installReplacesTheProgramAndStartsIt_data() {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("announceSize");
        QTest::addColumn<bool>("leftoverOldFile");
        QTest::newRow("prehashed, sized") << false << true << false;
        QTest::newRow("legacy, no size") << true << false << false;
        QTest::newRow("a leftover old file") << false << true << true;
    }
    void installReplacesTheProgramAndStartsIt() {
        QFETCH(bool, legacy);
        QFETCH(bool, announceSize);
        QFETCH(bool, leftoverOldFile);
        const QByteArray newProgram = QByteArray("new program 0.8.0\n").repeated(20000);
        const QString file = QString("i%1%2/ritmora-0.8.0").arg(legacy).arg(announceSize);
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), newProgram);
        if (!announceSize)
            UpdateFixture::write(fixture_.www(file) + ".nolength", "");
        const std::string signature = fixture_.sign(fixture_.www(file), "maker", legacy);
        QVERIFY(!signature.empty());
        fixture_.publish("i/ritmora/latest.json", manifestFor(file, signature));
        // A directory where the old file goes cannot be renamed over: it must be deleted first.
        if (leftoverOldFile)
            QVERIFY(QDir().mkpath(programDir_.filePath("ritmora.old.exe")));

        Installed installed;
        auto updater = client({fixture_.address("i/ritmora/latest.json")}, &installed);
        // Each piece is on disk, in the hidden file beside the program, when it is told.
        QStringList hidden;
        std::vector<qint64> hiddenSizes;
        updater->installUpdate(
            [&](const Json& m) {
                installed.messages.push_back(m);
                if (m["event"] != "downloading")
                    return;
                for (const QString& name : namesIn(programDir_.path()))
                    if (name.startsWith(".ritmora.update-")) {
                        hidden << name;
                        hiddenSizes.push_back(QFileInfo(programDir_.filePath(name)).size());
                    }
            },
            [&](HostReply r) { installed.reply = std::move(r); });
        QTRY_VERIFY_WITH_TIMEOUT(installed.reply.has_value() || installed.quits > 0, 30000);

        QVERIFY2(!installed.reply, installed.reply ? installed.reply->failure->c_str() : "");
        QCOMPARE(hidden.size(), qsizetype(installed.messages.size() - 1));
        QCOMPARE(hidden.count(hidden.value(0)), hidden.size());
        for (std::size_t i = 0; i < hiddenSizes.size(); ++i)
            QCOMPARE(hiddenSizes[i], installed.messages[i]["downloaded"].get<qint64>());
        QCOMPARE(namesIn(programDir_.path()), (QStringList{"ritmora", "ritmora.old.exe"}));
        QCOMPARE(std::filesystem::status(programPath()).permissions(),
                 std::filesystem::perms(0755));
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), newProgram);
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora.old.exe")), oldProgram_);
        QCOMPARE(installed.started, std::vector<std::filesystem::path>{programPath()});
        QCOMPARE(installed.quits, 1);

        // Downloading messages with a growing count up to the whole file, then installing.
        QVERIFY(installed.messages.size() >= 2);
        std::int64_t last = 0;
        for (std::size_t i = 0; i + 1 < installed.messages.size(); ++i) {
            const Json& m = installed.messages[i];
            QCOMPARE(m["event"].get<std::string>(), std::string("downloading"));
            QVERIFY(m["downloaded"].get<std::int64_t>() > last);
            last = m["downloaded"].get<std::int64_t>();
            if (announceSize)
                QCOMPARE(m["total"].get<std::int64_t>(), std::int64_t(newProgram.size()));
            else
                QVERIFY(m["total"].is_null());
        }
        QCOMPARE(last, std::int64_t(newProgram.size()));
        QCOMPARE(installed.messages.back().dump(), std::string(R"({"event":"installing"})"));
    }

    void aBadSignatureChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("failure");
        QTest::newRow("another file's signature") << "other"
                                                  << "The signature verification failed";
        QTest::newRow("another key")
            << "stranger"
            << "The signature was created with a different key than the one provided";
        QTest::newRow("tampered file") << "tampered"
                                       << "The signature verification failed";
        QTest::newRow("tampered trusted comment") << "comment"
                                                  << "The signature verification failed";
        QTest::newRow("unreadable") << "unreadable"
                                    << "Invalid encoding in minisign data";
    }
    void aBadSignatureChangesNothing() {
        QFETCH(QString, how);
        QFETCH(QString, failure);
        const QByteArray newProgram = QByteArray("new program 0.8.0\n").repeated(500);
        const QString file = "s-" + how + "/ritmora-0.8.0";
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), newProgram);
        std::string signature =
            fixture_.sign(fixture_.www(file), how == "stranger" ? "stranger" : "maker");
        if (how == "other") {
            UpdateFixture::write(fixture_.www(file) + ".other", "something else");
            signature = fixture_.sign(fixture_.www(file) + ".other");
        } else if (how == "tampered") {
            QByteArray changed = newProgram;
            changed[100] = 'X';
            UpdateFixture::write(fixture_.www(file), changed);
        } else if (how == "comment") {
            QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(signature));
            text.replace("ritmora test", "ritmora 9.9.9");
            signature = text.toBase64().toStdString();
        } else if (how == "unreadable") {
            signature = "this is not a minisign signature";
        }
        fixture_.publish("s/ritmora/latest.json", manifestFor(file, signature));

        Installed installed;
        auto updater = client({fixture_.address("s/ritmora/latest.json")}, &installed);
        install(*updater, installed);

        QVERIFY(installed.reply && !installed.reply->ok());
        QCOMPARE(QString::fromStdString(*installed.reply->failure), failure);
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
        QCOMPARE(namesIn(programDir_.path()), QStringList{"ritmora"});
        QVERIFY(installed.started.empty());
        QCOMPARE(installed.quits, 0);
    }

    // The server announces the whole file and closes the connection half-way.
    void aLostConnectionHasItsOwnMessage() {
        publishProgram("lost", QByteArray("new program 0.8.0\n").repeated(50000), ".truncate");
        Installed installed;
        auto updater = client({fixture_.address("lost/ritmora/latest.json")}, &installed);
        install(*updater, installed);
        QVERIFY(!installed.messages.empty());
        verifyNothingChanged(installed, ritmora::host::updateFailures::connectionLost,
                             programDir_.path(), oldProgram_);
    }

    // The program's folder is on a file system of 1 MiB, and the new file is larger.
    void aFullDiskHasItsOwnMessage() {
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP(qPrintable("a small tmpfs cannot be mounted here (" +
                             QString::fromLocal8Bit(std::strerror(errno)) +
                             "); it takes root, or a user and mount namespace"));
        const auto unmount = qScopeGuard([&] { ::umount(where.constData()); });
        UpdateFixture::write(mountPoint.filePath("ritmora"), oldProgram_);
        publishProgram("full", QByteArray("new program 0.8.0\n").repeated(120000));

        Installed installed;
        auto updater = client({fixture_.address("full/ritmora/latest.json")}, &installed, {},
                              std::filesystem::path(where.toStdString()) / "ritmora");
        install(*updater, installed);
        verifyNothingChanged(installed, ritmora::host::updateFailures::diskFull, mountPoint.path(),
                             oldProgram_);
    }

    void installWithoutAnUpdateFails() {
        fixture_.setStatus("n/ritmora/latest.json", 204);
        Installed installed;
        auto updater = client({fixture_.address("n/ritmora/latest.json")}, &installed);
        install(*updater, installed);
        QCOMPARE(installed.reply.value_or(HostReply{}).failure.value_or(""),
                 std::string("no update available"));
        QVERIFY(installed.messages.empty());
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
    }
};

QTEST_GUILESS_MAIN(UpdateClientTest)
#include "update_client_test.moc"
