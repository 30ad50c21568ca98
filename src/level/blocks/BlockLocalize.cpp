/*
 * Builds the widget of a block and fills it from the configuration, again after each change of
 * language. Furnish makes the images, labels and layouts and hands them to the component, so it
 * must run before a set-up can draw anything. The overloads that take a kind or a text end in the
 * SetupBlock without arguments. That one writes the texts, then the icon, and sizes the body last,
 * because its width is measured from the other two.
 */
#include "level/blocks/BlockLocalize.h"

#include <cmath>

#include "base/Log.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr float kIconSize = 58;
constexpr float kPictureSize = 70;
constexpr float kWordSize = 40;
/// For two lines: of a long name, or of two languages.
constexpr float kSmallWordSize = 33;
constexpr float kLongestLine = 200;
/// Widths go in steps, so that few bodies have to be drawn.
constexpr float kWidthStep = 10;
/// The lip takes this much more off the bottom than off the top.
constexpr float kContentLift = 4;

void Furnish(SceneObject& object) {
    ui::Builder view = ui::Builder(object).Size(BlockShape::kHeight);
    auto& block = view.Add<BlockLocalize>();
    // The negative insets let the picture reach past the widget's rectangle by the depth of a tab,
    // so tabs don't count in the layout.
    block.baseImage = view.Image("Body").Fill({0, 0, -BlockShape::kTabDepth, -BlockShape::kTabDepth});
    block.backgroundImage = view.Image("Background").Fill(12).Hidden();
    block.horizontalLayout = view.Row("Content", [&](ui::Builder& row) {
        row.Fill().Spacing(12);
        block.verticalLayout = row.Column("Texts", [&](ui::Builder& texts) {
            texts.Spacing(0).Align(ui::Align::Stretch);
            block.primaryText = texts.Label("PrimaryText").Bold();
            block.secondaryText = texts.Label("SecondaryText").Bold();
        });
        ui::Builder icon = row.Group("Icon").Size(kIconSize);
        // The panel starts clear; SetUpIcon gives it a ground when the icon is a picture.
        icon.Add<ui::Panel>(kClear, 18).blocksPointer = false;
        block.iconImage = icon.Add<ui::Image>();
    });
}

/// Breaks a long name at the blank that is nearest to its middle.
std::string InTwoLines(std::string text) {
    // In "turn to the left" the middle is 8, with blanks at 7 and 11 around it; 7 is nearer, which
    // gives "turn to" and "the left". A tie goes to the earlier blank, and a text without blanks
    // stays whole.
    const size_t middle = text.size() / 2;
    const size_t before = text.rfind(' ', middle);
    const size_t after = text.find(' ', middle);
    const bool takesAfter = before == text.npos || (after != text.npos && after - middle < middle - before);
    if (const size_t blank = takesAfter ? after : before; blank != text.npos) text[blank] = '\n';
    return text;
}

void Write(ui::Label& label, const std::string& term, const std::string& language, bool sharesRoom) {
    // A language that isn't there leaves the label empty.
    const std::string word = Localization::HasLanguage(language) ? Localization::Raw(term, language) : "";
    label.style.font = Localization::Raw("FontBlocks", language);
    label.style.size = sharesRoom ? kSmallWordSize : kWordSize;
    label.style.lineHeight = 1.05f;
    label.wraps = label.autoSize = false;
    label.SetText(Localization::FixRightToLeft(word, 0, language));
    // The width is measured at full size on one unwrapped line, so the text and style must be set
    // before this. A word that shares the room is small already and is never broken.
    if (sharesRoom || label.NaturalSize(Sizing::kUnlimited).x <= kLongestLine) return;

    label.style.size = kSmallWordSize;
    // The break goes into the raw word before the right-to-left treatment, so that the halves are
    // found in reading order.
    label.SetText(Localization::FixRightToLeft(InTwoLines(word), 0, language));
}

