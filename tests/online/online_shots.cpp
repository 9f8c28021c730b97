// The ranking screen, the survey question and the administrator dashboard over the real
// composition, fed by a loopback HTTPS server of the test's own: `online_shots --out DIR`
// saves them, `--check` fails on any QML warning.

#include "build_settings.h"
#include "online/client/admin_stats.h"
#include "online/service_bodies.h"
#include "screen_shots.h"
#include "state/settings_store.h"
#include "test_server.h"

#include <QDateTime>
#include <QQuickItem>
#include <cmath>

using namespace ritmora;

namespace {

// UTC text with milliseconds, counted back from the present, so that relative labels on the
// dashboard look the same on whatever day the pictures are taken.
std::string isoAgo(qint64 seconds) {
    return QDateTime::currentDateTimeUtc()
        .addSecs(-seconds)
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

// Qt moves a missing day to the end of the month: 31 March less one month is in February, so no
// month is skipped or repeated.
std::string monthKeyAgo(int months) {
    return QDate::currentDate()
        .addMonths(-months)
        .toString(QStringLiteral("yyyy-MM"))
        .toStdString();
}

// A month of a small but lively program.
online::Json dashboardStatistics() {
    using online::Json;
    Json series = Json::array();
    const QDate today = QDate::currentDate();
    // Counts down so that the oldest day comes first and today, i = 0, last: 30 entries.
    for (int i = 29; i >= 0; --i) {
        // A sine wave on a rising line: the first day gives 18 - 2.2 + 0 = 15.8, so 16, and today
        // 18 + 0 + 17.4 = 35.4, so 35.
        const int wave = int(std::lround(18 + 9 * std::sin(i / 3.0) + (29 - i) * 0.6));
        // The other two series use remainders, so they vary but repeat exactly on each run: new
        // stays within 0 to 4 and downloads within 0 to 8. Their zeros put days without a bar in
        // the picture.
        series.push_back({{"day", today.addDays(-i).toString(Qt::ISODate).toStdString()},
                          {"active", wave},
                          {"new", (i * 7) % 5},
                          {"downloads", i % 6 == 0 ? 0 : (i * 5) % 9}});
    }
    // Builds one row of the people list; the two ages are in seconds before now.
    const auto person = [](const char* call, bool online, int installs, const char* version,
                           const char* os, qint64 firstAgo, qint64 lastAgo) {
        Json entry{{"callsign", call},
                   {"online", online},
                   {"installs", installs},
                   {"version", version},
                   {"first_seen", isoAgo(firstAgo)},
                   {"last_seen", isoAgo(lastAgo)}};
        // A null system leaves the field out altogether. One person below uses this together with
        // an empty version, so the list is also drawn with details missing.
        if (os)
            entry["os"] = os;
        return entry;
    };
    const qint64 day = 86400;
    Json months = Json::array();
    const int scores[] = {12, 25, 18, 40, -5, 46};
    // Oldest month first, while the scores are listed in reading order: k = 5 takes scores[0] = 12
    // and k = 0 takes scores[5] = 46. The averages follow the scores, 7.5 + 46 / 40 = 8.65 for the
    // current month, and the -5 gives the chart a negative value to draw.
    for (int k = 5; k >= 0; --k)
        months.push_back({{"month", monthKeyAgo(k)},
                          {"nps", scores[5 - k]},
                          {"average", 7.5 + scores[5 - k] / 40.0},
                          {"responses", 8 + k},
                          {"promoters", k == 0 ? 7 : 4},
                          {"passives", k == 0 ? 4 : 3},
                          {"detractors", k == 0 ? 2 : 2}});
    // Besides ordinary values the data holds the awkward ones the dashboard has to lay out: an
    // unknown version label, an answer without a callsign, an empty comment and a person without a
    // system.
    return Json{
        {"generatedAt", isoAgo(40)},
        {"totals",
         {{"online", 4},
          {"online_callsigns", 3},
          {"installs", 1287},
          {"new_7d", 23},
          {"callsigns", 412},
          {"active_today", 37},
          {"active_7d", 164},
          {"active_30d", 529},
          {"downloads", 2310}}},
        {"series", series},
        {"versions", Json::array({{{"label", "1.4.0"}, {"count", 311}},
                                  {{"label", "1.3.2"}, {"count", 142}},
                                  {{"label", "1.2.0"}, {"count", 38}},
                                  {{"label", "?"}, {"count", 9}}})},
        {"systems", Json::array({{{"label", "windows"}, {"count", 302}},
                                 {{"label", "linux"}, {"count", 121}},
                                 {{"label", "macos"}, {"count", 77}}})},
        {"downloads", Json::array({{{"label", "windows"}, {"count", 1620}},
                                   {{"label", "linux"}, {"count", 402}},
                                   {{"label", "macos"}, {"count", 288}}})},
        {"people", Json::array({person("PY2XYZ", true, 1, "1.4.0", "linux", 90 * day, 20),
                                person("PU3ABC", true, 2, "1.4.0", "windows", 40 * day, 60),
                                person("PP5QRS", true, 1, "1.3.2", "macos", 12 * day, 120),
                                person("PY1KLM", false, 3, "1.3.2", "windows", 200 * day, 1500),
                                person("PT7DEF", false, 1, "", nullptr, 3 * day, 5 * 3600),
                                person("PR8GHI", false, 1, "1.2.0", "linux", 60 * day, 30 * 3600),
                                person("PY4NOP", false, 1, "1.4.0", "windows", 9 * day, 4 * day)})},
        {"nps",
         {{"months", months},
          {"latest", Json::array({{{"score", 10},
                                   {"callsign", "PU3ABC"},
                                   {"created_at", isoAgo(600)},
                                   {"version", "1.4.0"},
                                   {"comment", "A escada de velocidade me fez passar dos 20 ppm."}},
                                  {{"score", 8},
                                   {"callsign", nullptr},
                                   {"created_at", isoAgo(3 * 3600)},
                                   {"version", "1.4.0"},
                                   {"comment", ""}},
                                  {{"score", 4},
                                   {"callsign", "PT7DEF"},
                                   {"created_at", isoAgo(26 * 3600)},
                                   {"version", "1.3.2"},
                                   {"comment", "O som falha no meu notebook."}}})}}}};
}

} // namespace

// Starts the server, prepares its answers and hands the list of pictures to the runner. The
// server, the rows and the statistics are captured by reference, so they have to live here until
// the runner returns.
int main(int argc, char* argv[]) {
    testing::TestServer server;
    if (!server.ok())
        return 1;
    // Three kinds of row: another learner with a callsign, the learner's own, and one with only a
    // name and no accuracy yet.
    const online::Json rows = online::Json::array({{{"pos", 1},
                                                    {"me", false},
                                                    {"call", "PY2AAA"},
                                                    {"score", 12840},
                                                    {"stages", 9},
                                                    {"accuracy", 0.97},
                                                    {"seconds", 41220}},
                                                   {{"pos", 2},
                                                    {"me", true},
                                                    {"call", "PY2XYZ"},
                                                    {"score", 4310},
                                                    {"stages", 3},
                                                    {"accuracy", 0.91},
                                                    {"seconds", 7260}},
                                                   {{"pos", 3},
                                                    {"me", false},
                                                    {"call", nullptr},
                                                    {"name", "Beatriz"},
                                                    {"score", 1250},
                                                    {"stages", 1},
                                                    {"accuracy", nullptr},
                                                    {"seconds", 3599}}});
    // Built once, so each dashboard request during the run gets the same figures and times.
    const online::Json statistics = dashboardStatistics();
    // The statistics path is tested first and answers 401 unless the key matches. Of the rest, a
    // GET receives the ranking rows and anything else, such as an upload, the default answer.
    server.answer([&](const testing::Received& r) {
        if (r.path == "/api/admin/stats")
            return r.header("Authorization") == "Bearer painel-de-teste"
                       ? testing::Answer{200, online::serialise(statistics)}
                       : testing::Answer{401, "{}"};
        return r.method == "GET" ? testing::Answer{200, online::serialise({{"rows", rows}})}
                                 : testing::Answer{};
    });
    return testing::runScreenShots(
        argc, argv, "the online screens",
        [](state::LearnerStores& stores) {
            // Seeds a learner who has finished the welcome and has a callsign and a name; the
            // callsign is the one marked as the learner's own in the rows.
            state::updateSettings(stores.settings, [](state::Settings& s) {
                s.onboarded = true;
                s.myCall = "PY2XYZ";
                s.name = "Ana Maria";
            });
        },
        {
            {"ranking.png",
             [&](app::AppComposition& c) {
                 // Points the client at the loopback server before the screen is opened. The
                 // pictures share one composition and are taken in order, so the later ones rely
                 // on this setting too.
                 c.serviceClient().setBaseUrl(server.baseUrl());
                 c.serviceClient().setSslConfiguration(server.trustingConfiguration());
                 testing::navigate(c, "ranking");
             },
             2500},
            {"survey.png",
             [](app::AppComposition& c) {
                 testing::navigate(c, "trilha");
                 // Opens the question directly, without waiting for its day or the check delay.
                 c.onlineServices().survey().ask();
             }},
            // The administrator, with the callsign typed in lower case.
            {"admin_form.png",
             [](app::AppComposition& c) {
                 // Closes the question left open by the previous picture, which would otherwise
                 // still be showing.
                 c.onlineServices().survey().dismissSurvey();
                 state::updateSettings(c.learnerState().stores->settings, [](state::Settings& s) {
                     // Stored in lower case, so the administrator screen opens only if the
                     // callsign is compared without regard to case.
                     s.myCall =
                         QString::fromUtf8(build::administratorCallsign).toLower().toStdString();
                 });
                 testing::navigate(c, "admin");
             }},
            {"admin_dashboard.png",
             [](app::AppComposition& c) {
                 // Stores the key the server accepts, as if it had been typed into the form.
                 online::setAdminKey(c.onlineServices().context(),
                                     QStringLiteral("painel-de-teste"));
                 // The administrator screen is still open from the previous picture. Leaving it
                 // and coming back opens it again, this time with the key in place.
                 testing::navigate(c, "trilha");
                 testing::navigate(c, "admin");
             },
             2500},
            {"admin_dashboard_lower.png",
             [](app::AppComposition& c) {
                 // Scrolls the dashboard left open by the previous picture, so this one has to
                 // come right after it. If no object has that name, nothing is scrolled and the
                 // picture shows the top again.
                 if (QObject* flick = c.frame()->findChild<QObject*>("contentFlickable"))
                     flick->setProperty("contentY", 700);
             }},
        });
}
