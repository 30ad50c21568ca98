/*
 * Plays the game in a window; `argv + 1` leaves out the program's own name.
 */
#include "app/launch/Launch.h"

int main(int argc, char** argv) {
    return RunProgram("lumaro", "[options]\n\n", {argv + 1, argv + argc}, [](const GameOptions& options) {
        return Launch(options, Platform::Display::Window).RunInWindow();
    });
}
