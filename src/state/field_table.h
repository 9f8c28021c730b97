#pragma once
// A record's fields listed once, as a table: each row gives a field's stored name, the member
// that holds it and the rule its stored value follows. Reading, writing and patching a record
// walk its table in order, which is also the order the fields are stored in.

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace ritmora::state {

// A value read and written as its type says, with no further rule.
struct AsIs {};

template <class Record, class T, class FieldRule = AsIs>
struct Field {
    using Value = T;
    using Rule = FieldRule;
    std::string_view name;
    T Record::*member;
    Rule rule{};
};

template <class Record, class T>
constexpr Field<Record, T> field(std::string_view name, T Record::*member) {
    return {name, member, {}};
}

template <class Record, class T, class Rule>
constexpr Field<Record, T, Rule> field(std::string_view name, T Record::*member, Rule rule) {
    return {name, member, rule};
}

// The table of a record type, a tuple of rows defined beside the record as a specialisation:
//     template <> inline constexpr auto fieldsOf<Settings> = std::tuple{field(...), ...};
template <class Record>
inline constexpr std::nullptr_t fieldsOf = nullptr;

// A record type that has a table, so it is stored as an object of its fields.
template <class T>
concept TabledRecord = !std::is_null_pointer_v<std::remove_cvref_t<decltype(fieldsOf<T>)>>;

// The stored names of a table's fields, in order.
template <TabledRecord Record>
inline constexpr auto fieldNamesOf = std::apply(
    [](const auto&... row) { return std::array<std::string_view, sizeof...(row)>{row.name...}; },
    fieldsOf<Record>);

// Calls `visit` with every row of the table, in order.
template <class Table, class Visit>
constexpr void forEachField(const Table& table, Visit&& visit) {
    std::apply([&](const auto&... row) { (visit(row), ...); }, table);
}

} // namespace ritmora::state
