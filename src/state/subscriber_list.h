#pragma once
// Callbacks called in the order they subscribed. A callback may unsubscribe itself or others
// while being called; the removed ones are not called afterwards. Interface thread only.

#include <functional>
#include <memory>
#include <vector>

namespace ritmora::state {

class SubscriberList {
public:
    using Listener = std::function<void()>;
    using Unsubscribe = std::function<void()>;

    // The returned function removes the listener; calling it again does nothing, and it is
    // safe to call after the list is gone.
    Unsubscribe subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        entries_->push_back(entry);
        std::weak_ptr<Entries> list = entries_;
        return [list, entry] {
            entry->active = false;
            if (auto l = list.lock())
                std::erase(*l, entry);
        };
    }

    void notify() const {
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot)
            if (entry->active)
                entry->call();
    }

    std::size_t size() const { return entries_->size(); }

private:
    struct Entry {
        Listener call;
        bool active;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

} // namespace ritmora::state
