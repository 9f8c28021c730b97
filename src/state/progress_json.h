#pragma once
// The progress record as stored JSON, fields in their stored order (progress_fields.h).

#include "state/json_fields.h"
#include "state/progress_record.h"

namespace ritmora::state {

// The stored text, written directly: what the store writes on every change. This is the only
// writer of the record.
std::string progressToText(const ProgressRecord& progress);
// The same object as a JSON tree, parsed from that text.
Json progressToJson(const ProgressRecord& progress);

// Reads each top-level field; a missing one or one of the wrong type takes its value from
// `defaults`. Inside the maps and the session list an entry that is not an object is
// dropped, and a counter of the wrong type reads as zero.
ProgressRecord progressFromJson(const Json& stored, const ProgressRecord& defaults = {});

} // namespace ritmora::state
