/*
 * Splits a tool's arguments into options, which overwrite their defaults, and plain words, and
 * throws `Refused` at the first that does not fit. `RunTool` wraps a whole tool and turns what it
 * throws into a message and an exit code.
 */
#include "command/CommandLine.h"

#include <algorithm>
#include <cstdio>

CommandLine::CommandLine(const std::vector<std::string>& arguments, std::map<std::string, std::string> defaults,
                         size_t mostWords)
    : options(std::move(defaults)) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (!word.starts_with("--")) {
            if (words.size() == mostWords) throw Refused("\"" + word + "\" is not an option; --help lists them");
            words.push_back(word);
            continue;
        }
        if (!options.contains(word)) throw Refused("unknown option \"" + word + "\"; --help lists the options");
        // The next argument is the value whatever it looks like, even with leading dashes. If an
        // option is repeated, the last value stays.
        if (++i == arguments.size()) throw Refused(word + " needs a value");
        options[word] = arguments[i];
    }
}

int RunTool(int argc, char** argv, const char* usage, const std::function<int(const std::vector<std::string>&)>& tool) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Found anywhere, even in the place of a value, before the tool runs. The result is 1 if the
    // usage cannot be written.
    if (std::ranges::find(arguments, "--help") != arguments.end()) return std::fputs(usage, stdout) < 0;
    try {
        return tool(arguments);
    } catch (const std::exception& exception) {
        std::string message = exception.what();
        while (!message.empty() && message.back() == '\n') message.pop_back();
        std::fprintf(stderr, "%s\n", message.c_str());
        return 2;
    }
}
