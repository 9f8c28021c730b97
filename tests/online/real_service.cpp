/*
 * Runs the service as a child process and reads back what it stored. The constructor goes through
 * steps that depend on one another: certificate, hash of the administrator key, start, then the
 * address from the program's output. The first step that fails leaves its reason in failure_ and
 * the address empty, which is what ok() tests. Each query opens the database file anew for
 * reading, so it sees what the service has committed by then.
 */
#include "real_service.h"

#include <QSslCertificate>
#include <sqlite3.h>

namespace ritmora::testing {

namespace {

// The service's store, opened read-only beside the running service (its write-ahead log lets
// a reader in while it writes).
class StoreReader {
public:
    explicit StoreReader(const QString& file) {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            // SQLite can hand back a handle even when the open fails, and it still has to be
            // closed. The null left in db_ makes rows() return nothing.
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~StoreReader() { sqlite3_close(db_); }
    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

    // Each row of `sql` with `id` bound to its one parameter, as texts (NULL as "").
    std::vector<std::vector<std::string>> rows(const char* sql, const std::string& id) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return rows;
        sqlite3_bind_text(statement, 1, id.c_str(), int(id.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        // Must come before the reader's destructor: sqlite3_close refuses a connection that still
        // has an open statement.
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace

RealService::RealService(const QString& program, const QString& adminKey) {
    if (!dir_.isValid()) {
        failure_ = "no temporary folder";
        return;
    }
    if (!run("openssl",
             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
              "-keyout", path("tls.key"), "-out", path("tls.crt"), "-days", "2", "-subj",
              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
             {}, nullptr))
        return;
    QByteArray hash;
    // The key goes in through standard input, ended by a newline, and so stays out of the argument
    // list.
    if (!run(program, {"hash-key"}, adminKey.toUtf8() + '\n', &hash))
        return;

    process_.setProgram(program);
    // Port 0 lets the system pick a free port, so the real one is known only from the line the
    // program prints.
    process_.setArguments({"--listen", "127.0.0.1", "--port", "0", "--database",
                           path("service.sqlite3"), "--certificate", path("tls.crt"),
                           "--private-key", path("tls.key"), "--admin-key-hash",
                           QString::fromUtf8(hash.trimmed())});
    process_.start();
    if (!process_.waitForStarted(10000)) {
        failure_ = program + " did not start";
        return;
    }
    // "ritmora-service listening on https://127.0.0.1:PORT/api"
    while (process_.waitForReadyRead(20000) || process_.canReadLine()) {
        // A read can end in the middle of a line; the part stays buffered until the rest arrives.
        if (!process_.canReadLine())
            continue;
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        const qsizetype at = line.indexOf("https://");
        if (at >= 0) {
            baseUrl_ = line.mid(at);
            return;
        }
    }
    failure_ = "the service did not say where it listens: " +
               QString::fromUtf8(process_.readAllStandardError());
}

RealService::~RealService() {
    if (process_.state() != QProcess::NotRunning) {
        // Asks first and kills only after ten seconds. Stopping the process here, before the
        // members are destroyed, lets the service release its files before the temporary folder is
        // removed.
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(5000);
    }
}

bool RealService::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                      QByteArray* output) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForStarted(10000)) {
        failure_ = program + " could not be started";
        return false;
    }
    tool.write(input);
    // A tool that reads its input to the end would keep waiting without this.
    tool.closeWriteChannel();
    const bool ended = tool.waitForFinished(60000);
    if (output)
        *output = tool.readAllStandardOutput();
    if (!ended || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        failure_ = program + " " + arguments.join(' ') +
                   " failed: " + QString::fromUtf8(tool.readAllStandardError());
        return false;
    }
    return true;
}

QSslConfiguration RealService::trustingConfiguration() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Replaces the system's list instead of adding to it. The certificate is self-signed, so it
    // serves as its own authority.
    configuration.setCaCertificates(QSslCertificate::fromPath(path("tls.crt")));
    return configuration;
}

// A row that has no ping yet counts as no installation.
std::optional<StoredInstallation> RealService::installation(const std::string& installId) const {
    const auto rows = StoreReader(path("service.sqlite3"))
                          .rows("SELECT callsign, version, os FROM installations "
                                "WHERE id = ?1 AND last_ping IS NOT NULL",
                                installId);
    if (rows.empty())
        return std::nullopt;
    return StoredInstallation{rows[0][0], rows[0][1], rows[0][2]};
}

std::vector<StoredSurveyAnswer> RealService::surveyAnswers(const std::string& installId) const {
    std::vector<StoredSurveyAnswer> answers;
    for (const auto& row :
         StoreReader(path("service.sqlite3"))
             .rows("SELECT score, comment, month FROM survey_answers WHERE install_id = ?1",
                   installId))
        answers.push_back({std::stoi(row[0]), row[1], row[2]});
    return answers;
}

// A row with a NULL callsign gives an empty text, as distinct from nullopt for no row at all.
std::optional<std::string> RealService::rankingCallsign(const std::string& installId) const {
    const auto rows = StoreReader(path("service.sqlite3"))
                          .rows("SELECT callsign FROM ranking WHERE install_id = ?1", installId);
    if (rows.empty())
        return std::nullopt;
    return rows[0][0];
}

} // namespace ritmora::testing
