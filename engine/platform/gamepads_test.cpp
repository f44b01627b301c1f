// Game controllers through the window front end, with SDL's virtual joysticks: mappings from the
// data folder and the environment, and numbers that survive hot-plugging.
#include "engine/platform/gamepads.h"

#include <cstdlib>

#include "engine/platform/window_test_support.h"

using namespace engine;
using engine::testing::WindowTest;

namespace {

// Attaches virtual joysticks, lets the runner notice them during Frame(), and checks their numbers
// and what the game reads from their buttons. SetUp learns the plain joystick's GUID, which the
// tests put into mappings for the data folder's file or the environment. Either source has to be
// written before Open(), because mappings are read as the runner starts. Joysticks are tracked by
// instance id, since device indices shift on every detach.
class GamepadsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The dummy window never has the keyboard focus, and SDL drops pad events without it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        // A plain joystick SDL has no mapping for: only a mapping of ours makes it a controller.
        int i = AttachPlain();
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), guid, sizeof guid);
        plainGuid = guid;
        // The GUID is hex text, two characters a byte, so characters 4 to 7 are its third and
        // fourth bytes.
        plainGuid.replace(4, 4, "0000");  // mappings carry no name checksum, as gamecontrollerdb.txt's don't
        SDL_JoystickDetachVirtual(i);
        // SDL reads SDL_GAMECONTROLLERCONFIG when joysticks start: the runner starts them afresh.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    void TearDown() override {
        // Counts down because detaching a device moves the later ones to lower indices; counting
        // up would skip some.
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        WindowTest::TearDown();
        // The variable belongs to the whole process and would otherwise remap the joysticks of
        // later tests.
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    // Two axes, four buttons and no hat.
    static int AttachPlain() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0); }
    static SDL_JoystickID Id(int deviceIndex) { return SDL_JoystickGetDeviceInstanceID(deviceIndex); }
    static void Detach(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (Id(i) == id) SDL_JoystickDetachVirtual(i);
    }
    // Presses and releases one button of an open virtual joystick; returns the frame's pad-0 flags.
    std::vector<bool> Press(SDL_JoystickID id, int button) {
        SDL_Joystick* j = SDL_JoystickFromInstanceID(id);
        SDL_JoystickSetVirtualButton(j, button, SDL_PRESSED);
        runner->Frame();
        // Read before the release frame, since a down flag lasts one frame only. The arguments are
        // controller numbers, so the first entry is controller 1.
        std::vector<bool> down{Input::GetJoystickButton0Down(1), Input::GetJoystickButton0Down(2)};
        // The release gets a frame of its own, so that the next press registers as a new one.
        SDL_JoystickSetVirtualButton(j, button, SDL_RELEASED);
        runner->Frame();
        return down;
    }
    // Call before Open(). SDL takes only lines whose platform field names the running system, so
    // this mapping counts on Linux alone.
    void WriteDb(const std::string& mapping) {
        std::ofstream(dir / "gamecontrollerdb.txt") << "# test pads\n"
                                                    << plainGuid << "," << mapping << ",platform:Linux,\n";
    }
    std::string plainGuid;
};

TEST_F(GamepadsTest, AMappingInTheDataFolderMakesAJoystickAController) {
    Open();
    SDL_JoystickID unmapped = Id(AttachPlain());
    runner->Frame();
    EXPECT_EQ(runner->gamepads().openCount(), 0) << "SDL knows no mapping for it";
    Detach(unmapped);
    // The first runner started without the file; only a new one will read the mapping written
    // next.
    Close();

    WriteDb("Zorvi Test Pad,a:b0,b:b1");
    Open();
    SDL_JoystickID pad = Id(AttachPlain());
    runner->Frame();
    ASSERT_EQ(runner->gamepads().Number(pad), 1);
    EXPECT_EQ(Press(pad, 0), (std::vector<bool>{true, false}));
    EXPECT_EQ(Press(pad, 1), (std::vector<bool>{false, false})) << "b is not the south button";
}

TEST_F(GamepadsTest, TheEnvironmentVariableWinsOverTheFile) {
    WriteDb("File Pad,a:b0");
    // The two mappings put `a` on different raw buttons, 2 here and 0 in the file, so the button
    // that responds shows which mapping won.
    setenv("SDL_GAMECONTROLLERCONFIG", (plainGuid + ",Env Pad,a:b2").c_str(), 1);
    Open();
    SDL_JoystickID pad = Id(AttachPlain());
    runner->Frame();
    ASSERT_EQ(runner->gamepads().Number(pad), 1);
    EXPECT_STREQ(SDL_GameControllerNameForIndex(0), "Env Pad");
    EXPECT_EQ(Press(pad, 2), (std::vector<bool>{true, false}));
    EXPECT_EQ(Press(pad, 0), (std::vector<bool>{false, false}));
}

TEST_F(GamepadsTest, HotPluggedControllersKeepTheirNumbers) {
    Open();
    // Attached as a game controller, with six axes, fifteen buttons and a hat, it needs no mapping
    // from the test.
    auto attach = [] { return Id(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 1)); };
    SDL_JoystickID first = attach();
    // A frame after each attach lets the runner number this controller before the next one exists.
    runner->Frame();
    SDL_JoystickID second = attach();
    runner->Frame();
    EXPECT_EQ(runner->gamepads().Number(first), 1);
    EXPECT_EQ(runner->gamepads().Number(second), 2);
    EXPECT_EQ(Press(second, SDL_CONTROLLER_BUTTON_A), (std::vector<bool>{false, true}));

    Detach(first);
    runner->Frame();
    EXPECT_EQ(runner->gamepads().openCount(), 1);
    EXPECT_EQ(runner->gamepads().Number(second), 2) << "unplugging another pad does not renumber this one";

    SDL_JoystickID third = attach();
    runner->Frame();
    // Slot 1 was freed by the first controller while the second still holds 2, so the lowest free
    // number is 1.
    EXPECT_EQ(runner->gamepads().Number(third), 1) << "a newcomer takes the free number";
    EXPECT_EQ(Press(third, SDL_CONTROLLER_BUTTON_A), (std::vector<bool>{true, false}));
}

TEST_F(GamepadsTest, TheEastButtonIsBackAndTheSouthButtonIsNot) {
    Open();
    SDL_JoystickID pad = Id(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 1));
    runner->Frame();
    ASSERT_EQ(runner->gamepads().Number(pad), 1);
    for (auto [button, back] :
         {std::pair{SDL_CONTROLLER_BUTTON_B, true}, std::pair{SDL_CONTROLLER_BUTTON_A, false}}) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), button, SDL_PRESSED);
        runner->Frame();
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), back) << "button " << button;
        // Released in a frame of its own, so the next button is judged without this one held.
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pad), button, SDL_RELEASED);
        runner->Frame();
    }
}

}  // namespace