bool Lists(const std::vector<BlockKind>& kinds, BlockKind kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

Template BlockLocalize::Prototype() {
    return {"Block", Furnish};
}

void BlockLocalize::OnCreate() {
    Localization::LanguageChanged().Add(*this, [this] { SetupBlock(); });
    SetupBlock();
}

void BlockLocalize::SetupBlock(BlockKind blockType) {
    block = blockType;
    SetupBlock();
}

const BlockLocalizeConfig::BlockConfig* BlockLocalize::SetupBlock(std::string_view blockType) {
    // Without a configuration, or with an unknown text, the block keeps its present kind and the
    // caller gets null.
    const Config* config = FindBlockConfig() ? blockConfig->FindByTranslatorName(blockType) : nullptr;
    if (config) SetupBlock(config->block);
    return config;
}

void BlockLocalize::SetupBlock() {
    if (!FindBlockConfig()) return;
    const Config* config = blockConfig->Find(block);
    if (!config) return Log::Warning("Block config is null!");
    // NONE leaves the widget as it was, and like the other early returns it raises no event.
    if (block == BlockKind::NONE) return;
    const BaseImage* base = blockConfig->FindBaseImage(config->baseImage);
    if (!base) return Log::Warning("Block config base image is null!");

    const Language* entry = blockConfig->FindLanguage(Localization::CurrentLanguage());
    // A language without an entry of its own still serves as the primary one.
    const Language language = entry ? *entry : Language{.primaryLanguage = Localization::CurrentLanguage()};
    SetUpTexts(*config, language, base->textColor);
    SetUpIcon(*config, language, base->textColor);
    // This has to follow both calls above, which switch the column and the icon on or off, and
    // precede the measuring of the body.
    if (prefersIcon && iconImage->object.IsActive()) verticalLayout->SetActive(false);
    SetUpBody(*config, *base);
    onSetUp.Raise();
}

bool BlockLocalize::FindBlockConfig() {
    // An instance that doesn't exist yet is looked for again at the next set-up; once found, the
    // pointer is kept.
    if (!blockConfig && GameConfigManager::instance()) blockConfig = &GameConfigManager::instance()->BlockConfig;
    return blockConfig != nullptr;
}

void BlockLocalize::SetUpTexts(const Config& config, const Language& language, Color color) {
    // Switching the column on each time also undoes an earlier hiding in favour of the icon.
    verticalLayout->SetActive(!config.term.empty());
    if (config.term.empty()) return;

    const bool isBilingual = Localization::HasLanguage(language.secondaryLanguage);
    Write(*primaryText, config.term, language.primaryLanguage, isBilingual);
    if (isBilingual) Write(*secondaryText, config.term, language.secondaryLanguage, true);
    secondaryText->object.SetActive(isBilingual);
    for (ui::Label* label : {&*primaryText, &*secondaryText}) {
        label->color = color;
        label->style.align = block == BlockKind::EMPTY_SQUARE ? TextAlign::Centre : TextAlign::Left;
    }
}

void BlockLocalize::SetUpIcon(const Config& config, const Language& language, Color color) {
    const std::string& term = config.iconLocalizationTerm;
    // A localization term takes precedence over the fixed image, so the icon can differ between
    // languages.
    const std::string name = term.empty() ? config.iconImage : Localization::Raw(term);
    iconImage->object.SetActive(!name.empty() && !Lists(language.blocksWithHiddenIcon, block));
    iconImage->sprite = name.empty() ? Sprite() : Sprite(name);
    // A glyph takes the word's colour. A picture in colours of its own needs a light ground.
    const bool isGlyph = name.starts_with("blocks/");
    iconImage->color = isGlyph ? color : kWhite;
    iconImage->object.Get<ui::Panel>().color = isGlyph ? kClear : ui::theme::kCream;
    iconImage->transform.sizeDelta = Vector2(isGlyph ? kIconSize : kPictureSize);
    // Index 0 puts the icon before the texts, 1 after them.
    iconImage->object.SetSiblingIndex(Lists(language.blocksWithReverseLayout, block) ? 0 : 1);
}

void BlockLocalize::SetUpBody(const Config& config, const BaseImage& base) {
    shape = BlockShape::Of(block);
    // A joint on the left cuts into the body, so the content moves right by half a tab's depth.
    const float socket = shape.LeftJoint() ? BlockShape::kTabDepth / 2 : 0;
    auto& row = horizontalLayout->Get<ui::Layout>();
    // A name in two lines needs all of the height, so the upper and lower margins only place the content.
    const float lift = kContentLift + (base.margins.bottom - base.margins.top) / 2;
    // The vertical paddings cancel out: margins of 6 above and 10 below give a lift of 4 + 2 = 6,
    // so -6 and 6, which moves the content up without taking height from it.
    row.padding = {base.margins.left + socket + reservedWidth, -lift, base.margins.right, lift};

    // A measured width of 123 becomes 130. The reserved width is already in it through the left
    // padding, whereas an override below has to add it.
    const float needed = std::ceil(row.Measure(Sizing::kUnlimited).x / kWidthStep) * kWidthStep;
    shape.width = config.OverrideBaseImageWidth > 0 ? config.OverrideBaseImageWidth + reservedWidth : needed;
    transform.sizeDelta = {shape.width, BlockShape::kHeight};
    // The picture is drawn from the shape, so the width must be settled first.
    baseImage->sprite = shape.Picture(base.bodyColor);

    backgroundImage->object.SetActive(!config.backgroundImage.empty());
    if (!config.backgroundImage.empty()) backgroundImage->sprite = config.backgroundImage;
    if (ChangeScaleToFitToParent && object.Parent())
        transform.scale = Vector2(object.Parent()->transform.sizeDelta.y / BlockShape::kHeight);
}

ui::Builder BuildBlock(ui::Builder parent, BlockKind kind) {
    // The tree is furnished and set up inside the callback, in that order, since the set-up writes
    // through references that Furnish fills in.
    return Instantiate(parent.Object(), std::string(NameOf(kind)), [kind](SceneObject& object) {
        Furnish(object);
        object.Get<BlockLocalize>().SetupBlock(kind);
    });
}
