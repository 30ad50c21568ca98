#include "base/DateTime.h"

#include <QDateTime>
#include <QLocale>

namespace {

std::function<DateTime()> replacementClock;

QString Decode(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QDateTime ToQt(DateTime moment, DateTime::Zone zone = DateTime::Zone::Local) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment.milliseconds);
    return zone == DateTime::Zone::Utc ? local.toUTC() : local;
}

DateTime FromQt(const QDateTime& moment) {
    return {moment.toMSecsSinceEpoch()};
}

std::optional<DateTime> FromParsed(QDateTime parsed, DateTime::Zone zone) {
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

std::string DateTime::Format(std::string_view pattern, Zone zone) const {
    return ToQt(*this, zone).toString(Decode(pattern)).toStdString();
}

std::string DateTime::ToIso(Zone zone) const {
    const QDateTime moment = ToQt(*this, zone);
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
}

std::string DateTime::ToRegionalText() const {
    const QLocale region = QLocale::system();
    QString time = region.timeFormat(QLocale::ShortFormat);
    if (!time.contains("ss")) time.replace("mm", "mm:ss");
    return region.toString(ToQt(*this), region.dateFormat(QLocale::ShortFormat) + ' ' + time).toStdString();
}

DateTime DateTime::AddDays(int days) const {
    return FromQt(ToQt(*this).addDays(days));
}

DateTime DateTime::AddMonths(int months) const {
    return FromQt(ToQt(*this).addMonths(months));
}

DateTime DateTime::Date() const {
    return FromQt(ToQt(*this).date().startOfDay());
}
