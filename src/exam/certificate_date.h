#pragma once
// The issue date as the certificate and its screen show it, on the local calendar.

#include <string>
#include <string_view>

namespace ritmora::exam {

// The local calendar date of an ISO 8601 instant in the pt-BR long form, "5 de março de
// 2025"; empty when the text is not a date.
std::string formatCertificateDate(std::string_view isoDate);

// The same date as "05/03/2025".
std::string formatCertificateNumericDate(std::string_view isoDate);

} // namespace ritmora::exam
