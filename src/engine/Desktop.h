#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"

/// The device for the small services of the system around the window. This form has none of them.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string Clipboard() { return clipboard; }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    /// Tells input methods and on-screen keyboards where the caret is, in screen pixels, or that typing has ended.
    virtual void SetTextInput(std::optional<Rect> /*caret*/, bool /*secret*/) {}
    virtual bool IsKeyboardShown() const { return false; }
    /// Shows an address in the user's browser.
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }

private:
    std::string clipboard;
};
