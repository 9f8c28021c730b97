/*
 * Parses the body of a statistics answer and copies it, field by field, into an AdminStatistics,
 * or refuses it whole. readAdminStatistics first rejects bodies that nest too deep, are not JSON
 * or are not an object, then passes one Reader through all the read functions. That Reader is the
 * shared state: it holds the first problem met, and required reads made afterwards yield nothing.
 * The read functions therefore need no checks of their own, and a single test at the end decides
 * between the record and the problem. The order of the reads decides which of several bad fields
 * is named.
 */
#include "online/admin_statistics_reader.h"

#include "state/json_reading.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace ritmora::online {

using Json = nlohmann::ordered_json;

namespace {

using ProblemKind = AdminStatisticsProblem::Kind;

// An empty path means the top of the answer, so "series" gets no leading dot, while "totals" and
// "online" give "totals.online".
std::string joined(const std::string& where, const char* name) {
    return where.empty() ? std::string(name) : where + "." + name;
}

// Field by field, keeping the first problem met. After a problem every read gives an empty
// value and lists stop early, so a refused answer costs no more than reading it up to there.
class Reader {
public:
    bool ok() const { return !problem_; }
    // Call only once ok() is false: before that the optional is empty and dereferencing it is
    // undefined.
    const AdminStatisticsProblem& problem() const { return *problem_; }

    // Null when the field is absent, null or of another type, or when an earlier read failed, so
    // callers test it before going in. The pointer leads into the parsed document and lives no
    // longer than that.
    const Json* object(const Json& parent, const std::string& where, const char* name) {
        const Json* value = required(parent, where, name);
        if (value && !value->is_object())
            return wrong(ProblemKind::wrongType, where, name);
        return value;
    }

    // An empty string in the answer is accepted; only absence, null or another type is a problem.
    std::string text(const Json& parent, const std::string& where, const char* name) {
        const Json* value = required(parent, where, name);
        return value ? textOf(*value, where, name) : std::string();
    }

    // Absent and null read as empty.
    std::string optionalText(const Json& parent, const std::string& where, const char* name) {
        // Goes to member and not to required, so absence is no problem here; a value that is
        // present but not a string still is.
        const Json* value = member(parent, name);
        return value ? textOf(*value, where, name) : std::string();
    }

    bool flag(const Json& parent, const std::string& where, const char* name) {
        const Json* value = required(parent, where, name);
        if (value && !value->is_boolean())
            wrong(ProblemKind::wrongType, where, name);
        // The type is tested again because the failure above does not return, and get<bool>() on
        // another type would throw.
        return value && value->is_boolean() && value->get<bool>();
    }

    // A whole number from lowest to highest. A float with no fraction counts (a service that
    // writes every number as a double sends 12 as 12.0).
    std::int64_t integer(const Json& parent, const std::string& where, const char* name,
                         std::int64_t lowest, std::int64_t highest) {
        const Json* value = required(parent, where, name);
        if (!value)
            return 0;
        if (!value->is_number())
            return wrongNumber(ProblemKind::wrongType, where, name);
        // This comes before the signed test because is_number_integer() is true for unsigned
        // values too, and one above the signed range would not survive get<std::int64_t>().
        if (value->is_number_unsigned()) {
            const auto n = value->get<std::uint64_t>();
            // A negative highest would turn into a huge number in the cast, so it is ruled out
            // first. The lowest bound is not compared here: callers pass 0 or -100, which no
            // unsigned value can fall below.
            if (highest < 0 || n > std::uint64_t(highest))
                return wrongNumber(ProblemKind::outOfRange, where, name);
            return std::int64_t(n);
        }
        // Negative whole numbers arrive here: a count of -1 is out of range, while an nps of -20
        // passes.
        if (value->is_number_integer()) {
            const auto n = value->get<std::int64_t>();
            if (n < lowest || n > highest)
                return wrongNumber(ProblemKind::outOfRange, where, name);
            return n;
        }
        const double n = value->get<double>();
        // Tested before the fraction, since NaN differs even from itself and would otherwise be
        // reported as a wrong type.
        if (!std::isfinite(n))
            return wrongNumber(ProblemKind::outOfRange, where, name);
        // 12.0 goes on, 12.5 is refused as a wrong type.
        if (n != std::floor(n))
            return wrongNumber(ProblemKind::wrongType, where, name);
        // Both bounds are exact doubles (at most 2^53 in size), so the comparison is too.
        if (n < double(lowest) || n > double(highest))
            return wrongNumber(ProblemKind::outOfRange, where, name);
        // The cast comes last: the value is now whole and within the bounds, so it converts
        // exactly. Casting a double outside the integer's range would be undefined.
        return std::int64_t(n);
    }

