#pragma once
// What the application frame derives from the learner's records on every change, besides
// the stage list itself.

#include "course/progression.h"
#include "course/stage.h"
#include "state/progress_record.h"
#include "state/settings.h"

#include <string_view>
#include <vector>

namespace ritmora::shell {

// The exam opens with `unlockAll`, with `examOpen`, or once every stage of the course list is
// done; the bonus stage never counts. The course's own rule, under the frame's name for it.
inline bool examUnlocked(const state::Settings& settings, const std::vector<course::Stage>& stages,
                         const state::ProgressRecord& progress) {
    return course::isExamAvailable(settings, stages, progress);
}

// `myCall` upper-cased is exactly the administrator callsign, a build setting written in
// upper case. An empty callsign never matches, so a build without an administrator has none.
bool isAdministrator(std::string_view myCall, std::string_view administratorCall);

} // namespace ritmora::shell
