#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "language/catalogue/BlockKind.h"

/// What each kind of block means to the language and how it looks. Pictures are given by their art names.
class BlockLocalizeConfig {
public:
    using Blocks = BlockKind;

    /// How the texts of a row that holds the block are joined; see MarkerTranslator.
    enum class BlockTypes { none, loop, function, digit, variable };

    enum class NullableBool { none, no, yes };

    /// The bodies of blocks: colour and joints show the family.
    enum class BaseBlockImages {
        PURPLE_BEGIN,
        PURPLE_END,
        PURPLE_DEFINE_FUNCTION,
        PURPLE_BREAK_FUNCTION,
        PURPLE_END_FUNCTION,
        PURPLE_CALL_FUNCTION,
        PURPLE_FUNCTION_NAME,
        RED,
        RED_PARAM,
        GREEN,
        BLUE,
        DARK_BLUE,
        ORANGE_START_IF_REPEAT,
        ORANGE_ELSE_IF,
        ORANGE_ELSE,
        ORANGE_BREAK,
        ORANGE_END_IF_REPEAT,
        BROWN,
    };

    struct BlockConfig {
        Blocks block = Blocks::NONE;
        BaseBlockImages baseImage = BaseBlockImages::BROWN;
        float OverrideBaseImageWidth = 0;  ///< 0 keeps the body's own width
        std::string iconImage;
        std::string backgroundImage;
        std::string iconLocalizationTerm;  ///< a term whose text names the icon
        std::string term;                  ///< the word on the block; a sign or a digit has none
        std::string TranslatorName;        ///< what the block writes into the program text; no two kinds share one
        BlockTypes BlockType = BlockTypes::none;
        NullableBool Parameter = NullableBool::none;         ///< whether a call needs a parameter, or forbids one
        NullableBool ReverseParameter = NullableBool::none;  ///< whether the calls nested in it go unchecked
    };

    struct LanguageBlockConfig {
        std::string language;
        std::string primaryLanguage;
        std::string secondaryLanguage;
        std::vector<Blocks> blocksWithReverseLayout;
        std::vector<Blocks> blocksWithHiddenIcon;
    };

    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct BaseBlockImageConfig {
        BaseBlockImages baseImage = BaseBlockImages::BROWN;
        Color bodyColor;
        Margins margins;  ///< around the icon and the word, in hundredths of a row's height
        Color textColor;
    };

    /// Reads assets/blocks/blocks.json, or throws a FileError.
    static BlockLocalizeConfig Load();

    // Each of these gives the first entry that fits, or null.
    const BlockConfig* Find(Blocks block) const;
    const BlockConfig* FindByTranslatorName(std::string_view text) const;
    const BaseBlockImageConfig* FindBaseImage(BaseBlockImages baseImage) const;
    const LanguageBlockConfig* FindLanguage(std::string_view language) const;

    std::vector<BlockConfig> blockConfig;
    std::vector<LanguageBlockConfig> languageBlockConfig;
    std::vector<BaseBlockImageConfig> baseBlockImageConfig;
};

std::string_view NameOf(BlockLocalizeConfig::BlockTypes type);
