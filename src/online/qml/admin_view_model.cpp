/*
 * Keeps a statistics dashboard filled: it fetches a JSON answer with an admin key, stores it whole
 * and derives cards, charts and lists from it when asked. Polling needs an active view, the online
 * services and a key; start() checks these and stop() drops the two waits. submitKey adopts a key
 * after a successful fetch, and dropKey removes it. Requests remember the generation_ they began
 * with, which setKey raises, so a reply for an earlier key is discarded. The JSON helpers turn
 * missing or mistyped fields into empty values, which spares the accessors those checks.
 */
#include "online/qml/admin_view_model.h"

#include "online/daily_chart.h"
#include "online/date_labels.h"
#include "online/nps_category.h"
#include "online/qml/ranking_view_model.h"
#include "online/relative_time.h"
#include "online/rounding.h"

#include <algorithm>
#include <cmath>

using namespace ritmora;
using online::Json;

namespace {

const QString noConnection = QStringLiteral("Sem conexão com o servidor de estatísticas.");

QString qtext(const std::string& value) {
    return QString::fromStdString(value);
}

// Gives a shared null for a missing name or a parent that is no object, so lookups can be chained.
// Otherwise the reference points into the parent, which has to outlive it.
const Json& field(const Json& object, const char* name) {
    static const Json none;
    if (!object.is_object())
        return none;
    const auto it = object.find(name);
    return it == object.end() ? none : *it;
}

// Read as a double, so 12.0 and 12.7 both give 12; text, null or a missing field gives 0.
qint64 integer(const Json& object, const char* name) {
    const Json& value = field(object, name);
    return value.is_number() ? qint64(value.get<double>()) : 0;
}

QString textOf(const Json& object, const char* name) {
    const Json& value = field(object, name);
    return value.is_string() ? qtext(value.get<std::string>()) : QString();
}

const Json& list(const Json& object, const char* name) {
    static const Json empty = Json::array();
    const Json& value = field(object, name);
    return value.is_array() ? value : empty;
}

QString platformLabel(const QString& name) {
    if (name == "macos")
        return QStringLiteral("macOS");
    if (name == "windows")
        return QStringLiteral("Windows");
    if (name == "linux")
        return QStringLiteral("Linux");
    if (name == "other")
        return QStringLiteral("Outro");
    if (name == "web")
        return QStringLiteral("Navegador");
    return name;
}

// "8,5": the pt-BR form with at least one decimal and at most three.
QString decimal(double value) {
    // Works in whole thousandths: 8.05 gives 8050, split into 8 and 50. The 50 is padded to "050",
    // or it would read as five tenths, and then trimmed to "8,05"; a plain 8 ends as "8,0" because
    // one digit is kept.
    const double thousandths = online::roundHalfUp(value * 1000);
    const qint64 whole = qint64(std::floor(std::abs(thousandths) / 1000));
    QString fraction = QString::number(qint64(std::abs(thousandths)) % 1000).rightJustified(3, '0');
    while (fraction.size() > 1 && fraction.endsWith('0'))
        fraction.chop(1);
    // The sign is added by hand, since the whole part of -0.5 is 0 and would lose it. It is taken
    // after rounding, so -0.0001 shows no minus.
    return (thousandths < 0 ? "-" : "") + groupedNumber(whole) + "," + fraction;
}

QString signedScore(qint64 nps) {
    return nps > 0 ? "+" + QString::number(nps) : QString::number(nps);
}

} // namespace

AdminViewModel::AdminViewModel(QObject* parent)
    : QObject(parent)
    , now_(double(std::chrono::duration_cast<std::chrono::milliseconds>(
                      timers_->wallNow().time_since_epoch())
                      .count())) {}

AdminViewModel::~AdminViewModel() = default;

void AdminViewModel::setTimers(timing::Timers& timers) {
    timers_ = &timers;
    // Takes the time from the new clock at once instead of at the next clock wait.
    tick();
}

void AdminViewModel::setOnline(OnlineServices* online) {
    if (online_ == online)
        return;
    // The old waits go before the services change; start() then does nothing unless the view is
    // active and the new services hold a key.
    stop();
    online_ = online;
    setKey(online_ ? online::adminKey(online_->context()) : QString());
    emit onlineChanged();
    start();
}

void AdminViewModel::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    emit activeChanged();
    if (active_) {
        // The key may have been entered or dropped elsewhere in this run.
        if (online_)
            setKey(online::adminKey(online_->context()));
        start();
    } else {
        stop();
    }
}

void AdminViewModel::start() {
    if (!active_ || !online_ || !hasKey())
        return;
    tick();
    // The refresh wait fires after a full interval, so the first fetch is made directly.
    refresh();
    armRefresh();
    armClock();
}

