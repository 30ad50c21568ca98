#pragma once

#include <vector>

#include "capture/markers/LibraryLoader.h"
#include "language/catalogue/Range.h"
#include "markers/Api.h"

// For the binding's own .cpp files.

/// A function of the marker library, typed by its declaration but found at run time.
#define NATIVE(function) reinterpret_cast<decltype(&function)>(LibraryLoader::EntryPoint(#function))

/// The function that deletes an object, found only when it is needed: a library that cannot be loaded must be blamed
/// on the function that creates the object.
#define RELEASE(function) +[](void* context) { NATIVE(function)(context); }

namespace Orvani::Markers {

/// Copies what a getter points at; it counts items of `numbersPerItem`.
template <class Number>
std::vector<Number> ReadArray(void (*getter)(void*, const Number**, int32_t*), void* context, int numbersPerItem = 1) {
    const Number* numbers = nullptr;
    int32_t count = 0;
    getter(context, &numbers, &count);
    return {numbers, numbers + count * numbersPerItem};
}

template <class Item>
int32_t Count(const std::vector<Item>& items) {
    return static_cast<int32_t>(items.size());
}

inline std::vector<int32_t> Flatten(const std::vector<Range>& ranges) {
    std::vector<int32_t> bounds;
    for (const Range& range : ranges) bounds.insert(bounds.end(), {range.Begin, range.End});
    return bounds;
}

}  // namespace Orvani::Markers
