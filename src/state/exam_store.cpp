/*
 * Creates the exam store and computes each change to its record. The functions that return an
 * ExamRecord leave their input untouched and build a changed copy; recordExamAttempt,
 * saveCertificate and renameCertificate hand them to store.set as the update step.
 */
#include "state/exam_store.h"

#include "state/exam_json.h"
#include "state/persisted_store_json.h"
#include "state/store_keys.h"

namespace ritmora::state {

template class PersistedStore<ExamRecord>;

RecordCodec<ExamRecord> examCodec() {
    return {&examToJson,
            [](const Json& merged, const ExamRecord& d) { return examFromJson(merged, d); }};
}

ExamStore createExamStore(KeyValueStore& storage) {
    // The default is an empty record: no attempts and no certificate.
    return createPersistedStore(storage, std::string(keys::exam), ExamRecord{}, examCodec());
}

ExamRecord withAttempt(const ExamRecord& exam, const ExamAttempt& attempt) {
    ExamRecord next;
    next.certificate = exam.certificate;
    next.attempts.reserve(attemptsKept);
    next.attempts.push_back(attempt);
    // The new attempt is already in front and the older ones follow in order: with 50 stored, 49
    // are copied and the oldest is dropped.
    for (const ExamAttempt& a : exam.attempts) {
        if (next.attempts.size() >= attemptsKept)
            break;
        next.attempts.push_back(a);
    }
    return next;
}

ExamRecord withCertificate(const ExamRecord& exam, const Certificate& certificate) {
    ExamRecord next = exam;
    // Only the sums are compared: against a stored 90 + 80, a new 85 + 85 replaces it, while 95 +
    // 70 does not.
    if (!exam.certificate ||
        certificate.tx + certificate.rx >= exam.certificate->tx + exam.certificate->rx)
        next.certificate = certificate;
    return next;
}

ExamRecord withCertificateName(const ExamRecord& exam, std::string_view name) {
    ExamRecord next = exam;
    // Matters to direct callers; renameCertificate has already returned when there is no
    // certificate.
    if (next.certificate)
        next.certificate->name = std::string(name);
    return next;
}

void recordExamAttempt(ExamStore& store, const ExamAttempt& attempt) {
    store.set([&](const ExamRecord& e) { return withAttempt(e, attempt); });
}

void saveCertificate(ExamStore& store, const Certificate& certificate) {
    store.set([&](const ExamRecord& e) { return withCertificate(e, certificate); });
}

void renameCertificate(ExamStore& store, std::string_view name) {
    if (!store.get()->certificate)
        return; // nothing to rename: no write, no notification
    store.set([&](const ExamRecord& e) { return withCertificateName(e, name); });
}

} // namespace ritmora::state
