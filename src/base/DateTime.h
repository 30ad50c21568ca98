#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A moment in time. Patterns are made of yyyy, MM, dd, HH, mm, ss, zzz and 'quoted text'.
struct DateTime {
    enum class Zone { Local, Utc };

    /// Since the start of 1970, UTC.
    std::int64_t milliseconds = 0;

    static DateTime Now();
    /// Makes `Now` ask `clock`; an empty function gives the system's clock back.
    static void SetClock(std::function<DateTime()> clock);

    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern, Zone zone = Zone::Local);
    /// ISO 8601, with or without a fraction and an offset; `zone` holds where there is no offset.
    static std::optional<DateTime> ParseIso(std::string_view text, Zone zone = Zone::Local);

    /// Ticks are what the zone's clocks show, in steps of 100 ns since the start of the year 1. Stored files use them.
    static DateTime FromTicks(std::int64_t ticks, Zone zone = Zone::Local);
    std::int64_t ToTicks(Zone zone = Zone::Local) const;

    std::string Format(std::string_view pattern, Zone zone = Zone::Local) const;
    /// With milliseconds and the zone's offset.
    std::string ToIso(Zone zone = Zone::Local) const;
    /// The short date and the time with seconds, as the user's region writes them.
    std::string ToRegionalText() const;

    DateTime AddSeconds(double seconds) const { return {milliseconds + std::int64_t(seconds * 1000)}; }
    DateTime AddDays(int days) const;
    DateTime AddMonths(int months) const;
    /// The local midnight that began this day.
    DateTime Date() const;
    double SecondsSince(DateTime earlier) const { return double(milliseconds - earlier.milliseconds) / 1000; }

    auto operator<=>(const DateTime&) const = default;
};
