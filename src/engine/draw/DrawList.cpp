/*
 * Compares two draw lists and gathers the bounds of items that were added, removed or altered.
 * ChangedAreas walks both lists in step and matches items by key, while Areas merges the
 * rectangles so that they stay few and do not overlap.
 */
#include "engine/draw/DrawList.h"

#include <unordered_map>

namespace {

constexpr size_t kMostAreas = 24;

float AreaOf(const Rect& rect) {
    return rect.Width() * rect.Height();
}

class Areas {
public:
    void Add(Rect rect) {
        for (auto other = rects.begin(); other != rects.end();) {
            if (!other->Overlaps(rect)) {
                ++other;
                continue;
            }
            if (other->Union(rect) == *other) return;
            rect = rect.Union(*other);
            rects.erase(other);
            // The grown rectangle may now overlap some that were already passed, so the search
            // starts over.
            other = rects.begin();
        }
        if (rects.size() < kMostAreas) return rects.push_back(rect);
        const auto growth = [&](const Rect& other) { return AreaOf(other.Union(rect)) - AreaOf(other); };
        // When full, joins the rectangle that grows least. The union overlaps that one, so the
        // nested call removes it and the count drops.
        Add(std::ranges::min(rects, {}, growth).Union(rect));
    }

    std::vector<Rect> rects;
};

}  // namespace

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after) {
    std::unordered_map<std::uintptr_t, size_t> places;
    size_t next = 0;
    // Items are paired in order, so one that changed its depth counts as gone from one place and new in another.
    const auto findEarlier = [&](const DrawItem& item) {
        if (next == before.size() || before[next].key == item.key) return next;
        // Built once, at the first item that does not match in place; lists with the same keys in
        // the same order never need it.
        for (size_t i = places.empty() ? next : before.size(); i < before.size(); ++i) places[before[i].key] = i;
        const auto found = places.find(item.key);
        // Places before `next` are used up. From A, B to B, A, the B skips A and marks it as gone,
        // and A then counts as new.
        return found != places.end() && found->second >= next ? found->second : before.size();
    };

    Areas changed;
    for (const DrawItem& item : after) {
        const size_t place = findEarlier(item);
        if (place < before.size()) {
            while (next < place) changed.Add(before[next++].bounds);
            if (before[next++] == item) continue;
            changed.Add(before[place].bounds);
        }
        changed.Add(item.bounds);
    }
    while (next < before.size()) changed.Add(before[next++].bounds);
    return changed.rects;
}
