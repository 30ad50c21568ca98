/*
 * Builds the windows for quests and connects them, so that a tap in one window opens another or
 * changes the scene. Each Furnish function fills one window and stores the controls in that
 * window's component, which does the work later. AddQuestLibrary then ties the windows together:
 * their events carry a quest to QuestWindowsManager, whose methods pass it to a window or to
 * LoadingSceneManager. The windows must exist before they are tied, and the order in which they
 * are added to the canvas decides which one lies over another.
 */
#include "sharing/library/QuestWindowsManager.h"

#include "base/Text.h"
#include "sharing/library/QuestQRCode.h"
#include "sharing/portal/PortalPanels.h"
#include "sharing/qr/QRScanner.h"
#include "shell/LoadingSceneManager.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

using QuestModel::QuestPtr;

void QuestWindowsManager::ShowQuestQRCode(QuestPtr quest) {
    questQRCodeGenerator->Show(std::move(quest));
}

void QuestWindowsManager::ShowQuestSaveAsWindow(QuestPtr quest) {
    questSaveWindow->Show(std::move(quest));
}

void QuestWindowsManager::ShowQuestQRScanner() {
    questQRCodeScanner->Show();
}

void QuestWindowsManager::ShowQuestLibrary() {
    questLoadScreen->Show();
}

void QuestWindowsManager::ShowQuestWizard() {
    questWizardWindow->Show();
}

void QuestWindowsManager::LoadQuestScene(QuestPtr quest) {
    LoadingSceneManager::instance()->LoadQuest(std::move(quest));
}

void QuestWindowsManager::LoadQuestEditorScene(QuestPtr quest) {
    LoadingSceneManager::instance()->LoadQuestEditor(std::move(quest));
}

void QuestWindowsManager::LoadMainMenuScene() {
    LoadingSceneManager::instance()->LoadMainMenu(0);
}

