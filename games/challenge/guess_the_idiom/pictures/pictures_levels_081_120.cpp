// Idiom pictures for levels 81 to 120.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_figures.h"

namespace GuessTheIdiom {

namespace {
using G = GroundKind;
}

// Appends forty entries to the caller's vector in ascending level order, leaving whatever it
// already holds in place, so a second call on the same vector would add the same levels again.
// Each entry pairs a string id with a level number, a backdrop and a list of figures; the ids
// follow no numeric order, so neither number can be derived from the other. Positions are
// fractions of the picture, with y growing downwards. Backing shapes are listed before what sits
// on them: level 116 puts the 0.56 grey disc ahead of the 0.44 dark one at the same centre,
// leaving a rim. Level 83 uses Join to merge Pavilion's figures with its own list.
void AddPicturesLevels081To120(std::vector<IdiomPicture>& out) {
    // 以貌取人: judging people by their looks: the suit gets a thumbs up, the overalls a thumbs down.
    out.push_back({"048",
                   81,
                   Sky(0xf3e5f5, 0xe1bee7, G::Floor, 0.88f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🧐", 0.5f, 0.2f, 0.24f),
                       Emoji("🔍", 0.68f, 0.28f, 0.14f),
                       Emoji("🤵", 0.24f, 0.64f, 0.36f),
                       Emoji("👍", 0.24f, 0.34f, 0.14f),
                       Emoji("🧑‍🔧", 0.76f, 0.64f, 0.36f),
                       Emoji("👎", 0.88f, 0.36f, 0.14f),
                   }});
    // 平步青云: stepping easily up the stairs into the blue clouds.
    out.push_back({"111",
                   82,
                   Sky(0x42a5f5, 0xbbdefb),
                   {
                       Emoji("☀️", 0.86f, 0.12f, 0.16f),
                       Rect(0.14f, 0.9f, 0.2f, 0.08f, 0xeceff1).Round(0.01f).Gradient(0xb0bec5),
                       Rect(0.3f, 0.8f, 0.2f, 0.08f, 0xeceff1).Round(0.01f).Gradient(0xb0bec5),
                       Rect(0.46f, 0.7f, 0.2f, 0.08f, 0xeceff1).Round(0.01f).Gradient(0xb0bec5),
                       Rect(0.62f, 0.6f, 0.2f, 0.08f, 0xeceff1).Round(0.01f).Gradient(0xb0bec5),
                       Rect(0.78f, 0.5f, 0.2f, 0.08f, 0xeceff1).Round(0.01f).Gradient(0xb0bec5),
                       Emoji("☁️", 0.8f, 0.36f, 0.34f),
                       Emoji("☁️", 0.56f, 0.28f, 0.24f),
                       Emoji("🚶", 0.46f, 0.56f, 0.2f).Flip(),
                       Arrow(0.2f, 0.66f, 0.34f, 0.52f, 0.02f, 0xffffff),
                   }});
    // 空中楼阁: a tiered Chinese tower standing on the clouds, with nothing under it.
    out.push_back({"112", 83, Sky(0x4fc3f7, 0xe1f5fe, G::Horizon, 0.92f, 0xaed581, 0x8bc34a),
                   Join({
                       Pavilion(0.5f, 0.56f, 0.42f, 0.16f, 3, 0xc62828, 0x455a64),
                       {
                           Emoji("☁️", 0.3f, 0.6f, 0.32f),
                           Emoji("☁️", 0.7f, 0.6f, 0.34f),
                           Emoji("☁️", 0.5f, 0.66f, 0.3f),
                           Emoji("🕊️", 0.14f, 0.2f, 0.12f),
                           Line(0.5f, 0.76f, 0.5f, 0.9f, 0.008f, 0x78909c).Alpha(0.6f),
                           Emoji("❓", 0.5f, 0.86f, 0.08f),
                       },
                   })});
    // 一举两得: one cast of the line, two fish on the hook.
    out.push_back({"019",
                   84,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Water, 0.82f, 0x29b6f6, 0x0277bd),
                   {
                       Line(0.38f, 0.18f, 0.72f, 0.12f, 0.012f, 0x6d4c41),
                       Line(0.72f, 0.12f, 0.72f, 0.68f, 0.006f, 0x455a64),
                       Emoji("🐟", 0.72f, 0.4f, 0.2f).Rot(-80),
                       Emoji("🐟", 0.72f, 0.66f, 0.2f).Rot(-80),
                       Emoji("🧑", 0.2f, 0.64f, 0.3f),
                       Line(0.26f, 0.62f, 0.38f, 0.18f, 0.016f, 0x6d4c41),
                       Text("1", 0.12f, 0.16f, 0.12f, 0xffffff).Outline(0x0277bd),
                       Text("2", 0.9f, 0.52f, 0.12f, 0xffffff).Outline(0x0277bd),
                   }});
    // 旁观者清: the two players are lost over the board; the one watching from the side sees the move.
    out.push_back({"113",
                   85,
                   Sky(0xfff8e1, 0xffe0b2, G::Floor, 0.86f, 0xbcaaa4, 0x8d6e63),
                   {
                       Rect(0.38f, 0.72f, 0.44f, 0.14f, 0x8d6e63).Round(0.02f),
                       Rect(0.38f, 0.66f, 0.36f, 0.04f, 0xd7ccc8).Round(0.01f),
                       Emoji("♟️", 0.28f, 0.6f, 0.09f),
                       Emoji("♟️", 0.4f, 0.6f, 0.09f).Tint(0x555555),
                       Emoji("♟️", 0.48f, 0.6f, 0.09f),
                       Emoji("🤔", 0.1f, 0.56f, 0.18f),
                       Emoji("🥴", 0.66f, 0.56f, 0.18f).Flip(),
                       Emoji("❓", 0.12f, 0.34f, 0.09f),
                       Emoji("❓", 0.64f, 0.34f, 0.09f),
                       Line(0.76f, 0.3f, 0.44f, 0.58f, 0.008f, 0xffb300).Alpha(0.8f),
                       Emoji("🧐", 0.86f, 0.3f, 0.2f),
                       Emoji("💡", 0.86f, 0.1f, 0.12f),
                   }});
    // 顺水推舟: giving the boat a push the way the current already flows.
    out.push_back({"115",
                   86,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Water, 0.55f, 0x4fc3f7, 0x0277bd),
                   {
                       Emoji("🛶", 0.58f, 0.56f, 0.44f),
                       Emoji("🫸", 0.3f, 0.5f, 0.2f),
                       Arrow(0.12f, 0.76f, 0.4f, 0.76f, 0.025f, 0xffffff),
                       Arrow(0.5f, 0.86f, 0.78f, 0.86f, 0.025f, 0xffffff),
                       Arrow(0.6f, 0.72f, 0.9f, 0.72f, 0.025f, 0xffffff),
                       Emoji("🌬️", 0.14f, 0.2f, 0.18f).Flip(),
                   }});
    // 沉默是金: silence is golden.
    out.push_back({"058",
                   87,
                   Sky(0xfff8e1, 0xffd54f),
                   {
                       Emoji("🤫", 0.26f, 0.46f, 0.38f),
                       Text("=", 0.52f, 0.46f, 0.12f, 0xffffff).Outline(0xf57f17),
                       Circle(0.76f, 0.46f, 0.38f, 0xffffff).Alpha(0.5f),
                       Emoji("🪙", 0.76f, 0.46f, 0.3f),
                       Emoji("✨", 0.9f, 0.24f, 0.12f),
                       Emoji("🔇", 0.26f, 0.84f, 0.14f),
                   }});
    // 瞒天过海: the emperor is led into a "house" that is really a ship, and crosses the sea unaware.
    out.push_back({"119",
                   88,
                   Sky(0x90a4ae, 0xcfd8dc, G::Water, 0.62f, 0x4f8fb0, 0x1f4e6b),
                   {
                       Emoji("👁️", 0.16f, 0.14f, 0.16f),
                       Emoji("☁️", 0.28f, 0.18f, 0.22f),
                       Triangle(0.22f, 0.62f, 0.82f, 0.62f, 0.74f, 0.74f, 0x6d4c41),
                       Triangle(0.22f, 0.62f, 0.3f, 0.74f, 0.74f, 0.74f, 0x6d4c41),
                       Rect(0.52f, 0.61f, 0.62f, 0.03f, 0x4e342e),
                       Emoji("🏠", 0.5f, 0.48f, 0.3f),
                       Emoji("🤴", 0.5f, 0.54f, 0.08f),
                       Emoji("🤫", 0.8f, 0.5f, 0.12f),
                       Rect(0.5f, 0.4f, 1.0f, 0.12f, 0xeceff1).Alpha(0.35f),
                       Arrow(0.24f, 0.86f, 0.76f, 0.86f, 0.02f, 0xffffff),
                       Emoji("🏝️", 0.92f, 0.72f, 0.12f),
                   }});
    // 心直口快: straight from the heart, straight out of the mouth.
    out.push_back({"125",
                   89,
                   Sky(0xfffde7, 0xffecb3),
                   {
                       Emoji("❤️", 0.16f, 0.5f, 0.24f),
                       Arrow(0.3f, 0.5f, 0.46f, 0.5f, 0.03f, 0xe53935),
                       Emoji("👄", 0.6f, 0.5f, 0.24f),
                       Line(0.74f, 0.44f, 0.88f, 0.4f, 0.012f, 0xff8f00),
                       Line(0.75f, 0.5f, 0.92f, 0.5f, 0.012f, 0xff8f00),
                       Line(0.74f, 0.56f, 0.88f, 0.6f, 0.012f, 0xff8f00),
                       Emoji("🗣️", 0.5f, 0.82f, 0.2f),
                       Emoji("⚡", 0.84f, 0.2f, 0.12f),
                   }});
    // 一丘之貉: badgers from the same hill, all alike.
    out.push_back({"003",
                   90,
                   Sky(0x80deea, 0xe0f7fa, G::Hill, 0.56f, 0x8d9c4a, 0xaed581),
                   {
                       Emoji("🦡", 0.16f, 0.66f, 0.24f),
                       Emoji("🦡", 0.38f, 0.56f, 0.24f),
                       Emoji("🦡", 0.6f, 0.62f, 0.24f).Flip(),
                       Emoji("🦡", 0.3f, 0.8f, 0.22f).Flip(),
                       Text("1", 0.84f, 0.16f, 0.12f, 0xffffff).Outline(0x33691e),
                   }});
    // 出人头地: one head rises high above all the others.
    out.push_back({"126",
                   91,
                   Sky(0xfff3e0, 0xffcc80),
                   {
                       Emoji("🙋", 0.5f, 0.34f, 0.3f),
                       Emoji("⭐", 0.5f, 0.08f, 0.12f),
                       Arrow(0.76f, 0.6f, 0.76f, 0.3f, 0.025f, 0xef6c00),
                       Emoji("🧑", 0.1f, 0.84f, 0.18f),
                       Emoji("👩", 0.26f, 0.86f, 0.18f),
                       Emoji("👨", 0.42f, 0.84f, 0.18f),
                       Emoji("🧔", 0.58f, 0.86f, 0.18f),
                       Emoji("👧", 0.74f, 0.84f, 0.18f),
                       Emoji("👦", 0.9f, 0.86f, 0.18f),
                   }});
    // 四海为家: at home on all four seas: the whole world for a home.
    out.push_back({"127",
                   92,
                   Sky(0x81d4fa, 0xe1f5fe),
                   {
                       Emoji("🌊", 0.1f, 0.1f, 0.16f),
                       Emoji("🌊", 0.9f, 0.1f, 0.16f).Flip(),
                       Emoji("🌊", 0.1f, 0.9f, 0.16f),
                       Emoji("🌊", 0.9f, 0.9f, 0.16f).Flip(),
                       Emoji("🌏", 0.5f, 0.56f, 0.5f),
                       Emoji("🏠", 0.5f, 0.22f, 0.2f),
                       Emoji("🧳", 0.8f, 0.6f, 0.14f),
                       Emoji("🚶", 0.2f, 0.56f, 0.16f).Flip(),
                   }});
    // 见异思迁: a trail of things begun and dropped; his eyes are already on the next new one.
    out.push_back({"059",
                   93,
                   Sky(0xe8eaf6, 0xc5cae9, G::Floor, 0.84f, 0x9fa8da, 0x7986cb),
                   {
                       Emoji("📚", 0.1f, 0.82f, 0.12f).Rot(-20),
                       Emoji("🎸", 0.26f, 0.8f, 0.14f).Rot(70),
                       Emoji("⚽", 0.4f, 0.84f, 0.08f),
                       Emoji("🖌️", 0.18f, 0.68f, 0.08f).Rot(40),
                       Emoji("🚶", 0.56f, 0.66f, 0.28f).Flip(),
                       Emoji("😍", 0.6f, 0.46f, 0.12f),
                       Circle(0.84f, 0.36f, 0.3f, 0xfff59d).Alpha(0.7f),
                       Emoji("🎹", 0.84f, 0.36f, 0.18f),
                       Emoji("✨", 0.94f, 0.2f, 0.08f),
                       Arrow(0.66f, 0.42f, 0.72f, 0.38f, 0.018f, 0xff4081),
                   }});
    // 目中无人: nose in the air, he looks over everyone's heads and sees nobody at all.
    out.push_back({"128",
                   94,
                   Sky(0xede7f6, 0xb39ddb, G::Floor, 0.86f, 0x9575cd, 0x7e57c2),
                   {
                       Emoji("😤", 0.5f, 0.36f, 0.36f).Rot(-20),
                       Emoji("👑", 0.46f, 0.14f, 0.14f).Rot(-20),
                       Arrow(0.62f, 0.26f, 0.92f, 0.08f, 0.014f, 0xffffff),
                       Emoji("🙋", 0.12f, 0.78f, 0.14f),
                       Emoji("👋", 0.28f, 0.76f, 0.1f),
                       Emoji("🧍", 0.42f, 0.8f, 0.12f),
                       Emoji("🙋", 0.7f, 0.78f, 0.14f).Flip(),
                       Emoji("🧍", 0.86f, 0.8f, 0.12f),
                       Emoji("❓", 0.2f, 0.6f, 0.07f),
                       Emoji("❓", 0.78f, 0.6f, 0.07f),
                   }});
    // 因小失大: grabbing the tiny seed and losing the watermelon.
    out.push_back({"131",
                   95,
                   Sky(0xf1f8e9, 0xdcedc8, G::Floor, 0.8f, 0xc5e1a5, 0x9ccc65),
                   {
                       Emoji("🤲", 0.26f, 0.56f, 0.3f),
                       Circle(0.26f, 0.48f, 0.035f, 0x3e2723),
                       Emoji("🔍", 0.16f, 0.26f, 0.14f),
                       Emoji("🍉", 0.74f, 0.66f, 0.34f).Rot(30),
                       Arrow(0.66f, 0.88f, 0.94f, 0.88f, 0.022f, 0xe53935),
                       Emoji("😱", 0.56f, 0.2f, 0.16f),
                   }});
    // 一叶知秋: one falling leaf, and you know autumn has come.
    out.push_back({"014",
                   96,
                   Sky(0xffe0b2, 0xffcc80, G::Floor, 0.86f, 0xd7a86e, 0xa1783f),
                   {
                       Emoji("🌳", 0.22f, 0.52f, 0.5f),
                       Emoji("🍁", 0.7f, 0.54f, 0.28f).Rot(-20),
                       Line(0.58f, 0.2f, 0.66f, 0.34f, 0.008f, 0xffffff).Alpha(0.8f),
                       Line(0.66f, 0.16f, 0.72f, 0.3f, 0.008f, 0xffffff).Alpha(0.8f),
                       Text("1", 0.86f, 0.18f, 0.14f, 0xffffff).Outline(0xbf360c),
                   }});
    // 沧海一粟: a single grain on the endless sea.
    out.push_back({"133",
                   97,
                   Sky(0x81d4fa, 0xe1f5fe, G::Water, 0.3f, 0x29b6f6, 0x01579b),
                   {
                       Circle(0.6f, 0.62f, 0.12f, 0xffffff).Alpha(0.3f),
                       Circle(0.6f, 0.62f, 0.025f, 0xffd54f),
                       Arrow(0.84f, 0.86f, 0.65f, 0.67f, 0.014f, 0xffffff),
                       Emoji("🌾", 0.86f, 0.12f, 0.14f),
                       Text("1", 0.16f, 0.14f, 0.1f, 0xffffff).Outline(0x01579b),
                       Emoji("🌊", 0.22f, 0.48f, 0.14f),
                       Emoji("🌊", 0.88f, 0.44f, 0.12f),
                   }});
    // 祸不单行: one mishap after another: storm, banana skin, money gone.
    out.push_back({"135",
                   98,
                   Sky(0x607d8b, 0x90a4ae, G::Floor, 0.84f, 0x78909c, 0x546e7a),
                   {
                       Emoji("⛈️", 0.44f, 0.16f, 0.3f),
                       Emoji("🤕", 0.44f, 0.56f, 0.32f).Rot(-25),
                       Emoji("🍌", 0.24f, 0.86f, 0.16f),
                       Emoji("💸", 0.8f, 0.36f, 0.16f),
                       Emoji("🐝", 0.8f, 0.64f, 0.12f).Flip(),
                       Text("×3", 0.14f, 0.36f, 0.1f, 0xffffff).Outline(0x37474f),
                   }});
    // 一鸣惊人: one crow of the rooster, and everyone jumps.
    out.push_back({"064",
                   99,
                   Sky(0xfff8e1, 0xffe082),
                   {
                       Emoji("🐓", 0.28f, 0.56f, 0.44f).Flip(),
                       Line(0.5f, 0.3f, 0.56f, 0.22f, 0.016f, 0xef6c00),
                       Line(0.54f, 0.38f, 0.64f, 0.34f, 0.016f, 0xef6c00),
                       Line(0.52f, 0.46f, 0.62f, 0.48f, 0.016f, 0xef6c00),
                       Emoji("😱", 0.8f, 0.26f, 0.2f),
                       Emoji("😲", 0.8f, 0.54f, 0.2f),
                       Emoji("🙀", 0.8f, 0.82f, 0.2f),
                       Text("1", 0.12f, 0.14f, 0.12f, 0xffffff).Outline(0xe65100),
                   }});
    // 声东击西: make a noise in the east, strike in the west.
    out.push_back({"137",
                   100,
                   Sky(0xe8eaf6, 0xc5cae9, G::Floor, 0.84f, 0x9fa8da, 0x7986cb),
                   {
                       Text("W", 0.16f, 0.14f, 0.12f, 0xffffff).Outline(0x283593),
                       Text("E", 0.84f, 0.14f, 0.12f, 0xffffff).Outline(0x283593),
                       Emoji("📢", 0.8f, 0.48f, 0.3f),
                       Emoji("🔊", 0.6f, 0.3f, 0.12f).Flip(),
                       Emoji("👊", 0.24f, 0.5f, 0.26f),
                       Emoji("💥", 0.12f, 0.62f, 0.2f),
                       Line(0.5f, 0.2f, 0.5f, 0.8f, 0.006f, 0x7986cb).Alpha(0.7f),
                   }});
    // 听天由命: nothing left to do but pray and leave it to heaven.
    out.push_back(
        {"140",
         101,
         Sky(0x5c6bc0, 0xc5cae9, G::Hill, 0.82f, 0x7cb342, 0x9ccc65),
         {
             Emoji("⛅", 0.5f, 0.16f, 0.32f),
             Triangle(0.5f, 0.2f, 0.28f, 0.86f, 0.72f, 0.86f, 0xfffde7).Gradient(0xfff59d).Alpha(0.45f),
             Emoji("🙏", 0.5f, 0.7f, 0.3f),
             Emoji("🎲", 0.16f, 0.76f, 0.14f).Rot(-15),
             Emoji("🍀", 0.84f, 0.76f, 0.14f),
         }});
    // 一掷千金: a thousand in gold thrown away in one go.
    out.push_back({"020",
                   102,
                   Sky(0xfffde7, 0xffe082),
                   {
                       Emoji("🤑", 0.3f, 0.66f, 0.36f),
                       Emoji("💸", 0.56f, 0.3f, 0.18f).Rot(-20),
                       Emoji("💸", 0.76f, 0.16f, 0.14f).Rot(15),
                       Emoji("🪙", 0.84f, 0.44f, 0.12f),
                       Emoji("🪙", 0.66f, 0.56f, 0.1f),
                       Emoji("💰", 0.12f, 0.3f, 0.16f),
                       Text("1000", 0.72f, 0.84f, 0.1f, 0xffeb3b).Outline(0xbf360c),
                   }});
    // 一手遮天: one enormous hand blots out the sky.
    out.push_back({"141",
                   103,
                   Sky(0x37474f, 0x90a4ae, G::Horizon, 0.84f, 0x546e7a, 0x37474f),
                   {
                       Circle(0.64f, 0.2f, 0.24f, 0xffe082),
                       Emoji("🖐️", 0.5f, 0.36f, 0.62f).Rot(-10),
                       Emoji("🏙️", 0.5f, 0.84f, 0.3f).Alpha(0.9f),
                       Text("1", 0.12f, 0.14f, 0.12f, 0xffffff).Outline(0x263238),
                   }});
    // 人去楼空: the people have gone, the building stands empty.
    out.push_back({"144",
                   104,
                   Sky(0x90a4ae, 0xcfd8dc, G::Floor, 0.84f, 0x9e9e9e, 0x757575),
                   {
                       Emoji("🏢", 0.34f, 0.5f, 0.52f).Tint(0xbdbdbd),
                       Emoji("🕸️", 0.16f, 0.2f, 0.18f),
                       Emoji("🕸️", 0.5f, 0.3f, 0.12f),
                       Emoji("👣", 0.68f, 0.9f, 0.1f).Rot(90),
                       Emoji("👣", 0.78f, 0.88f, 0.1f).Rot(90),
                       Emoji("🚶", 0.9f, 0.74f, 0.14f).Flip(),
                       Emoji("🍂", 0.6f, 0.8f, 0.08f),
                   }});
    // 九死一生: nine chances of death, and one of getting out alive.
    out.push_back({"068",
                   105,
                   Sky(0x455a64, 0x78909c),
                   {
                       Emoji("💀", 0.14f, 0.2f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.34f, 0.2f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.54f, 0.2f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.14f, 0.42f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.34f, 0.42f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.54f, 0.42f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.14f, 0.64f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.34f, 0.64f, 0.15f).Alpha(0.8f),
                       Emoji("💀", 0.54f, 0.64f, 0.15f).Alpha(0.8f),
                       Text("9", 0.34f, 0.88f, 0.12f, 0xffffff).Outline(0x263238),
                       Circle(0.8f, 0.44f, 0.3f, 0xc8e6c9).Alpha(0.7f),
                       Emoji("😅", 0.8f, 0.44f, 0.22f),
                       Text("1", 0.8f, 0.76f, 0.12f, 0xffffff).Outline(0x2e7d32),
                   }});
    // 口蜜腹剑: honey on the lips, a sword in the belly.
    out.push_back({"145",
                   106,
                   Sky(0xfff8e1, 0xffe0b2),
                   {
                       Emoji("👕", 0.5f, 0.68f, 0.5f).Tint(0xffe0b2),
                       Emoji("😊", 0.5f, 0.24f, 0.3f),
                       Emoji("🍯", 0.82f, 0.22f, 0.18f),
                       Emoji("💧", 0.63f, 0.34f, 0.05f),
                       Circle(0.5f, 0.7f, 0.26f, 0x3e2723).Alpha(0.35f),
                       Emoji("🗡️", 0.5f, 0.7f, 0.22f).Rot(45),
                   }});
    // 山穷水尽: the mountains bare, the river dried up: the road ends here.
    out.push_back({"146",
                   107,
                   Sky(0xffcc80, 0xffe0b2, G::Floor, 0.7f, 0xc8a165, 0xa1783f),
                   {
                       Emoji("⛰️", 0.3f, 0.5f, 0.44f).Tint(0xd7b894),
                       Line(0.2f, 0.78f, 0.32f, 0.84f, 0.008f, 0x6d4c41),
                       Line(0.32f, 0.84f, 0.3f, 0.94f, 0.008f, 0x6d4c41),
                       Line(0.32f, 0.84f, 0.46f, 0.86f, 0.008f, 0x6d4c41),
                       Line(0.6f, 0.8f, 0.72f, 0.88f, 0.008f, 0x6d4c41),
                       Line(0.72f, 0.88f, 0.86f, 0.84f, 0.008f, 0x6d4c41),
                       Emoji("🚧", 0.78f, 0.62f, 0.22f),
                       Emoji("😩", 0.76f, 0.26f, 0.18f),
                       Emoji("🥀", 0.12f, 0.76f, 0.12f),
                   }});
    // 心花怒放: the heart bursts into bloom with joy.
    out.push_back({"039",
                   108,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Emoji("🌸", 0.2f, 0.2f, 0.18f).Rot(-20),
                       Emoji("🌺", 0.5f, 0.12f, 0.18f),
                       Emoji("🌼", 0.8f, 0.2f, 0.18f).Rot(20),
                       Emoji("🌷", 0.12f, 0.52f, 0.16f).Rot(-45),
                       Emoji("🌻", 0.88f, 0.52f, 0.16f).Rot(45),
                       Emoji("🌹", 0.2f, 0.84f, 0.16f),
                       Emoji("💐", 0.8f, 0.84f, 0.16f),
                       Emoji("💖", 0.5f, 0.5f, 0.42f),
                       Emoji("😄", 0.5f, 0.86f, 0.14f),
                   }});
    // 心旷神怡: on the summit, arms wide, facing an open sky and the sea of clouds: heart at ease.
    out.push_back({"147",
                   109,
                   Sky(0x4fc3f7, 0xfff3e0),
                   {
                       Circle(0.78f, 0.38f, 0.26f, 0xffe082).Alpha(0.8f),
                       Triangle(0.0f, 0.7f, 0.36f, 0.7f, 0.18f, 0.46f, 0x90a4ae),
                       Triangle(0.5f, 0.7f, 1.0f, 0.7f, 0.76f, 0.5f, 0x90a4ae),
                       Emoji("☁️", 0.2f, 0.66f, 0.28f),
                       Emoji("☁️", 0.56f, 0.68f, 0.3f),
                       Emoji("☁️", 0.9f, 0.66f, 0.24f),
                       Triangle(0.0f, 1.0f, 0.7f, 1.0f, 0.34f, 0.66f, 0x689f38).Gradient(0x33691e),
                       Emoji("🙆", 0.34f, 0.58f, 0.18f),
                       Emoji("💖", 0.34f, 0.4f, 0.07f),
                       Emoji("🕊️", 0.6f, 0.24f, 0.1f),
                       Emoji("🕊️", 0.7f, 0.16f, 0.07f),
                       Emoji("🍃", 0.12f, 0.3f, 0.08f),
                       Emoji("🍃", 0.2f, 0.2f, 0.06f),
                   }});
    // 打草惊蛇: beating the grass, and the snake shoots out.
    out.push_back({"149",
                   110,
                   Sky(0xdcedc8, 0xc5e1a5, G::Floor, 0.8f, 0x8bc34a, 0x689f38),
                   {
                       Emoji("🌿", 0.3f, 0.7f, 0.3f),
                       Emoji("🌿", 0.48f, 0.72f, 0.3f).Flip(),
                       Emoji("🌾", 0.64f, 0.7f, 0.24f),
                       Line(0.1f, 0.2f, 0.36f, 0.62f, 0.025f, 0x795548),
                       Emoji("💥", 0.36f, 0.6f, 0.12f),
                       Emoji("🐍", 0.78f, 0.42f, 0.3f).Flip().Rot(-20),
                       Emoji("❗", 0.9f, 0.14f, 0.1f),
                       Emoji("❗", 0.8f, 0.12f, 0.08f),
                   }});
    // 夜以继日: working through the night and on into the day.
    out.push_back({"076",
                   111,
                   Sky(0xfff59d, 0x81d4fa),
                   {
                       Rect(0.25f, 0.5f, 0.5f, 1.0f, 0x1a237e).Gradient(0x3949ab),
                       Emoji("🌙", 0.18f, 0.16f, 0.18f),
                       Emoji("⭐", 0.36f, 0.3f, 0.08f),
                       Emoji("⭐", 0.1f, 0.4f, 0.06f),
                       Emoji("☀️", 0.82f, 0.16f, 0.2f),
                       Emoji("🧑‍💻", 0.5f, 0.66f, 0.38f),
                       Emoji("⏰", 0.84f, 0.84f, 0.14f),
                   }});
    // 本末倒置: the tree planted upside down, roots in the air.
    out.push_back({"150",
                   112,
                   Sky(0xe0f7fa, 0xb2ebf2),
                   {
                       Rect(0.5f, 0.14f, 1.0f, 0.28f, 0x8d6e63).Gradient(0xa1887f),
                       Emoji("🌳", 0.5f, 0.52f, 0.56f).Rot(180),
                       Emoji("🙃", 0.16f, 0.84f, 0.18f),
                       Emoji("🔄", 0.86f, 0.84f, 0.14f),
                   }});
    // 海底捞月: from a boat, a long net pole reaches down to the bottom of the sea to fish up the moon.
    out.push_back({"152",
                   113,
                   Sky(0x0d1b3e, 0x1a237e, G::Water, 0.3f, 0x1565c0, 0x0a1f3d),
                   {
                       Circle(0.84f, 0.12f, 0.12f, 0xfff9c4),
                       Emoji("✨", 0.64f, 0.08f, 0.06f),
                       Rect(0.5f, 0.93f, 1.0f, 0.14f, 0xc2a36b).Gradient(0x8d6e3f),
                       Emoji("🪸", 0.1f, 0.84f, 0.14f),
                       Emoji("🪸", 0.92f, 0.84f, 0.12f),
                       Emoji("🐚", 0.76f, 0.9f, 0.06f),
                       Circle(0.58f, 0.84f, 0.16f, 0xfff9c4).Alpha(0.3f),
                       Circle(0.58f, 0.84f, 0.1f, 0xfff9c4).Alpha(0.7f),
                       Line(0.28f, 0.26f, 0.54f, 0.78f, 0.012f, 0x8d6e63),
                       Circle(0.56f, 0.8f, 0.12f, 0xffffff).Alpha(0.25f),
                       Line(0.51f, 0.76f, 0.61f, 0.84f, 0.004f, 0xffffff).Alpha(0.6f),
                       Line(0.61f, 0.76f, 0.51f, 0.84f, 0.004f, 0xffffff).Alpha(0.6f),
                       Emoji("🚣", 0.22f, 0.24f, 0.26f).Flip(),
                       Emoji("🐟", 0.82f, 0.5f, 0.08f),
                       Emoji("🫧", 0.44f, 0.56f, 0.05f),
                       Emoji("❓", 0.74f, 0.66f, 0.07f),
                   }});
    // 比比皆是: everywhere you look, they are everywhere.
    out.push_back({"043",
                   114,
                   Sky(0x81d4fa, 0xe1f5fe, G::Hill, 0.42f, 0x9ccc65, 0xc5e1a5),
                   {
                       Emoji("🌻", 0.1f, 0.46f, 0.13f),
                       Emoji("🌻", 0.3f, 0.4f, 0.13f),
                       Emoji("🌻", 0.5f, 0.44f, 0.13f),
                       Emoji("🌻", 0.7f, 0.38f, 0.13f),
                       Emoji("🌻", 0.9f, 0.42f, 0.13f),
                       Emoji("🌻", 0.2f, 0.62f, 0.13f),
                       Emoji("🌻", 0.4f, 0.6f, 0.13f),
                       Emoji("🌻", 0.6f, 0.62f, 0.13f),
                       Emoji("🌻", 0.8f, 0.6f, 0.13f),
                       Emoji("🌻", 0.1f, 0.8f, 0.13f),
                       Emoji("🌻", 0.3f, 0.78f, 0.13f),
                       Emoji("🌻", 0.5f, 0.8f, 0.13f),
                       Emoji("🌻", 0.7f, 0.78f, 0.13f),
                       Emoji("🌻", 0.9f, 0.8f, 0.13f),
                       Emoji("👀", 0.5f, 0.14f, 0.16f),
                       Emoji("👉", 0.22f, 0.14f, 0.12f),
                       Emoji("👈", 0.78f, 0.14f, 0.12f),
                   }});
    // 草木皆兵: so frightened that every tree and bush looks like a soldier.
    out.push_back({"153",
                   115,
                   Sky(0x546e7a, 0x90a4ae, G::Floor, 0.82f, 0x558b2f, 0x33691e),
                   {
                       Emoji("🌲", 0.16f, 0.6f, 0.26f),
                       Emoji("🪖", 0.16f, 0.47f, 0.13f),
                       Emoji("👀", 0.16f, 0.6f, 0.08f),
                       Emoji("🌳", 0.42f, 0.56f, 0.3f),
                       Emoji("🪖", 0.42f, 0.41f, 0.16f),
                       Emoji("👀", 0.42f, 0.52f, 0.09f),
                       Emoji("🌲", 0.66f, 0.62f, 0.24f),
                       Emoji("🪖", 0.66f, 0.5f, 0.12f),
                       Emoji("👀", 0.66f, 0.62f, 0.08f),
                       Emoji("😱", 0.84f, 0.82f, 0.22f),
                       Emoji("❗", 0.84f, 0.2f, 0.1f),
                   }});
    // 落井下石: someone has fallen down the well, and another drops a stone on him.
    out.push_back({"156",
                   116,
                   Sky(0xc5e1a5, 0xaed581),
                   {
                       Circle(0.42f, 0.74f, 0.56f, 0x9e9e9e),
                       Circle(0.42f, 0.74f, 0.44f, 0x263238),
                       Emoji("🙋", 0.42f, 0.76f, 0.18f),
                       Emoji("😈", 0.8f, 0.26f, 0.24f),
                       Emoji("🪨", 0.56f, 0.3f, 0.14f),
                       Arrow(0.52f, 0.4f, 0.46f, 0.56f, 0.02f, 0xd50000),
                   }});
    // 花天酒地: flowers overhead, wine everywhere: endless partying.
    out.push_back({"078",
                   117,
                   Sky(0x4a148c, 0xad1457, G::Floor, 0.84f, 0x6a1b9a, 0x4a148c),
                   {
                       Emoji("🌸", 0.1f, 0.1f, 0.14f),
                       Emoji("🌺", 0.3f, 0.08f, 0.14f),
                       Emoji("🌸", 0.5f, 0.1f, 0.14f),
                       Emoji("🌺", 0.7f, 0.08f, 0.14f),
                       Emoji("🌸", 0.9f, 0.1f, 0.14f),
                       Emoji("💃", 0.34f, 0.46f, 0.3f),
                       Emoji("🕺", 0.66f, 0.46f, 0.3f),
                       Emoji("🍷", 0.16f, 0.8f, 0.16f),
                       Emoji("🍾", 0.4f, 0.8f, 0.16f),
                       Emoji("🥂", 0.62f, 0.8f, 0.16f),
                       Emoji("🍷", 0.86f, 0.8f, 0.16f),
                   }});
    // 学富五车: a scholar whose learning fills five carts of books.
    out.push_back({"157",
                   118,
                   Sky(0xe3f2fd, 0xbbdefb, G::Floor, 0.9f, 0xa1887f, 0x8d6e63),
                   {
                       Emoji("🧑‍🎓", 0.2f, 0.66f, 0.34f),
                       Emoji("🛒", 0.62f, 0.18f, 0.16f),
                       Emoji("📚", 0.6f, 0.14f, 0.1f),
                       Emoji("🛒", 0.84f, 0.34f, 0.16f),
                       Emoji("📚", 0.82f, 0.3f, 0.1f),
                       Emoji("🛒", 0.62f, 0.5f, 0.16f),
                       Emoji("📚", 0.6f, 0.46f, 0.1f),
                       Emoji("🛒", 0.84f, 0.66f, 0.16f),
                       Emoji("📚", 0.82f, 0.62f, 0.1f),
                       Emoji("🛒", 0.62f, 0.82f, 0.16f),
                       Emoji("📚", 0.6f, 0.78f, 0.1f),
                       Text("5", 0.4f, 0.2f, 0.14f, 0xffffff).Outline(0x1565c0),
                   }});
    // 鸡犬升天: even the chickens and dogs rise up to heaven.
    out.push_back({"159",
                   119,
                   Sky(0x81d4fa, 0xfff9c4, G::Horizon, 0.9f, 0xaed581, 0x8bc34a),
                   {
                       Emoji("☁️", 0.2f, 0.1f, 0.3f),
                       Emoji("☁️", 0.5f, 0.06f, 0.3f),
                       Emoji("☁️", 0.8f, 0.1f, 0.3f),
                       Emoji("🐔", 0.3f, 0.46f, 0.26f),
                       Emoji("🪽", 0.16f, 0.4f, 0.14f),
                       Emoji("🐕", 0.7f, 0.6f, 0.28f),
                       Emoji("🪽", 0.86f, 0.52f, 0.14f).Flip(),
                       Arrow(0.3f, 0.8f, 0.3f, 0.66f, 0.02f, 0xffffff),
                       Arrow(0.7f, 0.9f, 0.7f, 0.78f, 0.02f, 0xffffff),
                   }});
    // 四分五裂: broken up into four, split into five.
    out.push_back({"050",
                   120,
                   Sky(0xfff3e0, 0xffe0b2),
                   {
                       Emoji("💥", 0.5f, 0.5f, 0.26f),
                       Emoji("🍕", 0.5f, 0.16f, 0.2f).Rot(135),
                       Emoji("🍕", 0.82f, 0.4f, 0.2f).Rot(-150),
                       Emoji("🍕", 0.7f, 0.82f, 0.2f).Rot(-80),
                       Emoji("🍕", 0.3f, 0.82f, 0.2f).Rot(-10),
                       Emoji("🍕", 0.18f, 0.4f, 0.2f).Rot(60),
                       Text("4", 0.1f, 0.1f, 0.12f, 0xffffff).Outline(0xe65100),
                       Text("5", 0.9f, 0.1f, 0.12f, 0xffffff).Outline(0xe65100),
                   }});
}

}  // namespace GuessTheIdiom
