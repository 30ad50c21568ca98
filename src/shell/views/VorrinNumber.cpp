/*
 * Binds the fields of a VorrinNumber to the NumberView on the same object, which must be there
 * before OnCreate runs. BuildVorrinNumber sees to that by building the view first.
 */
#include "shell/views/VorrinNumber.h"

#include <regex>

#include "base/Text.h"

namespace {

std::string ToRichText(const std::string& markup) {
    // Turns "[size=20]" into "<size=20>" and "[/b]" into "</b>", but leaves "[3]" as it stands.
    static const std::regex tag(R"(\[(/?(?:b|i|size|color)(?:=[^\]]*)?)\])");
    return Text::Replace(std::regex_replace(markup, tag, "<$1>"), "\\n", "\n");
}

}  // namespace

void VorrinNumber::OnCreate() {
    NumberView& view = object.Get<NumberView>();
    // One handler serves four fields, because setColors ends in setStyle, which applies size and
    // alignment too. Both must therefore be assigned before it.
    const auto restyle = [this, &view](const auto&) {
        view.FontSize = FontSize;
        view.aligment = TextAlignment;
        view.setColors(NumberBackgroundColor, NumberForegroundColor);
    };
    FontSize.Bind(view, restyle);
    TextAlignment.Bind(view, restyle);
    NumberForegroundColor.Bind(view, restyle);
    NumberBackgroundColor.Bind(view, restyle);
    Text.Bind(view, [&view](const std::string& markup) { view.setText(ToRichText(markup)); });
    AdjustToText.Bind(*this,
                      [this](bool adjusts) { transform.sizing.fitsWidth = transform.sizing.fitsHeight = adjusts; });
}

ui::Builder BuildVorrinNumber(ui::Builder parent, std::string name) {
    ui::Builder number = BuildNumberView(parent, std::move(name), 32).Size(120, 40);
    number.Add<VorrinNumber>();
    return number;
}