    StatCount count(const Json& parent, const std::string& where, const char* name) {
        return integer(parent, where, name, 0, largestStatCount);
    }

    // Absent and null read as none.
    std::optional<double> optionalReal(const Json& parent, const std::string& where,
                                       const char* name, double lowest, double highest) {
        const Json* value = member(parent, name);
        if (!value)
            return std::nullopt;
        if (!value->is_number()) {
            wrong(ProblemKind::wrongType, where, name);
            return std::nullopt;
        }
        // Whole numbers convert as well, so an average sent as 8 reads as 8.0.
        const double n = value->get<double>();
        // NaN compares false with both bounds and would slip through them, hence the separate
        // finiteness test.
        if (!std::isfinite(n) || n < lowest || n > highest) {
            wrong(ProblemKind::outOfRange, where, name);
            return std::nullopt;
        }
        return n;
    }

    // Every entry of a required list of objects, read by `read(entry, path of the entry)`.
    template <typename Read>
    auto each(const Json& parent, const std::string& where, const char* name, Read read) {
        // The element type is whatever `read` returns. The call inside decltype is never run; it
        // only names the types of the arguments.
        std::vector<decltype(read(parent, where))> out;
        const Json* items = required(parent, where, name);
        if (!items)
            return out;
        if (!items->is_array()) {
            wrong(ProblemKind::wrongType, where, name);
            return out;
        }
        const std::string path = joined(where, name);
        out.reserve(items->size());
        // ok() is asked before each entry, so the loop ends after the one in which a problem was
        // met.
        for (std::size_t i = 0; i < items->size() && ok(); ++i) {
            const Json& entry = (*items)[i];
            std::string at = path + "[" + std::to_string(i) + "]";
            // Looking up a name in a value that is no object finds nothing, so without this test
            // an entry of 5 would be reported as missing its first field and not as having the
            // wrong type itself.
            if (!entry.is_object()) {
                fail(ProblemKind::wrongType, std::move(at));
                break;
            }
            out.push_back(read(entry, at));
        }
        // The entry that failed was still added, partly filled, so the list is emptied and never
        // returned half read.
        if (!ok())
            out.clear();
        return out;
    }

private:
    // Null and absent are made the same here, for required and optional fields alike.
    static const Json* member(const Json& object, const char* name) {
        const auto it = object.find(name);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }

    const Json* required(const Json& parent, const std::string& where, const char* name) {
        // This is what quiets the reads after a first problem: they return null without looking at
        // the document.
        if (!ok())
            return nullptr;
        const Json* value = member(parent, name);
        if (!value)
            fail(ProblemKind::missing, joined(where, name));
        return value;
    }

    std::string textOf(const Json& value, const std::string& where, const char* name) {
        if (!value.is_string()) {
            wrong(ProblemKind::wrongType, where, name);
            return {};
        }
        return value.get<std::string>();
    }

    // Later problems are dropped, so the one reported is the first in reading order.
    void fail(ProblemKind kind, std::string field) {
        if (!problem_)
            problem_ = AdminStatisticsProblem{kind, std::move(field)};
    }

    // Always returns null, and wrongNumber always 0, so a caller can record the problem and leave
    // in one statement.
    const Json* wrong(ProblemKind kind, const std::string& where, const char* name) {
        fail(kind, joined(where, name));
        return nullptr;
    }

    std::int64_t wrongNumber(ProblemKind kind, const std::string& where, const char* name) {
        fail(kind, joined(where, name));
        return 0;
    }