void AdminViewModel::stop() {
    // A request already on its way is not recalled: its reply is still applied while the
    // generation is the same.
    refreshWait_.reset();
    clockWait_.reset();
}

void AdminViewModel::armRefresh() {
    refreshWait_ = timers_->after(refreshMs, [this] {
        // The next wait is armed without waiting for the reply. The key is tested after refresh,
        // so one dropped by then arms nothing.
        refresh();
        if (hasKey() && active_)
            armRefresh();
    });
}

void AdminViewModel::armClock() {
    // Arms itself again without a condition, so it is up to stop() to end it.
    clockWait_ = timers_->after(clockMs, [this] {
        tick();
        armClock();
    });
}

void AdminViewModel::tick() {
    // Milliseconds as a double, the number type of QML, which holds them exactly up to 2^53.
    const double now = double(
        std::chrono::duration_cast<std::chrono::milliseconds>(timers_->wallNow().time_since_epoch())
            .count());
    if (now == now_)
        return;
    now_ = now;
    emit nowChanged();
}

void AdminViewModel::setKey(const QString& key) {
    if (key_ == key)
        return;
    key_ = key;
    // Raised before the signal, so a request begun by a listener already carries the new
    // generation.
    ++generation_;
    emit keyChanged();
}

void AdminViewModel::setStats(Json stats) {
    stats_ = std::move(stats);
    emit statsChanged();
}

void AdminViewModel::setError(const QString& error) {
    if (error_ == error)
        return;
    error_ = error;
    emit errorChanged();
}

void AdminViewModel::dropKey() {
    stop();
    // The key is cleared in the context as well, or setActive would read it back the next time the
    // view becomes active.
    if (online_)
        online::clearAdminKey(online_->context());
    setKey({});
    setError({});
    if (hasStats())
        setStats(Json());
}

void AdminViewModel::submitKey(const QString& key) {
    // One check at a time; the key typed is not adopted until the service accepts it.
    if (!online_ || checking_ || key.isEmpty())
        return;
    checking_ = true;
    formError_.clear();
    emit formChanged();
    const int generation = generation_;
    online::fetchAdminStats(online_->context(), key, this,
                            [this, key, generation](const online::AdminStatsResult& result) {
                                // Reset before the outcomes are told apart, or an outdated reply
                                // would leave further keys blocked.
                                checking_ = false;
                                // The key changed while this check travelled, so its result no
                                // longer applies; the form still has to hear that the check is
                                // over.
                                if (generation != generation_) {
                                    emit formChanged();
                                    return;
                                }
                                using Kind = online::AdminStatsResult::Kind;
                                formError_ = result.kind == Kind::unauthorized
                                                 ? QStringLiteral("Senha incorreta.")
                                             : result.kind == Kind::failed ? noConnection
                                                                           : QString();
                                emit formChanged();
                                if (result.kind != Kind::stats)
                                    return;
                                // Stored in the context too, where setOnline and setActive look
                                // for the key.
                                online::setAdminKey(online_->context(), key);
                                setKey(key);
                                setError({});
                                setStats(result.stats);
                                tick();
                                // start() would fetch again what has just arrived, so just the
                                // waits are armed.
                                if (active_) {
                                    armRefresh();
                                    armClock();
                                }
                            });
}

void AdminViewModel::refresh() {
    if (!online_ || !hasKey())
        return;
    const int generation = generation_;
    online::fetchAdminStats(online_->context(), key_, this,
                            [this, generation](const online::AdminStatsResult& result) {
                                if (generation != generation_)
                                    return;
                                using Kind = online::AdminStatsResult::Kind;
                                // A refused key ends the session, while another failure keeps the
                                // key and the old figures and leaves the next try to the refresh
                                // wait.
                                if (result.kind == Kind::unauthorized) {
                                    dropKey();
                                    return;
                                }
                                if (result.kind == Kind::stats) {
                                    setStats(result.stats);
                                    setError({});
                                } else {
                                    setError(noConnection + QStringLiteral(" Tentando de novo…"));
                                }
                                tick();
                            });
}

void AdminViewModel::signOut() {
    dropKey();
    if (!formError_.isEmpty()) {
        formError_.clear();
        emit formChanged();
    }
}

QString AdminViewModel::relativeTime(const QString& isoTime, double now) const {
    // Because the time is an argument, a QML binding that passes a changing time is evaluated
    // again with it.
    const online::Instant at{std::chrono::milliseconds(std::int64_t(now))};
    return qtext(online::relativeTime(isoTime.toStdString(), at));
}

QString AdminViewModel::generatedAt() const {
    return textOf(stats_, "generatedAt");
}

