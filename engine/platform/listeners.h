// Listener lists: the events of the outside services (advertising, game services).
// Each listener gets an id that removes it again. A listener may add or remove listeners,
// itself included, while an event is being delivered: removed ones are not called any
// more, added ones wait for the next event.
//
// A screen that listens to a service which outlives it keeps its listeners in
// ListenerScopes and resets them when it leaves the tree, so no late event reaches a freed
// screen. A scope outliving its list (the service was destroyed first, as at shutdown) has
// nothing left to remove and touches nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zf {

using ListenerId = std::uint64_t;

// One listener on a list, removed when the scope is reset, reassigned or destroyed.
class ListenerScope {
public:
    ListenerScope() = default;
    ListenerScope(std::weak_ptr<void> list_alive, std::function<void()> remove)
        : list_alive_(std::move(list_alive)), remove_(std::move(remove)) {}
    ListenerScope(ListenerScope&& other) noexcept { *this = std::move(other); }
    ListenerScope& operator=(ListenerScope&& other) noexcept {
        if (this != &other) {
            reset();
            list_alive_ = std::move(other.list_alive_);
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;
    ~ListenerScope() { reset(); }

    // The listener is still on a list that still exists.
    bool active() const { return remove_ && !list_alive_.expired(); }
    void reset() {
        std::function<void()> remove = std::exchange(remove_, nullptr);
        if (remove && !list_alive_.expired()) remove();
    }

private:
    std::weak_ptr<void> list_alive_;
    std::function<void()> remove_;
};

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    ListenerId add(Listener listener) {
        ListenerId id = ++last_id_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
        return id;
    }

    // Adds a listener that stays for as long as the returned scope holds it.
    [[nodiscard]] ListenerScope add_scoped(Listener listener) {
        const ListenerId id = add(std::move(listener));
        return ListenerScope(alive_, [this, id] { remove(id); });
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
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // expires with the list
};

}  // namespace zf
