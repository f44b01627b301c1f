// The monkey: what it does to the app, and what it checks after.
#include "tools/soak/monkey.h"

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "app/app_manager.h"
#include "app/games_data.h"
#include "app/native_handler.h"
#include "app/shell_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "games/modules.h"
#include "i18n/language_manager.h"

namespace Soak {
using engine::GameObject;
using engine::Key;
using engine::ScriptEvent;
using engine::Vec2;

namespace {

// The host answers nothing, as a desktop build without an Android side would.
struct QuietHost : App::Host {
    std::string HostCall(const std::string&, const std::string&) override { return ""; }
};

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vec2 v) {
    return Finite(v.x) && Finite(v.y);
}
bool Finite(engine::Vec3 v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}
bool Finite(engine::Quat q) {
    return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}

// The first object whose transform, rectangle or body holds a NaN or an infinity, or empty.
std::string FirstNonFinite(GameObject* o) {
    const engine::Transform& t = o->transform();
    if (!Finite(t.localPosition()) || !Finite(t.localRotation()) || !Finite(t.localScale()))
        return o->Path() + ": transform";
    if (auto* rt = o->GetComponent<engine::RectTransform>())
        if (!Finite(rt->anchoredPosition()) || !Finite(rt->sizeDelta)) return o->Path() + ": rectangle";
    if (auto* rb = o->GetComponent<engine::Rigidbody2D>())
        if (!Finite(rb->position()) || !Finite(rb->rotation()) || !Finite(rb->velocity()) ||
            !Finite(rb->angularVelocity()))
            return o->Path() + ": body";
    for (int i = 0; i < o->childCount(); ++i)
        if (std::string bad = FirstNonFinite(o->GetChild(i)); !bad.empty()) return bad;
    return "";
}

class Monkey {
  public:
    Monkey(const Run& run, engine::testing::Harness& app)
        : mRun(run),
          mApp(app),
          mRng(run.seed * 0x9E3779B97F4A7C15ull ^ std::hash<std::string>{}(run.entry + "|" + run.device)) {}

    // One event: a gesture, a key, a pause or a shell action, with the frames it takes.
    void Event() {
        struct Weighted {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Weighted kTouch[] = {
            {35, &Monkey::Tap}, {20, &Monkey::Drag}, {10, &Monkey::Fingers},   {20, &Monkey::PressKey},
            {4, &Monkey::Pad},  {4, &Monkey::Wait},  {7, &Monkey::ShellAction}};
        // A TV box has a remote and no touch screen: its runs press keys and buttons only.
        static constexpr Weighted kRemote[] = {
            {70, &Monkey::PressKey}, {12, &Monkey::Pad}, {10, &Monkey::Wait}, {8, &Monkey::ShellAction}};
        auto pick = [this](const auto& table) {
            int roll = Int(0, 99);
            for (const Weighted& w : table)
                if ((roll -= w.weight) < 0) return (this->*w.act)();
        };
        if (mRun.device == "TV")
            pick(kRemote);
        else
            pick(kTouch);
    }

    // The last few things done, for a failure's report.
    std::string Recent() const {
        std::string out;
        for (const std::string& a : mRecent) out += "\n       " + a;
        return out;
    }

  private:
    void Note(std::string what) {
        mRecent.push_back("frame " + std::to_string(mApp.runner().frame()) + ": " + std::move(what));
        if (mRecent.size() > 40) mRecent.pop_front();
    }
    static std::string At(Vec2 p) { return std::to_string((int)p.x) + "," + std::to_string((int)p.y); }

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(mRng); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(mRng); }

    // Half the time on a control that is showing (so screens open and close), else anywhere,
    // a little off the screen's edges included.
    Vec2 Point() {
        const float w = (float)engine::Screen::width(), h = (float)engine::Screen::height();
        if (Int(0, 1) == 0) {
            std::vector<engine::Button*> buttons =
                mApp.scene().root()->GetComponentsInChildren<engine::Button>();
            if (!buttons.empty()) {
                auto* rt = buttons[Int(0, (int)buttons.size() - 1)]
                               ->gameObject()
                               ->GetComponent<engine::RectTransform>();
                if (rt) {
                    engine::Rect r = rt->ScreenRect();
                    return {r.x + r.w * Real(0.2f, 0.8f), r.y + r.h * Real(0.2f, 0.8f)};
                }
            }
        }
        return {Real(-10, w + 10), Real(-10, h + 10)};
    }

    void Queue(ScriptEvent::Kind kind, Vec2 p, int finger = 0) {
        mApp.runner().QueueEvent({0, kind, p, 0, finger});
    }

    // Sometimes pressed and released within one frame, as a quick finger on a slow frame is.
    void Tap() {
        Vec2 p = Point();
        Note("tap " + At(p));
        Queue(ScriptEvent::Kind::Down, p);
        if (Int(0, 2)) mApp.Step(Int(1, 2));
        Queue(ScriptEvent::Kind::Up, p);
        mApp.Step();
    }