QVariantList AdminViewModel::kpis() const {
    const Json& totals = field(stats_, "totals");
    const auto n = [&](const char* name) { return integer(totals, name); };
    const auto card = [](const char* label, qint64 value, const QString& note, bool live) {
        return QVariantMap{{"label", QString::fromUtf8(label)},
                           {"value", groupedNumber(value)},
                           {"note", note},
                           {"live", live}};
    };
    // Read once for two uses: the number shown and the choice of the singular for exactly 1; zero
    // takes the plural.
    const qint64 calls = n("online_callsigns");
    return {
        card("Online agora", n("online"),
             groupedNumber(calls) + (calls == 1 ? " indicativo" : " indicativos"), true),
        card("Instalações", n("installs"), "+" + groupedNumber(n("new_7d")) + " nos últimos 7 dias",
             false),
        card("Indicativos", n("callsigns"), QStringLiteral("distintos que já usaram o app"), false),
        card("Ativos hoje", n("active_today"),
             groupedNumber(n("active_7d")) + " na semana · " + groupedNumber(n("active_30d")) +
                 " no mês",
             false),
        card("Downloads no site", n("downloads"), QStringLiteral("cliques em baixar no Tramelo"),
             false)};
}

QVariantMap AdminViewModel::chart(const char* name) const {
    const Json& series = list(stats_, "series");
    std::vector<int> values;
    QStringList days;
    qint64 sum = 0;
    // values and days grow together, so one index serves both and the bars made from them.
    for (const Json& entry : series) {
        const qint64 value = integer(entry, name);
        values.push_back(int(value));
        sum += value;
        days << qtext(online::formatSeriesDay(textOf(entry, "day").toStdString()));
    }
    const int maximum = online::chartMaximum(values);
    QVariantList grid;
    // A maximum of 10 gives lines at 0, 5 and 10, with fractions 0, 0.5 and 1 and y at 150, 75 and
    // 0. chartMaximum returns at least 1, so the division holds.
    for (const int g : online::chartGridValues(maximum))
        grid << QVariantMap{{"value", groupedNumber(g)},
                            {"fraction", double(g) / maximum},
                            {"y", online::chartHeight - double(g) / maximum * online::chartHeight}};
    QVariantList bars;
    const auto shapes = online::chartBars(values);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        bars << QVariantMap{{"x", shapes[i].x},           {"y", shapes[i].y},
                            {"width", shapes[i].width},   {"height", shapes[i].height},
                            {"radius", shapes[i].radius}, {"value", groupedNumber(values[i])},
                            {"day", days[int(i)]}};
    QVariantList axis;
    // Four marks at fixed places of a 30-day series; a shorter one leaves the later texts empty.
    for (const int index : {0, 10, 20, 29})
        axis << QVariantMap{{"index", index},
                            {"text", index < days.size() ? days[index] : QString()}};
    return {{"total", groupedNumber(sum)},
            {"count", int(values.size())},
            {"grid", grid},
            {"bars", bars},
            {"axis", axis}};
}

QVariantList AdminViewModel::bars(const char* name, bool versionLabels, bool platformLabels) const {
    const Json& items = list(stats_, name);
    // A first pass finds the largest count, since the fractions need it: counts 30 and 15 give 1
    // and 0.5. Starting at 1 avoids dividing by zero.
    qint64 largest = 1;
    for (const Json& item : items)
        largest = std::max(largest, integer(item, "count"));
    QVariantList rows;
    for (const Json& item : items) {
        QString label = textOf(item, "label");
        if (versionLabels && label != "?")
            label = "v" + label;
        if (platformLabels)
            label = platformLabel(label);
        const qint64 count = integer(item, "count");
        rows << QVariantMap{{"label", label},
                            {"count", groupedNumber(count)},
                            {"fraction", double(count) / double(largest)},
                            {"tip", label + ": " + groupedNumber(count)}};
    }
    return rows;
}

QVariantList AdminViewModel::versions() const {
    return bars("versions", true, false);
}

QVariantList AdminViewModel::systems() const {
    return bars("systems", false, true);
}

QVariantList AdminViewModel::downloads() const {
    return bars("downloads", false, true);
}

