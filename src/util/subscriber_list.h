#pragma once
// Callbacks told of a change, in the order they subscribed. The stores, the engine facade and
// the paddle input each keep one. One thread only (the interface thread): nothing is locked.
//
// A callback may unsubscribe itself or others while being called: the removed ones are not
// called afterwards, and one added during a notification is first called by the next. The
// function that `subscribe` returns may outlive the list: called again, or after the list is
// gone, it does nothing, so a subscriber never has to know which of the two goes first.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ritmora::util {

template <class... Args>
class SubscriberList {
public:
    using Listener = std::function<void(const Args&...)>;
    using Unsubscribe = std::function<void()>;

    SubscriberList() = default;
    // A copy would share the subscribers of the original.
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    Unsubscribe subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        entries_->push_back(entry);
        return [list = std::weak_ptr<Entries>(entries_), entry] {
            entry->active = false;
            if (const auto entries = list.lock())
                std::erase(*entries, entry);
        };
    }

    void notify(const Args&... args) const {
        // A snapshot, because a callback may change the list; `active` tells who left meanwhile.
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot)
            if (entry->active)
                entry->call(args...);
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

} // namespace ritmora::util
