/*
 * Writes a set of PDF files for each pair of edition and language that the options let through.
 * `PrintChosen` goes through the edition files and the languages listed for them, and `PrintAll`
 * makes a printer for one pair and writes its files. A run that matches nothing ends in an error.
 */
#include <cstdio>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "command/CommandLine.h"
#include "print/Printer.h"

namespace {

constexpr const char* kUsage = R"(usage: lumaro-print [options]

Writes the tiles as PDF files, and for Vexo also the board and its tokens.

  --edition NAME     pento, casko, twistel or vexo; without it, all of them
  --language NAME    such as English or Polish; without it, all of them
  --out FOLDER       "printouts" unless it is given
)";

/// "Arabic (U.A.E.)" and "pento.json" go by "arabic" and "pento".
std::string ShortName(const std::string& name) {
    // Without a space or a dot the whole name is kept, as `substr` stops at its end.
    return Text::ToLower(name.substr(0, name.find_first_of(" .")));
}

bool IsChosen(const std::string& name, const std::string& choice) {
    // Shortening both sides lets "arabic", "Arabic" and "Arabic (U.A.E.)" choose the same
    // language.
    return choice.empty() || ShortName(name) == ShortName(choice);
}

void PrintAll(const std::string& edition, const std::string& language, const std::string& folder) {
    // Names a file, such as "pento-arabic-tiles.pdf", and shows its path before it is written.
    const auto file = [&](const char* part) {
        const std::string path =
            Files::Join(folder, Text::Format("{0}-{1}-{2}.pdf", edition, ShortName(language), part));
        std::puts(path.c_str());
        return path;
    };
    Print::Printer printer(edition, language);
    printer.WriteTiles(file("tiles"));
    if (printer.config.GameVersion != Edition::VEXO) return;
    printer.WriteBoardOnA3(file("board-a3"));
    printer.WriteBoardOnA4(file("board-a4"));
    printer.WriteTokens(file("tokens"));
}

void PrintChosen(const CommandLine& options) {
    bool hasPrinted = false;
    for (const std::string& file : Files::List(Assets::Path("editions"))) {
        if (!IsChosen(file, options["--edition"])) continue;
        for (const auto& entry : LanguagesConfig::Load(ShortName(file)).languageConfig) {
            // A language that is not enabled is passed over even if it is asked for by name.
            if (!entry.enabled || !IsChosen(entry.language, options["--language"])) continue;
            PrintAll(ShortName(file), entry.language, options["--out"]);
            hasPrinted = true;
        }
    }
    if (!hasPrinted) throw CommandLine::Refused("there is no such edition or language; --help lists the options");
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, kUsage, [](const std::vector<std::string>& arguments) {
        const CommandLine options(arguments, {{"--edition", ""}, {"--language", ""}, {"--out", "printouts"}});
        PrintChosen(options);
        return 0;
    });
}
