/*
 * Plays with widgets, layouts, rich text and languages through a game that runs without a player.
 * The Widgets tests run twice, once with a mouse and once with touch: Show puts the content on a
 * fresh canvas, the game posts the input, and the test reads clicks or values back. The remaining
 * tests need no pointer and make their own game where they need one. Language tests set the
 * current language as they go, so each has to choose the one that it relies on.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/Text.h"
#include "engine/draw/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "selftest/driver/GameDriver.h"

namespace {

/// Everything is tried with the mouse and with a finger.
class Widgets : public testing::TestWithParam<bool> {
protected:
    Widgets() { game.usesTouch = GetParam(); }

    // Builds the content inside a canvas in a new scene, which the game knows as "Test".
    void Show(const ui::Builder::Content& content) {
        game.Show([&](Scene& scene) { ui::AddCanvas(scene).With(content); });
    }
    Vector2 PointOf(const std::string& path) { return game.PointOf(game.Find(path)); }

    GameDriver game{{.screenSize = {1600, 1000}}};
    int clicks = 0;
};

// Collects the names in braces as a set, so neither their order nor repetition counts: "{a} of
// {b}, {a}" gives {a} and {b}. A translation is free to move them around.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(, Widgets, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_P(Widgets, AButtonForgivesAWanderingFingerButNotOneThatLeaves) {
    Show([&](ui::Builder& canvas) {
        canvas.Add<ui::CanvasGroup>();
        canvas.Button("Go", "A wide button").OnClick([&] { ++clicks; });
    });
    const Vector2 middle = PointOf("Go");
    // 60 to the side still ends on the wide button, so the click counts; 200 up or down ends
    // outside it.
    game.Drag(middle, middle + Vector2(60, 0));
    EXPECT_EQ(clicks, 1);

    game.Drag(middle, middle + Vector2(0, 200));
    game.Press(middle);
    // The pointer is lost between press and release, as when the window loses it, so the release
    // must not count as a click.
    Input::Post({InputEvent::Type::PointersLost});
    game.Release(middle);
    // Switches off everything on the canvas through its group. TapAt aims at a point and does not
    // ask whether a widget there can be reached.
    game.Find("Canvas").Get<ui::CanvasGroup>().interactable = false;
    game.TapAt(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::IsHeld());
}

TEST_P(Widgets, AButtonMayDestroyItsOwnScene) {
    Show([&](ui::Builder& canvas) {
        // The first listener destroys the button while its click is still being handed out, so the
        // second must no longer be called.
        canvas.Button("Go", "Go").OnClick([] { Scenes::Unload("Test"); }).OnClick([&] { ++clicks; });
    });
    game.Tap("Go");
    EXPECT_FALSE(game.IsShown("Go"));
    EXPECT_EQ(clicks, 0);
}

TEST_P(Widgets, DraggingAListScrollsItAndPressesNothing) {
    Show([&](ui::Builder& canvas) {
        canvas
            .Scroll("List",
                    [&](ui::Builder& list) {
                        for (int i = 0; i < 12; ++i)
                            list.Button("Row" + std::to_string(i), "Row").OnClick([&] { ++clicks; });
                    })
            .Size(400, 300);
    });
    // Twelve rows do not fit into a height of 300; Row4 is out of view, and Tap refuses what it
    // cannot reach.
    EXPECT_THROW(game.Tap("Row4"), std::runtime_error);
    game.Drag(PointOf("Row2"), PointOf("Row0"));
    // Gives the list time to settle before its offset is read. The drag began on a button, which
    // must not take it for a click.
    game.Run(2);
    EXPECT_GT(game.Find("List").Get<ui::ScrollView>().Offset().y, 208);
    EXPECT_EQ(clicks, 0);

    game.ScrollTo("Row11");
    game.Tap("Row11");
    game.Find("List").Get<ui::ScrollView>().Reveal(game.Find("Row1"));
    // Lets the new scroll position take effect before the tap looks for the row.
    game.Step();
    game.Tap("Row1");
    EXPECT_EQ(clicks, 2);
}

TEST_P(Widgets, ASliderFollowsThePointerWithinItsRange) {
    Ref<ui::Slider> slider;
    Show([&](ui::Builder& canvas) { slider = canvas.Slider("Lines", 3, 51); });
    slider->wholeNumbers = true;
    game.Tap("Lines");
    // A tap in the middle of 3 to 51 gives 3 + 24 = 27.
    EXPECT_EQ(slider->Value(), 27);
    // Ends far beyond the track, both sideways and in height, and the value stops at the end of
    // the range.
    game.Drag(PointOf("Handle"), {1599, 0});
    EXPECT_EQ(slider->Value(), 51);
}

TEST_P(Widgets, AFieldEditsByCharactersAndKeepsAPasswordToItself) {
    Ref<ui::InputField> name, password;
    Show([&](ui::Builder& canvas) {
        canvas.Column("Form", [&](ui::Builder& form) {
            name = form.InputField("Name");
            password = form.InputField("Password");
        });
    });
    name->characterLimit = 6;
    password->isPassword = true;

    game.Tap("Name");
    // The line break is dropped and the limit counts characters, not bytes: the emoji is one of
    // the six, and "k!" no longer fits.
    game.Type("Żó🙂łw\nik!");
    EXPECT_EQ(name->GetText(), "Żó🙂łwi");
    game.PressKey(Key::Home);
    // Three characters on from the start, the caret stands behind the emoji, which Backspace
    // removes whole. Shift and End then select "łwi", which is cut to the clipboard.
    for (int i = 0; i < 3; ++i) game.PressKey(Key::Right);
    game.PressKey(Key::Backspace);
    game.PressKey(Key::End, false, true);
    game.PressKey(Key::X, true);
    // Text still being composed is shown in the field but is not final; the typed character takes
    // its place.
    Input::Post({.type = InputEvent::Type::Composition, .text = "ni"});
    game.Step();
    EXPECT_EQ(game.TextOf("Name/TextArea/Text"), "Żóni");
    game.Type("你");
    EXPECT_EQ(name->GetText(), "Żó你");

    game.PressKey(Key::Tab);
    // Looks like a tag but has to count as three plain characters, hence three dots.
    game.Type("<b>");
    game.PressKey(Key::A, true);
    // Copying from a password field leaves the clipboard alone, so pasting over the selection
    // brings "łwi", cut from the other field.
    game.PressKey(Key::C, true);
    EXPECT_EQ(game.TextOf("Password/TextArea/Text"), "•••");
    game.PressKey(Key::V, true);
    EXPECT_EQ(password->GetText(), "łwi");

    // A tap on empty canvas takes the focus away, so the "x" goes nowhere.
    game.TapAt({5, 5});
    game.Type("x");
    EXPECT_EQ(password->GetText(), "łwi");
}

TEST_P(Widgets, AListViewMirrorsItsListAndKeepsTheSelectionOnItsItem) {
    std::string names[] = {"Ada", "Bo", "Cy"};
    ObservableList<std::string*> list;
    list.Replace({&names[0], &names[1]});
    Ref<ui::ListView> view;
    Show([&](ui::Builder& canvas) {
        view =
            canvas.Column("List").Add<ui::ListView>(list, [](ui::Builder& row, ui::ListItem& item, std::string* name) {
                ui::Label& label = row.Clickable().Label("Name").Get<ui::Label>();
                // Reads the name afresh each time it is called, so the row can show a change after
                // ItemModified. The strings are plain, and changing one announces nothing by
                // itself.
                item.Shows([&label, name] { label.SetText(*name); });
                row.Icon("Mark", "icons/check").ShownWhile(item.isSelected);
            });
    });
    // Selects "Bo". After the insertion and the removal the list is Cy, Bo; the selected index is
    // 1 again, but only because the selection moved along with its item.
    game.Tap(view->Item(1).object);
    list.Insert(0, &names[2]);
    list.Remove(&names[0]);
    names[1] = "Bob";
    list.ItemModified(&names[1]);

    EXPECT_EQ(game.TextOf("List"), "Cy");
    EXPECT_EQ(view->SelectedIndex(), 1);
    // The mark is shown only in the selected row, so finding it leads to that row's label.
    EXPECT_EQ(game.Find("Mark").Parent()->FindInChildren<ui::Label>()->GetText(), "Bob");
    list.Clear();
    EXPECT_EQ(view->SelectedIndex(), -1);
}

TEST(Layouts, ATextWrapsBeforeAnIconGivesWayAndAPopupNeverLeavesTheScreen) {
    GameDriver game({.screenSize = {1600, 1000}});
    game.Show([](Scene& scene) {
        ui::Builder canvas = ui::AddCanvas(scene);
        canvas.Row("Row", [](ui::Builder& row) {
            // Ten from the right and 20 from the top of a 1600 by 1000 screen put the corner at
            // (1590, 980), with y growing upwards.
            row.MaxWidth(400).Anchor(ui::kTopRight, {10, 20});
            row.Icon("Icon", "icons/hint", 80);
            row.Label("Text", "One two three four five six seven eight nine ten");
        });
        // A popup starts hidden, so it is switched on here to be laid out. Its content is twice as
        // tall as the screen.
        canvas.Popup("Popup", [](ui::Builder& popup) { popup.Group("Tall").Size(300, 2000); }).Object().SetActive(true);
    });
    const Rect row = game.Find("Row").transform.WorldRect();
    EXPECT_NEAR(row.max.x, 1590, 0.01);
    EXPECT_NEAR(row.max.y, 980, 0.01);
    EXPECT_LE(row.Width(), 400.01);
    EXPECT_EQ(game.Find("Icon").transform.Size(), Vector2(80));
    // More than two text sizes high means that the text has wrapped onto further lines, while the
    // icon keeps its full 80.
    EXPECT_GT(game.Find("Text").transform.Size().y, 2 * ui::theme::kBodyText);
    EXPECT_FALSE(game.Find("Text").Get<ui::Label>().Overflows());
    EXPECT_LT(game.Find("Popup").transform.WorldRect().Height(), 1000);
}

TEST(RichText, OnlyKnownTagsAreTags) {
    // The lone "<", the closing tag that was never opened and the colour given by name are to come
    // through as text. The size is relative: 200% of 10 is 20.
    const auto runs = ParseRichText("1 < 2 <b>a<size=200%>b</size></b><sprite=ui/star></i><color=red>", {.size = 10});
    std::string plain;
    for (const TextRun& run : runs) {
        // Stands in for a picture, so that its place among the letters can be checked.
        plain += run.picture ? "*" : run.text;
        EXPECT_EQ(run.bold, run.text == "a" || run.text == "b");
        EXPECT_EQ(run.size, run.text == "b" ? 20 : 10);
    }
    EXPECT_EQ(plain, "1 < 2 ab*</i><color=red>");
}

TEST(Languages, ALabelFollowsTheLanguageWhichSurvivesARestart) {
    const TempFolder folder;
    {
        GameDriver game({.dataFolder = folder.Path()});
        game.Show([](Scene& scene) { ui::AddCanvas(scene).Label("Answer", Term{"YesButton"}); });
        EXPECT_EQ(game.TextOf("Answer"), "Yes");
        Localization::SetLanguage("Arabic (U.A.E.)");
        // The label was built from a key and not from a text, so it changes without the scene
        // being shown again.
        EXPECT_EQ(game.TextOf("Answer"), "\u200fنعم");
        // Four characters to a line break the text after "7 ab". Each line gets its own
        // right-to-left mark, since Latin letters would otherwise make it read from the left.
        EXPECT_EQ(Localization::FixRightToLeft("7 ab cd", 4), "\u200f7 ab\n\u200fcd");
    }
    const GameDriver game({.dataFolder = folder.Path()});
    EXPECT_EQ(Localization::CurrentLanguage(), "Arabic (U.A.E.)");
}

// The story's and the tutorials' arrows, and the story's skip button, point the way that the language reads.
TEST(Languages, ArrowsPointTheWayTheLanguageReads) {
    GameDriver game({.screenSize = {200, 100}});
    const auto picture = [&](const char* arrow) {
        game.Show([&](Scene& scene) { ui::AddCanvas(scene).Image("Arrow", arrow).Size(80); });
        return Screen::Capture();
    };
    for (const auto& [left, right] :
         {std::pair("icons/chevron-left", "icons/chevron-right"), std::pair("icons/back", "icons/next"),
          std::pair("icons/skip-left", "icons/skip")}) {
        Localization::SetLanguage("English");
        const Bitmap pointingLeft = picture(left), pointingRight = picture(right);
        // If the two looked alike, the swapped comparisons below would pass without proving
        // anything.
        ASSERT_NE(pointingLeft, pointingRight);
        Localization::SetLanguage("Arabic (U.A.E.)");
        EXPECT_EQ(picture(right), pointingLeft) << right;
        EXPECT_EQ(picture(left), pointingRight) << left;
    }
    // The last pass ends in Arabic, so English is chosen again before the test leaves.
    Localization::SetLanguage("English");
}

TEST(Languages, EachHasEveryKeyWithATextAndThePlaceholdersOfEnglish) {
    const GameDriver game;
    const auto english = Localization::Keys("English");
    EXPECT_GE(Localization::Languages().size(), 3u);
    for (const std::string& language : Localization::Languages()) {
        std::vector<std::string> unmatched;
        // Yields the keys that only one of the two languages has, whichever it is. The algorithm
        // needs both ranges sorted, so Keys has to return them in order.
        std::ranges::set_symmetric_difference(english, Localization::Keys(language), std::back_inserter(unmatched));
        EXPECT_EQ(unmatched, std::vector<std::string>()) << language;
        for (const std::string& key : english) {
            const std::string text = Localization::Raw(key, language);
            // A blank text would leave a button or a block without a word, and nothing would log it.
            EXPECT_NE(Text::Trim(text), "") << language << ": " << key;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(Localization::Raw(key, "English")))
                << language << ": " << key;
        }
    }
}
