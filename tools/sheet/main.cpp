/*
 * Makes one sheet of many pictures, scaled to the same width and set out in a grid with their
 * names as captions. `Parse` checks the arguments before Qt is started, `Sheet` lays out and
 * paints, and `main` saves the result. A picture that cannot be read stops the run before anything
 * is written.
 */
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "command/CommandLine.h"

namespace {

constexpr const char* kUsage = R"(usage: lumaro-sheet OUT.png [--columns N] [--width PIXELS] PICTURE...

Lays the pictures in rows, in the order given, each with its name beneath it.
)";

constexpr int kCaption = 28;
constexpr int kGap = 8;

struct Options {
    QString out;
    int columns = 6;
    int width = 400;
    std::vector<QString> pictures;
};

/// A whole number of at least 1.
int CountIn(const std::string& value, const char* option) {
    int count = 0;
    const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), count);
    // `from_chars` stops at the first character it cannot use, so "12px" is caught by `end`, while
    // "-3" is read in full and caught by the lower bound.
    if (fault != std::errc() || end != value.data() + value.size() || count < 1)
        throw CommandLine::Refused(std::string(option) + " needs a whole number from 1 up");
    return count;
}

Options Parse(const std::vector<std::string>& arguments) {
    const CommandLine line(arguments, {{"--columns", "6"}, {"--width", "400"}}, arguments.size());
    if (line.words.size() < 2) throw CommandLine::Refused("name the sheet and at least one picture; --help tells more");
    Options options{.out = QString::fromStdString(line.words.front()),
                    .columns = CountIn(line["--columns"], "--columns"),
                    .width = CountIn(line["--width"], "--width")};
    for (size_t i = 1; i < line.words.size(); ++i) options.pictures.push_back(QString::fromStdString(line.words[i]));
    return options;
}

QImage Sheet(const Options& options) {
    std::vector<QImage> pictures;
    int height = 0;
    for (const QString& path : options.pictures) {
        QImage picture(path);
        if (picture.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
        pictures.push_back(picture.scaledToWidth(options.width, Qt::SmoothTransformation));
        height = std::max(height, pictures.back().height());
    }
    // With fewer pictures than columns the sheet gets narrower. Rows are rounded up: 7 pictures in
    // 3 columns give (7 + 2) / 3 = 3. `columns` cannot be 0, as `Parse` refuses both 0 columns and
    // an empty list.
    const int columns = std::min(options.columns, int(pictures.size()));
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    // A cell carries the gap to its right and below; the sheet adds one more for its left and top
    // edges, so six columns of 400 make 6 * 408 + 8 = 2456 pixels.
    const QSize cell(options.width + kGap, height + kCaption + kGap);
    QImage sheet(cell.width() * columns + kGap, cell.height() * rows + kGap, QImage::Format_RGB32);
    sheet.fill(QColor("#26324d"));

    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(kCaption - 10);
    painter.setFont(font);
    painter.setPen(QColor("#fff6e0"));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QPoint corner(kGap + int(i) % columns * cell.width(), kGap + int(i) / columns * cell.height());
        painter.drawImage(corner, pictures[i]);
        // Captions start below the tallest picture, so they line up across a row even where a
        // picture is shorter.
        const QRect caption(corner.x(), corner.y() + height, options.width, kCaption);
        painter.drawText(caption, Qt::AlignCenter, QFileInfo(options.pictures[i]).completeBaseName());
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, kUsage, [&](const std::vector<std::string>& arguments) {
        const Options options = Parse(arguments);
        // This must precede the application, which picks its platform as it is made. "offscreen"
        // needs no display, and a value already set is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        if (!Sheet(options).save(options.out)) throw std::runtime_error("cannot write " + options.out.toStdString());
        return 0;
    });
}
