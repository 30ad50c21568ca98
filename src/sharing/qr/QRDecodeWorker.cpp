#include "sharing/qr/QRDecodeWorker.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "sharing/qr/QRCodec.h"

bool QRDecodeWorker::Offer(const Bitmap& frame) {
    if (IsDecoding() || (decodedText && isWanted)) return false;
    CopyCentre(frame);
    decodedText.reset();
    isWanted = true;
    isDecoding.store(true, std::memory_order_release);
    thread = std::jthread([this] { Decode(); });
    return true;
}

std::optional<std::string> QRDecodeWorker::TakeText() {
    if (IsDecoding() || !isWanted) return std::nullopt;
    return std::exchange(decodedText, std::nullopt);
}

void QRDecodeWorker::CopyCentre(const Bitmap& frame) {
    const int blockSize = int(float(std::min(frame.width, frame.height)) * kBlockShare);
    const int left = (frame.width - blockSize) / 2;
    const int top = (frame.height - blockSize) / 2;

    tempColorArray.width = tempColorArray.height = blockSize;
    tempColorArray.rgba.resize(4 * size_t(blockSize) * size_t(blockSize));
    for (int row = 0; row < blockSize; ++row) {
        std::copy_n(frame.rgba.data() + 4 * ((top + row) * frame.width + left), 4 * blockSize,
                    tempColorArray.rgba.data() + 4 * row * blockSize);
    }
}

void QRDecodeWorker::Decode() {
    try {
        decodedText = QRCodec::Read(tempColorArray);
    } catch (const std::exception& exception) {
        Log::Warning(std::string("A camera frame could not be searched for a QR code: ") + exception.what());
    }
    isDecoding.store(false, std::memory_order_release);
}
