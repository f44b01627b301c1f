// Controller mappings and hot-plugged controller slots over SDL's game controller API.
#include "engine/platform/gamepads.h"

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {
// Loads controller mappings and keeps open controllers in numbered slots. Mappings should be
// loaded before controllers are added, since a joystick SDL has no mapping for is skipped.
// Arrivals come as device indices, which shift as devices come and go, so slots are matched by
// instance id instead.
SDL_JoystickID IdOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}
}  // namespace

int Gamepads::LoadMappings(const std::string& dataDir) {
    if (dataDir.empty()) return 0;
    std::filesystem::path file = std::filesystem::path(dataDir) / "gamecontrollerdb.txt";
    // With an error code the check does not throw; a missing or unreadable path simply counts as
    // no file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return 0;
    int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0) {
        Log::Error(Str("Controller mappings ", file.string(), " could not be read: ", SDL_GetError()));
        return 0;
    }
    Log::Info(Str("Controller mappings: ", added, " from ", file.string()));
    return added;
}

void Gamepads::OpenAttached() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Added(i);
}

void Gamepads::Added(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Number(id) != 0) return;  // already open: SDL reports controllers present at start twice
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Error(Str("Controller ", deviceIndex, " could not be opened: ", SDL_GetError()));
        return;
    }
    // The first free slot wins: with slot 0 empty and slot 1 in use, the newcomer becomes
    // controller 1 and the other stays 2.
    size_t slot = 0;
    while (slot < mSlots.size() && mSlots[slot]) ++slot;
    if (slot == mSlots.size()) mSlots.push_back(nullptr);
    mSlots[slot] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info(Str("Controller ", slot + 1, " connected: ", name ? name : "unnamed"));
}

// The slot is emptied rather than erased, as erasing would renumber the later controllers. An id
// with no slot, such as an unmapped joystick's, is ignored.
void Gamepads::Removed(SDL_JoystickID id) {
    for (size_t i = 0; i < mSlots.size(); ++i)
        if (mSlots[i] && IdOf(mSlots[i]) == id) {
            SDL_GameControllerClose(mSlots[i]);
            mSlots[i] = nullptr;
            Log::Info(Str("Controller ", i + 1, " disconnected"));
        }
}

// Numbering starts again from 1 afterwards; a second call finds no slots and does nothing.
void Gamepads::CloseAll() {
    for (auto*& pad : mSlots)
        if (pad) SDL_GameControllerClose(pad), pad = nullptr;
    mSlots.clear();
}

int Gamepads::Number(SDL_JoystickID id) const {
    for (size_t i = 0; i < mSlots.size(); ++i)
        if (mSlots[i] && IdOf(mSlots[i]) == id) return (int)i + 1;
    return 0;
}

int Gamepads::openCount() const {
    int n = 0;
    for (auto* pad : mSlots) n += pad != nullptr;
    return n;
}

}  // namespace engine
