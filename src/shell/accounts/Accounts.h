#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Account {
    static Account Named(const std::string& name) { return {name, name + ".xml"}; }

    /// Whether `file` lies right in the data folder, and is none of the game's own. Any other is never touched.
    bool HasUsableFile() const;

    /// As it was typed, less the teacher's suffix.
    std::string Name;
    std::string file;
};

/// The list of players.
struct Accounts {
    static constexpr const char* kFileName = "accounts.xml";

    /// Both throw a `FileError`.
    static Accounts Load(const std::string& path);
    void Save(const std::string& path) const;

    /// Null when no account has exactly that name.
    const Account* Find(std::string_view name) const;

    std::vector<Account> accounts;
};
