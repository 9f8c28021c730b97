/*
 * Turns the cells of a result row into the type the caller asks for, whether the database
 * delivered null, an integer, a double or a string. The plain getters try the stored types in turn
 * and let null fall through to 0 or empty text. The optional forms test for null first, so only
 * they tell null from zero. An index past the last cell throws std::out_of_range.
 */
#include "store/sql_connection.h"

#include <charconv>
#include <cmath>

namespace ritmora::service {

bool SqlRow::isNull(std::size_t i) const {
    return std::holds_alternative<std::nullptr_t>(cells.at(i));
}

std::int64_t SqlRow::integer(std::size_t i) const {
    const SqlValue& cell = cells.at(i);
    if (const auto* n = std::get_if<std::int64_t>(&cell))
        return *n;
    // Halves round away from zero: 2.5 reads as 3, -2.5 as -3.
    if (const auto* d = std::get_if<double>(&cell))
        return std::int64_t(std::llround(*d));
    if (const auto* s = std::get_if<std::string>(&cell)) {
        // PostgreSQL sends SUM of BIGINT as NUMERIC text, possibly "12.0000".
        std::int64_t n = 0;
        // Parsing stops at the dot of "12.0000" and leaves n = 12.
        const auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), n);
        if (error != std::errc())
            throw SqlError("not a whole number: " + *s);
        (void)end;
        return n;
    }
    return 0;
}

double SqlRow::real(std::size_t i) const {
    const SqlValue& cell = cells.at(i);
    if (const auto* d = std::get_if<double>(&cell))
        return *d;
    if (const auto* n = std::get_if<std::int64_t>(&cell))
        return double(*n);
    if (const auto* s = std::get_if<std::string>(&cell))
        return std::stod(*s);
    return 0;
}

std::optional<double> SqlRow::optionalReal(std::size_t i) const {
    if (isNull(i))
        return std::nullopt;
    return real(i);
}

std::string SqlRow::text(std::size_t i) const {
    const SqlValue& cell = cells.at(i);
    if (const auto* s = std::get_if<std::string>(&cell))
        return *s;
    if (const auto* n = std::get_if<std::int64_t>(&cell))
        return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&cell))
        return std::to_string(*d);
    return {};
}

std::optional<std::string> SqlRow::optionalText(std::size_t i) const {
    if (isNull(i))
        return std::nullopt;
    return text(i);
}

} // namespace ritmora::service
