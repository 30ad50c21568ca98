#pragma once

/// Under LeakSanitizer, looks for leaks now and not at exit; elsewhere it does nothing. A program calls it as its
/// work ends, once no thread has started or ended for a moment, while Qt's and OpenCV's worker threads sleep. At exit
/// the static destructors wake those threads to end them, and a check that stops the world just then can trip over a
/// thread that is halfway gone.
void CheckLeaksNow();
