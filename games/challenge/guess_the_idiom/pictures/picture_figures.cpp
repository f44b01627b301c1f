// Builds the shape figures of the idiom pictures out of rectangles, triangles, circles and lines.
#include "games/challenge/guess_the_idiom/pictures/picture_figures.h"

#include "games/challenge/guess_the_idiom/pictures/picture_painter.h"

namespace GuessTheIdiom {

namespace {

// Composes each figure as a plain list of Element values and paints nothing itself. A figure takes
// an anchor point and dimensions in fractions of the picture's side and works out the position of
// every part from them. List order is paint order, and later parts hide the ends of earlier ones,
// so reordering the entries changes the look. ChineseRoof is the shared piece: Pavilion and
// Gateway append its elements to their own lists. No state is kept between calls.
Rgb Darker(Rgb color, float t) {
    return MixRgb(color, 0x000000, t);
}

}  // namespace

// The elements of an initializer_list are const, so the parts are copied, not moved. Whatever must
// lie behind goes first; an empty part adds nothing.
std::vector<Element> Join(std::initializer_list<std::vector<Element>> parts) {
    std::vector<Element> all;
    for (const std::vector<Element>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The figure spills out of its nominal box. At width 0.5 and height 0.1 the eave tips span 0.55,
// and the ridge, centred on the top edge, rises 0.008 above it.
std::vector<Element> ChineseRoof(float x, float bottom, float width, float height, Rgb color) {
    // The middle block and the side triangles meet at x - inner and x + inner and share the same
    // top and bottom, so their gradients match along the seams.
    const float half = width / 2, top = bottom - height, inner = half * 0.62f;
    const Rgb shade = Darker(color, 0.25f);
    return {
        // The slopes: a trapezoid as a middle block and two side triangles.
        Rect(x, bottom - height / 2, inner * 2, height, color).Gradient(shade),
        Triangle(x - inner, top, x - inner, bottom, x - half, bottom, color).Gradient(shade),
        Triangle(x + inner, top, x + inner, bottom, x + half, bottom, color).Gradient(shade),
        // The eaves turn up at both ends.
        Triangle(x - half, bottom, x - half + width * 0.1f, bottom, x - half - width * 0.05f,
                 bottom - height * 0.55f, color),
        Triangle(x + half, bottom, x + half - width * 0.1f, bottom, x + half + width * 0.05f,
                 bottom - height * 0.55f, color),
        // The ridge.
        Rect(x, top, inner * 2 + width * 0.06f, height * 0.16f, Darker(color, 0.35f)).Round(height * 0.05f),
    };
}

std::vector<Element> Pavilion(float x, float base, float width, float storeyHeight, int tiers, Rgb wall,
                              Rgb roof) {
    std::vector<Element> out;
    float y = base, w = width;
    // Storeys are added from the ground up, so each wall is painted over the ridge of the roof
    // below it. With zero or fewer tiers the list stays empty.
    for (int t = 0; t < tiers; ++t) {
        const float body = w * 0.72f, wallHeight = storeyHeight * 0.62f, roofHeight = storeyHeight * 0.38f;
        out.push_back(Rect(x, y - wallHeight / 2, body, wallHeight, wall).Gradient(Darker(wall, 0.2f)));
        // Lattice windows, or the door on the ground storey.
        if (t == 0) {
            // The centre is half the door's height above y, which puts the door's lower edge
            // exactly on the ground line.
            out.push_back(
                Rect(x, y - wallHeight * 0.36f, body * 0.22f, wallHeight * 0.72f, Darker(wall, 0.45f))
                    .Round(body * 0.05f));
        }
        for (float side : {-1.0f, 1.0f}) {
            out.push_back(Rect(x + side * body * 0.3f, y - wallHeight * 0.55f, body * 0.17f,
                               wallHeight * 0.42f, 0xffe082));
            // The bar runs from 0.34 to 0.76 of the wall height, the same span as the window:
            // centre 0.55, half height 0.21. Change both together.
            out.push_back(Line(x + side * body * 0.3f, y - wallHeight * 0.76f, x + side * body * 0.3f,
                               y - wallHeight * 0.34f, body * 0.02f, Darker(wall, 0.4f)));
        }
        // The roof hangs over the wall by 12% of its height, so no gap opens between them.
        std::vector<Element> r = ChineseRoof(x, y - wallHeight + roofHeight * 0.12f, w, roofHeight, roof);
        out.insert(out.end(), r.begin(), r.end());
        // Only 88% of the roof height counts because of that overhang, which lands the next storey
        // on the roof's top edge. A storeyHeight of 0.2 gives a wall of 0.124 and a step of about
        // 0.191.
        y -= wallHeight + roofHeight * 0.88f;
        w *= 0.78f;
    }
    return out;
}

std::vector<Element> Gateway(float x, float base, float width, float height, Rgb pillar, Rgb roof) {
    const float pillarWidth = width * 0.1f, beam = height * 0.12f, roofHeight = height * 0.2f;
    // The pillars stop one roof height below the nominal top. With base 0.9 and height 0.5 they
    // end at 0.5, and the roof drawn later spans 0.418 to 0.518, covering their ends.
    const float pillarTop = base - height + roofHeight;
    std::vector<Element> out;
    for (float side : {-1.0f, 1.0f}) {
        const float px = x + side * (width * 0.38f);
        out.push_back(Rect(px, (base + pillarTop) / 2, pillarWidth, base - pillarTop, pillar)
                          .Gradient(Darker(pillar, 0.25f)));
        out.push_back(
            Rect(px, base - height * 0.02f, pillarWidth * 1.6f, height * 0.05f, 0x9e9e9e).Round(0.005f));
    }
    // The width of 0.86 reaches the outer faces of the pillars: offset 0.38 plus half of 0.1 on
    // each side.
    out.push_back(
        Rect(x, pillarTop + beam * 1.2f, width * 0.86f, beam, pillar).Gradient(Darker(pillar, 0.3f)));
    out.push_back(Rect(x, pillarTop + beam * 1.2f, width * 0.36f, beam * 0.6f, 0xffd54f).Round(0.005f));
    std::vector<Element> r = ChineseRoof(x, pillarTop + beam * 0.3f, width * 1.08f, roofHeight, roof);
    out.insert(out.end(), r.begin(), r.end());
    return out;
}

std::vector<Element> Cauldron(float x, float y, float size) {
    const Rgb bronze = 0xa1783c, dark = 0x5d4a2a;
    std::vector<Element> out;
    // Three legs first, so the belly covers their tops.
    for (float dx : {-0.3f, 0.0f, 0.3f}) {
        out.push_back(Line(x + dx * size, y, x + dx * size * 1.15f, y + size * 0.5f, size * 0.09f, dark));
    }
    for (float side : {-1.0f, 1.0f}) {
        // The handles come before the belly and the rim, which cover their lower ends.
        out.push_back(Rect(x + side * size * 0.3f, y - size * 0.38f, size * 0.1f, size * 0.26f, dark)
                          .Round(size * 0.02f));
        // The opening in the handle is a pale rectangle, not a hole, so it keeps this colour on
        // any background.
        out.push_back(Rect(x + side * size * 0.3f, y - size * 0.4f, size * 0.04f, size * 0.12f, 0xfff3e0));
    }
    out.push_back(Rect(x, y, size * 0.86f, size * 0.56f, bronze).Gradient(dark).Round(size * 0.2f));
    out.push_back(Rect(x, y - size * 0.26f, size * 0.96f, size * 0.08f, dark).Round(size * 0.03f));
    // A band of pattern round the belly.
    out.push_back(Line(x - size * 0.36f, y - size * 0.08f, x + size * 0.36f, y - size * 0.08f, size * 0.025f,
                       0xd7b56d));
    for (float dx : {-0.24f, -0.08f, 0.08f, 0.24f}) {
        out.push_back(Circle(x + dx * size, y + size * 0.04f, size * 0.07f, 0xd7b56d).Alpha(0.8f));
    }
    return out;
}

std::vector<Element> Mantis(float x, float ground, float size) {
    const Rgb body = 0x7cb342, dark = 0x33691e, light = 0xc5e1a5;
    const float s = size;
    // Segments of a limb share their joint coordinates, such as (0.4, 0.62) in the first foreleg,
    // so moving a joint means editing both lines. The pupils sit 0.01 right of the eye centres,
    // which turns the gaze forward.
    std::vector<Element> out = {
        // Four walking legs from the middle of the body.
        Line(x - 0.05f * s, ground - 0.22f * s, x - 0.25f * s, ground, 0.025f * s, dark),
        Line(x - 0.05f * s, ground - 0.22f * s, x + 0.05f * s, ground, 0.025f * s, dark),
        Line(x + 0.08f * s, ground - 0.26f * s, x - 0.02f * s, ground, 0.025f * s, dark),
        Line(x + 0.08f * s, ground - 0.26f * s, x + 0.2f * s, ground, 0.025f * s, dark),
        // The long abdomen sloping down to the back, and the upright neck.
        Rect(x - 0.2f * s, ground - 0.2f * s, 0.5f * s, 0.13f * s, body)
            .Rot(12)
            .Round(0.06f * s)
            .Gradient(dark),
        Line(x + 0.08f * s, ground - 0.26f * s, x + 0.2f * s, ground - 0.62f * s, 0.07f * s, body),
        // The triangular head with its big eyes.
        Triangle(x + 0.14f * s, ground - 0.7f * s, x + 0.3f * s, ground - 0.7f * s, x + 0.24f * s,
                 ground - 0.58f * s, body),
        Circle(x + 0.15f * s, ground - 0.72f * s, 0.07f * s, light),
        Circle(x + 0.29f * s, ground - 0.72f * s, 0.07f * s, light),
        Circle(x + 0.16f * s, ground - 0.72f * s, 0.03f * s, 0x212121),
        Circle(x + 0.3f * s, ground - 0.72f * s, 0.03f * s, 0x212121),
        Line(x + 0.17f * s, ground - 0.76f * s, x + 0.1f * s, ground - 0.92f * s, 0.012f * s, dark),
        Line(x + 0.27f * s, ground - 0.76f * s, x + 0.34f * s, ground - 0.92f * s, 0.012f * s, dark),
        // The raised, folded forelegs that give the mantis its name.
        Line(x + 0.18f * s, ground - 0.5f * s, x + 0.4f * s, ground - 0.62f * s, 0.045f * s, body),
        Line(x + 0.4f * s, ground - 0.62f * s, x + 0.38f * s, ground - 0.84f * s, 0.035f * s, body),
        Line(x + 0.17f * s, ground - 0.44f * s, x + 0.42f * s, ground - 0.5f * s, 0.045f * s, body),
        Line(x + 0.42f * s, ground - 0.5f * s, x + 0.46f * s, ground - 0.72f * s, 0.035f * s, body),
    };
    return out;
}

}  // namespace GuessTheIdiom
