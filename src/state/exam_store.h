#pragma once
// The exam record kept under "cw.exam.v1": every finished attempt and the best certificate.

#include "state/exam_record.h"
#include "state/persisted_store.h"

#include <string_view>

namespace ritmora::state {

// Compiled once, with the members that read and write JSON, in exam_store.cpp.
extern template class PersistedStore<ExamRecord>;
using ExamStore = PersistedStore<ExamRecord>;

RecordCodec<ExamRecord> examCodec();
ExamStore createExamStore(KeyValueStore& storage);

inline constexpr std::size_t attemptsKept = 50;

ExamRecord withAttempt(const ExamRecord& exam, const ExamAttempt& attempt);
// The new certificate wins when there is none yet or when its tx + rx is at least the stored
// one's (a tie replaces).
ExamRecord withCertificate(const ExamRecord& exam, const Certificate& certificate);
// The stored certificate's name as given, untrimmed; the number stays. No certificate: unchanged.
ExamRecord withCertificateName(const ExamRecord& exam, std::string_view name);

void recordExamAttempt(ExamStore& store, const ExamAttempt& attempt);
void saveCertificate(ExamStore& store, const Certificate& certificate);
void renameCertificate(ExamStore& store, std::string_view name);

} // namespace ritmora::state
