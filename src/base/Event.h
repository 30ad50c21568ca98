#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Ref.h"

/// Calls its listeners in the order they were added. Each listener is tied to an owner, and is never called once the
/// owner has gone. During a call a listener may be added (it hears the next one) or removed (it is not called), and the
/// event itself may be destroyed. A copy of an event has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() { Clear(); }

    /// `function` takes the event's arguments, or none.
    template <class Function>
    void Add(const Tracked& owner, Function function) {
        Insert(false, owner, std::move(function));
    }

    /// Before the listeners that are there already: for one that must act before them.
    template <class Function>
    void AddFirst(const Tracked& owner, Function function) {
        Insert(true, owner, std::move(function));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            Add(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
        } else {
            Add(*owner, [owner, method] { (owner->*method)(); });
        }
    }

    /// Removes every listener of that owner.
    void Remove(const Tracked& owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == owner.LifeToken()) listener->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
        listeners.clear();
    }

    bool HasListeners() const {
        for (const auto& listener : listeners) {
            if (listener->IsListening()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto present = listeners;
        for (const auto& listener : present) {
            if (listener->IsListening()) listener->call(args...);
        }
    }

private:
    struct Listener {
        Tracked::Token owner;
        std::function<void(Args...)> call;

        bool IsListening() const { return owner && *owner; }
    };

    template <class Function>
    void Insert(bool first, const Tracked& owner, Function function) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
        auto& listener = **listeners.insert(first ? listeners.begin() : listeners.end(), std::make_shared<Listener>());
        listener.owner = owner.LifeToken();
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            listener.call = std::move(function);
        } else {
            listener.call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
