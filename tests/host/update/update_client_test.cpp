// The update commands against a real HTTPS server on loopback, with files signed by the
// minisign tool and the release tool: what check_update answers, the download's progress
// messages and its hidden file, and that a file whose signature does not hold or does not name
// the announced release, a download cut off on the way or a full disk leave the program file as
// it was; and that whatever fails, the learner reads Portuguese.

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
using ritmora::host::UpdateClientLimits;
using ritmora::host::UpdateClientSettings;
using ritmora::testing::UpdateFixture;

namespace {

// What one installation was seen to do. The hooks made in client() fill `started` and `quits`, and
// the callbacks given to installUpdate fill `messages` and `reply`. A successful installation ends
// with a quit and no reply, a failed one with a reply. The hooks keep a pointer to this object, so
// a test declares it before the client and it is destroyed after it.
struct Installed {
    std::vector<Json> messages;
    std::optional<HostReply> reply;
    std::vector<std::filesystem::path> started;
    int quits = 0;
    // Set by a test before installing; the startProgram hook reads it and answers an error.
    bool startFails = false; // the new program cannot be started
};

// What the update card shows for the two kinds of failure it words itself.
constexpr const char* offlineMessage = "Sem conexão com o servidor de atualizações.";
// One text for several causes: a signature that does not verify, another key, unreadable data, and
// a signature that names another release.
constexpr const char* badSignatureMessage =
    "A assinatura da atualização não confere; ela não foi instalada.";

} // namespace

// All tests share one server and one program folder. init() puts the old program back before each
// run, and the tests publish under paths of their own, because what one test leaves on the server
// stays there for the next.
class UpdateClientTest : public QObject {
    Q_OBJECT

private:
    UpdateFixture fixture_;
    QTemporaryDir programDir_;
    // 18 bytes times 100, so 1800 bytes; small enough to fit the 1 MiB file system of the full
    // disk test.
    const QByteArray oldProgram_ = QByteArray("old program 0.7.1\n").repeated(100);

    std::filesystem::path programPath() const {
        return std::filesystem::path(programDir_.filePath("ritmora").toStdString());
    }

