#include <cstdio>
#include <map>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "print/Printer.h"

namespace {

constexpr const char* kUsage = R"(usage: print [options]

Writes the tiles as PDF files, and for Vexo also the board and its tokens.

  --edition NAME     pento, casko, twistel or vexo; without it, all of them
  --language NAME    such as English or Polish; without it, all of them
  --out FOLDER       "printouts" unless it is given
)";

using Options = std::map<std::string, std::string>;

Options ParseOptions(int argc, char** argv) {
    Options options = {{"--edition", ""}, {"--language", ""}, {"--out", "printouts"}};
    for (int i = 1; i < argc; i += 2) {
        if (!options.contains(argv[i]) || i + 1 == argc) throw std::invalid_argument(kUsage);
        options[argv[i]] = argv[i + 1];
    }
    return options;
}

/// "Arabic (U.A.E.)" and "pento.json" go by "arabic" and "pento".
std::string ShortName(const std::string& name) {
    return Text::ToLower(name.substr(0, name.find_first_of(" .")));
}

bool IsChosen(const std::string& name, const std::string& choice) {
    return choice.empty() || ShortName(name) == ShortName(choice);
}

void PrintAll(const std::string& edition, const std::string& language, const std::string& folder) {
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

void PrintChosen(const Options& options) {
    bool hasPrinted = false;
    for (const std::string& file : Files::List(Assets::Path("editions"))) {
        if (!IsChosen(file, options.at("--edition"))) continue;
        for (const auto& entry : LanguagesConfig::Load(ShortName(file)).languageConfig) {
            if (!entry.enabled || !IsChosen(entry.language, options.at("--language"))) continue;
            PrintAll(ShortName(file), entry.language, options.at("--out"));
            hasPrinted = true;
        }
    }
    if (!hasPrinted) throw std::invalid_argument("There is no such edition or language. See --help.");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") return std::fputs(kUsage, stdout) < 0;
    try {
        PrintChosen(ParseOptions(argc, argv));
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s\n", Text::Trim(exception.what()).c_str());
        return 2;
    }
}
