// The TV privacy page: the privacy text on a wide card, scrolled with the up and down buttons,
// and a close button; "Prev", "Next" and "Close" sit left to right under the text.
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_builder.h"
#include "i18n/language_manager.h"
#include "tv/tv_privacy.h"

namespace App {
using namespace engine;
using namespace engine::ui;

GameObject* BuildTVPrivacy(GameObject* canvas) {
    GameObject* screen = Fill(canvas, "TVPrivacy");
    screen->SetActive(false);
    AddColor(screen, Color::RGB(0x2a1808, 0.6f));
    GameObject* page = Node(screen, "Page", kCenter, {0, 45}, {1120, 600});
    AddSliced(page, "Shell/panel");

    GameObject* view = Node(page, "View", kTop, {0, -30}, {1040, 540});
    view->AddComponent<RectMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Node(view, "Content", kTop, kTop, {0, 0}, {1000, 540});
    Text* text = AddText(content, "", 30, Color::RGB(0x5b3a1e), TextAlign::UpperLeft);
    text->lineSpacing = 1.15f;
    scroll->content = content->GetComponent<RectTransform>();
    scroll->viewport = view->GetComponent<RectTransform>();

    auto* page_ = screen->AddComponent<TVPrivacy>();
    page_->mContent = text;
    page_->mScroller = scroll;
    struct Btn {
        const char* name;
        const char* art;
        float x;
        std::function<void()> click;
    } buttons[] = {{"Prev", "Shell/tv_arrow_up", 380, [page_] { page_->OnPrev(); }},
                   {"Next", "Shell/tv_arrow_down", 490, [page_] { page_->OnNext(); }},
                   {"Close", "Shell/tv_close", 600, [page_] { page_->OnClose(); }}};
    for (auto& b : buttons) {
        GameObject* o = Node(screen, b.name, kBottom, {b.x - 490, 14}, {92, 92});
        AddImage(o, b.art);
        AddButton(o, b.click);
    }
    return screen;
}

}  // namespace App
