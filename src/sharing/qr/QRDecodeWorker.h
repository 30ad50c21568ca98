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
    /// How much of a frame's shorter side the viewfinder marks. The code is looked for in the whole frame, since a
    /// poster held up whole has its code off to one side.
    static constexpr float kBlockShare = 0.8f;
    /// A frame with a longer side is shrunk by a whole factor before it is decoded, to keep each decode short.
    static constexpr int kLargestSide = 1280;

    bool IsDecoding() const { return isDecoding.load(std::memory_order_acquire); }
    /// Starts on a copy of the frame, unless a decode is running or a text waits to be taken, and tells whether it
    /// did. So a start means that the decode before, if there was one, has ended.
    bool Offer(const Bitmap& frame);
    /// Gives what was found, once.
    std::optional<std::string> TakeText();
    /// Forgets what has been found, and what the running decode will find.
    void Discard() { isWanted = false; }

private:
    void CopyFrame(const Bitmap& frame);
    void Decode();

    // These two belong to the worker while `isDecoding` is set, and to the main thread otherwise.
    Bitmap tempColorArray;
    std::optional<std::string> decodedText;

    std::atomic<bool> isDecoding = false;
    bool isWanted = false;
    /// Last, so that it is joined before the rest goes.
    std::jthread thread;
};
