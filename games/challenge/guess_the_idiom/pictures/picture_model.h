// The data an idiom picture is made of: a background and an ordered list of elements, with builders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GuessTheIdiom {

// 0xRRGGBB, the form colours are written in throughout the tables.
using Rgb = std::uint32_t;

// A band across the bottom of the picture that gives the scene somewhere to stand.
enum class GroundKind {
    None,
    Hill,     // a wide rounded hump, a second lighter one behind it
    Water,    // a band with a gradient and a few light ripples
    Floor,    // a flat band with a darker edge line
    Horizon,  // a flat band with a soft gradient, for plains and distant sea
};

struct Ground {
    GroundKind mKind = GroundKind::None;
    float mTop = 0.75f;  // y of the band's top edge, 0 = top of the picture, 1 = bottom
    Rgb mColor = 0x7cb342;
    Rgb mColor2 = 0x558b2f;  // the far hill, the deep water, the bottom of the band
};

struct Background {
    Rgb mTop = 0x87ceeb;
    Rgb mBottom = 0xe0f7ff;
    Ground mGround;
};

enum class ElementKind { Emoji, Text, Circle, Rect, Line, Arrow, Triangle };

// One thing drawn on the picture, in list order (later elements cover earlier ones). Positions are
// fractions of the picture's side, so a composition does not depend on the size it is drawn at.
struct Element {
    ElementKind mKind = ElementKind::Emoji;
    std::string mText;  // the emoji (one glyph) or the short Latin/digit text
    float mX = 0.5f;    // centre; for lines, arrows and triangles the first point
    float mY = 0.5f;
    float mSize = 0.3f;      // emoji: width; text: height of a digit; circle: diameter; rect: width;
                             // line: stroke
    float mHeight = 0;       // rect: height (0 = square)
    float mX2 = 0, mY2 = 0;  // lines and arrows: the end point; triangles: the second point
    float mX3 = 0, mY3 = 0;  // triangles: the third point
    float mRotation = 0;     // degrees, clockwise
    bool mFlip = false;      // mirror left-right (most emoji animals face left)
    float mOpacity = 1;
    Rgb mColor = 0xffffff;   // text fill, shape fill; for emoji a tint multiplied in (white = none)
    Rgb mColor2 = 0xffffff;  // rects and triangles: bottom colour of their gradient
    Rgb mOutline = 0x000000;
    float mOutlineWidth = 0;  // text: outline thickness as a fraction of the text size
    float mRadius = 0;        // rect: corner radius as a fraction of the picture side

    // Chained modifiers, so a table row reads like a sentence.
    Element& Rot(float degrees) {
        mRotation = degrees;
        return *this;
    }
    Element& Flip() {
        mFlip = true;
        return *this;
    }
    Element& Alpha(float opacity) {
        mOpacity = opacity;
        return *this;
    }
    Element& Tint(Rgb color) {
        mColor = color;
        return *this;
    }
    Element& Outline(Rgb color, float width = 0.12f) {
        mOutline = color;
        mOutlineWidth = width;
        return *this;
    }
    Element& Round(float radius) {
        mRadius = radius;
        return *this;
    }
    Element& Gradient(Rgb bottom) {
        mColor2 = bottom;
        return *this;
    }
};

struct IdiomPicture {
    std::string mId;  // three digits, the name the level table uses for its picture
    int mLevel = 0;   // the level that shows it, for the contact sheet
    Background mBackground;
    std::vector<Element> mElements;
};

// Builders used by the tables.
inline Background Sky(Rgb top, Rgb bottom) {
    return Background{top, bottom, {}};
}
inline Background Sky(Rgb top, Rgb bottom, GroundKind kind, float groundTop, Rgb color, Rgb color2) {
    return Background{top, bottom, Ground{kind, groundTop, color, color2}};
}

inline Element Emoji(const char* glyph, float x, float y, float width) {
    Element e;
    e.mKind = ElementKind::Emoji;
    e.mText = glyph;
    e.mX = x;
    e.mY = y;
    e.mSize = width;
    return e;
}

// Text is drawn in a bold sans, white with a dark outline unless told otherwise. `height` is the
// height of a digit, so the same figure comes out the same size whichever bold sans is installed.
inline Element Text(const char* text, float x, float y, float height, Rgb color = 0xffffff) {
    Element e;
    e.mKind = ElementKind::Text;
    e.mText = text;
    e.mX = x;
    e.mY = y;
    e.mSize = height;
    e.mColor = color;
    e.mOutline = 0x333333;
    e.mOutlineWidth = 0.1f;
    return e;
}

inline Element Circle(float x, float y, float diameter, Rgb color) {
    Element e;
    e.mKind = ElementKind::Circle;
    e.mX = x;
    e.mY = y;
    e.mSize = diameter;
    e.mColor = color;
    return e;
}

inline Element Rect(float x, float y, float width, float height, Rgb color) {
    Element e;
    e.mKind = ElementKind::Rect;
    e.mX = x;
    e.mY = y;
    e.mSize = width;
    e.mHeight = height;
    e.mColor = color;
    e.mColor2 = color;
    return e;
}

inline Element Line(float x1, float y1, float x2, float y2, float stroke, Rgb color) {
    Element e;
    e.mKind = ElementKind::Line;
    e.mX = x1;
    e.mY = y1;
    e.mX2 = x2;
    e.mY2 = y2;
    e.mSize = stroke;
    e.mColor = color;
    return e;
}

// A line with a triangular head at its end point.
inline Element Arrow(float x1, float y1, float x2, float y2, float stroke, Rgb color) {
    Element e = Line(x1, y1, x2, y2, stroke, color);
    e.mKind = ElementKind::Arrow;
    return e;
}

// Mountains, roofs, shoots: anything pointed.
inline Element Triangle(float x1, float y1, float x2, float y2, float x3, float y3, Rgb color) {
    Element e;
    e.mKind = ElementKind::Triangle;
    e.mX = x1;
    e.mY = y1;
    e.mX2 = x2;
    e.mY2 = y2;
    e.mX3 = x3;
    e.mY3 = y3;
    e.mColor = color;
    e.mColor2 = color;
    return e;
}

}  // namespace GuessTheIdiom
