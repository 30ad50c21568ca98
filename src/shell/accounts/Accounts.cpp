/*
 * Reads and writes the list of players as encrypted XML, in which each player is an element with a
 * name and a file. It also decides which file names a player may use, so that no player's data
 * lands on a file of the game.
 */
#include "shell/accounts/Accounts.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Files.h"
#include "base/Text.h"
#include "shell/accounts/EncryptedXml.h"

namespace {

constexpr const char* kOwnFiles[] = {Accounts::kFileName, "quests.xml", "preferences.json", "settings.json"};

const EncryptedXml kFile("accounts");

}  // namespace

bool Account::HasUsableFile() const {
    // Case is ignored because "Quests.xml" and "quests.xml" are one file on some systems.
    return Files::IsPlainName(file) &&
           std::ranges::none_of(kOwnFiles, [&](const char* own) { return Text::EqualsIgnoringCase(file, own); });
}

Accounts Accounts::Load(const std::string& path) {
    pugi::xml_document document;
    kFile.DecryptAndDeserialize(path, document);
    const pugi::xml_node root = document.child("AccountManager");
    // Only a missing root is an error. A root without "Accounts" gives an empty list, and a
    // missing attribute an empty string.
    if (!root) throw FileError(path, "not a list of accounts");
    Accounts list;
    for (const pugi::xml_node node : root.child("Accounts").children("Account")) {
        list.accounts.push_back({node.attribute("accountName").value(), node.attribute("accountFile").value()});
    }
    return list;
}

void Accounts::Save(const std::string& path) const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("AccountManager").append_child("Accounts");
    for (const Account& account : accounts) {
        pugi::xml_node node = list.append_child("Account");
        node.append_attribute("accountName") = account.Name.c_str();
        node.append_attribute("accountFile") = account.file.c_str();
    }
    kFile.EncryptAndSerialize(path, document);
}

const Account* Accounts::Find(std::string_view name) const {
    const auto found = std::ranges::find(accounts, name, &Account::Name);
    // The pointer leads into the vector, so it is good only until the list changes or is sorted.
    return found == accounts.end() ? nullptr : &*found;
}
