// Game controllers: the mappings SDL knows them by, and numbered slots that survive hot-plugging.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

class Gamepads {
  public:
    Gamepads() = default;
    ~Gamepads() { CloseAll(); }
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Adds the mappings of `dataDir`/gamecontrollerdb.txt when that file exists, on top of
    // SDL's built-in ones; SDL_GAMECONTROLLERCONFIG still wins over both (SDL ranks mappings
    // from the environment above those added by the program). Returns how many were added.
    static int LoadMappings(const std::string& dataDir);

    // Opens every controller already attached (their "added" events may have been sent before
    // the mappings above were loaded).
    void OpenAttached();
    // A controller arrived (device index) or left (instance id).
    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void CloseAll();

    // The controller's number, from 1; a controller keeps its number while it stays plugged in,
    // and the next one to arrive takes the lowest free number. 0 when unknown.
    int Number(SDL_JoystickID id) const;
    int openCount() const;

  private:
    std::vector<SDL_GameController*> mSlots;  // index + 1 = number; nullptr = free
};

}  // namespace engine