namespace {

using namespace ui::theme;
namespace Library = ScriptTerms::Vexo_MainMenuScene_QuestLoadScreen;
namespace Saving = ScriptTerms::Vexo_MainMenuScene_SaveQuestWindow;

constexpr float kWideWindow = 1500;

/// The popup of a portal screen, which shows and hides with that screen.
ui::Builder AddWindowOf(ui::Builder screen) {
    // The screen is what gets shown and hidden, so the popup inside it stays active all the time.
    // Its close button is therefore turned from the popup to the screen: the handler that
    // AddCloseButton gave it is cleared first, or a tap would also hide the popup, which would
    // then be missing when the screen is next shown.
    ui::Builder popup = screen.Popup("Window").MaxWidth(kWideWindow);
    popup.Object().SetActive(true);
    ui::Builder close = AddCloseButton(popup);
    close.Get<ui::Button>().onClick.Clear();
    close.Closes(screen);
    return popup;
}

// The row starts hidden. The caller keeps it in its window, which shows it once the saving is
// done.
ui::Builder AddConfirmation(ui::Builder parent, std::string name, Term text) {
    return parent.Row(std::move(name), [&](ui::Builder& row) {
        row.Hidden().MinHeight(kButtonHeight).FollowsText();
        row.Icon("Check", "icons/check", 56).Tint(kGreen);
        row.Label("Text", text).Bold().Tint(kGreen);
    });
}

// Expects the QuestSaveWindow to be on the screen already, as AddPortalScreen puts it there; Get
// only looks it up. FurnishQRWindow, FurnishWizard and FurnishScanner are given a bare popup
// instead and add their component themselves.
void FurnishSaveWindow(ui::Builder& screen) {
    auto& window = screen.Get<QuestSaveWindow>();
    ui::Builder popup = AddWindowOf(screen).Spacing(kGap);
    popup.Title(Saving::Title);
    // The name comes first, where an on-screen keyboard cannot cover it.
    window.questNameInputField = popup.InputField("QuestName", Saving::QuestNamePlaceholder).Width(760);
    // The fixed size keeps room for the message while there is none, so the picture and the button
    // below stay in place when one appears.
    window.errorLabel = popup.Label("Error").Size(760, 70).FontSize(kSmallText).Tint(kRed);
    window.errorLabel->isRichText = false;
    window.questThumbnail = AddQuestThumbnail(popup, {560, 380});
    window.saveButton = popup.Button("SaveButton", Saving::Save, "icons/save")
                            .Tint(kOrange)
                            .OnClick(window, &QuestSaveWindow::SaveQuestRequest);
    window.questSavedConfirmation = AddConfirmation(popup, "Saved", Saving::QuestSavedConfirmation);
    // Added to the screen and not to the popup, so that the question lies over the whole save
    // window instead of taking a place in its column.
    window.replaceExistingQuestConfirmation = AddConfirmationDialog(
        screen, "ReplaceConfirmation", Saving::ReplaceConfirmInfo, Saving::ReplaceConfirmHint, "icons/save");

    ui::InputField& name = *window.questNameInputField;
    // Filters single characters as they are typed. The name as a whole is looked at in
    // OnQuestNameInputFieldChanged, after each change.
    name.accepts = QuestSaveWindow::ValidateQuestNameChar;
    name.onValueChanged.Add(&window, &QuestSaveWindow::OnQuestNameInputFieldChanged);
    // Submitting the name goes through the button's own Click, so the keyboard and a tap lead to
    // SaveQuestRequest by the same path.
    name.onSubmit.Add(window.saveButton.Get(), &ui::Button::Click);
    // Runs whenever the question goes away, whichever answer was given, so the field cannot stay
    // locked after a "No".
    window.replaceExistingQuestConfirmation->onHide.Add(name, [&name] { name.interactable = true; });
}

// Here the popup is itself the window, so the button from AddCloseButton can keep its own handler,
// unlike in AddWindowOf.
void FurnishQRWindow(ui::Builder& popup) {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_QuestQRPreviewWindow;
    auto& window = popup.MaxWidth(kWideWindow).Add<QuestQRCodeGenerator>();
    AddCloseButton(popup);
    popup.Title(Terms::Title);
    ui::Builder pictures = popup.Row("Pictures").Spacing(48);
    ui::Builder quest = pictures.Column("Quest");
    window.questThumbnail = AddQuestThumbnail(quest, {600, 440});
    AddQuestName(quest, *window.questThumbnail).Size(600, 90);
    ui::Builder code = pictures.Image("Code").Size(600);
    // The component and the image it draws into sit on the same object, so hiding that object
    // hides the code as a whole.
    window.questQRCode = code.Add<QuestQRCode>();
    window.questQRCode->targetQRCodeImage = code;
    window.saveToGalleryPanel = popup.Button("SaveButton", Terms::SaveToGallery, "icons/picture")
                                    .Tint(kOrange)
                                    .OnClick(window, &QuestQRCodeGenerator::SaveQRCodeToGallery);
    window.savedToGalleryConfirmation = AddConfirmation(popup, "Saved", Terms::SavedToGallery);
}

void FurnishPreview(ui::Builder& screen) {
    auto& window = screen.Get<QuestPreviewWindow>();
    ui::Builder popup = AddWindowOf(screen).Spacing(kGap);
    // Made first to stand at the top, but filled further down: the name label belongs to the
    // thumbnail, and that is only made between the two page buttons.
    ui::Builder heading = popup.Column("Heading");
    ui::Builder pages = popup.Row("Pages").Spacing(36);
    window.prevButton =
        pages.RoundButton("PrevButton", "icons/chevron-left").OnClick(window, &QuestPreviewWindow::SelectPrevQuest);
    // The row shows its children in the order they are added, so the picture has to be made after
    // PrevButton and before NextButton.
    QuestThumbnail& thumbnail = AddQuestThumbnail(pages, {780, 540});
    window.nextButton =
        pages.RoundButton("NextButton", "icons/chevron-right").OnClick(window, &QuestPreviewWindow::SelectNextQuest);
    window.questThumbnail = thumbnail;
    AddQuestName(heading, thumbnail).FontSize(kTitleText).Size(1000, 70);
    // AddQuestDetails returns its row, so the place name joins the date and the markers at the end
    // of it. Once the label is stored in the thumbnail, each RefreshThumbnail fills it.
    thumbnail.questEnvironmentNameLabel =
        AddQuestDetails(popup, thumbnail).Label("Environment").FontSize(kSmallText).Bold();

    ConfirmationDialogBox& deletion = AddConfirmationDialog(screen, "DeleteConfirmation", Library::DeleteConfirmInfo,
                                                            Library::DeleteConfirmHint, "icons/trash");
    ui::Builder(deletion.acceptButton->object).Tint(ui::theme::kRed);
    // The only way from this window to RemoveSelectedQuest. RemoveButton below merely opens the
    // question, so nothing is deleted before it is accepted.
    deletion.onAccept.Add(&window, &QuestPreviewWindow::RemoveSelectedQuest);
    // Makes a click handler for one of the window's events. The selected quest is asked for at the
    // tap and not now, so the handler follows the player from page to page. The event is held by
    // reference, so it must be a member of the window and not a local one.
    const auto raises = [&window](QuestRelatedEvent& event) {
        return [&window, &event] { event.Raise(window.GetSelectedQuest()); };
    };
    popup.Row("Actions", [&](ui::Builder& row) {
        window.actions = row.FollowsText().Add<ui::CanvasGroup>();
        row.Button("RemoveButton", Library::Delete, "icons/trash").Tint(kRed).Opens(deletion.object);
        row.Button("CloneButton", Library::Clone, "icons/copy")
            .Tint(kSlate)
            .OnClick(window, &QuestPreviewWindow::CloneSelectedQuest);
        row.Button("QRCodeButton", Library::Share, "icons/qr")
            .Tint(kPurple)
            .OnClick(raises(window.onShowSelectedQuestQRCodeRequest));
        row.Button("EditButton", Library::Edit, "icons/edit").OnClick(raises(window.onEditSelectedQuestRequest));
        row.Button("PlayButton", Library::Play, "icons/play")
            .Tint(kOrange)
            .MinHeight(104)
            .FontSize(42)
            .OnClick(raises(window.onPlaySelectedQuestRequest));
    });
}

// Builds one item of the list. The heights fill the 350 exactly: 14 + 218 for the picture + 4 + 56
// for the name + 4 + 40 for the details + 14. A change to one of them, or to the row height in
// AddQuestDetails, needs a change here too.
void FurnishLibraryItem(SceneObject& object) {
    ui::Builder item = ui::Builder(object).Size(336, 350).Arranged<ui::Column>().Spacing(4).Padding(14);
    item.Background(kWhite, 24, kLipDepth).Clickable();
    QuestThumbnail& thumbnail = AddQuestThumbnail(item, {304, 218});
    AddQuestName(item, thumbnail).Size(304, 56).FontSize(30);
    AddQuestDetails(item, thumbnail);
}

// Floating takes the notice out of the panel's column, so it lies over the empty list and does not
// push it aside.
ui::Builder AddNotice(ui::Builder parent, std::string name, Term text) {
    return parent.Column(std::move(name), [&](ui::Builder& notice) {
        notice.Hidden().Floating().MaxWidth(900);
        notice.Image("Vorrin", "characters/vorrin-sad").Height(240);
        notice.Label("Text", text);
    });
}

void FurnishLoadScreen(ui::Builder& panel) {
    panel.Hidden().Fill(kMargin).Padding(28).Align(ui::Align::Stretch);
    auto& screen = panel.Add<QuestLoadScreen>();
    panel.Row("Header", [&](ui::Builder& header) {
        header.Spacing(28);
        header.RoundButton("BackButton", "icons/back").OnClick(screen, &QuestLoadScreen::Hide);
        header.Title(Library::Title);
        header.Spacer();
        ui::Builder filters = header.Row("Filters").Spacing(28).FollowsText();
        screen.questInventoryFilter =
            filters.Toggle("InventoryFilter", Library::WithBackpack).FontSize(28).MaxWidth(300);
        screen.questRequirementsFilter =
            filters.Toggle("RequirementsFilter", Library::WithRequirements).FontSize(28).MaxWidth(280);
        screen.questSortOption = header
                                     .Dropdown("SortOption", {Library::SortByByDateDesc, Library::SortByByDateAsc,
                                                              Library::SortByNameAsc, Library::SortByNameDesc})
                                     .FontSize(28);
    });
    // Stands between the header and the list, and is hidden until there is something to tell.
    // While it shows, the list gives up the height for it.
    screen.readProblemsPanel = panel.Row("ReadProblems", [&](ui::Builder& row) {
        row.Hidden().Spacing(20).Padding({24, 12}).Background(kSand, 24).FollowsText();
        row.Icon("Icon", "icons/exclamation", 56).Tint(kRed);
        ui::Builder texts = row.Column("Texts").Grow().Spacing(4).Align(ui::Align::Start).FollowsText();
        screen.unreadableFileLabel = texts.Label("UnreadableFile").FontSize(28).Justify(TextAlign::Start);
        screen.unreadableQuestsLabel = texts.Label("UnreadableQuests").FontSize(28).Justify(TextAlign::Start);
    });
    // A height of 0 with Grow gives the list whatever the header and the problems leave over. The
    // path in brackets steps down to the content, so the grid settings apply to the items and not
    // to the frame that scrolls.
    screen.targetContainer = panel.Scroll("Quests")
                                 .Height(0)
                                 .Grow()["Viewport/Content"]
                                 .Arranged<ui::Grid>()
                                 .Spacing(28)
                                 .Padding({14, 10, 24, 20})
                                 .Align(ui::Align::Centre, ui::Align::Start)
                                 .FollowsText();
    // A recipe and not an item: the screen makes one copy for each quest it shows, each furnished
    // by FurnishLibraryItem.
    screen.questThumbnailPrefab = Template("Quest", FurnishLibraryItem);
    screen.noQuestExistsPanel = AddNotice(panel, "NoQuestExists", Library::NoQuestExistsInfo);
    screen.noQuestsWithFilters = AddNotice(panel, "NoQuestsWithFilters", Library::NoQuestsWithFilters);

    // Connected last, when the container, the template and both notices are in place, since
    // SortAndFilter may need any of them. All three controls share the one handler, which has to
    // read their states itself.
    screen.questInventoryFilter->onValueChanged.Add(&screen, &QuestLoadScreen::SortAndFilter);
    screen.questRequirementsFilter->onValueChanged.Add(&screen, &QuestLoadScreen::SortAndFilter);
    screen.questSortOption->onValueChanged.Add(&screen, &QuestLoadScreen::SortAndFilter);
}

void FurnishWizard(ui::Builder& popup) {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_QuestWizardScreen;
    auto& wizard = popup.MaxWidth(kWideWindow).Add<QuestWizardWindow>();
    AddCloseButton(popup);
    popup.Title(Terms::Title);
    ui::Builder body = popup.Row("Body").Spacing(48).FollowsText();
    wizard.questThumbnail = AddQuestThumbnail(body, {720, 520});

    ui::Builder settings = body.Column("Settings");
    settings.Label("StyleHeading", Terms::MapStyle).Tint(kFaintInk);
    settings.Row("Environment", [&](ui::Builder& row) {
        row.RoundButton("PrevButton", "icons/chevron-left").OnClick(wizard, &QuestWizardWindow::SelectPrevEnvironment);
        // The label stands among the settings but belongs to the thumbnail, so the name between
        // the arrows changes together with the picture.
        wizard.questThumbnail->questEnvironmentNameLabel = row.Label("Name").Size(280, 90).Bold();
        row.RoundButton("NextButton", "icons/chevron-right").OnClick(wizard, &QuestWizardWindow::SelectNextEnvironment);
    });
    settings.Label("SizeHeading", Terms::MapSize).Tint(kFaintInk).MinHeight(90).Get<ui::Label>().verticalAlign = 1;
    settings.Row("Sizes", [&](ui::Builder& row) {
        auto& group = row.Add<ui::ToggleGroup>();
        // One tab for each size the wizard offers. The text serves as the object's name as well,
        // so a size of 20 by 15 gives a tab "20 x 15", and two equal sizes would give two tabs of
        // one name.
        for (const Vector2Int& size : QuestWizardWindow::questMapSizes) {
            const std::string text = Text::Format("{0} x {1}", size.x, size.y);
            auto& toggle = row.Tab(text, text).Padding({22, 10}).Get<ui::Toggle>();
            toggle.JoinGroup(group);
            // The first size is marked before the handler is added, so building the tabs does not
            // call ChangeQuestMapSize.
            toggle.ShowOn(size == QuestWizardWindow::questMapSizes[0]);
            // A tap changes two tabs of the group: the old one reports false and the new one true.
            // Only the true one may set the size. The size is captured by value, because the
            // loop's reference is gone by the time of the tap.
            toggle.onValueChanged.Add(wizard, [&wizard, size](bool isOn) {
                if (isOn) wizard.ChangeQuestMapSize(size);
            });
        }
    });
    popup.Button("AcceptButton", Terms::Create, "icons/brush")
        .Tint(kOrange)
        .MinHeight(104)
        .FontSize(42)
        .OnClick(wizard, &QuestWizardWindow::Accept);
}

void FurnishScanner(ui::Builder& popup) {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_ScanQRScreen;
    auto& window = popup.MaxWidth(kWideWindow).Add<QuestQRCodeScanner>();
    AddCloseButton(popup);
    popup.Title(ScriptTerms::Vexo_MainMenuScene_MainMenuScreen::ScanQR);
    window.scanner = AddQRScanner(popup, {Terms::Hint, ScriptTerms::Vexo_General::NoCameraFound, Terms::InvalidQRInfo,
                                          Terms::InvalidQRHint, ScriptTerms::Vexo_MessageBox::RetryButton});
    window.scanner->onQRCodeDecoded.Add(&window, &QuestQRCodeScanner::OnQRCodeDecoded);

    // The loader and the preview become children of the scanner's object, so they are shown in its
    // area and vanish with it.
    ui::Builder layers(window.scanner->object);
    window.loader = layers.Column("Loader", [](ui::Builder& loader) {
        loader.Hidden().Padding(80).Icon("Picture", "icons/cloud-download", 160).Tint(kBlue);
        loader.Label("Text", Terms::Downloading);
    });
    window.questPreviewLayer = layers.Column("QuestPreviewLayer", [&](ui::Builder& layer) {
        // Like the helper in FurnishPreview, but it hands on decodedQuest as it is at the tap. The
        // buttons sit in the preview layer, which stays hidden until there is a quest to show.
        const auto raises = [&window](QuestRelatedEvent& event) {
            return [&window, &event] { event.Raise(window.decodedQuest); };
        };
        layer.Hidden().Label("Text", Terms::QuestQRDetected).Bold().Tint(kGreen);
        window.questThumbnail = AddQuestThumbnail(layer, {700, 480});
        ui::Builder row = layer.Row("Actions").FollowsText();
        row.RoundButton("RescanButton", "icons/scan").OnClick(window, &QuestQRCodeScanner::StartScanning);
        row.Button("SaveButton", Saving::Save, "icons/save")
            .Tint(kGreen)
            .OnClick(raises(window.onSaveDecodedQuestRequest));
        row.Button("EditButton", Library::Edit, "icons/edit").OnClick(raises(window.onEditDecodedQuestRequest));
        row.Button("PlayButton", Library::Play, "icons/play")
            .Tint(kOrange)
            .OnClick(raises(window.onPlayDecodedQuestRequest));
    });
}

}  // namespace

