#pragma once
// The outcome of the final exam: every finished attempt and the best certificate so far.

#include <optional>
#include <string>
#include <vector>

namespace ritmora::state {

struct ExamAttempt {
    std::string date; // ISO 8601 UTC
    double tx = 0;
    double rx = 0;
    bool passed = false;

    friend bool operator==(const ExamAttempt&, const ExamAttempt&) = default;
};

struct Certificate {
    std::string id;
    std::string name;
    std::string call;
    std::string date;
    double tx = 0;
    double rx = 0;
    std::string version;

    friend bool operator==(const Certificate&, const Certificate&) = default;
};

struct ExamRecord {
    std::vector<ExamAttempt> attempts; // newest first, at most 50
    std::optional<Certificate> certificate;

    friend bool operator==(const ExamRecord&, const ExamRecord&) = default;
};

} // namespace ritmora::state
