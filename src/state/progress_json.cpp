#include "state/progress_json.h"

#include "state/json_text_writer.h"
#include "state/progress_fields.h"
#include "state/saturating_add.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ritmora::state {
namespace {

template <class>
inline constexpr bool isList = false;
template <class T>
inline constexpr bool isList<std::vector<T>> = true;

template <class>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class>
inline constexpr bool isTextMap = false;
template <class T>
inline constexpr bool isTextMap<std::map<std::string, T>> = true;

// A record as an object of its fields, a map as an object, a list as an array.
template <class T>
void write(JsonTextWriter& w, const T& value) {
    if constexpr (TabledRecord<T>) {
        w.beginObject();
        forEachField(fieldsOf<T>, [&](const auto& row) {
            // An optional field is stored only when it holds a value, so a record written
            // before the field existed reads and writes back unchanged.
            if constexpr (isOptional<typename std::remove_cvref_t<decltype(row)>::Value>) {
                if (!(value.*row.member))
                    return;
                w.key(row.name);
                write(w, *(value.*row.member));
            } else {
                w.key(row.name);
                write(w, value.*row.member);
            }
        });
        w.endObject();
    } else if constexpr (isTextMap<T>) {
        w.beginObject();
        for (const auto& [key, element] : value) {
            w.key(key);
            write(w, element);
        }
        w.endObject();
    } else if constexpr (isList<T>) {
        w.beginArray();
        for (const auto& element : value)
            write(w, element);
        w.endArray();
    } else {
        w.value(value);
    }
}

template <class Record>
void readFields(const Json& object, Record& record);

// One stored value, or none when it is of the wrong shape; in a map or a list such an entry
// is dropped, in a record the field keeps its fallback.
template <class T, class Rule = AsIs>
std::optional<T> read(const Json& v, Rule = {}) {
    if constexpr (std::is_same_v<Rule, ResultList>) {
        if (!v.is_array())
            return std::nullopt;
        std::optional<T> results(std::in_place);
        for (const Json& r : v)
            if (r.is_number())
                results->push_back(r.get<double>() != 0 ? 1 : 0);
        return results;
    } else if constexpr (TabledRecord<T>) {
        if (!v.is_object())
            return std::nullopt;
        std::optional<T> record(std::in_place);
        readFields(v, *record);
        return record;
    } else if constexpr (isOptional<T>) {
        // An unreadable value leaves the field absent.
        if (auto inner = read<typename T::value_type>(v))
            return T(std::move(*inner));
        return std::nullopt;
    } else if constexpr (isTextMap<T>) {
        if (!v.is_object())
            return std::nullopt;
        std::optional<T> map(std::in_place);
        for (const auto& [key, element] : v.items())
            if (auto entry = read<typename T::mapped_type>(element))
                map->emplace(key, std::move(*entry));
        return map;
    } else if constexpr (isList<T>) {
        if (!v.is_array())
            return std::nullopt;
        std::optional<T> list(std::in_place);
        list->reserve(v.size());
        for (const Json& element : v)
            if (auto entry = read<typename T::value_type>(element))
                list->push_back(std::move(*entry));
        return list;
    } else if constexpr (std::is_same_v<T, int>) {
        return intOf(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return numberOf(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return boolOf(v);
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return stringOf(v);
    }
}

// Sets every field of `record` that `object` holds in a readable form; the others keep their
// values.
template <class Record>
void readFields(const Json& object, Record& record) {
    // Fields are stored in table order: the next stored field is tried before a search, which
    // keeps reading a large record to one name comparison a field.
    const auto& stored = object.get_ref<const Json::object_t&>();
    auto next = stored.begin();
    forEachField(fieldsOf<Record>, [&](const auto& row) {
        using Row = std::remove_cvref_t<decltype(row)>;
        const Json* v = nullptr;
        if (next != stored.end() && next->first == row.name)
            v = &(next++)->second;
        else
            v = fieldOf(object, row.name);
        if (v)
            if (auto value = read<typename Row::Value>(*v, row.rule))
                record.*row.member = std::move(*value);
    });
}

// Items the course has renamed, by stage: their stored results go on under the new name.
// KN was once kept as "(", the sign that shares its pattern.
struct RenamedItem {
    std::string_view stage;
    std::string_view before;
    std::string_view now;
};
constexpr RenamedItem renamedItems[] = {{"sinais", "(", "<KN>"}};

void carryRenamedItems(ProgressRecord& p) {
    for (const RenamedItem& renamed : renamedItems) {
        const auto stage = p.items.find(std::string(renamed.stage));
        if (stage == p.items.end())
            continue;
        const auto old = stage->second.find(std::string(renamed.before));
        if (old == stage->second.end())
            continue;
        ItemStats& into = stage->second[std::string(renamed.now)];
        into.rx = saturatingAdd(into.rx, old->second.rx);
        into.tx = saturatingAdd(into.tx, old->second.tx);
        into.rxMiss = saturatingAdd(into.rxMiss, old->second.rxMiss);
        into.txMiss = saturatingAdd(into.txMiss, old->second.txMiss);
        stage->second.erase(old);
    }
}

} // namespace

std::string progressToText(const ProgressRecord& p) {
    // Roughly 150 bytes a session and 90 a character: reserve once.
    JsonTextWriter w(256 + 160 * p.sessions.size() + 96 * p.chars.size() + 2048);
    write(w, p);
    return w.take();
}

Json progressToJson(const ProgressRecord& p) {
    return Json::parse(progressToText(p));
}

ProgressRecord progressFromJson(const Json& j, const ProgressRecord& defaults) {
    ProgressRecord p = defaults;
    if (j.is_object())
        readFields(j, p);
    carryRenamedItems(p);
    return p;
}

} // namespace ritmora::state
