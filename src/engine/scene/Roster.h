#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

/// All components of one kind, for the engine to visit without walking the scenes. They join in their constructor.
template <class T>
class Roster {
public:
    static void Join(T& member) { Shared<Roster>().members.emplace_back(member); }

    /// Those that are active and enabled, in the order they were made.
    static std::vector<T*> Active() {
        auto& members = Shared<Roster>().members;
        std::erase(members, nullptr);
        std::vector<T*> active;
        for (const Ref<T>& member : members) {
            if (member->IsActiveAndEnabled()) active.push_back(member.Get());
        }
        return active;
    }

private:
    std::vector<Ref<T>> members;
};
