// Listener lists: the events of the outside services (advertising, game services).
// Each listener gets an id that removes it again. A listener may add or remove listeners,
// itself included, while an event is being delivered: removed ones are not called any
// more, added ones wait for the next event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zf {

using ListenerId = std::uint64_t;

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId add(Listener listener) {
        ListenerId id = ++last_id_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return id;
    }

    // True when the listener was there.
    bool remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->listener = nullptr;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    bool contains(ListenerId id) const {
        for (const auto& entry : entries_)
            if (entry->id == id) return true;
        return false;
    }

    std::size_t size() const { return entries_.size(); }
    void clear() {
        for (auto& entry : entries_) entry->listener = nullptr;
        entries_.clear();
    }

    // Calls the listeners in the order they were added.
    void emit(Args... args) {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->listener) continue;  // removed by an earlier listener
            Listener call = entry->listener;  // the listener may remove itself while running
            call(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId last_id_ = 0;
};

}  // namespace zf
