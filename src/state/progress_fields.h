#pragma once
// The field tables of the progress record and the records inside it, in stored order. The
// one JSON writer and the reader of the progress record walk them.

#include "state/field_table.h"
#include "state/progress_record.h"

#include <tuple>

namespace ritmora::state {

// A list of results, 1 right and 0 wrong: any stored number other than 0 reads as 1.
struct ResultList {};

template <>
inline constexpr auto fieldsOf<CharStats> = std::tuple{
    field("rxOk", &CharStats::rxOk),
    field("rxTotal", &CharStats::rxTotal),
    field("txOk", &CharStats::txOk),
    field("txTotal", &CharStats::txTotal),
    field("recent", &CharStats::recent, ResultList{}),
};

template <>
inline constexpr auto fieldsOf<ItemStats> = std::tuple{
    field("rx", &ItemStats::rx),
    field("tx", &ItemStats::tx),
    field("rxMiss", &ItemStats::rxMiss),
    field("txMiss", &ItemStats::txMiss),
};

template <>
inline constexpr auto fieldsOf<SessionEntry> = std::tuple{
    field("date", &SessionEntry::date),       field("kind", &SessionEntry::kind),
    field("detail", &SessionEntry::detail),   field("accuracy", &SessionEntry::accuracy),
    field("wpm", &SessionEntry::wpm),         field("chars", &SessionEntry::chars),
    field("seconds", &SessionEntry::seconds), field("rhythm", &SessionEntry::rhythm),
    field("qsos", &SessionEntry::qsos),
};

template <>
inline constexpr auto fieldsOf<ProgressRecord> = std::tuple{
    field("chars", &ProgressRecord::chars),
    field("items", &ProgressRecord::items),
    field("sessions", &ProgressRecord::sessions),
    field("seconds", &ProgressRecord::seconds),
};

} // namespace ritmora::state
