// Test harness.
#include "engine/testing/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace fs = std::filesystem;

// Runs an app headless for a test, one frame at a time. The constructor resets the state shared by
// the process, starts the runner and only then calls boot. Touches and keys are queued as events
// and followed by a frame, so the app has run once with each before the call returns; Click and
// Drag are built from them. The log sink and URL handler point into this object, so the destructor
// takes them down, and harnesses should not overlap.
Harness::Harness(Boot boot, HarnessOptions options) {
    static int counter = 0;
    mDataDir = options.dataDir;
    if (mDataDir.empty()) {
        // The process id keeps test processes running side by side apart, the counter harnesses
        // within one process. Leftovers under the same name are removed before use.
        mDataDir = (fs::temp_directory_path() /
                    ("zorvi-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                       .string();
        fs::remove_all(mDataDir);
        mOwnsDir = !options.keepDataDir;
    }
    fs::create_directories(mDataDir);
    // Installed before the resets and Init, so what they log is kept too. Each line carries its
    // level, which lets Logged search for "[error] " as well as for text.
    Log::SetSink([this](LogLevel l, const std::string& line) {
        mLog.push_back((l == LogLevel::Error ? "[error] " : "[info] ") + line);
    });
    Input::Reset();
    EventSystem::Reset();
    System::ClearQuit();
    System::SetUrlHandler([this](const std::string& url) {
        mLog.push_back("[info] OpenURL " + url);
        return true;
    });
    // Seed and prefs come before the runner starts, so start-up code and boot already see them.
    Random::Seed(options.seed);
    Prefs::Open(prefsPath());
    RunConfig cfg;
    cfg.headless = true;
    cfg.designSize = options.size;
    cfg.width = (int)options.size.x;
    cfg.height = (int)options.size.y;
    mRunner = std::make_unique<AppRunner>(cfg);
    if (!mRunner->Init()) throw std::runtime_error("the headless runner could not start");
    int every = options.renderEvery;
    // The environment overrides the test's own option. atoi gives 0 for text that is no number,
    // which max lifts to 1.
    if (const char* env = std::getenv("ZORVI_TEST_RENDER_EVERY")) every = std::max(1, std::atoi(env));
    mRunner->SetRenderEvery(every);
    if (boot) boot(*mRunner);
}

Harness::~Harness() {
    // The runner goes first, while the sink and handler still work, so lines logged during
    // shutdown land in mLog.
    mRunner.reset();
    Log::SetSink(nullptr);
    System::SetUrlHandler(nullptr);
    Input::Reset();
    std::error_code ec;
    // The error_code form reports a failed delete without throwing, as an exception leaving a
    // destructor would end the process.
    if (mOwnsDir) fs::remove_all(mDataDir, ec);
}

Scene& Harness::scene() {
    return mRunner->scene();
}
std::string Harness::prefsPath() const {
    return (fs::path(mDataDir) / "prefs.json").string();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) mRunner->Frame();
}

void Harness::StepSeconds(float seconds) {
    // Rounds up to whole frames at 60 a second. The thousandth taken off keeps float error from
    // adding a frame: 0.5 gives 29.999, so 30 frames, and 0.51 gives 31.
    Step((int)std::ceil(seconds * 60 - 1e-3));
}

void Harness::TouchDown(Vec2 p) {
    mRunner->QueueEvent({0, ScriptEvent::Kind::Down, p});
    Step();
}
void Harness::TouchMove(Vec2 p) {
    mRunner->QueueEvent({0, ScriptEvent::Kind::Move, p});
    Step();
}
void Harness::TouchUp(Vec2 p) {
    mRunner->QueueEvent({0, ScriptEvent::Kind::Up, p});
    Step();
}

void Harness::TouchCancel(Vec2 p) {
    mRunner->QueueEvent({0, ScriptEvent::Kind::Cancel, p});
    Step();
}

void Harness::Tap(Vec2 p) {
    TouchDown(p);
    TouchUp(p);
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
    TouchDown(from);
    // Starts at 1 because TouchDown already stands at `from`, and ends exactly on `to`: 4 frames
    // move to 1/4, 1/2, 3/4 and 1. With the press and release that takes frames + 2 steps.
    for (int i = 1; i <= frames; ++i) TouchMove(Vec2::Lerp(from, to, (float)i / frames));
    TouchUp(to);
}

void Harness::PressKey(engine::Key k) {
    mRunner->QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)k});
    Step();
}

Vec2 Harness::WorldToScreen(Vec3 world) const {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vec3 s = cam->WorldToScreenPoint(world);
    // The camera measures y from the bottom, the result from the top: on a screen 200 high, 120
    // becomes 80. Without a camera the result is (0, 0), which looks like a real point.
    return {s.x, Screen::height() - s.y};
}

GameObject* Harness::Find(const std::string& path) const {
    Scene* s = &mRunner->scene();
    return path.size() && path[0] == '/' ? s->FindByPath(path) : s->FindByName(path);
}

bool Harness::Click(const std::string& path) {
    GameObject* o = Find(path);
    if (!o || !o->activeInHierarchy()) {
        lastError = "no active object at " + path;
        return false;
    }
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) {
        lastError = path + " has no rectangle";
        return false;
    }
    // Checks that a tap at the centre would reach the object, so a covered button fails the test
    // with the name of what covers it instead of tapping that.
    EventSystem::CentreHit hit = EventSystem::HitAtCentre(scene(), o);
    if (!hit.reaches) {
        lastError = path + " is covered by " +
                    (hit.under ? hit.under->Path() : std::string("nothing that takes a tap"));
        return false;
    }
    Tap(rt->ScreenRect().Center());
    // True means the tap was sent, not that anything reacted to it.
    return true;
}

std::string Harness::Label(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o) return "";
    Text* t = o->GetComponent<Text>();
    if (!t) t = o->GetComponentInChildren<Text>(true);
    // An empty result can mean no object, no text component or an empty text.
    return t ? t->text : "";
}

nlohmann::json Harness::PrefsFile() const {
    std::ifstream in(prefsPath());
    if (!in) return nlohmann::json::object();
    std::stringstream buf;
    buf << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded json value, while a file that
    // cannot be opened gives an empty object.
    return nlohmann::json::parse(buf.str(), nullptr, false);
}

bool Harness::Screenshot(const std::string& path) {
    mRunner->RenderNow();  // the last frame may have been one that was not drawn
    return mRunner->SaveScreenshot(path);
}

bool Harness::Logged(const std::string& fragment) const {
    for (auto& l : mLog)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine::testing
