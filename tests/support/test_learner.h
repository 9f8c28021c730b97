/*
 * Opens the stores on a database in the learner's own temporary folder and puts the bridge over
 * those same stores, so what a test changes here and what a view model sees through the bridge are
 * one state.
 */
#pragma once
// A learner for view-model tests: the real stores over a fresh SQLite file in a temporary
// folder, the bridge a view model takes, and short ways to read and change the records.

#include "state/bridge/learner_state_bridge.h"
#include "state/learner_state.h"
#include "state/progress_store.h"
#include "state/settings_store.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>

namespace ritmora::testing {

class TestLearner {
public:
    TestLearner()
        : state_(state::openLearnerState(
              std::filesystem::path(dir_.filePath("ritmora.sqlite3").toStdU16String())))
        , bridge_(std::make_unique<state::LearnerStateBridge>(*state_->stores)) {}

    state::LearnerStateBridge* bridge() const { return bridge_.get(); }
    // A copy: a record taken before an answer does not show that answer, so call again after each
    // change.
    state::ProgressRecord progress() const { return *state_->stores->progress.get(); }
    state::ProgressStore& progressStore() { return state_->stores->progress; }
    void settle(const std::function<void(state::Settings&)>& patch) {
        state::updateSettings(state_->stores->settings, patch);
    }
    // An unknown stage or text gives default stats, and looking it up adds nothing to the record.
    state::ItemStats item(const std::string& stageId, const std::string& text) const {
        const state::ProgressRecord record = progress();
        const auto stage = record.items.find(stageId);
        if (stage == record.items.end())
            return {};
        const auto found = stage->second.find(text);
        return found == stage->second.end() ? state::ItemStats{} : found->second;
    }
    state::CharStats character(const std::string& token) const {
        const state::ProgressRecord record = progress();
        const auto found = record.chars.find(token);
        return found == record.chars.end() ? state::CharStats{} : found->second;
    }

private:
    // The order matters: each member is built from the one before it, and destruction runs
    // backwards, bridge first, then stores, then the folder.
    QTemporaryDir dir_;
    std::unique_ptr<state::LearnerState> state_;
    std::unique_ptr<state::LearnerStateBridge> bridge_;
};

} // namespace ritmora::testing
