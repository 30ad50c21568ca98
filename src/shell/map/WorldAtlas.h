#pragma once

#include <map>

#include "language/catalogue/BlockKind.h"
#include "shell/framework/SingletonScriptableObject.h"

/// Where the modules lie on the Earth, and what each of them teaches. Points count from the middle of the map.
class WorldAtlas : public SingletonScriptableObject<WorldAtlas> {
public:
    struct Place {
        int look = 0;
        /// These two name scene objects, and are not shown.
        std::string name;
        std::string host;
        /// The layer of the ship that has fallen here.
        std::string part;
        Vector2 position;
    };

    struct Lesson {
        std::string infoTerm;
        std::vector<BlockKind> blocks;
    };

    /// A module of the running edition.
    struct Stop {
        /// One of its world's pictures, such as "host".
        std::string Art(std::string_view picture) const;
        /// The key of one of its look's texts, such as "Message".
        std::string TermOf(std::string_view text) const;

        int module = 0;
        int levelCount = 0;
        std::string world;
        std::string nameTerm;
        Place place;
        Lesson lesson;
    };

    explicit WorldAtlas(const std::string& path);

    /// In module order. Throws when the atlas lacks a module's place or lesson.
    std::vector<Stop> Journey() const;
    /// Points along the way between two stops, both ends included.
    std::vector<Vector2> Route(const Stop& from, const Stop& to) const;

private:
    std::map<std::string, Place> places;
    std::map<std::string, std::pair<Vector2, Vector2>> bends;
    std::map<std::string, std::vector<Lesson>> lessons;
};