    std::optional<AdminStatisticsProblem> problem_;
};

AdminTotals readTotals(Reader& r, const Json& totals) {
    const std::string at = "totals";
    AdminTotals t;
    t.online = r.count(totals, at, "online");
    t.onlineCallsigns = r.count(totals, at, "online_callsigns");
    t.installs = r.count(totals, at, "installs");
    t.new7d = r.count(totals, at, "new_7d");
    t.callsigns = r.count(totals, at, "callsigns");
    t.activeToday = r.count(totals, at, "active_today");
    t.active7d = r.count(totals, at, "active_7d");
    t.active30d = r.count(totals, at, "active_30d");
    t.downloads = r.count(totals, at, "downloads");
    return t;
}

AdminDay readDay(Reader& r, const Json& entry, const std::string& at) {
    AdminDay day;
    day.day = r.text(entry, at, "day");
    day.active = r.count(entry, at, "active");
    // The answer's "new" cannot be a field name in C++, where it is a keyword.
    day.fresh = r.count(entry, at, "new");
    day.downloads = r.count(entry, at, "downloads");
    return day;
}

AdminShare readShare(Reader& r, const Json& entry, const std::string& at) {
    AdminShare share;
    share.label = r.text(entry, at, "label");
    share.count = r.count(entry, at, "count");
    return share;
}

// Version and platform may be absent and then read as empty; the other fields must be there, or
// the whole answer is refused.
AdminPerson readPerson(Reader& r, const Json& entry, const std::string& at) {
    AdminPerson person;
    person.callsign = r.text(entry, at, "callsign");
    person.online = r.flag(entry, at, "online");
    person.installs = r.count(entry, at, "installs");
    person.version = r.optionalText(entry, at, "version");
    person.os = r.optionalText(entry, at, "os");
    person.firstSeen = r.text(entry, at, "first_seen");
    person.lastSeen = r.text(entry, at, "last_seen");
    return person;
}

NpsMonth readNpsMonth(Reader& r, const Json& entry, const std::string& at) {
    NpsMonth month;
    month.month = r.text(entry, at, "month");
    // The bounds keep the value well inside int, so narrowing loses nothing.
    month.nps = int(r.integer(entry, at, "nps", -100, 100));
    month.average = r.optionalReal(entry, at, "average", 0, 10);
    month.responses = r.count(entry, at, "responses");
    month.promoters = r.count(entry, at, "promoters");
    month.passives = r.count(entry, at, "passives");
    month.detractors = r.count(entry, at, "detractors");
    return month;
}

NpsAnswer readNpsAnswer(Reader& r, const Json& entry, const std::string& at) {
    NpsAnswer answer;
    answer.score = int(r.integer(entry, at, "score", 0, 10));
    answer.callsign = r.optionalText(entry, at, "callsign");
    answer.createdAt = r.text(entry, at, "created_at");
    answer.version = r.optionalText(entry, at, "version");
    answer.comment = r.optionalText(entry, at, "comment");
    return answer;
}

} // namespace

AdminStatisticsReading readAdminStatistics(std::string_view body) {
    // Works on the raw text, before parsing, so a body past the limit is never built into a
    // document.
    if (state::nestsDeeperThan(body, state::maxJsonDepth))
        return {std::nullopt, {ProblemKind::tooDeep, {}}};
    // No exceptions: a body that is not JSON comes back discarded.
    const Json json = state::readJsonText(body);
    if (json.is_discarded())
        return {std::nullopt, {ProblemKind::notJson, {}}};
    if (!json.is_object())
        return {std::nullopt, {ProblemKind::notObject, {}}};

    Reader r;
    const std::string top;
    AdminStatistics s;
    s.generatedAt = r.text(json, top, "generatedAt");
    if (const Json* totals = r.object(json, top, "totals"))
        s.totals = readTotals(r, *totals);
    // Adapts a read function of three arguments to the two that `each` passes, by holding on to
    // the Reader. It is held by reference, so all the lists report into the same one.
    const auto with = [&r](auto read) {
        return [&r, read](const Json& entry, const std::string& at) { return read(r, entry, at); };
    };
    s.series = r.each(json, top, "series", with(readDay));
    s.versions = r.each(json, top, "versions", with(readShare));
    s.systems = r.each(json, top, "systems", with(readShare));
    s.downloads = r.each(json, top, "downloads", with(readShare));
    s.people = r.each(json, top, "people", with(readPerson));
    if (const Json* nps = r.object(json, top, "nps")) {
        s.npsMonths = r.each(*nps, "nps", "months", with(readNpsMonth));
        s.npsLatest = r.each(*nps, "nps", "latest", with(readNpsAnswer));
    }
    // The only check after the reads. On a problem the partly filled record is dropped.
    if (!r.ok())
        return {std::nullopt, r.problem()};
    // The problem returned here is a default one, whose kind is notJson, so callers must tell
    // success by `statistics` and not by the kind.
    return {std::move(s), {}};
}

std::string adminStatisticsProblemText(const AdminStatisticsProblem& problem) {
    const std::string lead = "Resposta inválida do servidor de estatísticas: ";
    // Used only by the kinds that concern one field. A missing "totals.online" ends in "falta o
    // campo “totals.online”."; for the body as a whole the field is empty and left out.
    const std::string field = "o campo “" + problem.field + "”";
    switch (problem.kind) {
    case ProblemKind::notJson:
        return lead + "não é JSON.";
    case ProblemKind::tooDeep:
        return lead + "listas e objetos aninhados fundo demais.";
    case ProblemKind::notObject:
        return lead + "não é um objeto JSON.";
    case ProblemKind::missing:
        return lead + "falta " + field + ".";
    case ProblemKind::wrongType:
        return lead + field + " tem o tipo errado.";
    case ProblemKind::outOfRange:
        break;
    }
    return lead + field + " está fora do intervalo.";
}

} // namespace ritmora::online