    void Drag() {
        Vec2 from = Point(), to = Point();
        int steps = Int(1, 8);
        Note("drag " + At(from) + " to " + At(to));
        Queue(ScriptEvent::Kind::Down, from);
        mApp.Step();
        for (int i = 1; i <= steps; ++i) {
            Queue(ScriptEvent::Kind::Move, Vec2::Lerp(from, to, (float)i / steps));
            mApp.Step();
        }
        // Now and then the system takes the finger away (a call, a notification shade).
        Queue(Int(0, 5) ? ScriptEvent::Kind::Up : ScriptEvent::Kind::Cancel, to);
        mApp.Step();
    }

    // Two or three fingers at once (touch 0 is the mouse), moving, lifted in a random order.
    void Fingers() {
        int n = Int(2, 3);
        Note(std::to_string(n) + " fingers");
        std::vector<Vec2> at(n);
        for (int f = 0; f < n; ++f) Queue(ScriptEvent::Kind::Down, at[f] = Point(), f);
        mApp.Step();
        for (int s = Int(1, 5); s > 0; --s) {
            for (int f = 0; f < n; ++f)
                Queue(ScriptEvent::Kind::Move, at[f] = at[f] + Vec2{Real(-40, 40), Real(-40, 40)}, f);
            mApp.Step();
        }
        std::vector<int> order(n);
        for (int f = 0; f < n; ++f) order[f] = f;
        std::shuffle(order.begin(), order.end(), mRng);
        for (int f : order) {
            Queue(ScriptEvent::Kind::Up, at[f], f);
            if (Int(0, 1)) mApp.Step();
        }
        mApp.Step();
    }

    // Keys come on every device: a phone build must ignore them safely. Return and the arrows
    // dominate, as a remote's user presses them; sometimes two in one frame.
    void PressKey() {
        static const Key keys[] = {Key::Up,     Key::Down,   Key::Left,  Key::Right,
                                   Key::Return, Key::Return, Key::Escape};
        static const char* names[] = {"up", "down", "left", "right", "return", "return", "escape"};
        for (int k = Int(1, 5) == 1 ? 2 : 1; k > 0; --k) {
            int i = Int(0, 6);
            Note(std::string("key ") + names[i]);
            mApp.runner().QueueEvent({0, ScriptEvent::Kind::Key, {}, (int)keys[i]});
        }
        mApp.Step();
    }

    // Let timers, animations and physics run.
    void Wait() {
        int frames = Int(1, 30);
        Note("wait " + std::to_string(frames) + " frames");
        mApp.Step(frames);
    }

    void Pad() {
        Note("pad");
        mApp.runner().QueueEvent({0, ScriptEvent::Kind::Pad, {}, Int(1, 3)});
        mApp.Step();
    }

    // What the games and the dashboard ask of the shell, so that every shared screen opens in
    // every state the taps bring about.
    void ShellAction() {
        App::AppManager* am = App::AppManager::instance;
        if (!am) return mApp.Step();
        int action = Int(0, 6);
        static const char* names[] = {"result screen", "level selector", "confirm",       "gold",
                                      "region",        "dashboard",      "jump to a game"};
        Note(std::string("shell: ") + names[action]);
        switch (action) {
            case 0: {
                // Toys never show the result screen; on a TV tour (toys opened from the
                // dashboard) it would only test a state no player can reach.
                if (mRun.entry == "*" && mRun.device == "TV") break;
                std::array<int, 4> record{Int(0, 3), Int(0, 20), Int(0, 20), Int(0, 1)};
                am->ShowCommonGameResult(
                    record, [am] { am->HideCommonGameResult(); }, [am] { am->HideCommonGameResult(); },
                    Int(0, 1) ? "" : "答案: 一心一意");
                break;
            }
            case 1:
                am->ShowCommonLevelSelector(
                    Int(0, 1) ? "ChallengeGuessTheIdiom" : "ChallengeUnblockPuzzleEscape", Int(1, 200),
                    [](int) {});
                break;
            case 2:
                am->ShowConfirm("NotEnoughGold", "Current:{0},Need:{1}", nullptr);
                break;
            case 3:
                am->ChangeGold(Int(-120, 120));
                break;
            case 4:
                if (auto* lm = Zorvi::LanguageManager::instance) {
                    static const char* regions[] = {"US", "UK", "FR", "CN", "JP", "KR", "ES", "IT", "RU"};
                    lm->SetRegion(regions[Int(0, 8)]);
                }
                break;
            // Between the dashboard and its games. Not on TV yet: no focus map leads a remote
            // there, and the dashboard's own remote navigation is still to come.
            case 5:
                if (mRun.entry == "*" && mRun.device != "TV") am->JumpToDashboard();
                break;
            case 6:
                if (mRun.entry == "*" && mRun.device != "TV") JumpToAGame();
                break;
        }
        mApp.Step();
    }

