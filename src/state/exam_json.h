#pragma once
// The exam record as stored JSON, fields in their stored order.

#include "state/exam_record.h"
#include "state/json_fields.h"

namespace ritmora::state {

Json examToJson(const ExamRecord& exam);

// A missing or wrongly typed top-level field takes its value from `defaults`; an attempt that
// is not an object is dropped; a `certificate` that is not an object reads as none.
ExamRecord examFromJson(const Json& stored, const ExamRecord& defaults = {});

} // namespace ritmora::state
