#pragma once
// The log as an ADIF 3.1 file (.adi), the text form loggers import: a header with the format
// version and this program's name, then one record per contact, each field written
// `<NAME:length>value` and each record closed by `<EOR>`. Values are plain ASCII.

#include "qso/log_entry.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::qso {

inline constexpr std::string_view adifVersion = "3.1.4";

std::string adifText(const std::vector<LogEntry>& log, std::string_view programVersion,
                     std::chrono::system_clock::time_point created);

// "ritmora-qso-20270103-2052.adi"
std::string adifFileName(std::chrono::system_clock::time_point created);

} // namespace ritmora::qso
