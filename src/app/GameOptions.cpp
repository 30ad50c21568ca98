/*
 * Turns the command line into `GameOptions`. One table holds for each option its name, the name of
 * its value, its help text and the function that applies it; `Parse` and `Help` both read it, so a
 * new row is parsed and listed at once. The functions for editions and sizes check their values
 * and throw a `UsageError`, which passes through `Parse` to the caller.
 */
#include "app/GameOptions.h"

#include "base/Files.h"
#include "base/Text.h"

namespace {

// Both limits are inclusive: 480x360 and 8192x8192 are accepted, 640x200 is not.
constexpr Vector2Int kLeastSize{480, 360};
constexpr int kLongestSide = 8192;

std::string ParseEdition(const std::string& value) {
    for (const char* edition : {"pento", "casko", "twistel", "vexo"}) {
        if (value == edition) return value;
    }
    throw UsageError("there is no edition \"" + value + "\"; choose pento, casko, twistel or vexo");
}

Vector2Int ParseSize(const std::string& value) {
    const auto sides = Text::Split(value, 'x');
    // A side that is no number becomes 0 and so fails the least size. A lone "1024" gives front
    // and back the same 1024, which is why the parts are counted too.
    const Vector2Int size(Text::ToInt(sides.front()).value_or(0), Text::ToInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x < kLeastSize.x || size.y < kLeastSize.y ||
        std::max(size.x, size.y) > kLongestSide) {
        throw UsageError(Text::Format("\"{0}\" is not a size from {1}x{2} to {3}x{3}", value, kLeastSize.x,
                                      kLeastSize.y, kLongestSide));
    }
    return size;
}

struct Option {
    std::string_view name;
    std::string_view valueName;
    std::string_view purpose;
    void (*apply)(GameOptions&, const std::string& value);
};

constexpr Option kOptions[] = {
    {"--edition", "NAME", "pento (the default), casko, twistel or vexo",
     [](GameOptions& options, const std::string& value) { options.edition = ParseEdition(value); }},
    {"--data-dir", "DIR", "keep players, quests and preferences in DIR",
     [](GameOptions& options, const std::string& value) { options.dataDir = value; }},
    {"--camera", "PATH", "a picture, a folder of pictures or a video in place of the cameras",
     [](GameOptions& options, const std::string& value) { options.camera = value; }},
    {"--size", "WxH", "the size of the window, such as 1024x768",
     [](GameOptions& options, const std::string& value) { options.size = ParseSize(value); }},
    {"--fullscreen", "", "fill the screen",
     [](GameOptions& options, const std::string&) { options.fullscreen = true; }},
    {"--help", "", "show this text", [](GameOptions& options, const std::string&) { options.showHelp = true; }},
    {"--version", "", "show the version", [](GameOptions& options, const std::string&) { options.showVersion = true; }},
};

}  // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& arguments) {
    GameOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const auto option = std::ranges::find(kOptions, name, &Option::name);
        if (option == std::end(kOptions)) throw UsageError("unknown option \"" + name + "\"; --help lists the options");
        const bool takesValue = !option->valueName.empty();
        // Steps on to the value, so "--size" and "1024x768" are used up in one round. An empty
        // value is refused like an absent one.
        if (takesValue && (++i == arguments.size() || arguments[i].empty())) throw UsageError(name + " needs a value");
        // For a flag this passes its own name, which the flag's function ignores. A repeated
        // option overwrites the earlier value.
        option->apply(options, arguments[i]);
    }
    return options;
}

std::string GameOptions::Help() {
    std::string help;
    for (const Option& option : kOptions) {
        std::string usage = Text::Format("  {0} {1}", option.name, option.valueName);
        // Pads to the column of the purposes: "  --camera PATH" has 15 characters and gets 5
        // spaces. A usage longer than 20 would be cut.
        usage.resize(20, ' ');
        help += Text::Format("{0}{1}\n", usage, option.purpose);
    }
    return help;
}

std::string GameOptions::Version() {
    return LUMARO_VERSION;
}

std::string GameOptions::DataFolder() const {
    // A folder given by hand is used as it is, without a subfolder for the edition.
    return dataDir.empty() ? Files::Join(Files::UserDataFolder(), edition) : dataDir;
}
