// Signals: named events with arguments that any object can own.
//
// A connection may name a receiver node; it is dropped by itself once that node is gone,
// and nothing is ever called on a dead receiver. A connection may also carry a tag (the
// handler's name) so that "connect unless already connected" can be asked of it. Handlers
// may connect, disconnect or free nodes while the signal is being emitted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace zf {

using ConnectionId = uint64_t;

enum ConnectFlags : uint32_t {
    CONNECT_DEFAULT = 0,
    CONNECT_ONE_SHOT = 1,  // disconnected right before its first call
};

struct ConnectionInfo {
    ConnectionId id;
    Node* receiver;  // nullptr when the connection has none
    std::string tag;
};

template <class... Args>
class Signal {
public:
    // Connects a handler bound to a receiver (may be nullptr for an unbound handler).
    ConnectionId connect(const Node* receiver, std::function<void(Args...)> fn, std::string tag = {},
                         uint32_t flags = CONNECT_DEFAULT) {
        Slot slot;
        slot.id = ++next_id_;
        if (receiver) slot.receiver = receiver->life();
        slot.bound = receiver != nullptr;
        slot.tag = std::move(tag);
        slot.fn = std::move(fn);
        slot.one_shot = (flags & CONNECT_ONE_SHOT) != 0;
        slots_.push_back(std::move(slot));
        return slots_.back().id;
    }
    ConnectionId connect(std::function<void(Args...)> fn) { return connect(nullptr, std::move(fn)); }

    void disconnect(ConnectionId id) {
        for (auto& s : slots_)
            if (s.id == id) s.removed = true;
        compact();
    }
    // Disconnects the receiver's connection(s) with this tag.
    void disconnect(const Node* receiver, const std::string& tag) {
        for (auto& s : slots_)
            if (s.bound && receiver_of(s) == receiver && s.tag == tag) s.removed = true;
        compact();
    }
    bool is_connected(ConnectionId id) const {
        for (const auto& s : slots_)
            if (s.id == id && live(s)) return true;
        return false;
    }
    bool is_connected(const Node* receiver, const std::string& tag) const {
        for (const auto& s : slots_)
            if (live(s) && s.bound && receiver_of(s) == receiver && s.tag == tag) return true;
        return false;
    }
    // The connections, dead receivers included (they are dropped by drop_dead()).
    std::vector<ConnectionInfo> connections() const {
        std::vector<ConnectionInfo> out;
        for (const auto& s : slots_)
            if (!s.removed) out.push_back({s.id, receiver_of(s), s.tag});
        return out;
    }
    // Removes the connections whose receiver no longer exists; returns how many.
    size_t drop_dead() {
        size_t n = 0;
        for (auto& s : slots_)
            if (!s.removed && s.bound && !receiver_of(s)) { s.removed = true; ++n; }
        compact();
        return n;
    }
    size_t connection_count() const {
        size_t n = 0;
        for (const auto& s : slots_) n += live(s) ? 1 : 0;
        return n;
    }

    void emit(Args... args) {
        ++emitting_;
        // Handlers connected during this emission are not called by it.
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!live(slots_[i])) continue;
            std::function<void(Args...)> fn = slots_[i].fn;  // the slot may move while fn runs
            if (slots_[i].one_shot) slots_[i].removed = true;
            fn(args...);
        }
        --emitting_;
        compact();
    }

private:
    struct Slot {
        ConnectionId id = 0;
        std::shared_ptr<NodeLife> receiver;
        bool bound = false;
        std::string tag;
        std::function<void(Args...)> fn;
        bool one_shot = false;
        bool removed = false;
    };
    std::vector<Slot> slots_;
    ConnectionId next_id_ = 0;
    int emitting_ = 0;

    static Node* receiver_of(const Slot& s) { return s.receiver ? s.receiver->node : nullptr; }
    static bool live(const Slot& s) { return !s.removed && (!s.bound || receiver_of(s)); }
    void compact() {
        if (emitting_) return;
        std::erase_if(slots_, [](const Slot& s) { return s.removed || (s.bound && !receiver_of(s)); });
    }
};

}  // namespace zf
