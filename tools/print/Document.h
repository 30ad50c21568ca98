#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "engine/draw/Sprite.h"
#include "print/Printer.h"

namespace Print {

/// The part of an A4 page that can be printed on Letter too, below the heading. Letter is shorter by 17.6 mm, and a
/// printer that sets the page against its top edge must still leave its own margin of some 5 mm at the bottom.
inline constexpr Rect kSheetArea{{10, 33}, {200, 273}};

/// A PDF file in the making. It is drawn in millimetres, right and down from each page's upper left corner.
class Document {
public:
    enum class Paper { A4, A3Landscape };

    Document(Paper paper, std::string title);

    /// Begins a page; the first one too.
    void NewPage();
    /// The same, with the title, the page's number and a line of advice above `kSheetArea`.
    void NewSheet(const std::string& advice);

    void Write(const Rect& area, const std::string& text, float size, Qt::Alignment alignment, bool isBold = false);
    /// A picture of assets/art.
    void DrawArt(const Rect& area, const std::string& name);
    /// `square` is the black square; the white margin comes around it.
    void DrawMarker(const Rect& square, int id);
    /// Draws the cutting line around something on this page, and notes it.
    void CutAround(const Rect& area, int id);
    void Note(const Rect& area, int id) { cutouts.push_back({id, page, area}); }

    /// Returns all that was noted.
    Cutouts Save(const std::string& path);

    const std::string title;

private:
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    int page = -1;
    Cutouts cutouts;

public:
    QPainter painter;
};

}  // namespace Print
