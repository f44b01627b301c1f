// Layout, art and sound of the shell: launchers, gold display, top-right buttons, shared screens.
#include "app/shell_scene.h"

#include "app/app_manager.h"
#include "app/audio_manager.h"
#include "app/games_data.h"
#include "app/save_manager.h"
#include "app/shared_screens.h"
#include "app/shell.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/screen_cover.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "i18n/language_manager.h"
#include "i18n/screen_adapters.h"
#include "tv/tv_first.h"
#include "tv/tv_focus_manager.h"

namespace App {
using namespace engine;
using namespace engine::ui;

namespace {

// The gold change ("+10", "-50"), kept inside the top band where games place no controls: on a
// wide screen beside the pill, on a portrait one (whose games centre a title in the band)
// under the coin, at the screen's left edge.
GameObject* BuildGoldAnima(GameObject* canvas, bool landscape) {
    // On a small dark pill of its own, so it reads on any picture.
    GameObject* anima = landscape ? Node(canvas, "GoldAnima", kTopLeft, {256, -30}, {150, 56})
                                  : Node(canvas, "GoldAnima", kTopLeft, {14, -90}, {106, 42});
    AddSliced(anima, "Shell/gold_pill", 1);
    Text* change = AddText(Fill(anima, "Label", 8, 0, 8, 0), "+0", landscape ? 38 : 30, Color::RGB(0xffc928));
    change->bold = true;
    change->wrap = false;
    change->shadowColor = Color::RGB(0x5b3a1e, 0.9f);
    return anima;
}

// A launcher: sky, the app's name, a cluster of toys, and the loading bar (full width 300).
GameObject* BuildLauncher(GameObject* canvas, const std::string& name, bool landscape, RectTransform** bar) {
    GameObject* l = Fill(canvas, name);
    l->AddComponent<ScreenCover>();  // its opaque sky hides the game loading beneath it
    AddImage(Fill(l, "Background"), landscape ? "Shell/launcher_bg_h" : "Shell/launcher_bg");
    Vec2 art = landscape ? Vec2{-300, 30} : Vec2{0, 210};
    GameObject* toys = Node(l, "Illustration", kCenter, art, {420, 420});
    struct Toy {
        const char* emoji;
        Vec2 pos;
        float size, angle;
    } cluster[] = {{"🎲", {-120, 90}, 150, -12},    {"🧩", {110, 110}, 160, 10}, {"🎈", {0, -10}, 190, 0},
                   {"🪀", {-130, -120}, 120, 8}, {"🫧", {135, -110}, 120, 0}, {"⭐", {10, 170}, 90, 15}};
    for (auto& t : cluster) {
        GameObject* e = Node(toys, t.emoji, kCenter, t.pos, {t.size, t.size});
        e->transform().SetLocalEulerZ(t.angle);
        AddImage(e, std::string("Emoji/") + t.emoji)->preserveAspect = true;
    }
    Vec2 titlePos = landscape ? Vec2{260, 90} : Vec2{0, -120};
    Text* title =
        AddText(Node(l, "Title", kCenter, titlePos, {620, 150}), "Zorvi", 128, Color::RGB(0x7a3e0c));
    title->bold = true;
    title->shadowColor = Color::RGB(0xffffff, 0.7f);
    AddText(Node(l, "Tagline", kCenter, titlePos + Vec2{0, -100}, {620, 60}), "Games · Puzzles · Relax", 36,
            Color::RGB(0x9a5a22));
    Vec2 barPos = landscape ? Vec2{260, -110} : Vec2{0, -420};
    GameObject* track = Node(l, "ProgressTrack", kCenter, barPos, {316, 44});
    AddSliced(track, "Shell/bar_track", 1);
    GameObject* fill = Node(track, "ProgressBar", kLeft, {8, 0}, {40, 30});
    AddSliced(fill, "Shell/bar_fill", 0.83f);
    *bar = fill->GetComponent<RectTransform>();
    return l;
}

}  // namespace

void BuildShellScene(Scene& scene) {
    bool landscape = Zorvi::GamesData::isLandscape();
    // The launcher's sky fills the first frame: the largest picture of it, rasterised in the
    // background while the rest of the shell is built.
    Resources::Load<Sprite>(landscape ? "Shell/launcher_bg_h" : "Shell/launcher_bg")
        ->Prefetch(Screen::width(), Screen::height());

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    camera->depth = -100;     // behind every game's own camera
    camera->cullingMask = 0;  // it only paints the backdrop; games draw their worlds themselves
    camera->backgroundColor = Color::RGB(0xfdf1dc);

    // The managers start in this order: store, language, audio and focus before the application.
    GameObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<SaveManager>();
    managers->AddComponent<Zorvi::LanguageManager>();
    auto* audio = managers->AddComponent<AudioManager>();
    audio->mMusicPlayer = managers->AddComponent<AudioSource>();
    audio->mMusicPlayer->SetClip(Resources::Load<AudioClip>("Audio/Synth/music_calm"));
    audio->mMusicPlayer->SetLoop(true);
    audio->mMusicPlayer->SetVolume(0.55f);
    audio->mSoundPlayer = managers->AddComponent<AudioSource>();
    audio->mTapClip = Resources::Load<AudioClip>("Audio/Synth/tap");
    managers->AddComponent<TVFocusManager>()->mTVBuild = Zorvi::GamesData::isTV();
    if (ShowFps()) managers->AddComponent<FPSDisplay>();

    scene.CreateObject("GameContainer");

    GameObject* canvasObj = scene.CreateObject("Canvas");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->sortingOrder = 100;  // the shell's screens sit above a game's own canvas
    canvasObj->AddComponent<RectTransform>();

    GameObject* app = scene.CreateObject("AppManager");
    auto* am = app->AddComponent<AppManager>();
    am->mCanvas = canvas;

    // Gold display: a pill with a coin, top left.
    GameObject* gold = Node(canvasObj, "GoldGroup", kTopLeft, {24, -24}, {220, 64});
    AddSliced(gold, "Shell/gold_pill", 1);
    AddImage(Node(gold, "Coin", kLeft, {-6, 0}, {76, 76}), "Shell/coin");
    AddText(Node(gold, "Gold", kLeft, kLeft, {78, 0}, {130, 60}), "0", 38, {1, 1, 1, 1},
            TextAlign::MiddleLeft)
        ->bold = true;

    // Top-right buttons: settings, and the way back to the dashboard (shown only in dashboard
    // mode, or when a build whose entry game cannot open falls back to the dashboard).
    GameObject* rt = Node(canvasObj, "RTBtnGroup", kTopRight, {-24, -20}, {200, 84});
    GameObject* setting = Node(rt, "Setting", kRight, {0, 0}, {84, 84});
    AddImage(setting, "Shell/gear");
    AddButton(setting, [] {
        if (AppManager::instance) AppManager::instance->ShowSetting();
    });
    GameObject* home = Node(rt, "Dashboard", kRight, {-100, 0}, {84, 84});
    AddImage(home, "Shell/home");
    AddButton(home, [] {
        if (AppManager::instance) AppManager::instance->JumpToDashboard();
    });
    home->SetActive(false);

    // The shared screens, in drawing order (later ones above earlier ones).
    GameObject* dashboard = SharedScreens::BuildDashboard(canvasObj);
    GameObject* result = SharedScreens::BuildResult(canvasObj);
    GameObject* selector = SharedScreens::BuildLevelSelector(canvasObj);
    GameObject* settings = SharedScreens::BuildSetting(canvasObj);
    GameObject* confirm = SharedScreens::BuildConfirm(canvasObj);
    GameObject* tvFirst = BuildTVFirst(canvasObj);
    tvFirst->SetActive(false);
    // Over every screen, so a change paid out by the result screen reads above its dimming.
    GameObject* anima = BuildGoldAnima(canvasObj, landscape);

    RectTransform *barV = nullptr, *barH = nullptr;
    GameObject* launcherV = BuildLauncher(canvasObj, "Launcher_V", false, &barV);
    GameObject* launcherH = BuildLauncher(canvasObj, "Launcher_H", true, &barH);
    (landscape ? launcherV : launcherH)->SetActive(false);

    am->mLauncher_V = launcherV;
    am->mLauncher_H = launcherH;
    am->mProgressBar_V = barV;
    am->mProgressBar_H = barH;
    am->mGoldGroup = gold;
    am->mGoldAnima = anima;
    am->mRTBtnGroup = rt;
    am->mDashboard = dashboard;
    am->mCommonGameResult = result;
    am->mCommonLevelSelector = selector;
    am->mSetting = settings;
    am->mConfirm = confirm;
    am->mTVFirst = tvFirst;
    // Hidden until the application manager's start shows what it needs.
    for (GameObject* o : {gold, anima, rt, dashboard, result, selector, settings, confirm})
        o->SetActive(false);
}

}  // namespace App
