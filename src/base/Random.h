#pragma once

#include <cstdint>
#include <iterator>

/// Chance from a seed: the same seed gives the same numbers on every system.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    /// From `least` to `most`, both included.
    int Int(int least, int most) {
        return int(least + std::int64_t(Next() % std::uint64_t(std::int64_t(most) - least + 1)));
    }
    /// From `least` up to `most`.
    float Float(float least = 0, float most = 1) {
        return least + (most - least) * float(Next() >> 40) / float(1 << 24);
    }
    bool Chance(float probability) { return Float() < probability; }

    /// One element of a range that is not empty.
    template <class Range>
    decltype(auto) Pick(Range&& range) {
        return *std::next(std::begin(range), Int(0, int(std::size(range)) - 1));
    }

private:
    std::uint64_t state;
};
