#include "shell/map/WorldButtons.h"

#include "engine/Engine.h"

namespace {

struct LastLevel {
    int worldNumber = 0;
    int taskNumber = 0;
};

}  // namespace

int& WorldButtons::worldNumber() {
    return Shared<LastLevel>().worldNumber;
}

int& WorldButtons::taskNumber() {
    return Shared<LastLevel>().taskNumber;
}

void WorldButtons::ExitGame() {
    Engine::Current().Quit();
}
