/*
 * Keeps the text and style of a number in fields and copies them to its two labels. Assigning a
 * field alone changes nothing on screen: setText and setStyle carry the values over, and
 * setMaterials and setColors end in setStyle. Both skip a label that is absent.
 */
#include "shell/views/NumberView.h"

void NumberView::setText(std::string text) {
    Text = std::move(text);
    if (backgroundText) backgroundText->SetText(Text);
    if (foregroundText) foregroundText->SetText(Text);
}

void NumberView::setStyle() {
    if (backgroundText) ApplyStyle(*backgroundText, backgroundColor, backgroundMaterial);
    if (foregroundText) ApplyStyle(*foregroundText, foregroundColor, foregroundMaterial);
}

void NumberView::setMaterials(Material background, Material foreground) {
    backgroundMaterial = background;
    foregroundMaterial = foreground;
    setStyle();
}

void NumberView::setColors(Color background, Color foreground) {
    backgroundColor = background;
    foregroundColor = foreground;
    setStyle();
}

void NumberView::ApplyStyle(ui::Label& label, Color color, Material material) const {
    // The outline takes the letter's own colour, so it thickens the letters instead of framing
    // them.
    label.color = label.style.outlineColor = color;
    label.style.size = float(FontSize);
    label.style.bold = fontStyle == FontStyle::Bold;
    // The share grows with the font: 0.1 at size 32 gives an outline of 3.2.
    label.style.outlineWidth = material.outline * float(FontSize);
    label.style.align = aligment.x < 0.5f ? TextAlign::Left : aligment.x > 0.5f ? TextAlign::Right : TextAlign::Centre;
    // The two scales run in opposite directions: an aligment.y of 1 becomes a verticalAlign of 0.
    label.verticalAlign = 1 - aligment.y;
    label.wraps = horizontalOverflow == Overflow::Fit;
    label.autoSize = verticalOverflow == Overflow::Fit;
}

ui::Builder BuildNumberView(ui::Builder parent, std::string name, int fontSize, std::string text) {
    return parent.Stack(std::move(name), [&](ui::Builder& stack) {
        auto& view = stack.Align(ui::Align::Stretch, ui::Align::Stretch).Add<NumberView>();
        view.backgroundText = stack.Label("NumberBackground");
        view.foregroundText = stack.Label("NumberForeground");
        view.fontStyle = NumberView::FontStyle::Bold;
        view.FontSize = fontSize;
        // The font fields must be set before this call, which is what brings them to the labels.
        view.setStyle();
        view.setText(std::move(text));
    });
}
