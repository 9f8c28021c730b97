/*
 * Turns the settings record into JSON and back by walking one table of field rows, where the type
 * of a row's rule picks at compile time how its value is written and read. Reading starts from a
 * base record, overwrites the fields it can read and ends with withinRanges, so loading and
 * patching share one path and differ in the base they pass. Writing may leave out a field at its
 * default, and reading then takes it from the base.
 */
#include "state/settings_json.h"

#include "state/settings_fields.h"

#include <cmath>
#include <type_traits>

namespace ritmora::state {
namespace {

template <class>
inline constexpr bool unsupported = false;

template <class Row>
Json valueToJson(const Row& row, const typename Row::Value& value) {
    using T = typename Row::Value;
    using Rule = typename Row::Rule;
    if constexpr (std::is_same_v<Rule, StoredNames>) {
        const auto index = static_cast<std::size_t>(value);
        // An enum value outside the table is written as null, which valueFromJson refuses as not a
        // string, so the base value stays.
        return index < row.rule.names.size() ? Json(row.rule.names[index]) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, double>) {
        return jsonNumber(value);
    } else {
        return Json(value);
    }
}

// The value of one field from its stored JSON, or none when it cannot be read; `record`
// holds the fields before it, for a range bounded by one of them.
template <class Row>
std::optional<typename Row::Value> valueFromJson(const Row& row, const Json& v,
                                                 const Settings& record) {
    using T = typename Row::Value;
    using Rule = typename Row::Rule;
    if constexpr (std::is_same_v<Rule, NumberRange>) {
        // Clamped as a double first: a whole-number field may be stored as 1e30.
        const std::optional<double> number = numberOf(v);
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        return keptInRange<T>(row.rule, *number, record);
    } else if constexpr (std::is_same_v<Rule, StoredNames>) {
        static_assert(std::is_enum_v<T>);
        if (!v.is_string())
            return std::nullopt;
        const auto& text = v.get_ref<const std::string&>();
        // The position in the table is the enum's value, so the names must keep the order of the
        // enumerators.
        for (std::size_t i = 0; i < row.rule.names.size(); ++i)
            if (row.rule.names[i] == text)
                return static_cast<T>(i);
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return boolOf(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return stringOf(v);
    } else {
        static_assert(unsupported<T>, "a settings field of this type needs a rule");
    }
}

// `base` with every field that `object` holds in a readable form, walked in stored order.
Settings settingsOver(const Settings& base, const Json& object) {
    // The record being filled is also the one passed to valueFromJson, so a bound read earlier in
    // the walk already applies to later rows.
    Settings s = base;
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        if (const Json* v = fieldOf(object, row.name))
            if (auto value = valueFromJson(row, *v, s))
                s.*row.member = std::move(*value);
    });
    // A second pass over the whole record is needed because a patch may change only the bound:
    // lowering the character speed must also lower an effective speed the patch does not mention.
    return withinRanges(std::move(s), base);
}

} // namespace

Json settingsToJson(const Settings& s) {
    Json j = Json::object();
    // Each early return below ends the call for one row only, and the walk goes on with the next.
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        using Rule = typename std::decay_t<decltype(row)>::Rule;
        if constexpr (std::is_same_v<Rule, StoredNames>)
            if (row.rule.writtenWhenChosen && static_cast<std::size_t>(s.*row.member) == 0)
                return;
        if constexpr (std::is_same_v<Rule, NumberRange>)
            if (row.rule.writtenWhenChanged && s.*row.member == Settings{}.*row.member)
                return;
        if constexpr (std::is_same_v<Rule, WrittenWhenChanged>)
            if (s.*row.member == Settings{}.*row.member)
                return;
        j[row.name] = valueToJson(row, s.*row.member);
    });
    return j;
}

Settings settingsFromJson(const Json& j, const Settings& defaults) {
    return j.is_object() ? settingsOver(defaults, j) : defaults;
}

Settings patchedSettings(const Settings& current, const Json& patch) {
    return settingsOver(current, patch);
}

Json settingJson(const Settings& s, std::string_view name) {
    Json value;
    // The rules that leave out defaults are not applied here, so a field at its default still
    // gives its value.
    forEachField(fieldsOf<Settings>, [&](const auto& row) {
        if (row.name == name)
            value = valueToJson(row, s.*row.member);
    });
    return value;
}

} // namespace ritmora::state