QVariantList AdminViewModel::people() const {
    const online::UtcOffsetAt offsetAt =
        online_ ? online_->context().offsetAt : online::fixedUtcOffset({});
    QVariantList rows;
    for (const Json& person : list(stats_, "people")) {
        const qint64 installs = integer(person, "installs");
        const QString version = textOf(person, "version");
        const QString os = textOf(person, "os");
        // This local does not disturb online:: below: a name before :: is looked up among
        // namespaces and types, not variables.
        const Json& online = field(person, "online");
        // The first day is formatted here, with a dash when its time cannot be read; the last one
        // stays raw, in the form relativeTime takes.
        rows << QVariantMap{
            {"callsign", textOf(person, "callsign")},
            {"online", online.is_boolean() && online.get<bool>()},
            {"installs", installs > 1 ? QStringLiteral(" ×%1").arg(installs) : QString()},
            {"version", version.isEmpty() ? QStringLiteral("–") : "v" + version},
            {"system", platformLabel(os.isEmpty() ? QStringLiteral("other") : os)},
            {"since",
             qtext(online::formatDayMonth(textOf(person, "first_seen").toStdString(), offsetAt))},
            {"lastSeen", textOf(person, "last_seen")}};
    }
    return rows;
}

QVariantMap AdminViewModel::nps() const {
    const online::UtcOffsetAt offsetAt =
        online_ ? online_->context().offsetAt : online::fixedUtcOffset({});
    // Uses now_ and not a fresh clock reading, so the month agrees with the time the view model
    // last took.
    const online::Instant at{std::chrono::milliseconds(std::int64_t(now_))};
    const std::string thisMonth = online::currentMonthKey(at, offsetAt);
    const Json& answers = field(stats_, "nps");
    const Json& months = list(answers, "months");

    QVariantMap shown;
    shown["monthLabel"] = qtext(online::formatMonthLabel(thisMonth));
    // Points into stats_, which stays unchanged during this call; if a month were repeated, the
    // last one would be chosen.
    const Json* current = nullptr;
    for (const Json& month : months)
        if (textOf(month, "month").toStdString() == thisMonth)
            current = &month;
    shown["hasMonth"] = current != nullptr;
    // An invalid QVariant tells a month that is not in the list apart from a score of 0.
    shown["nps"] = current ? QVariant(integer(*current, "nps")) : QVariant();
    // One branch is a temporary, so the conditional yields a copy, and binding it to the reference
    // keeps that copy alive to the end of the function.
    const Json& average = current ? field(*current, "average") : Json();
    shown["average"] = average.is_number() ? decimal(average.get<double>()) : QStringLiteral("–");
    shown["responses"] = groupedNumber(current ? integer(*current, "responses") : 0);
    QVariantList parts;
    if (current) {
        const struct {
            const char* field;
            const char* legend;
            const char* style;
        } kinds[] = {{"promoters", " Promotores (9–10) ", "promoter"},
                     {"passives", " Neutros (7–8) ", "passive"},
                     {"detractors", " Detratores (0–6) ", "detractor"}};
        for (const auto& kind : kinds)
            parts << QVariantMap{{"count", integer(*current, kind.field)},
                                 {"legend", QString::fromUtf8(kind.legend)},
                                 {"style", QString::fromUtf8(kind.style)}};
    }
    shown["parts"] = parts;

    QVariantList history;
    // The last six in the service's order: of 8 months, index 2 to 7. The subtraction below cannot
    // wrap, as first is at most the size.
    const std::size_t first = months.size() > 6 ? months.size() - 6 : 0;
    // A single month makes no history, so the list stays empty.
    if (months.size() - first > 1)
        for (std::size_t i = first; i < months.size(); ++i) {
            const Json& month = months[i];
            const QString label =
                qtext(online::formatMonthLabel(textOf(month, "month").toStdString()));
            const Json& mean = field(month, "average");
            const QString value = signedScore(integer(month, "nps"));
            history << QVariantMap{
                {"value", value},
                {"label", label},
                {"tip", label + ": NPS " + QString::number(integer(month, "nps")) + ", média " +
                            (mean.is_number() ? decimal(mean.get<double>()) : "–") + ", " +
                            groupedNumber(integer(month, "responses")) + " respostas"}};
        }
    shown["history"] = history;

    QVariantList latest;
    for (const Json& answer : list(answers, "latest")) {
        // Clamped before the narrowing to int, so 5000000000 becomes 10 instead of wrapping; a
        // missing score counts as 0, a detractor.
        const int score = int(std::clamp<qint64>(integer(answer, "score"), 0, 10));
        const QString call = textOf(answer, "callsign");
        const QString version = textOf(answer, "version");
        // data() is enough for the category because its names are string literals, which end in a
        // null character.
        latest << QVariantMap{
            {"score", score},
            {"category",
             QString::fromUtf8(online::npsCategoryName(online::npsCategory(score)).data())},
            {"who", call.isEmpty() ? QStringLiteral("sem indicativo") : call},
            {"createdAt", textOf(answer, "created_at")},
            {"version", version.isEmpty() ? QString() : " · v" + version},
            {"comment", textOf(answer, "comment")}};
    }
    shown["latest"] = latest;
    return shown;
}
