#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

// What every function of the C interface needs to check its arguments and to keep exceptions inside.
namespace Vision {

inline void Require(bool condition) {
    if (!condition) throw std::invalid_argument("refused");
}

/// Runs `call`, and answers `refusal` if it throws.
template <class Result, class Call>
Result Guarded(Result refusal, Call call) noexcept {
    try {
        return static_cast<Result>(call());
    } catch (...) {
        return refusal;
    }
}

template <class Call>
void Guarded(Call call) noexcept {
    Guarded(false, [&] {
        call();
        return true;
    });
}

template <class Call>
void* Created(Call call) noexcept {
    return Guarded<void*>(nullptr, call);
}

template <class Object>
Object& As(void* handle) {
    Require(handle != nullptr);
    return *static_cast<Object*>(handle);
}

template <class Enum>
Enum AsEnum(std::int32_t value, Enum last) {
    Require(value >= 0 && value <= static_cast<std::int32_t>(last));
    return static_cast<Enum>(value);
}

/// Answers a getter with the numbers that `read` gives, counted in items of `numbersPerItem`.
template <class Number, class Read>
void Report(const Number** data, std::int32_t* count, int numbersPerItem, Read read) noexcept {
    static_assert(std::is_reference_v<decltype(read())>, "the array must outlive the call");
    const auto numbers = Guarded(std::span<const Number>(), read);
    if (data) *data = numbers.data();
    if (count) *count = static_cast<std::int32_t>(numbers.size()) / numbersPerItem;
}

}  // namespace Vision
