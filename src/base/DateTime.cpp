/*
 * Converts between a count of UTC milliseconds and the forms in which times are stored, parsed and
 * shown, leaving calendars and offsets to Qt. Calendar work goes through ToQt, which picks the
 * zone, and comes back through FromQt, which keeps only the moment. Both parsers end in
 * FromParsed. The replacement clock is shared by the whole process and read by Now.
 */
#include "base/DateTime.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kMillisecondsBefore1970 = 62'135'596'800'000;
constexpr std::int64_t kLastTickOf9999 = 3'155'378'975'999'999'999;

std::function<DateTime()> replacementClock;

QString Decode(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QDateTime ToQt(DateTime moment, DateTime::Zone zone = DateTime::Zone::Local) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment.milliseconds);
    return zone == DateTime::Zone::Utc ? local.toUTC() : local;
}

std::int64_t MillisecondsAheadOfUtc(DateTime moment, DateTime::Zone zone) {
    return std::int64_t(ToQt(moment, zone).offsetFromUtc()) * 1000;
}

DateTime FromQt(const QDateTime& moment) {
    return {moment.toMSecsSinceEpoch()};
}

std::optional<DateTime> FromParsed(QDateTime parsed, DateTime::Zone zone) {
    // Changes the zone but not the clock reading: 12:00 without an offset becomes 12:00 UTC, while
    // a text with its own offset has another time spec and is left alone. Done before the validity
    // check, so that the reading is judged in the zone asked for.
    if (zone == DateTime::Zone::Utc && parsed.timeSpec() == Qt::LocalTime) parsed.setTimeSpec(Qt::UTC);
    if (!parsed.isValid()) return std::nullopt;
    return FromQt(parsed);
}

}  // namespace

DateTime DateTime::Now() {
    return replacementClock ? replacementClock() : DateTime{QDateTime::currentMSecsSinceEpoch()};
}

void DateTime::SetClock(std::function<DateTime()> clock) {
    replacementClock = std::move(clock);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern, Zone zone) {
    return FromParsed(QDateTime::fromString(Decode(text), Decode(pattern)), zone);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, Zone zone) {
    return FromParsed(QDateTime::fromString(Decode(text), Qt::ISODateWithMs), zone);
}

DateTime DateTime::FromTicks(std::int64_t ticks, Zone zone) {
    // The clamp holds ticks within the years 1 to 9999, and the division drops anything below a
    // millisecond. 621,355,968,000,000,000 ticks give 0, the start of 1970.
    const std::int64_t shown =
        std::clamp<std::int64_t>(ticks, 0, kLastTickOf9999) / kTicksPerMillisecond - kMillisecondsBefore1970;
    // The offset depends on the moment that we are looking for; a first guess comes near enough to tell it.
    const DateTime guess{shown - MillisecondsAheadOfUtc({shown}, zone)};
    return {shown - MillisecondsAheadOfUtc(guess, zone)};
}

std::int64_t DateTime::ToTicks(Zone zone) const {
    return (milliseconds + MillisecondsAheadOfUtc(*this, zone) + kMillisecondsBefore1970) * kTicksPerMillisecond;
}

std::string DateTime::Format(std::string_view pattern, Zone zone) const {
    return ToQt(*this, zone).toString(Decode(pattern)).toStdString();
}

std::string DateTime::ToIso(Zone zone) const {
    const QDateTime moment = ToQt(*this, zone);
    // Qt writes no offset for a plain local time, so the moment is first given a fixed one.
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
}

std::string DateTime::ToRegionalText() const {
    const QLocale region = QLocale::system();
    QString time = region.timeFormat(QLocale::ShortFormat);
    if (!time.contains("ss")) time.replace("mm", "mm:ss");
    return region.toString(ToQt(*this), region.dateFormat(QLocale::ShortFormat) + ' ' + time).toStdString();
}

DateTime DateTime::AddDays(int days) const {
    // Counts calendar days, so the local clock reading stays when a daylight-saving change makes a
    // day 23 or 25 hours long.
    return FromQt(ToQt(*this).addDays(days));
}

DateTime DateTime::AddMonths(int months) const {
    // 31 January plus one month gives the last day of February.
    return FromQt(ToQt(*this).addMonths(months));
}

DateTime DateTime::Date() const {
    return FromQt(ToQt(*this).date().startOfDay());
}
