#pragma once

#include <string>
#include <vector>

#include "quest/model/storage/XMLFileQuestRepository.h"

/// What a login did to the library.
struct LibraryHandover {
    /// Quests of the account that had the library, which are now put aside until it is back.
    int questsPutAside = 0;
    /// Quests that gave way to newer copies from the portal, and the file that keeps their older forms.
    std::vector<std::string> replacedQuests;
    std::string replacedQuestsKeptAs;
    /// The library holds what the portal lacks, or lacks what the portal holds, so a synchronisation is due.
    bool isAheadOfPortal = false;
};

/// The account whose quests the library holds, or empty while none has had them.
std::string OwnerOf(const QuestModel::XMLFileQuestRepository& library);

/// Makes the library that of `account`, which the portal has given `portal`: this account's quests that the portal
/// lacks or has in an older form stay, those that were deleted here stay deleted, and the account that had the
/// library gets its quests put aside. Whose library it is changes with the library file, in one step: a kill between
/// any two writes leaves each account's quests with that account.
LibraryHandover HandOverLibrary(QuestModel::XMLFileQuestRepository& library, const std::string& account,
                                std::vector<QuestModel::QuestDTO> portal);
