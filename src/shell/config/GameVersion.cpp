/*
 * Reads, compares and prints three-part versions, and packs the build time into two small numbers,
 * which OfThisProgram derives and ToLabel turns back into a date, so both must keep the same start
 * and units.
 */
#include "shell/config/GameVersion.h"

#include <tuple>

#include "base/DateTime.h"
#include "base/Text.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr std::int64_t kStartOf2000 = 946'684'800;
constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

GameVersion GameVersion::Installed() {
    return Parse(LUMARO_VERSION).value();
}

std::optional<GameVersion> GameVersion::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Text::Split(text, '.');
    if (pieces.size() != 3 || !std::ranges::all_of(pieces, [](auto& piece) { return bool(Text::ToInt(piece)); })) {
        return std::nullopt;
    }
    return GameVersion{*Text::ToInt(pieces[0]), *Text::ToInt(pieces[1]), *Text::ToInt(pieces[2])};
}

std::string GameVersion::ToString() const {
    return Text::Format("{0}.{1}.{2}", Major, Minor, Revision);
}

bool GameVersion::IsNewerThan(const GameVersion& other) const {
    // Compared from left to right as numbers, so 2.10.0 is newer than 2.9.5, and an equal version
    // is not newer.
    return std::tie(Major, Minor, Revision) > std::tie(other.Major, other.Minor, other.Revision);
}

std::string GameVersion::ToLabel() const {
    return ToString() + (IsEdition(Edition::TWISTEL) ? "L" : "");
}

BuildInfo BuildInfo::OfThisProgram() {
    // A build 86,460 seconds after the start of 2000 gives day 1 and, from the 60 seconds left,
    // revision 30. Halving drops an odd second, so the label can be one second early.
    const std::int64_t seconds = LUMARO_BUILD_TIME - kStartOf2000;
    return {int(seconds / kSecondsPerDay), int(seconds % kSecondsPerDay / 2)};
}

std::string BuildInfo::ToLabel(const GameVersion& version) const {
    const DateTime buildDate{(kStartOf2000 + Build * kSecondsPerDay + 2 * Revision) * 1000};
    return Text::Format("Build: {0}.{1}.{2} {3}", version.ToString(), Build, Revision,
                        buildDate.Format("yyyy-MM-dd'T'HH:mm:ss", DateTime::Zone::Utc));
}
