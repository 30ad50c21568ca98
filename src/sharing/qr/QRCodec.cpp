#include "sharing/qr/QRCodec.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace QRCodec {
namespace {

constexpr int kQuietModules = 4;

/// The writer counts levels from 0 to 8.
int ToWriterLevel(ErrorCorrectionLevel level) {
    return 2 * (int(level) + 1);
}

struct GreyPicture {
    explicit GreyPicture(const Bitmap& picture)
        : width(picture.width), height(picture.height), pixels(picture.rgba.size() / 4) {
        const std::uint8_t* colour = picture.rgba.data();
        for (std::uint8_t& grey : pixels) {
            grey = std::uint8_t((77 * colour[0] + 150 * colour[1] + 29 * colour[2]) >> 8);
            colour += 4;
        }
    }

    void Mirror() {
        for (std::uint8_t* row = pixels.data(); row < pixels.data() + pixels.size(); row += width) {
            std::reverse(row, row + width);
        }
    }

    void Invert() {
        for (std::uint8_t& grey : pixels) grey = std::uint8_t(255 - grey);
    }

    std::optional<std::string> Decode() const {
        const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setTryHarder(true);
        const ZXing::Result result = ZXing::ReadBarcode({pixels.data(), width, height, ZXing::ImageFormat::Lum}, hints);
        if (!result.isValid()) return std::nullopt;
        return result.text();
    }

    int width;
    int height;
    Bytes pixels;
};

}  // namespace

Bitmap Write(const std::string& text, int size, ErrorCorrectionLevel level) {
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .setEccLevel(ToWriterLevel(level))
                                        .setMargin(kQuietModules)
                                        .encode(text, size, size);

    Bitmap picture{matrix.width(), matrix.height(), Bytes(4 * size_t(matrix.width()) * size_t(matrix.height()), 255)};
    std::uint8_t* pixel = picture.rgba.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, pixel += 4) {
            if (matrix.get(x, y)) pixel[0] = pixel[1] = pixel[2] = 0;
        }
    }
    return picture;
}

std::optional<std::string> Read(const Bitmap& picture) {
    if (picture.IsEmpty()) return std::nullopt;
    // The library reads neither mirrored nor inverted symbols. These steps lead through all four forms.
    GreyPicture grey(picture);
    for (const auto nextForm : {&GreyPicture::Mirror, &GreyPicture::Invert, &GreyPicture::Mirror}) {
        if (auto text = grey.Decode()) return text;
        (grey.*nextForm)();
    }
    return grey.Decode();
}

}  // namespace QRCodec