    // A catalog game whose module is registered, opened over the dashboard.
    void JumpToAGame() {
        std::vector<const Zorvi::Game*> games;
        for (auto* list : {&Zorvi::GamesData::ChallengeGames(), &Zorvi::GamesData::MiniGames()})
            for (const Zorvi::Game& g : *list)
                if (engine::Resources::HasTemplate("Games/" + g.GetTypeName() + "/" + g.GetName() +
                                                   "/Prefab/Game"))
                    games.push_back(&g);
        if (games.empty()) return;
        // One game at a time, as the dashboard's tiles do it: back to the dashboard first.
        App::AppManager::instance->JumpToDashboard();
        mApp.Step();
        App::AppManager::JumpToGame(*games[Int(0, (int)games.size() - 1)]);
    }

    const Run& mRun;
    engine::testing::Harness& mApp;
    std::mt19937_64 mRng;
    std::deque<std::string> mRecent;
};

// One booted app and what has been checked of it so far.
class Session {
  public:
    Session(const std::string& entry, const Run& run) {
        App::NativeHandler::SetHost(&mHost);
        Games::RegisterModules();
        // TV runs may show the first-run consent and privacy pages (a shipped phone build never does).
        mApp = App::testing::BootShell(
            {.entry = entry, .device = run.device, .showPrivacy = run.device == "TV", .seed = run.seed});
        mApp->runner().SetRenderEvery(run.renderEvery);
        mApp->StepSeconds(1);  // past the launcher
    }
    ~Session() {
        App::testing::StopShell(mApp);
        App::NativeHandler::SetHost(nullptr);
    }
    engine::testing::Harness& app() { return *mApp; }

    // Drives one entry for the run's events, checking every few events and at the end.
    Result Drive(const Run& run) {
        Result result;
        Monkey monkey(run, *mApp);
        std::set<std::string> seen;
        auto check = [&](int event) {
            if (GameObject* canvas = mApp->Find("/Canvas"))
                for (int i = 0; i < canvas->childCount(); ++i)
                    if (canvas->GetChild(i)->activeSelf()) seen.insert(canvas->GetChild(i)->name());
            result.failure = Problem();
            if (!result.failure.empty())
                result.failure = "event " + std::to_string(event) + ", frame " +
                                 std::to_string(mApp->runner().frame()) + ": " + result.failure +
                                 "\n     after:" + monkey.Recent();
            return result.failure.empty();
        };
        long startFrame = mApp->runner().frame();
        bool ok = check(0);
        for (int e = 1; ok && e <= run.events; ++e) {
            monkey.Event();
            result.events = e;
            if (e % 8 == 0 || e == run.events) ok = check(e);
        }
        result.ok = ok;
        result.frames = mApp->runner().frame() - startFrame;
        result.screensSeen.assign(seen.begin(), seen.end());
        return result;
    }

  private:
    // An error line logged since the last look, or a value that is not finite; else empty.
    std::string Problem() {
        const auto& lines = mApp->logLines();
        for (; mLogChecked < lines.size(); ++mLogChecked) {
            const std::string& line = lines[mLogChecked];
            // The one error the app is meant to log: a dashboard tile whose game has no module
            // (the player gets a notice and stays on the dashboard).
            if (line.rfind("[error] LoadGame: no game module at ", 0) == 0) continue;
            if (line.rfind("[error] ", 0) == 0) return "error line: " + lines[mLogChecked++].substr(8);
        }
        if (std::string bad = FirstNonFinite(mApp->scene().root()); !bad.empty()) return "not finite: " + bad;
        return "";
    }

    QuietHost mHost;
    std::unique_ptr<engine::testing::Harness> mApp;
    size_t mLogChecked = 0;
};

}  // namespace

Result RunSoak(const Run& run) {
    Session session(run.entry, run);
    return session.Drive(run);
}

std::vector<Result> RunTour(const Run& base, const std::vector<std::string>& entries) {
    std::vector<Result> results;
    Session session("*", base);
    for (const std::string& entry : entries) {
        Run run = base;
        run.entry = entry;
        // Opened as the dashboard opens a game: the dashboard first, then the game over it.
        App::AppManager* am = App::AppManager::instance;
        am->JumpToDashboard();
        session.app().Step();
        std::optional<Zorvi::Game> game;
        if (entry != "*") {
            size_t slash = entry.find('/');
            game.emplace(entry.substr(0, slash), entry.substr(slash + 1), true);
            App::AppManager::JumpToGame(*game);
        }
        session.app().Step();
        results.push_back(session.Drive(run));
        if (!results.back().ok) break;
    }
    return results;
}

}  // namespace Soak
