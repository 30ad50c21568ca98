#pragma once

#include "engine/ui/Builder.h"

/// A number with an outline: one text in front of a thicker copy of itself. Either text may be absent.
class NumberView : public Component {
public:
    enum class FontStyle { Normal, Bold };
    enum class Overflow { Fit, Spill };
    /// How much thicker than the font's the letters are, as a share of their size.
    struct Material {
        float outline = 0;
    };

    void setText(std::string text);
    void setStyle();
    void setMaterials(Material background, Material foreground);
    void setColors(Color background, Color foreground);

    Ref<ui::Label> backgroundText;
    Ref<ui::Label> foregroundText;
    std::string Text;
    FontStyle fontStyle = FontStyle::Normal;
    int FontSize = 10;
    /// One of the places `ui::kTopLeft` to `ui::kBottomRight`.
    Vector2 aligment = ui::kCentre;
    /// To fit, a text wraps where it is too wide and shrinks where it is too high.
    Overflow horizontalOverflow = Overflow::Spill;
    Overflow verticalOverflow = Overflow::Fit;
    Color foregroundColor = kWhite;
    Color backgroundColor = ui::theme::kInk;
    Material foregroundMaterial;
    Material backgroundMaterial{0.1f};

private:
    void OnFirstFrame() override { setText(Text); }
    void ApplyStyle(ui::Label& label, Color color, Material material) const;
};

/// Adds a bold number, white in ink, that is as large as its text.
ui::Builder BuildNumberView(ui::Builder parent, std::string name, int fontSize, std::string text = {});
