/*
 * Shrinks a camera frame into a buffer of its own and searches that on a second thread. Offer
 * starts a search and TakeText collects its result, with isDecoding handing the buffer and the
 * text from one thread to the other. The main thread touches neither while that flag is set.
 */
#include "sharing/qr/QRDecodeWorker.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "sharing/qr/QRCodec.h"

bool QRDecodeWorker::Offer(const Bitmap& frame) {
    // A text that was discarded does not block the next frame; it is dropped below.
    if (IsDecoding() || (decodedText && isWanted)) return false;
    CopyFrame(frame);
    decodedText.reset();
    isWanted = true;
    // Set before the thread exists; set afterwards, it could overwrite the worker's own reset and
    // stay true for good.
    isDecoding.store(true, std::memory_order_release);
    thread = std::jthread([this] { Decode(); });
    return true;
}

std::optional<std::string> QRDecodeWorker::TakeText() {
    if (IsDecoding() || !isWanted) return std::nullopt;
    return std::exchange(decodedText, std::nullopt);
}

/// Each pixel of the copy is the average of a square of the frame's.
void QRDecodeWorker::CopyFrame(const Bitmap& frame) {
    // Rounds up: a longer side of 1920 gives 2 and so a copy 960 long, while 1280 gives 1.
    const int shrink = std::max(1, (std::max(frame.width, frame.height) + kLargestSide - 1) / kLargestSide);
    tempColorArray.width = frame.width / shrink;
    tempColorArray.height = frame.height / shrink;
    tempColorArray.rgba.resize(4 * size_t(tempColorArray.width) * size_t(tempColorArray.height));
    const int area = shrink * shrink;
    std::uint8_t* copy = tempColorArray.rgba.data();
    for (int row = 0; row < tempColorArray.height; ++row) {
        for (int column = 0; column < tempColorArray.width; ++column) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int y = row * shrink; y < (row + 1) * shrink; ++y) {
                    const std::uint8_t* pixel =
                        frame.rgba.data() + 4 * (size_t(y) * size_t(frame.width) + size_t(column * shrink));
                    for (int x = 0; x < shrink; ++x) sum += pixel[4 * x + channel];
                }
                *copy++ = std::uint8_t(sum / area);
            }
        }
    }
}

void QRDecodeWorker::Decode() {
    // An exception that left the thread function would end the program. Caught here, it counts as
    // a search that found nothing, since Offer has emptied the text.
    try {
        decodedText = QRCodec::Read(tempColorArray);
    } catch (const std::exception& exception) {
        Log::Warning(std::string("A camera frame could not be searched for a QR code: ") + exception.what());
    }
    isDecoding.store(false, std::memory_order_release);
}
