#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue/BlockKind.h"

/// What an edition's compendium holds, as assets/tutorials/compendium.json has it.
struct CompendiumBook {
    struct Lesson {
        std::string tutorial;
        std::string picture;
    };

    /// Some blocks, and the terms that `TextBlock` takes for them.
    struct Entry {
        std::vector<BlockKind> blocks;
        std::string name;
        std::string description;
    };

    struct Chapter {
        /// A term.
        std::string title;
        std::string icon;
        std::vector<Lesson> lessons;
        std::vector<Entry> entries;
    };

    /// Throws a `FileError`.
    static CompendiumBook Load(std::string_view edition);

    std::vector<Chapter> chapters;
};
