#pragma once
// A stage of the course trail: its items block by block, its goals, lessons and practice.

#include <optional>
#include <string>
#include <vector>

namespace ritmora::course {

struct StageItem {
    std::string text; // exactly as played and sent; unique within its stage
    std::string meaning;
    std::optional<std::string> hint;
    std::optional<std::string> shortMeaning; // stored and shown as `short`

    friend bool operator==(const StageItem&, const StageItem&) = default;
};

struct Lesson {
    std::string title;
    std::string idea;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};

struct StagePractice {
    std::string label;
    std::string question;
    std::string intro;
    std::string why;
    std::vector<std::string> pool;
    std::optional<std::string> known;
    bool phrases = false;

    friend bool operator==(const StagePractice&, const StagePractice&) = default;
};

struct StageGoal {
    int rx = 0;
    int tx = 0;

    friend bool operator==(const StageGoal&, const StageGoal&) = default;
};

struct Stage {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string blurb;
    std::vector<std::vector<StageItem>> blocks; // never empty
    StageGoal goal;
    int hue = 0;
    std::optional<std::vector<Lesson>> lessons; // one per block when present
    std::optional<StagePractice> practice;
    bool bonus = false;

    friend bool operator==(const Stage&, const Stage&) = default;
};

} // namespace ritmora::course
