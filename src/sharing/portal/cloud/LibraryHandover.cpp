#include "sharing/portal/cloud/LibraryHandover.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Preferences.h"

namespace {

using QuestModel::QuestDTO;
using QuestModel::QuestLibraryDocument;
using Notes = QuestLibraryDocument::Notes;

/// Where older versions noted the library's account, apart from the library.
constexpr const char* kOlderOwnerKey = "QuestLibraryAccount";
/// Another device's clock may run a little ahead, but not by this much.
constexpr int kMostDaysAhead = 1;

/// The portal keeps no programs, so a record with one always holds more than the portal's copy.
bool HoldsMoreThan(const QuestDTO& local, const QuestDTO& copy) {
    return (local.GetQuestCode() && !local.GetQuestCode()->empty()) || local.GetQuestData() != copy.GetQuestData();
}

/// As the portal keeps it, in whole seconds.
std::int64_t DateOf(const QuestDTO& record) {
    return record.GetQuestDate().ToTicks();
}

template <class T>
void AddMissing(std::vector<T>& into, const std::vector<T>& more) {
    for (const T& each : more) {
        if (std::ranges::find(into, each) == into.end()) into.push_back(each);
    }
}

/// The records and notes of both. A kill may have left a record in both places; the library's form is the later.
QuestLibraryDocument Joined(QuestLibraryDocument first, const std::vector<QuestDTO>& records, const Notes& notes) {
    for (const QuestDTO& record : records) {
        const auto same = std::ranges::find(first.records, record.GetQuestId(), &QuestDTO::GetQuestId);
        if (same == first.records.end()) {
            first.records.push_back(record);
        } else {
            *same = record;
        }
    }
    AddMissing(first.notes.deletedQuests, notes.deletedQuests);
    AddMissing(first.notes.otherElements, notes.otherElements);
    if (notes.replacesPortalAsOf) {
        first.notes.replacesPortalAsOf =
            std::max(first.notes.replacesPortalAsOf.value_or(0), *notes.replacesPortalAsOf);
    }
    return first;
}

std::string AsidePathOf(const QuestModel::XMLFileQuestRepository& library, const std::string& account) {
    return library.GetFullFilename() + ".aside-" + account;
}

/// A damaged file is copied aside rather than moved, since it stays the only home of its quests until the library
/// or the next aside file holds what came back of it.
QuestLibraryDocument ReadAside(const std::string& path, const std::string& account) {
    QuestLibraryDocument aside;
    if (Files::Exists(path)) {
        const std::string text = Files::Read(path);
        try {
            aside = QuestLibraryDocument::Parse(text);
        } catch (const std::exception& exception) {
            int lost = 0;
            aside = QuestLibraryDocument::Salvage(text, lost);
            const std::string copy = Files::FreeName(path + ".damaged");
            Files::Write(copy, text);
            Log::Error(Text::Format("{0} cannot be read whole, and is kept as {1}; {2} quests could not be read. {3}",
                                    path, copy, lost, exception.what()));
        }
    }
    aside.notes.account = account;
    return aside;
}

struct Merged {
    std::vector<QuestDTO> library;
    /// Those of ours that the portal's copies are still to be kept from.
    Notes notes;
    std::vector<QuestDTO> replaced;
    bool isAheadOfPortal = false;
};

/// The portal's list, but for what was deleted here, or left out of a library that replaced it, before its copy was
/// made, and every record of ours
/// that it lacks or has only in an older form. A copy that claims to be from the future is no newer than ours. What
/// no longer keeps any copy away, the portal has already let go of.
Merged Merge(std::vector<QuestDTO> portal, const QuestLibraryDocument& ours) {
    const std::int64_t latest = DateTime::Now().AddDays(kMostDaysAhead).ToTicks();
    Merged merged{.notes = ours.notes};
    std::vector<QuestLibraryDocument::Deletion> keptAway;
    bool isReplaced = false;
    const auto isKeptAway = [&](const QuestDTO& copy) {
        const auto deletion =
            std::ranges::find(ours.notes.deletedQuests, copy.GetQuestId(), &QuestLibraryDocument::Deletion::id);
        if (deletion != ours.notes.deletedQuests.end() && DateOf(copy) <= deletion->date) {
            keptAway.push_back(*deletion);
            return true;
        }
        const auto& asOf = ours.notes.replacesPortalAsOf;
        const bool isOurs =
            std::ranges::find(ours.records, copy.GetQuestId(), &QuestDTO::GetQuestId) != ours.records.end();
        if (!asOf || DateOf(copy) > *asOf || isOurs) return false;
        isReplaced = true;
        return true;
    };
    merged.isAheadOfPortal = std::erase_if(portal, isKeptAway) > 0;
    merged.notes.deletedQuests = keptAway;
    if (!isReplaced) merged.notes.replacesPortalAsOf.reset();

    merged.library = std::move(portal);
    for (const QuestDTO& record : ours.records) {
        const auto copy = std::ranges::find(merged.library, record.GetQuestId(), &QuestDTO::GetQuestId);
        if (copy == merged.library.end()) {
            merged.library.push_back(record);
            merged.isAheadOfPortal = true;
        } else if (DateOf(*copy) <= DateOf(record) || DateOf(*copy) > latest) {
            merged.isAheadOfPortal |= DateOf(*copy) != DateOf(record);
            *copy = record;
        } else if (HoldsMoreThan(record, *copy)) {
            merged.replaced.push_back(record);
        }
    }
    return merged;
}

}  // namespace

std::string OwnerOf(const QuestModel::XMLFileQuestRepository& library) {
    const std::string& account = library.GetNotes().account;
    return account.empty() ? Preferences::GetString(kOlderOwnerKey) : account;
}

LibraryHandover HandOverLibrary(QuestModel::XMLFileQuestRepository& library, const std::string& account,
                                std::vector<QuestDTO> portal) {
    LibraryHandover handover;
    QuestLibraryDocument ours = ReadAside(AsidePathOf(library, account), account);
    // A library that no portal account has had yet was made on this computer, by whoever now logs in.
    const std::string owner = OwnerOf(library);
    if (owner.empty() || owner == account) {
        ours = Joined(std::move(ours), library.GetRecords(), library.GetNotes());
    } else if (library.Count() > 0 || library.GetNotes() != Notes{.account = library.GetNotes().account}) {
        const std::string aside = AsidePathOf(library, owner);
        Files::Write(aside, Joined(ReadAside(aside, owner), library.GetRecords(), library.GetNotes()).AsXML());
        handover.questsPutAside = library.Count();
        Log::Info(Text::Format("{0} quests of another account were put aside in {1}", handover.questsPutAside, aside));
    }

    const Merged merged = Merge(std::move(portal), ours);
    if (!merged.replaced.empty()) {
        handover.replacedQuestsKeptAs = library.BackUp(merged.replaced);
        for (const QuestDTO& record : merged.replaced) handover.replacedQuests.push_back(record.GetQuestName());
    }
    handover.isAheadOfPortal = merged.isAheadOfPortal;
    Notes notes = merged.notes;
    notes.account = account;
    library.Initialize(merged.library, std::move(notes));
    // Only now that the library holds them.
    Files::Remove(AsidePathOf(library, account));
    Preferences::Delete(kOlderOwnerKey);
    return handover;
}
