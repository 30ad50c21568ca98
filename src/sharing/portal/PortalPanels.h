#pragma once

#include "engine/ui/Builder.h"

class VexoCloudAccountInfoScreen;
class VexoCloudLoginScreen;
class VexoCloudQuestSyncScreen;

// What the portal's screens look like. Each is added hidden, and lies on top of those that were added before it.

/// "LoginScreen", with "AuthDataScreen" and "AuthQRScreen". It has no backdrop of its own.
VexoCloudLoginScreen& AddLoginScreen(ui::Builder canvas);
VexoCloudQuestSyncScreen& AddQuestSyncScreen(ui::Builder canvas);
/// The popup "AccountInfoScreen", whose "LogoutButton" is the caller's to wire.
VexoCloudAccountInfoScreen& AddAccountInfoScreen(ui::Builder canvas);

/// A screen that stops every pointer while it is shown, and holds nothing but `content` and its message boxes.
template <class Screen>
Screen& AddPortalScreen(ui::Builder canvas, std::string name, const ui::Builder::Content& content = {}) {
    const ui::Builder added = canvas.Group(std::move(name), [&](ui::Builder& group) {
        Screen& screen = group.Hidden().BlocksPointer().Add<Screen>();
        group.With(content);
        screen.AddOverlays();
    });
    return added.Get<Screen>();
}

/// One of a menu's few main choices: a large picture over its caption.
ui::Builder AddBigButton(ui::Builder parent, std::string name, Caption caption, Sprite glyph, Color color);
