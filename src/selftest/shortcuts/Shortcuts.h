#pragma once

#include <string>
#include <vector>

/// Ways past the game's screens, for tests and tools. None of them changes the scene.
namespace Shortcuts {

/// Makes a player who has seen the intro and has finished that many modules, and makes that player the current one.
void AddPlayer(const std::string& name, int finishedModules = 0);
void ChoosePlayer(const std::string& name);
/// Before the first frame: Vexo then starts with an offline account logged in.
void LogInOffline();

/// From now on the camera shows that picture of assets/samples.
void LayBeforeCamera(const std::string& sample);
/// The sample that shows the solution of the first level, in that edition's tiles.
std::string FirstProgramOf(const std::string& edition);

/// Compiles rows of block names, with the definitions of their functions among them, in place of all earlier functions,
/// and starts the program in the open level. One that does not compile opens the lose window.
void StartProgram(const std::vector<std::string>& program);

}  // namespace Shortcuts