    // Builds a client that takes itself for version 0.7.1 on linux-x86_64 and accepts the test
    // server's certificate. An empty `key` means the fixture's public key and an empty `program`
    // means programPath(). Without `installed` the hooks record nothing, which is enough for tests
    // that only check for an update.
    std::unique_ptr<UpdateClient> client(std::vector<std::string> addresses,
                                         Installed* installed = nullptr, std::string key = {},
                                         std::filesystem::path program = {}) {
        UpdateClientHooks hooks;
        // `program` is captured by value because the client calls this hook after client() has
        // returned.
        hooks.programFile = [this, program] { return program.empty() ? programPath() : program; };
        hooks.startProgram = [installed](const std::filesystem::path& path) {
            // The path is recorded before the failure is answered, so `started` also holds an
            // attempt that failed. An empty optional means the program was started.
            if (installed)
                installed->started.push_back(path);
            if (installed && installed->startFails)
                return std::optional<std::string>("the new program could not be started");
            return std::optional<std::string>();
        };
        // Quitting is only counted, so the test process lives on to look at the result.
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

    // Turns the callback of checkUpdate into a return value by running the event loop until the
    // answer comes, for at most 30 seconds.
    static HostReply check(UpdateClient& client) {
        std::optional<HostReply> reply;
        client.checkUpdate([&](HostReply r) { reply = std::move(r); });
        // On a timeout the QTRY macro leaves its function with a bare `return;`, which does not
        // compile in a function that returns a HostReply. The lambda returns nothing, so the macro
        // can stand in it; the test is still marked as failed and the caller gets "no answer".
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 30000); }();
        return reply.value_or(HostReply::fail("no answer"));
    }

    // Starts an installation and waits for its end, filling `installed` on the way. After a
    // timeout only this helper returns, so the calling test still runs its own checks.
    static void install(UpdateClient& client, Installed& installed) {
        client.installUpdate([&](const Json& m) { installed.messages.push_back(m); },
                             [&](HostReply r) { installed.reply = std::move(r); });
        // Success brings a quit and no reply, so waiting for the reply alone would use up the 30
        // seconds each time an installation works.
        QTRY_VERIFY_WITH_TIMEOUT(installed.reply.has_value() || installed.quits > 0, 30000);
    }

    // What a release of 0.8.0 for this platform is signed with.
    static constexpr const char* releaseComment = "ritmora 0.8.0 linux-x86_64";

    // A manifest for one program file, published at `name` with the file beside it.
    Json manifestFor(const QString& file, const std::string& signature,
                     const std::string& version = "0.8.0") const {
        // No size is given here, so the client learns the length from the server or not at all,
        // unless a test adds "size" to the entry itself.
        return Json{
            {"version", version},
            {"notes", "- Novidade"},
            {"platforms",
             {{"linux-x86_64", {{"url", fixture_.address(file)}, {"signature", signature}}}}}};
    }
    // A manifest whose platform entry is the one the release tool printed.
    static Json manifestWith(const Json& entry, const std::string& version = "0.8.0") {
        return Json{{"version", version}, {"platforms", {{"linux-x86_64", entry}}}};
    }

    // The names in a folder, sorted.
    static QStringList namesIn(const QString& folder) {
        // The download's file name begins with a dot, so without QDir::Hidden it would be missed.
        // Sorting by name lets the tests compare whole lists.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // A program file, signed by the release tool as 0.8.0 for this platform and published with
    // its manifest at `name`/ritmora/latest.json. `markers` (".truncate", ".nolength", ...)
    // change how it is served; without `withSize` the manifest does not tell the file's size.
    void publishProgram(const QString& name, const QByteArray& bytes,
                        const QStringList& markers = {}, bool withSize = true) {
        const QString file = name + "/ritmora-0.8.0";
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), bytes);
        // A marker is an empty file beside the program, named like it with the marker added, for
        // instance ritmora-0.8.0.truncate.
        for (const QString& marker : markers)
            UpdateFixture::write(fixture_.www(file) + marker, "");
        QString why;
        // Signed after the bytes are written, because the tool reads the file from disk. When it
        // fails, the result is no JSON object and `why` holds the reason.
        Json entry = fixture_.signRelease(fixture_.www(file), "0.8.0", "linux-x86_64",
                                          fixture_.address(file), &why);
        QVERIFY2(entry.is_object(), qPrintable(why));
        // The tool counts the size itself, so it is compared with the bytes before a test relies
        // on it or has it removed.
        QCOMPARE(entry["size"].get<qint64>(), qint64(bytes.size()));
        if (!withSize)
            entry.erase("size");
        fixture_.publish(name + "/ritmora/latest.json", manifestWith(entry));
    }

    // An installation that failed with its own message, which the update card shows as it is,
    // and left the program folder as it was.
    static void verifyNothingChanged(const Installed& installed, std::string_view failure,
                                     const QString& folder, const QByteArray& program) {
        // The reply is tested first because the next lines read the failure inside it.
        QVERIFY(installed.reply && !installed.reply->ok());
        QCOMPARE(*installed.reply->failure, std::string(failure));
        // A failure that already has its own Portuguese text must pass through describeUpdateError
        // unchanged.
        QCOMPARE(ritmora::shell::describeUpdateError(failure), std::string(failure));
        // The exact list also rules out a hidden download left behind and an old file set aside.
        QCOMPARE(namesIn(folder), QStringList{"ritmora"});
        QCOMPARE(UpdateFixture::read(folder + "/ritmora"), program);
        QVERIFY(installed.started.empty());
        QCOMPARE(installed.quits, 0);
    }

    // Puts the folder back to one old program. ritmora.old.exe may be a file after a successful
    // installation or a directory made by the leftover row; QFile::remove takes the first and
    // removeRecursively the second.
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

    // Qt Test calls this before each data row too, so requests() lists only what the current row
    // asked for.
    void init() {
        resetProgram();
        fixture_.clearRequests();
    }

    // A 204 is a full answer meaning that there is no update, so the search stops there. The
    // second address offers 0.8.0, and both the null value and the list of requests show that it
    // was not asked.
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

    // This manifest has its url and signature at the top level instead of under "platforms", and
    // the client must read that form as well.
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
        // Comparing the whole text pins the names and order of the fields as well as their values,
        // and shows that the url and signature are not passed on.
        QCOMPARE(reply.value.dump(), std::string(R"({"version":"0.8.0","currentVersion":"0.7.1",)"
                                                 R"("notes":"- Mais rápido\n- Novo tema",)"
                                                 R"("date":"2026-03-01 12:00:00.0 +00:00:00"})"));
    }

    // With "refused" a dead address comes first and a 500 second; the other row has the 500 alone.
    void everyAddressDown_data() {
        QTest::addColumn<bool>("lastRefused");
        QTest::newRow("refused") << true;
        QTest::newRow("only statuses") << false;
    }
    void everyAddressDown() {
        QFETCH(bool, lastRefused);
        fixture_.setStatus("e/ritmora/latest.json", 500);
        std::vector<std::string> addresses{fixture_.address("e/ritmora/latest.json")};
        // The dead address goes to the front, so the 500 is the last thing that happens. The
        // connection error is still the failure to be told: a later status does not replace it.
        if (lastRefused)
            addresses.insert(addresses.begin(), UpdateFixture::deadAddress());
        // The temporary client lives until the end of this statement, which is long enough because
        // check() waits for the answer.
        const HostReply reply = check(*client(addresses));
        QVERIFY(!reply.ok());
        if (lastRefused)
            QVERIFY2(reply.failure->starts_with("error sending request for url"),
                     reply.failure->c_str());
        else
            QCOMPARE(*reply.failure, std::string(ritmora::host::updateFailures::serverRefused));
    }

    void onlyANewerVersionIsOffered_data() {
        // The installed version is 0.7.1. 0.6.9 is lower because 6 is below 7, whatever follows.
        // 0.10.0 is higher because 10 is above 7 as a number, although as text it would sort
        // lower. 0.7.1-rc.1 comes before 0.7.1 by semantic versioning, so it is not offered.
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
        // Having nothing to offer is not a failure: the reply is ok and its value is null.
        QCOMPARE(reply.value.is_null(), !offered);
        if (offered) {
            QCOMPARE(reply.value["version"].get<std::string>(), version.toStdString());
            QCOMPARE(reply.value["currentVersion"].get<std::string>(), std::string("0.7.1"));
            // The manifest has neither notes nor a date, and both are told as null.
            QVERIFY(reply.value["notes"].is_null());
            QVERIFY(reply.value["date"].is_null());
        }
    }

    // One plain http address spoils the whole list, even behind an https address that would have
    // offered an update. The empty list of requests shows that the refusal comes before anything
    // is sent.
    void anAddressWithoutHttpsIsRefused() {
        fixture_.publish("h/ritmora/latest.json", manifestFor("x", "y"));
        const HostReply reply = check(*client(
            {fixture_.address("h/ritmora/latest.json"), "http://127.0.0.1:1/ritmora/latest.json"}));
        QCOMPARE(reply.failure.value_or(""),
                 std::string(ritmora::host::updateFailures::insecureAddress));
        QVERIFY(fixture_.requests().isEmpty());
    }

    void aServerWithAnotherCertificateIsNotTrusted() {
        fixture_.publish("t/ritmora/latest.json", manifestFor("x", "y"));
        auto updater = client({fixture_.address("t/ritmora/latest.json")});
        // Takes back the certificate that client() had set, so the handshake fails and is told as
        // a request that could not be sent.
        updater->setTrustedCertificates({});
        const HostReply reply = check(*updater);
        QVERIFY(!reply.ok());
        QVERIFY2(reply.failure->starts_with("error sending request"), reply.failure->c_str());
    }

    // The rows vary how the file is signed, whether its size is known, and whether something
    // already lies where the old program is to be kept.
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
        // The two flags make the folder name: i01 for the sized rows, i10 for the legacy one. The
        // .nolength marker stays on the server after its row, so it must not share a folder with a
        // sized row.
        const QString file = QString("i%1%2/ritmora-0.8.0").arg(legacy).arg(announceSize);
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), newProgram);
        if (!announceSize)
            UpdateFixture::write(fixture_.www(file) + ".nolength", "");
        // A legacy signature by the minisign tool itself, the prehashed one by the release tool.
        if (legacy) {
            const std::string signature =
                fixture_.sign(fixture_.www(file), releaseComment, "maker", true);
            QVERIFY(!signature.empty());
            fixture_.publish("i/ritmora/latest.json", manifestFor(file, signature));
        } else {
            QString why;
            const Json entry = fixture_.signRelease(fixture_.www(file), "0.8.0", "linux-x86_64",
                                                    fixture_.address(file), &why);
            QVERIFY2(entry.is_object(), qPrintable(why));
            fixture_.publish("i/ritmora/latest.json", manifestWith(entry));
        }
        // A directory where the old file goes cannot be renamed over: it must be deleted first.
        if (leftoverOldFile)
            QVERIFY(QDir().mkpath(programDir_.filePath("ritmora.old.exe")));

        Installed installed;
        auto updater = client({fixture_.address("i/ritmora/latest.json")}, &installed);
        // Each piece is on disk, in the hidden file beside the program, when it is told.
        QStringList hidden;
        std::vector<qint64> hiddenSizes;
        // Called directly instead of through install(), because the folder has to be looked at
        // while a message is being delivered.
        updater->installUpdate(
            [&](const Json& m) {
                installed.messages.push_back(m);
                // By the time "installing" is told the hidden file may be on its way to its final
                // name, so it is looked for only while downloading.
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

        // A reply here would be a failure, and its text is shown; on success there is none to
        // read.
        QVERIFY2(!installed.reply, installed.reply ? installed.reply->failure->c_str() : "");
        // The last message is "installing", so each of the others must have found exactly one
        // hidden file.
        QCOMPARE(hidden.size(), qsizetype(installed.messages.size() - 1));
        // The same name throughout: the download keeps to one file from its first piece to its
        // last.
        QCOMPARE(hidden.count(hidden.value(0)), hidden.size());
        // The size on disk must equal the count just told, so a piece has to be written out before
        // its message is sent.
        for (std::size_t i = 0; i < hiddenSizes.size(); ++i)
            QCOMPARE(hiddenSizes[i], installed.messages[i]["downloaded"].get<qint64>());
        // The hidden file is gone, and the old program is kept as ritmora.old.exe. In the leftover
        // row that name was a directory, and its contents are compared below to show that the old
        // program took its place.
        QCOMPARE(namesIn(programDir_.path()), (QStringList{"ritmora", "ritmora.old.exe"}));
        // The new file must be executable, or it could not be started.
        QCOMPARE(std::filesystem::status(programPath()).permissions(),
                 std::filesystem::perms(0755));
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), newProgram);
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora.old.exe")), oldProgram_);
        QCOMPARE(installed.started, std::vector<std::filesystem::path>{programPath()});
        QCOMPARE(installed.quits, 1);

        // Downloading messages with a growing count up to the whole file, then installing.
        QVERIFY(installed.messages.size() >= 2);
        // Starting from 0 with a strict comparison also refuses a first message that counts no
        // bytes.
        std::int64_t last = 0;
        // Stops before the last message, which is "installing" and has no count.
        for (std::size_t i = 0; i + 1 < installed.messages.size(); ++i) {
            const Json& m = installed.messages[i];
            QCOMPARE(m["event"].get<std::string>(), std::string("downloading"));
            QVERIFY(m["downloaded"].get<std::int64_t>() > last);
            last = m["downloaded"].get<std::int64_t>();
            // In the row without a size neither the manifest nor the server tells the length, so
            // the total is null instead of a guess.
            if (announceSize)
                QCOMPARE(m["total"].get<std::int64_t>(), std::int64_t(newProgram.size()));
            else
                QVERIFY(m["total"].is_null());
        }
        QCOMPARE(last, std::int64_t(newProgram.size()));
        QCOMPARE(installed.messages.back().dump(), std::string(R"({"event":"installing"})"));
    }

    // The second column is the failure as the client gives it, in English; describeUpdateError
    // turns each of them into the same Portuguese sentence.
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
        QTest::newRow("unreadable")
            << "unreadable"
            << "Invalid encoding in minisign data: the signature or the key cannot be read";
    }
    void aBadSignatureChangesNothing() {
        QFETCH(QString, how);
        QFETCH(QString, failure);
        const QByteArray newProgram = QByteArray("new program 0.8.0\n").repeated(500);
        const QString file = "s-" + how + "/ritmora-0.8.0";
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), newProgram);
        // Signed while the file is still whole, so the changes made below are what breaks the
        // match.
        std::string signature = fixture_.sign(fixture_.www(file), releaseComment,
                                              how == "stranger" ? "stranger" : "maker");
        if (how == "other") {
            // A good signature by the right key with the right comment, but made over other bytes.
            UpdateFixture::write(fixture_.www(file) + ".other", "something else");
            signature = fixture_.sign(fixture_.www(file) + ".other", releaseComment);
        } else if (how == "tampered") {
            QByteArray changed = newProgram;
            // Byte 100 is the "m" of the sixth line (5 times 18 is 90, plus 10). The length stays
            // the same, so only the signature can show the change.
            changed[100] = 'X';
            UpdateFixture::write(fixture_.www(file), changed);
        } else if (how == "comment") {
            // The manifest carries minisign's text in Base64, so it is decoded, edited and encoded
            // again. Minisign signs the trusted comment together with the signature, so the edit
            // makes the verification itself fail, before the release it names could matter.
            QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(signature));
            text.replace(releaseComment, "ritmora 9.9.9 linux-x86_64");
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
        QCOMPARE(ritmora::shell::describeUpdateError(*installed.reply->failure),
                 std::string(badSignatureMessage));
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
        // No hidden download is left either, although the whole file had arrived before its
        // signature could be checked.
        QCOMPARE(namesIn(programDir_.path()), QStringList{"ritmora"});
        QVERIFY(installed.started.empty());
        QCOMPARE(installed.quits, 0);
    }

    // A body that does not arrive whole, however it is cut, is never installed and is told
    // as the connection's loss, in Portuguese.
    void aCutOffDownloadIsRefused_data() {
        // The rows differ in what gives the loss away: a length announced by the server, the size
        // in the manifest, a missing last chunk, or no more bytes within the stall limit.
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("withSize");
        QTest::newRow("announced length, closed half-way") << QStringList{".truncate"} << false;
        QTest::newRow("no length, closed half-way")
            << QStringList{".nolength", ".truncate"} << true;
        QTest::newRow("chunks, closed before the last")
            << QStringList{".chunked", ".truncate"} << false;
        // The server announces the short body as complete, so as HTTP nothing is missing; the size
        // in the manifest is what shows the gap. That is why both ".short" rows keep it.
        QTest::newRow("a short body, announced as whole") << QStringList{".short"} << true;
        QTest::newRow("a short body without length") << QStringList{".short", ".nolength"} << true;
        QTest::newRow("stalled half-way") << QStringList{".stall"} << false;
    }
    void aCutOffDownloadIsRefused() {
        QFETCH(QStringList, markers);
        QFETCH(bool, withSize);
        // A folder for each row, named after a hash of the row's name, because the markers stay on
        // the server and would change how the next row is served.
        const QString name = "cut-" + QString::number(qHash(QString(QTest::currentDataTag())));
        publishProgram(name, QByteArray("new program 0.8.0\n").repeated(50000), markers, withSize);
        Installed installed;
        auto updater = client({fixture_.address(name + "/ritmora/latest.json")}, &installed);
        UpdateClientLimits limits;
        // One second, well under the 30 seconds that install() waits, so the stalled row ends with
        // the client's own failure and not with a timeout of the test.
        limits.downloadStallMs = 1000;
        updater->setLimits(limits);
        install(*updater, installed);
        // Part of the file did arrive, and the last message is still "downloading", so installing
        // was not announced for an incomplete file.
        QVERIFY(!installed.messages.empty());
        QCOMPARE(installed.messages.back()["event"].get<std::string>(), std::string("downloading"));
        verifyNothingChanged(installed, ritmora::host::updateFailures::connectionLost,
                             programDir_.path(), oldProgram_);
        QVERIFY(installed.reply->failure->starts_with("Sem conexão"));
    }

    // The signature's trusted comment is the maker's word on which release the file is: it must
    // name the manifest's version and this platform exactly, or the file is refused as a bad
    // signature would be.
    void theTrustedCommentMustNameTheUpdate_data() {
        // The first column is the version in the manifest, the second the trusted comment in the
        // signature, the third whether the update is installed.
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("installs");
        QTest::newRow("the same release") << "0.8.0" << releaseComment << true;
        // 9.9.9 is above 0.7.1, so the update is offered and downloaded. The signature is the
        // maker's and fits the file, but it names 0.6.0; without the comparison an old release
        // could be passed off as a new one.
        QTest::newRow("an older release announced as newer")
            << "9.9.9"
            << "ritmora 0.6.0 linux-x86_64" << false;
        QTest::newRow("a version without a platform") << "0.8.0"
                                                      << "ritmora 0.8.0" << false;
        QTest::newRow("another platform") << "0.8.0"
                                          << "ritmora 0.8.0 windows-x86_64" << false;
        // Both texts begin with "ritmora 0.8.0", so comparing only the beginning would let this
        // row through; the same goes for the row with more words.
        QTest::newRow("a pre-release of the version") << "0.8.0"
                                                      << "ritmora 0.8.0-rc.1 linux-x86_64" << false;
        QTest::newRow("more words after it") << "0.8.0"
                                             << "ritmora 0.8.0 linux-x86_64 beta" << false;
        QTest::newRow("the minisign tool's own comment") << "0.8.0"
                                                         << "" << false;
    }
    void theTrustedCommentMustNameTheUpdate() {
        QFETCH(QString, announced);
        QFETCH(QString, comment);
        QFETCH(bool, installs);
        const QByteArray newProgram = QByteArray("new program\n").repeated(3000);
        const QString file = "tc-" + QString::number(qHash(QString(QTest::currentDataTag()))) +
                             "/ritmora-" + announced;
        QDir().mkpath(QFileInfo(fixture_.www(file)).path());
        UpdateFixture::write(fixture_.www(file), newProgram);
        // Signed by the maker's key over the very bytes that are served, so a refusal below can
        // only come from the comment.
        const std::string signature = fixture_.sign(fixture_.www(file), comment);
        QVERIFY(!signature.empty());
        fixture_.publish("tc/ritmora/latest.json",
                         manifestFor(file, signature, announced.toStdString()));

        Installed installed;
        auto updater = client({fixture_.address("tc/ritmora/latest.json")}, &installed);
        install(*updater, installed);
        // The matching row is a control: it shows that the same steps do install when the comment
        // fits.
        if (installs) {
            QVERIFY2(!installed.reply, installed.reply ? installed.reply->failure->c_str() : "");
            QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), newProgram);
            QCOMPARE(installed.quits, 1);
            return;
        }
        QVERIFY(installed.reply && !installed.reply->ok());
        // The client tells this case apart from a signature that fails to verify, but the learner
        // reads the same sentence for both.
        QCOMPARE(*installed.reply->failure,
                 std::string(ritmora::host::signatureFailures::anotherRelease));
        QCOMPARE(ritmora::shell::describeUpdateError(*installed.reply->failure),
                 std::string(badSignatureMessage));
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
        QCOMPARE(namesIn(programDir_.path()), QStringList{"ritmora"});
        QVERIFY(installed.started.empty());
        QCOMPARE(installed.quits, 0);
    }

    // The program's folder is on a file system of 1 MiB, and the new file is larger.
    void aFullDiskHasItsOwnMessage() {
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        // Mounting takes rights that an ordinary user lacks, so the test is skipped with the
        // system's reason instead of failing.
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP(qPrintable("a small tmpfs cannot be mounted here (" +
                             QString::fromLocal8Bit(std::strerror(errno)) +
                             "); it takes root, or a user and mount namespace"));
        // Unmounts on each way out, also when a check fails and returns early. The guard is
        // declared after mountPoint and so runs before it, which lets the folder be removed once
        // nothing is mounted on it.
        const auto unmount = qScopeGuard([&] { ::umount(where.constData()); });
        UpdateFixture::write(mountPoint.filePath("ritmora"), oldProgram_);
        // 18 bytes times 120000 are 2160000, about twice the 1048576 bytes of the file system. The
        // served copy lies in the fixture's folder, so publishing it does not need the small disk.
        publishProgram("full", QByteArray("new program 0.8.0\n").repeated(120000));

        Installed installed;
        auto updater = client({fixture_.address("full/ritmora/latest.json")}, &installed, {},
                              std::filesystem::path(where.toStdString()) / "ritmora");
        install(*updater, installed);
        // Includes the folder's list of names, so the part that did fit on the disk must be
        // deleted again.
        verifyNothingChanged(installed, ritmora::host::updateFailures::diskFull, mountPoint.path(),
                             oldProgram_);
    }

    // Whatever goes wrong, the learner reads Portuguese: each kind of failure, made to happen
    // against the server, and the message the update card shows for it.
    void everyFailureReachesTheLearnerInPortuguese_data() {
        namespace f = ritmora::host::updateFailures;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The length is passed along because a string_view need not end in a zero byte. The kind
        // is both the row's name and the text the test chooses its branch by, so the two must
        // match letter for letter; a kind without a branch would install normally and fail with
        // "the update did not fail".
        const auto row = [](const char* kind, std::string_view message) {
            QTest::newRow(kind) << kind << QString::fromUtf8(message.data(), message.size());
        };
        row("no server listening", offlineMessage);
        row("an untrusted certificate", offlineMessage);
        row("the manifest answers 500", f::serverRefused);
        row("the manifest is no JSON", f::unreadableManifest);
        row("the manifest has no url", f::unreadableManifest);
        row("the manifest's version is unreadable", f::unreadableManifest);
        row("the manifest's size is unreadable", f::unreadableManifest);
        row("the manifest lacks this platform", f::unreadableManifest);
        row("the manifest is too large", f::tooLarge);
        row("the manifest address is not https", f::insecureAddress);
        row("the file address is not https", f::insecureAddress);
        row("no update to install", f::noUpdate);
        row("the file answers 404", f::serverRefused);
        row("the file is cut off", f::connectionLost);
        row("the file is larger than told", f::tooLarge);
        row("the signature does not hold", badSignatureMessage);
        row("the signature is unreadable", badSignatureMessage);
        row("the signature is of another release", badSignatureMessage);
        row("the program cannot be replaced", f::notReplaceable);
        row("the new program does not start", f::notStarted);
    }
    void everyFailureReachesTheLearnerInPortuguese() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString name = "pt-" + QString::number(qHash(kind));
        const std::string manifest = fixture_.address(name + "/ritmora/latest.json");
        const QString file = name + "/ritmora-0.8.0";
        const QByteArray bytes = QByteArray("new program 0.8.0\n").repeated(2000);
        QDir().mkpath(fixture_.www(name + "/ritmora"));
        UpdateFixture::write(fixture_.www(file), bytes);
        const std::string signature = fixture_.sign(fixture_.www(file), releaseComment);
        // Starts from a release that would install, so the one change made for the row is what
        // makes it fail.
        Json published = manifestFor(file, signature);
        // A reference into `published`: it no longer holds once the manifest or its "platforms" is
        // replaced, so a branch that does so must not use `entry` afterwards.
        Json& entry = published["platforms"]["linux-x86_64"];
        std::vector<std::string> addresses{manifest};
        std::filesystem::path program;
        UpdateClientLimits limits;
        bool installing = true;
        Installed installed;

        // Prepares the one fault of the row. Some depend on numbers: 1e300 fits no 64-bit size,
        // the limit of 64 bytes is shorter than the manifest, and bytes.size() - 1 announces 35999
        // bytes for a file of 36000.
        if (kind == "no server listening")
            addresses = {UpdateFixture::deadAddress()};
        else if (kind == "the manifest answers 500")
            fixture_.setStatus(name + "/ritmora/latest.json", 500);
        else if (kind == "the manifest is no JSON")
            published = "<html>maintenance</html>";
        else if (kind == "the manifest has no url")
            entry.erase("url");
        else if (kind == "the manifest's version is unreadable")
            published["version"] = "oito";
        else if (kind == "the manifest's size is unreadable")
            entry["size"] = 1e300;
        else if (kind == "the manifest lacks this platform")
            published["platforms"] = Json{{"windows-x86_64", entry}};
        else if (kind == "the manifest is too large")
            limits.manifestBytes = 64;
        else if (kind == "the manifest address is not https")
            addresses = {"http://127.0.0.1:1/ritmora/latest.json"};
        else if (kind == "the file address is not https")
            entry["url"] = "http://127.0.0.1:1/" + file.toStdString();
        else if (kind == "no update to install")
            published["version"] = "0.7.1";
        else if (kind == "the file answers 404")
            entry["url"] = fixture_.address(name + "/missing");
        else if (kind == "the file is cut off")
            UpdateFixture::write(fixture_.www(file) + ".truncate", "");
        else if (kind == "the file is larger than told")
            entry["size"] = bytes.size() - 1;
        else if (kind == "the signature does not hold")
            entry["signature"] = fixture_.sign(fixture_.www(file), releaseComment, "stranger");
        else if (kind == "the signature is unreadable")
            entry["signature"] = "not a signature";
        else if (kind == "the signature is of another release")
            entry["signature"] = fixture_.sign(fixture_.www(file), "ritmora 0.6.0 linux-x86_64");
        else if (kind == "the program cannot be replaced")
            program = "/nonexistent-folder/ritmora";
        else if (kind == "the new program does not start")
            installed.startFails = true;
        else if (kind == "an untrusted certificate")
            installing = false;
        // The row that answers 500 has a .status file in place of a manifest, so nothing is
        // published over it.
        if (!QFileInfo::exists(fixture_.www(name + "/ritmora/latest.json.status")))
            fixture_.publish(name + "/ritmora/latest.json", published);

        // Made after the branches, which may have changed the addresses, the program path and the
        // limits.
        auto updater = client(addresses, &installed, {}, program);
        updater->setLimits(limits);
        // Has to follow client(), which sets the server's certificate as trusted.
        if (kind == "an untrusted certificate")
            updater->setTrustedCertificates({});
        std::optional<std::string> failure;
        if (installing) {
            install(*updater, installed);
            // Without a reply the installation succeeded or timed out; `failure` then stays empty
            // and the check below stops the test.
            if (installed.reply)
                failure = installed.reply->failure;
        } else {
            failure = check(*updater).failure;
        }
        QVERIFY2(failure, "the update did not fail");
        QCOMPARE(QString::fromStdString(ritmora::shell::describeUpdateError(*failure)), message);
        // Starting comes after the files are exchanged, so in that one case the old bytes are not
        // expected at the program's path. In the others the program must be as it was.
        if (kind != "the new program does not start")
            QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
    }

    // Installing looks for the update itself, with no check_update before it, and here the server
    // answers that there is none.
    void installWithoutAnUpdateFails() {
        fixture_.setStatus("n/ritmora/latest.json", 204);
        Installed installed;
        auto updater = client({fixture_.address("n/ritmora/latest.json")}, &installed);
        install(*updater, installed);
        // A missing reply becomes an empty text, so the comparison fails instead of reading a
        // reply that is not there.
        QCOMPARE(installed.reply.value_or(HostReply{}).failure.value_or(""),
                 std::string(ritmora::host::updateFailures::noUpdate));
        // Neither "downloading" nor "installing" is told when there is nothing to install.
        QVERIFY(installed.messages.empty());
        QCOMPARE(UpdateFixture::read(programDir_.filePath("ritmora")), oldProgram_);
    }
};

// Runs the tests with a QCoreApplication: the waits above need its event loop, but no display.
QTEST_GUILESS_MAIN(UpdateClientTest)
#include "update_client_test.moc"
