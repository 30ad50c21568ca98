/*
 * Picks a look from the open level's module and the edition, then sets the sky colour and the
 * pictures to match. Init must run first: it stores the moduleNumber that SetupCharacter reads,
 * both at once and at each later change of language.
 */
#include "level/screen/ImageChoosen.h"

#include <span>

#include "base/Text.h"
#include "level/scenery/Look.h"
#include "level/screen/OpenLevel.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr const char* kWorldByLook[] = {"meadow",  "savanna", "desert",  "forest", "coast", "bamboo",
                                        "outback", "jungle",  "glacier", "lagoon", "planet"};

// The look of each module, both counted from 1.
constexpr int PentoMapping[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int CaskoMapping[] = {1, 3, 4, 5, 6, 9, 7};
constexpr int QorrMapping[] = {11};

// Any other edition gets an empty list, which makes ChooseLook use the module's own number.
std::span<const int> MappingOf(Edition edition) {
    if (edition == Edition::PENTO) return PentoMapping;
    if (edition == Edition::CASKO) return CaskoMapping;
    if (edition == Edition::TWISTEL) return QorrMapping;
    return {};
}

/// Twistel never leaves its planet, whatever the look's number.
int PicturesOf(int look) {
    return IsEdition(Edition::TWISTEL) ? QorrMapping[0] - 1 : look;
}

}  // namespace

int ImageChoosen::ChooseLook() const {
    const std::optional<LevelId> id = OpenLevel::Id();
    if (!id) return DefaultModuleNumber;
    const std::span<const int> mapping = MappingOf(CurrentEdition());
    // With CaskoMapping module 2 gives look 3, the desert, while module 8 lies beyond the list and
    // stays 8.
    return id->module <= std::ssize(mapping) ? mapping[id->module - 1] : id->module;
}

void ImageChoosen::Init() {
    // Clamped because it becomes an index into the worlds: look 14 would turn into 11, stored as
    // 10.
    moduleNumber = std::clamp(ChooseLook(), 1, int(std::size(kWorldByLook))) - 1;
    const std::string world = kWorldByLook[PicturesOf(moduleNumber)];
    const Color sky = Look::Load(world).sky;

    if (!mainCamera) mainCamera = Camera::Main();
    mainCamera->background = sky;
    if (GuiBgColor) GuiBgColor->color = sky;
    GuiFrame->sprite = "worlds/" + world + "/place";
    SetupCharacter();
    Localization::LanguageChanged().Add(this, &ImageChoosen::SetupCharacter);
}

void ImageChoosen::SetupCharacter() {
    // The terms count from 1, so look 0 asks for M1.
    GuiCharacterIcon->sprite = Localization::Raw(Text::Format("Level/M{0}_Character", PicturesOf(moduleNumber) + 1));
}