// Enough for a scene without the library. The manager's references to the scanner, the library and
// the wizard stay empty then, so ShowQuestQRScanner, ShowQuestLibrary and ShowQuestWizard must not
// be called there.
QuestWindowsManager& AddQuestWindows(ui::Builder canvas) {
    auto& manager = canvas.Add<QuestWindowsManager>();
    manager.questQRCodeGenerator = canvas.Popup("QuestQRPreviewWindow", FurnishQRWindow);
    manager.questSaveWindow = AddPortalScreen<QuestSaveWindow>(canvas, "SaveQuestWindow", FurnishSaveWindow);
    return manager;
}

// Later children of the canvas are drawn over earlier ones. The library comes first and the
// windows of AddQuestWindows after the preview and the scanner, because both of these open the
// save window on top of themselves.
QuestWindowsManager& AddQuestLibrary(ui::Builder canvas) {
    auto& library = canvas.Panel("QuestLoadScreen", FurnishLoadScreen).Get<QuestLoadScreen>();
    auto& preview = AddPortalScreen<QuestPreviewWindow>(canvas, "QuestPreviewWindow", FurnishPreview);
    auto& wizard = canvas.Popup("QuestWizardScreen", FurnishWizard).Get<QuestWizardWindow>();
    auto& scanner = canvas.Popup("ScanQRScreen", FurnishScanner).Get<QuestQRCodeScanner>();
    QuestWindowsManager& manager = AddQuestWindows(canvas);

    manager.questLoadScreen = scanner.questLoadScreen = library;
    namespace ScanTerms = ScriptTerms::Vexo_MainMenuScene_ScanQRScreen;
    // Added after all windows, so it lies over the scanner that asks. The blank caption only holds
    // the place of the message, which AskToReplaceLibrary writes with the numbers of quests.
    scanner.replaceLibraryConfirmation = AddConfirmationDialog(
        canvas, "ReplaceLibraryConfirmation", ScanTerms::ReplaceLibraryTitle, Caption(" "), "icons/cloud-download");
    manager.questWizardWindow = wizard;
    manager.questQRCodeScanner = scanner;
    library.questPreviewWindow = preview;
    preview.questSaveWindow = manager.questSaveWindow;

    // A scanned quest takes one step more than one from the preview: the scanner's event raises
    // the manager's, and that one loads the scene. Others can thus listen at the manager without
    // knowing the scanner. The manager is captured by reference and also named as the listener.
    scanner.onPlayDecodedQuestRequest.Add(manager, [&](QuestPtr quest) { manager.onPlayQuestRequest.Raise(quest); });
    scanner.onEditDecodedQuestRequest.Add(manager, [&](QuestPtr quest) { manager.onEditQuestRequest.Raise(quest); });
    scanner.onSaveDecodedQuestRequest.Add(&manager, &QuestWindowsManager::ShowQuestSaveAsWindow);
    for (QuestRelatedEvent* play : {&preview.onPlaySelectedQuestRequest, &manager.onPlayQuestRequest}) {
        play->Add(&manager, &QuestWindowsManager::LoadQuestScene);
    }
    // A quest fresh from the wizard takes the same way as one to be edited, straight into the
    // editor.
    for (QuestRelatedEvent* edit :
         {&preview.onEditSelectedQuestRequest, &manager.onEditQuestRequest, &wizard.onCreateQuestRequest}) {
        edit->Add(&manager, &QuestWindowsManager::LoadQuestEditorScene);
    }
    preview.onShowSelectedQuestQRCodeRequest.Add(&manager, &QuestWindowsManager::ShowQuestQRCode);
    return manager;
}
