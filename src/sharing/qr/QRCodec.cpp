/*
 * Turns text into a QR picture and finds the text of a QR code in a picture, with ZXing doing the
 * coding. Write asks for the smallest symbol and enlarges it here by a whole factor. Read works on
 * a grey copy, which it changes in place from one form to the next until a decode succeeds.
 * Neither keeps any state between calls.
 */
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
    // L, M, Q and H become 2, 4, 6 and 8.
    return 2 * (int(level) + 1);
}

struct GreyPicture {
    explicit GreyPicture(const Bitmap& picture)
        : width(picture.width), height(picture.height), pixels(picture.rgba.size() / 4) {
        const std::uint8_t* colour = picture.rgba.data();
        for (std::uint8_t& grey : pixels) {
            // The weights add up to 256, so white stays 255 after the shift and nothing overflows.
            // Alpha is ignored.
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
    // One pixel to a module: the writer counts its margin in pixels, and would not enlarge it with the symbol.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                         .setEncoding(ZXing::CharacterSet::UTF8)
                                         .setEccLevel(ToWriterLevel(level))
                                         .setMargin(kQuietModules)
                                         .encode(text, 0, 0);
    // With 21 modules and 4 quiet ones on either side the symbol is 29 wide. For a size of 300
    // each module gets 10 pixels, the symbol 290, and the inset is 5. For a size of 20 the side
    // grows to 29, at one pixel a module.
    const int side = std::max(size, modules.width());
    const int moduleSize = side / modules.width();
    const int symbolSize = moduleSize * modules.width();
    const int inset = (side - symbolSize) / 2;

    // Starts out opaque white, so the loops need to write just the dark modules and can leave
    // alpha alone.
    Bitmap picture{side, side, Bytes(4 * size_t(side) * size_t(side), 255)};
    for (int y = 0; y < symbolSize; ++y) {
        std::uint8_t* pixel = picture.rgba.data() + 4 * ((inset + y) * side + inset);
        for (int x = 0; x < symbolSize; ++x, pixel += 4) {
            if (modules.get(x / moduleSize, y / moduleSize)) pixel[0] = pixel[1] = pixel[2] = 0;
        }
    }
    return picture;
}

std::optional<std::string> Read(const Bitmap& picture) {
    if (picture.IsEmpty()) return std::nullopt;
    // The library reads neither mirrored nor inverted symbols. These steps lead through all four forms.
    GreyPicture grey(picture);
    // The forms tried are the picture as it is, mirrored, mirrored and inverted, and, after the
    // loop, inverted alone, because the second mirroring undoes the first.
    for (const auto nextForm : {&GreyPicture::Mirror, &GreyPicture::Invert, &GreyPicture::Mirror}) {
        if (auto text = grey.Decode()) return text;
        (grey.*nextForm)();
    }
    return grey.Decode();
}

}  // namespace QRCodec
