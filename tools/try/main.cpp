/*
 * Plays one level without a window and reports the outcome, also through the exit code. `main`
 * splits the level's name and calls `Try`, which sets up the game, starts a program and waits for
 * the run to end. `Report` must be called while the game still stands, because it looks up the
 * hero and the command list there.
 */
#include <cstdio>

#include "base/Log.h"
#include "base/Text.h"
#include "command/CommandLine.h"
#include "engine/text/Localization.h"
#include "level/board/Characters.h"
#include "level/file/LevelDefinition.h"
#include "level/program/CommandList.h"
#include "playing/LevelRun.h"

namespace {

constexpr const char* kUsage = R"(usage: lumaro-try EDITION/LEVEL [options]

Plays a level without a window, and says how the run ends.

  --program "BEGIN; STEP 2; END"   in place of the level's own solution
  --shot FILE.png                  a picture of the level before the run
  --after SECONDS                  takes that picture so long into the run
  --language NAME                  such as Polish, Arabic or ar
)";

/// A language by its whole name, by its name without the region, such as Arabic for "Arabic (U.A.E.)", or by its
/// code with or without the region.
std::string LanguageCalled(const std::string& name) {
    const std::string wanted = Text::ToLower(name);
    for (const std::string& language : Localization::Languages()) {
        const std::string shortName = Text::Trim(Text::Split(language, '(').front());
        const std::string code = Text::ToLower(Localization::CodeOf(language));
        // "Arabic (U.A.E.)" also answers to "arabic", and a code such as "ar-AE" to "ar". If
        // languages share a short form, the first in the list wins.
        for (const std::string& known :
             {Text::ToLower(language), Text::ToLower(shortName), code, Text::Split(code, '-').front()}) {
            if (wanted == known) return language;
        }
    }
    throw CommandLine::Refused("There is no language " + name + "; there are " +
                               Text::Join(Localization::Languages(), ", "));
}

void Report(const Outcome& outcome, const LevelDefinition& level) {
    // Indexed by the hero's direction, so the order must be that of its values.
    constexpr const char* kFacings[] = {"north", "east", "south", "west"};
    const Vorrin& hero = *Vorrin::Find();
    const Vector2Int tile = Board::TileOf(hero.Position());
    // Rows are counted against the y axis: on a board 8 high, y = 7 is row 1 and y = 0 is row 8.
    // Tiles in a row count from 1.
    std::printf("%s\n%d lines; Vorrin is in row %d, tile %d, facing %s\n", outcome.Describe().c_str(),
                Scenes::Find<CommandList>()->markersLineCount, level.board.size.y - tile.y, tile.x + 1,
                kFacings[int(hero.direction)]);
}

Outcome Try(const std::string& edition, const std::string& name, const CommandLine& options) {
    const LevelDefinition level = LevelDefinition::Load(edition, name);
    RunningGame game({.edition = edition, .screenSize = {1280, 800}});
    if (const std::string& language = options["--language"]; !language.empty())
        Localization::SetLanguage(LanguageCalled(language));
    game.AddPlayer();
    game.SkipTutorials();
    if (Scenes::BuildIndex(name) < 0)
        throw std::runtime_error("assets/editions/" + edition + ".json does not list " + name);
    game.OpenLevel(name);

    const std::string& program = options["--program"];
    const float after = std::stof(options["--after"]);
    const auto start = [&] { LevelRun::Start(program.empty() ? level.solution : LevelRun::Split(program)); };
    // The program is started once in either case. With a delay it runs that long before the
    // picture is taken; otherwise the picture comes first and shows the level before the run.
    if (after > 0) {
        start();
        game->Run(after);
    }
    if (const std::string& shot = options["--shot"]; !shot.empty()) game->SaveScreenshot(shot);
    if (after <= 0) start();

    const Outcome outcome = LevelRun::Await(game);
    Report(outcome, level);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetSink([](Log::Level level, std::string_view line) {
        // Anything above or beside plain information goes to the error stream, apart from the
        // report. A view need not end in a null character, which "%s" requires, hence the copy.
        if (level != Log::Level::Info) std::fprintf(stderr, "%s\n", std::string(line).c_str());
    });
    return RunTool(argc, argv, kUsage, [](const std::vector<std::string>& arguments) {
        const CommandLine options(arguments, {{"--program", ""}, {"--shot", ""}, {"--after", "0"}, {"--language", ""}},
                                  1);
        const auto names = Text::Split(options.words.empty() ? "" : options.words.front(), '/');
        if (names.size() != 2) throw CommandLine::Refused("name a level, such as pento/m01level03; --help tells more");
        // A script can tell a win by exit code 0; a run that ends otherwise gives 1.
        return Try(names[0], names[1], options).kind == Outcome::Won ? 0 : 1;
    });
}
