// UI building helpers.
#include "engine/ui/ui_builder.h"

namespace engine::ui {

// Builds UI trees from two kinds of helper. Node and Fill add a child and place its RectTransform,
// while the Add functions put a component on an existing object and return it for further
// settings. Label chains the two, so its caller gets the Text and not the new child.
GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return Node(parent, name, anchor, anchor, position, size);
}

GameObject* Node(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                 Vec2 size) {
    GameObject* o = parent->AddChild(name);
    o->AddComponent<RectTransform>()->Place(anchor, pivot, position, size);
    return o;
}

GameObject* Fill(GameObject* parent, const std::string& name, float left, float bottom, float right,
                 float top) {
    GameObject* o = parent->AddChild(name);
    o->AddComponent<RectTransform>()->Stretch(left, bottom, right, top);
    return o;
}

Image* AddImage(GameObject* o, const std::string& spritePath, Color color) {
    auto* img = o->AddComponent<Image>();
    img->SetSprite(spritePath);
    img->color = color;
    return img;
}

Image* AddSliced(GameObject* o, const std::string& spritePath, float borderScale, Color color) {
    Image* img = AddImage(o, spritePath, color);
    img->type = Image::Type::Sliced;
    img->pixelsPerUnitMultiplier = borderScale;
    return img;
}

// Sets no sprite, unlike AddImage, so the colour is the one thing changed on the new Image.
Image* AddColor(GameObject* o, Color color) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
    return img;
}

Text* AddText(GameObject* o, const std::string& text, int fontSize, Color color, TextAlign align) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

Button* AddButton(GameObject* o, std::function<void()> onClick) {
    auto* b = o->AddComponent<Button>();
    // Calling an empty std::function throws, so an empty one is not registered; listeners can
    // still be added to the returned button.
    if (onClick) b->AddListener(std::move(onClick));
    return b;
}

// Fill gets no margins here, so the label covers the whole parent and align decides where the text
// sits.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, Color color,
            TextAlign align) {
    return AddText(Fill(parent, name), text, fontSize, color, align);
}

}  // namespace engine::ui
