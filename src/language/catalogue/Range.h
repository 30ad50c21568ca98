#pragma once

#include <compare>
#include <cstdint>

namespace Orvani::Markers {

/// The marker ids from Begin to End, both included.
struct Range {
    constexpr Range() = default;
    constexpr Range(int32_t begin, int32_t end) : Begin(begin), End(end) {}

    constexpr bool Contains(int32_t id) const { return Begin <= id && id <= End; }
    constexpr auto operator<=>(const Range&) const = default;

    int32_t Begin = 0;
    int32_t End = 0;
};

}  // namespace Orvani::Markers
