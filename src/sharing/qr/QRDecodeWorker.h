#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "engine/draw/Bitmap.h"

/// Looks for QR codes in camera frames on another thread, one frame at a time. All of its methods are for the main
/// thread, and none waits for a decode but the destructor.
class QRDecodeWorker {
public:
    /// How much of a frame's shorter side is decoded.
    static constexpr float kBlockShare = 0.8f;

    bool IsDecoding() const { return isDecoding.load(std::memory_order_acquire); }
    /// Starts on the square in the middle of the frame, unless a decode is running or a text waits to be taken, and
    /// tells whether it did. So a start means that the decode before, if there was one, has ended.
    bool Offer(const Bitmap& frame);
    /// Gives what was found, once.
    std::optional<std::string> TakeText();
    /// Forgets what has been found, and what the running decode will find.
    void Discard() { isWanted = false; }

private:
    void CopyCentre(const Bitmap& frame);
    void Decode();

    // These two belong to the worker while `isDecoding` is set, and to the main thread otherwise.
    Bitmap tempColorArray;
    std::optional<std::string> decodedText;

    std::atomic<bool> isDecoding = false;
    bool isWanted = false;
    /// Last, so that it is joined before the rest goes.
    std::jthread thread;
};
