#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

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

Options Parse(int argc, char** argv) {
    Options options;
    if (argc < 3) throw std::invalid_argument(kUsage);
    options.out = QString::fromUtf8(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if ((word == "--columns" || word == "--width") && i + 1 < argc) {
            (word == "--columns" ? options.columns : options.width) = std::max(1, std::atoi(argv[++i]));
        } else {
            options.pictures.push_back(QString::fromUtf8(argv[i]));
        }
    }
    if (options.pictures.empty()) throw std::invalid_argument(kUsage);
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
    const int columns = std::min(options.columns, int(pictures.size()));
    const int rows = (int(pictures.size()) + columns - 1) / columns;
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
        const QRect caption(corner.x(), corner.y() + height, options.width, kCaption);
        painter.drawText(caption, Qt::AlignCenter, QFileInfo(options.pictures[i]).completeBaseName());
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        const Options options = Parse(argc, argv);
        if (!Sheet(options).save(options.out)) throw std::runtime_error("cannot write " + options.out.toStdString());
        return 0;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "%s\n", exception.what());
        return 2;
    }
}
