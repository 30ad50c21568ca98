/*
 * Builds one scene that shows the interface's widgets side by side, then works it as a player
 * would. BuildGallery lays out three panels, filled by AddButtons, AddTexts and AddInputs, and a
 * popup that the Menu button opens. The first test goes through it at several screen sizes,
 * looking for layout faults and taking screenshots; the second checks that partial repainting
 * matches a full one. Both reach widgets by object name, so renaming or moving one here breaks the
 * paths that they use.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/draw/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "platform/QtGraphics.h"
#include "selftest/driver/GameDriver.h"

namespace {

using namespace ui::theme;

void AddButtons(ui::Builder& panel) {
    panel.Title("Buttons");
    panel.Flow("Plain", [](ui::Builder& flow) {
        flow.Button("Play", "Play", "icons/play").Tint(kOrange);
        flow.Button("Polish", "Zażółć").Tint(kGreen);
        flow.Button("Arabic", "ابدأ اللعب", "icons/flag");
        // Stays visible but takes no presses, so the gallery shows the disabled look as well.
        flow.Button("Off", "Locked", "icons/lock").Get<ui::Button>().interactable = false;
    });
    panel.Row("Round", [](ui::Builder& row) {
        row.RoundButton("Menu", "icons/menu");
        row.RoundButton("Book", "icons/book").Tint(kPurple);
        row.RoundButton("Camera", "icons/camera", kMainButton).Tint(kOrange);
    });
    panel.Row("Tabs", [](ui::Builder& row) {
        // The tabs share one group, which ties their on and off states together. They have to join
        // before one of them is switched on.
        auto& group = row.Add<ui::ToggleGroup>();
        for (const char* name : {"star", "map", "blocks"}) {
            row.Tab(name, {}, std::string("icons/") + name).Get<ui::Toggle>().JoinGroup(group);
        }
        row["map"].Get<ui::Toggle>().SetOn(true);
    });
    panel.Toggle("Music", "Music", "icons/music").Get<ui::Toggle>().SetOn(true);
    panel.Toggle("Sounds", "Nie pokazuj ponownie");
}

void AddTexts(ui::Builder& panel) {
    panel.Title("Texts").Tint(kWhite).Outline(kInk, 4);
    // Mixes bold, inline pictures, colour, a link and a relative size in one wrapping paragraph,
    // so that lines hold runs of different heights.
    panel.Paragraph("English",
                    "Help <b>Vorrin</b> <sprite=characters/vorrin-portrait> find the <color=#d03a38>lost</color> "
                    "parts, press <sprite=icons/play> and <link=more>read on</link>. <size=150%>Big!</size>");
    panel.Paragraph("Polish", "Źdźbło, żółw i gęś idą <i>trzy</i> kroki.");
    // Begins with the right-to-left mark, an invisible character that gives the paragraph its
    // direction, whatever comes first after it.
    panel.Paragraph("Arabic",
                    "\u200fساعد فورين <sprite=ui/star> في العثور على 12 قطعة من سفينته المفقودة، ثم اضغط على الزر!");
    // The box is fixed at 330 by 50, so the caption has to adapt to it and not the other way
    // round.
    panel.Label("Fitted", "A long caption that shrinks to fit").Size(330, 50);
    panel.Grid("Pictures", 4, [](ui::Builder& grid) {
        for (const char* name : {"ui/star", "ui/star-empty", "ui/flag-polish", "ui/padlock"})
            grid.Image(name, name).Size(72);
    });
    // Only six tenths of the picture are filled.
    panel.Image("Filled", "ui/logo").Width(300).Get<ui::Image>().fillAmount = 0.6f;
}

void AddInputs(ui::Builder& panel) {
    panel.Align(ui::Align::Stretch, ui::Align::Start);
    panel.InputField("Name", "Your name").Width(400);
    panel.InputField("ArabicName").Width(400).Get<ui::InputField>().SetText("مريم 7");
    auto& password = panel.InputField("Password").Width(400).Get<ui::InputField>();
    // Set before the text, so the field already counts as a password when it receives its content.
    password.isPassword = true;
    password.SetText("secret");
    panel.Slider("Slider").Width(400).Get<ui::Slider>().SetValue(0.7f);
    panel.Bar("Bar").Width(400).Get<ui::Panel>().fillAmount = 0.4f;
    panel.Dropdown("Order", {"Newest first", "Najstarsze", "حسب الاسم"});
    panel
        .Scroll("List",
                [](ui::Builder& list) {
                    // The names serve as object names too: ScrollTo("Kim") in the second test
                    // needs the last row to lie in this list.
                    for (const char* name : {"Ada", "Łucja", "Иван", "مريم", "Zoe", "Max", "Kim"})
                        list.Button(name, name, "icons/player").Tint(kSand);
                })
        .Grow();
}

void BuildGallery(Scene& scene) {
    ui::Builder canvas = ui::AddCanvas(scene);
    canvas.Row("Gallery", [](ui::Builder& row) {
        row.Fill().Background(kSky, 0).Padding(kMargin).Spacing(kMargin).Align(ui::Align::Centre, ui::Align::Stretch);
        // The panels share the name Panel, so the path to the Menu button below relies on
        // AddButtons having a row called Round.
        for (const auto content : {AddButtons, AddTexts, AddInputs}) row.Panel("Panel", content).Width(490);
    });
    const ui::Builder popup = canvas.Popup("Popup", [](ui::Builder& popup) {
        popup.Title("Leave the level?");
        popup.Label("Message",
                    "Your blocks will be cleared away, but the stars that you have earned are safe for ever.");
        popup.Row("MiddlePanel", [&](ui::Builder& row) {
            // Both answers only close the popup; nothing else happens on either, so a test can
            // choose whichever it likes.
            row.Button("NoButton", "No", "icons/close").Tint(kSlate).Closes(popup);
            row.Button("YesButton", "Yes", "icons/check").Tint(kGreen).Closes(popup);
        });
    });
    // Comes last because both the button and the popup must exist before they can be joined.
    canvas["Gallery/Panel/Round/Menu"].Opens(popup);
}

}  // namespace

TEST(Gallery, EveryWidgetFitsAndWorksAtEveryScreenSize) {
    // The proportions are 4:3, 16:9 and 16:10, and each size gets a game of its own, so nothing
    // carries over from the one before.
    for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1920, 1080), Vector2Int(2560, 1600)}) {
        const std::string name = Text::Format("gallery-{0}x{1}", size.x, size.y);
        GameDriver game({.screenSize = size});
        game.Show(BuildGallery);
        game.Tap("Name");
        game.Type("Zofia Żak");
        // The last argument extends the selection, so the screenshot shows a field with "Żak"
        // selected.
        for (int i = 0; i < 3; ++i) game.PressKey(Key::Left, false, true);
        game.Screenshot(name);
        // Comparing with an empty list, and not just asking whether it is empty, makes a failure
        // print the faults.
        EXPECT_EQ(game.LayoutFaults(), std::vector<std::string>()) << name;

        game.Tap("Order");
        game.Screenshot(name + "-options");
        // Options count from 0, so Option1 is the second one, "Najstarsze".
        game.Tap("Options/List/Option1");
        EXPECT_EQ(game.TextOf("Order"), "Najstarsze");

        game.Tap("Menu");
        game.Screenshot(name + "-popup");
        EXPECT_EQ(game.LayoutFaults(), std::vector<std::string>()) << name;
        // The open popup blocks what lies under it, and Tap throws for a widget that it cannot
        // reach. Once the popup is closed, the same tap must go through.
        EXPECT_THROW(game.Tap("Play"), std::runtime_error);
        game.Tap("Popup/MiddlePanel/NoButton");
        game.Tap("Play");
    }
}

TEST(Gallery, PaintingOnlyWhatChangedGivesTheSamePicture) {
    GameDriver game;
    game.Show(BuildGallery);
    // The order matters: the release needs the press before it, and YesButton can be tapped only
    // while the popup that Menu opened is still up. Run(1) in between is expected to repaint too.
    const std::function<void()> changes[] = {
        [&] { game.Press(game.PointOf(game.Find("Play"))); },
        [&] { game.Release(game.PointOf(game.Find("Play"))); },
        [&] { game.Tap("Sounds"); },
        [&] { game.Tap("Tabs/star"); },
        [&] { game.Tap("Slider"); },
        [&] { game.ScrollTo("Kim"); },
        [&] { game.Find("Polish").BringToFront(); },
        [&] { game.Find("Pictures").DestroyNow(); },
        [&] { game.Tap("Menu"); },
        [&] { game.Run(1); },
        [&] { game.Tap("YesButton"); },
    };
    // Paints the whole window once, so that the first change is measured by itself.
    game.Window().Update();
    for (const auto& change : changes) {
        change();
        game.Step();
        // A change that repaints nothing would make the comparison below meaningless. The number
        // printed is the change's index in the table.
        EXPECT_FALSE(game.Window().Update().empty()) << &change - changes;
        const Bitmap patched = game.Window().Copy();
        // Throws away what has been painted, so the next Update paints everything afresh for
        // comparison with the patched copy.
        game.Window().Invalidate();
        game.Window().Update();
        EXPECT_TRUE(patched == game.Window().Copy()) << &change - changes;
    }
    // With no further change, a step must leave nothing to paint.
    game.Step();
    EXPECT_TRUE(game.Window().Update().empty());
}
