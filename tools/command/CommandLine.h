#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// The words after a tool's name: options of the form "--name value", each with its default, and the other words in
/// their order.
struct CommandLine {
    /// Why the tool cannot follow its command line, in one line.
    struct Refused : std::invalid_argument {
        using std::invalid_argument::invalid_argument;
    };

    /// Refuses an option that is not among `defaults`, one without its value, and more than `mostWords` other words.
    CommandLine(const std::vector<std::string>& arguments, std::map<std::string, std::string> defaults,
                size_t mostWords = 0);

    const std::string& operator[](const std::string& option) const { return options.at(option); }

    std::map<std::string, std::string> options;
    std::vector<std::string> words;
};

/// Answers "--help" with `usage` on the standard output and 0. Otherwise runs `tool` on the arguments and returns what
/// it returns; what it throws goes to the error stream, with 2.
int RunTool(int argc, char** argv, const char* usage, const std::function<int(const std::vector<std::string>&)>& tool);
