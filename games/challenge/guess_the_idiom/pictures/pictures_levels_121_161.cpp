// Idiom pictures for levels 121 to 161.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_figures.h"

namespace GuessTheIdiom {

namespace {
using G = GroundKind;
}

// Appends 41 pictures to the caller's vector in rising level order, one per level from 121 to 161,
// without clearing it, so a second call on the same vector adds them all again. The leading string
// is separate from the level: "161" belongs to level 121, while level 161 carries "200". Figures
// are listed back to front, so reordering them can hide details; each pearl at level 126 goes grey
// disc, smaller cream disc, tiny white glint. Coordinates are fractions of the picture with
// rectangles placed by their centre: at level 151, x 0.25 with width 0.5 fills the left half.
// Level 158 uses Join to put Pavilion's figures ahead of its own.
void AddPicturesLevels121To161(std::vector<IdiomPicture>& out) {
    // 一贫如洗: so poor it is as if everything had been washed away: an empty purse.
    out.push_back({"161",
                   121,
                   Sky(0xcfd8dc, 0x90a4ae),
                   {
                       Emoji("👛", 0.5f, 0.54f, 0.44f),
                       Emoji("🕸️", 0.5f, 0.4f, 0.14f),
                       Emoji("🪰", 0.76f, 0.26f, 0.1f),
                       Text("0", 0.16f, 0.2f, 0.14f, 0xffffff).Outline(0x455a64),
                       Emoji("🫧", 0.84f, 0.66f, 0.14f),
                       Emoji("🫧", 0.18f, 0.7f, 0.12f),
                       Emoji("🧼", 0.2f, 0.88f, 0.14f),
                   }});
    // 一触即发: one touch and it goes off.
    out.push_back({"162",
                   122,
                   Sky(0xfff3e0, 0xffccbc),
                   {
                       Emoji("💣", 0.58f, 0.62f, 0.48f),
                       Emoji("👉", 0.36f, 0.3f, 0.2f).Rot(15),
                       Text("!", 0.88f, 0.16f, 0.12f, 0xffffff).Outline(0xd84315),
                       Text("1", 0.12f, 0.82f, 0.12f, 0xffffff).Outline(0xd84315),
                   }});
    // 酒池肉林: a lake of wine and a forest hung with meat.
    out.push_back({"086",
                   123,
                   Sky(0x4a148c, 0x880e4f, G::Water, 0.66f, 0x9c1b4b, 0x4a0e2e),
                   {
                       Emoji("🌳", 0.2f, 0.44f, 0.34f),
                       Emoji("🌳", 0.8f, 0.44f, 0.34f),
                       Emoji("🍖", 0.14f, 0.44f, 0.1f),
                       Emoji("🍗", 0.28f, 0.5f, 0.1f),
                       Emoji("🍖", 0.74f, 0.5f, 0.1f),
                       Emoji("🍗", 0.86f, 0.44f, 0.1f),
                       Emoji("🍷", 0.5f, 0.34f, 0.2f),
                       Emoji("🍷", 0.36f, 0.82f, 0.12f).Rot(-20),
                       Emoji("🍾", 0.66f, 0.84f, 0.12f).Rot(30),
                   }});
    // 十室九空: ten houses, and nine of them stand empty.
    out.push_back({"163",
                   124,
                   Sky(0x90a4ae, 0xcfd8dc, G::Floor, 0.88f, 0xa1887f, 0x8d6e63),
                   {
                       Emoji("🏠", 0.12f, 0.42f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.31f, 0.42f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.50f, 0.42f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.69f, 0.42f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.88f, 0.42f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.12f, 0.72f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.31f, 0.72f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.50f, 0.72f, 0.17f).Alpha(0.35f),
                       Emoji("🏠", 0.69f, 0.72f, 0.17f),
                       Emoji("🏠", 0.88f, 0.72f, 0.17f).Alpha(0.35f),
                       Circle(0.69f, 0.72f, 0.22f, 0xfff59d).Alpha(0.5f),
                       Emoji("🏠", 0.69f, 0.72f, 0.17f),
                       Text("9/10", 0.5f, 0.14f, 0.1f, 0xffffff).Outline(0x455a64),
                       Emoji("🕸️", 0.12f, 0.42f, 0.08f),
                   }});
    // 口若悬河: words pour out of the mouth like a waterfall.
    out.push_back({"164",
                   125,
                   Sky(0xe1f5fe, 0xb3e5fc, G::Water, 0.84f, 0x4fc3f7, 0x0277bd),
                   {
                       Emoji("🗣️", 0.26f, 0.3f, 0.4f),
                       Line(0.46f, 0.3f, 0.62f, 0.86f, 0.04f, 0x29b6f6),
                       Line(0.46f, 0.36f, 0.56f, 0.86f, 0.03f, 0x4fc3f7),
                       Line(0.48f, 0.24f, 0.7f, 0.86f, 0.03f, 0x81d4fa),
                       Emoji("🌊", 0.8f, 0.76f, 0.26f),
                       Emoji("💦", 0.5f, 0.86f, 0.12f),
                       Emoji("💬", 0.76f, 0.2f, 0.16f),
                   }});
    // 妙语如珠: each witty word rolls out like a pearl, and the listeners laugh and clap.
    out.push_back({"057",
                   126,
                   Sky(0xf3e5f5, 0xce93d8),
                   {
                       Emoji("🗣️", 0.18f, 0.36f, 0.32f),
                       Circle(0.40f, 0.30f, 0.06f, 0xb0bec5),
                       Circle(0.40f, 0.30f, 0.05f, 0xfffdf7),
                       Circle(0.39f, 0.29f, 0.015f, 0xffffff),
                       Circle(0.47f, 0.26f, 0.066f, 0xb0bec5),
                       Circle(0.47f, 0.26f, 0.054f, 0xfffdf7),
                       Circle(0.46f, 0.25f, 0.016f, 0xffffff),
                       Circle(0.545f, 0.235f, 0.07f, 0xb0bec5),
                       Circle(0.545f, 0.235f, 0.058f, 0xfffdf7),
                       Circle(0.535f, 0.225f, 0.017f, 0xffffff),
                       Circle(0.62f, 0.235f, 0.073f, 0xb0bec5),
                       Circle(0.62f, 0.235f, 0.061f, 0xfffdf7),
                       Circle(0.61f, 0.225f, 0.018f, 0xffffff),
                       Circle(0.695f, 0.26f, 0.077f, 0xb0bec5),
                       Circle(0.695f, 0.26f, 0.065f, 0xfffdf7),
                       Circle(0.683f, 0.248f, 0.019f, 0xffffff),
                       Circle(0.765f, 0.31f, 0.081f, 0xb0bec5),
                       Circle(0.765f, 0.31f, 0.069f, 0xfffdf7),
                       Circle(0.752f, 0.298f, 0.021f, 0xffffff),
                       Circle(0.83f, 0.38f, 0.085f, 0xb0bec5),
                       Circle(0.83f, 0.38f, 0.073f, 0xfffdf7),
                       Circle(0.817f, 0.367f, 0.022f, 0xffffff),
                       Emoji("✨", 0.6f, 0.1f, 0.08f),
                       Emoji("✨", 0.92f, 0.22f, 0.06f),
                       Emoji("😆", 0.2f, 0.78f, 0.16f),
                       Emoji("👏", 0.36f, 0.84f, 0.1f),
                       Emoji("😄", 0.52f, 0.76f, 0.16f),
                       Emoji("👏", 0.68f, 0.84f, 0.1f),
                       Emoji("🤣", 0.84f, 0.76f, 0.16f),
                   }});
    // 大海捞针: searching the whole ocean for one needle.
    out.push_back({"165",
                   127,
                   Sky(0x4fc3f7, 0x01579b, G::Floor, 0.9f, 0xd7ccc8, 0xbcaaa4),
                   {
                       Emoji("🤿", 0.28f, 0.36f, 0.2f),
                       Emoji("🔍", 0.4f, 0.5f, 0.16f),
                       Emoji("🪡", 0.78f, 0.86f, 0.1f).Rot(-30),
                       Circle(0.78f, 0.86f, 0.14f, 0xffffff).Alpha(0.2f),
                       Emoji("🐟", 0.7f, 0.3f, 0.12f),
                       Emoji("🐠", 0.84f, 0.5f, 0.12f),
                       Emoji("🫧", 0.2f, 0.14f, 0.1f),
                       Emoji("❓", 0.56f, 0.3f, 0.1f),
                       Emoji("🪸", 0.14f, 0.84f, 0.14f),
                   }});
    // 不翼而飞: the purse lies open and empty; the money floats away, and it has no wings.
    out.push_back({"166",
                   128,
                   Sky(0xe8eaf6, 0xc5cae9, G::Floor, 0.8f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("😱", 0.16f, 0.3f, 0.22f),
                       Rect(0.34f, 0.74f, 0.3f, 0.06f, 0x8d6e63).Round(0.01f),
                       Emoji("👛", 0.34f, 0.64f, 0.2f),
                       Text("0", 0.5f, 0.56f, 0.06f, 0xffffff).Outline(0x5c6bc0),
                       Line(0.42f, 0.5f, 0.52f, 0.38f, 0.01f, 0xffffff),
                       Line(0.48f, 0.54f, 0.58f, 0.42f, 0.01f, 0xffffff),
                       Emoji("💰", 0.72f, 0.24f, 0.2f).Rot(20),
                       Emoji("💵", 0.58f, 0.3f, 0.1f).Rot(-15),
                       Emoji("🪶", 0.86f, 0.52f, 0.1f).Alpha(0.6f),
                       Line(0.8f, 0.46f, 0.92f, 0.58f, 0.012f, 0xd50000),
                       Line(0.92f, 0.46f, 0.8f, 0.58f, 0.012f, 0xd50000),
                   }});
    // 一语道破: a single word pierces the mask, and the truth behind it lies bare.
    out.push_back({"101",
                   129,
                   Sky(0xfffde7, 0xfff59d),
                   {
                       Emoji("🗣️", 0.18f, 0.56f, 0.3f),
                       Circle(0.36f, 0.26f, 0.16f, 0xffffff),
                       Triangle(0.32f, 0.32f, 0.38f, 0.33f, 0.3f, 0.4f, 0xffffff),
                       Text("1", 0.36f, 0.26f, 0.08f, 0xf57f17).Outline(0, 0),
                       Arrow(0.36f, 0.56f, 0.62f, 0.5f, 0.025f, 0xf57f17),
                       Circle(0.76f, 0.5f, 0.3f, 0xfff176).Alpha(0.8f),
                       Emoji("💡", 0.8f, 0.5f, 0.18f),
                       Emoji("🎭", 0.66f, 0.44f, 0.22f).Rot(-25).Alpha(0.85f),
                       Emoji("💥", 0.64f, 0.52f, 0.12f),
                       Emoji("❗", 0.9f, 0.2f, 0.08f),
                   }});
    // 心血来潮: a tide surges up out of the heart and breaks as a sudden idea.
    out.push_back({"167",
                   130,
                   Sky(0xe1f5fe, 0xb3e5fc),
                   {
                       Emoji("❤️", 0.5f, 0.8f, 0.26f),
                       Emoji("🌊", 0.5f, 0.5f, 0.4f),
                       Arrow(0.5f, 0.68f, 0.5f, 0.3f, 0.02f, 0x0277bd),
                       Circle(0.5f, 0.18f, 0.22f, 0xfff59d).Alpha(0.8f),
                       Emoji("💡", 0.5f, 0.18f, 0.14f),
                       Emoji("⚡", 0.72f, 0.14f, 0.1f),
                       Emoji("🤩", 0.16f, 0.3f, 0.18f),
                       Emoji("🏃", 0.84f, 0.62f, 0.2f).Flip(),
                       Emoji("❗", 0.84f, 0.36f, 0.08f),
                   }});
    // 毛骨悚然: so terrified the hair stands on end.
    out.push_back({"168",
                   131,
                   Sky(0x1a1a2e, 0x37474f),
                   {
                       Line(0.38f, 0.26f, 0.32f, 0.14f, 0.012f, 0xffffff),
                       Line(0.46f, 0.24f, 0.44f, 0.1f, 0.012f, 0xffffff),
                       Line(0.54f, 0.24f, 0.56f, 0.1f, 0.012f, 0xffffff),
                       Line(0.62f, 0.26f, 0.68f, 0.14f, 0.012f, 0xffffff),
                       Emoji("😱", 0.5f, 0.5f, 0.46f),
                       Emoji("👻", 0.84f, 0.3f, 0.24f).Alpha(0.85f),
                       Emoji("🦴", 0.18f, 0.84f, 0.18f).Rot(20),
                       Emoji("💀", 0.84f, 0.84f, 0.14f),
                   }});
    // 心心相印: two hearts that match each other perfectly.
    out.push_back({"072",
                   132,
                   Sky(0xfce4ec, 0xf48fb1),
                   {
                       Emoji("❤️", 0.4f, 0.32f, 0.32f).Rot(-12),
                       Emoji("❤️", 0.6f, 0.32f, 0.32f).Rot(12).Alpha(0.85f),
                       Emoji("💑", 0.5f, 0.74f, 0.36f),
                       Emoji("✨", 0.16f, 0.16f, 0.1f),
                       Emoji("✨", 0.86f, 0.16f, 0.1f),
                   }});
    // 四面八方: from all four sides and all eight directions.
    out.push_back({"170",
                   133,
                   Sky(0xe8f5e9, 0xc8e6c9),
                   {
                       Arrow(0.50f, 0.30f, 0.50f, 0.08f, 0.026f, 0xe53935),
                       Arrow(0.64f, 0.36f, 0.80f, 0.20f, 0.026f, 0x1e88e5),
                       Arrow(0.70f, 0.50f, 0.92f, 0.50f, 0.026f, 0xe53935),
                       Arrow(0.64f, 0.64f, 0.80f, 0.80f, 0.026f, 0x1e88e5),
                       Arrow(0.50f, 0.70f, 0.50f, 0.92f, 0.026f, 0xe53935),
                       Arrow(0.36f, 0.64f, 0.20f, 0.80f, 0.026f, 0x1e88e5),
                       Arrow(0.30f, 0.50f, 0.08f, 0.50f, 0.026f, 0xe53935),
                       Arrow(0.36f, 0.36f, 0.20f, 0.20f, 0.026f, 0x1e88e5),
                       Emoji("🧭", 0.5f, 0.5f, 0.3f),
                       Text("4", 0.1f, 0.9f, 0.1f, 0xffffff).Outline(0x2e7d32),
                       Text("8", 0.9f, 0.9f, 0.1f, 0xffffff).Outline(0x2e7d32),
                   }});
    // 乳臭未干: still smelling of milk: just a baby.
    out.push_back({"171",
                   134,
                   Sky(0xfff8e1, 0xffecb3),
                   {
                       Emoji("👶", 0.42f, 0.5f, 0.46f),
                       Emoji("🍼", 0.7f, 0.66f, 0.26f).Rot(-35),
                       Emoji("🥛", 0.16f, 0.2f, 0.16f),
                       Emoji("💨", 0.8f, 0.3f, 0.14f).Alpha(0.6f),
                   }});
    // 八拜之交: sworn brothers who have bowed to each other eight times.
    out.push_back({"103",
                   135,
                   Sky(0xfff3e0, 0xffcc80, G::Floor, 0.84f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🙇", 0.24f, 0.64f, 0.34f).Rot(-10),
                       Emoji("🙇", 0.76f, 0.64f, 0.34f).Flip().Rot(10),
                       Emoji("🤝", 0.5f, 0.26f, 0.24f),
                       Text("×8", 0.5f, 0.52f, 0.1f, 0xffffff).Outline(0xbf360c),
                   }});
    // 忠言逆耳: honest advice grates on the ear and gets turned away.
    out.push_back({"172",
                   136,
                   Sky(0xe0f2f1, 0xb2dfdb),
                   {
                       Emoji("🧓", 0.16f, 0.6f, 0.26f),
                       Emoji("💬", 0.36f, 0.3f, 0.18f),
                       Emoji("✅", 0.36f, 0.29f, 0.08f),
                       Arrow(0.3f, 0.56f, 0.6f, 0.56f, 0.025f, 0x00897b),
                       Arrow(0.6f, 0.7f, 0.32f, 0.82f, 0.025f, 0xe53935),
                       Emoji("🙉", 0.8f, 0.56f, 0.32f),
                       Emoji("💢", 0.92f, 0.3f, 0.1f),
                   }});
    // 马到成功: the horse arrives and success is won at once.
    out.push_back({"175",
                   137,
                   Sky(0x81d4fa, 0xe1f5fe, G::Horizon, 0.72f, 0x9ccc65, 0x689f38),
                   {
                       Emoji("🏁", 0.84f, 0.54f, 0.24f),
                       Emoji("🏇", 0.44f, 0.58f, 0.46f).Flip(),
                       Emoji("🏆", 0.84f, 0.2f, 0.2f),
                       Emoji("💨", 0.12f, 0.74f, 0.14f),
                       Emoji("🎉", 0.6f, 0.16f, 0.14f),
                   }});
    // 雨过天晴: the rain has passed and the sky clears, with a rainbow.
    out.push_back({"080",
                   138,
                   Sky(0x4fc3f7, 0xe1f5fe, G::Hill, 0.8f, 0x8bc34a, 0xaed581),
                   {
                       Emoji("🌈", 0.5f, 0.5f, 0.6f),
                       Emoji("☀️", 0.84f, 0.14f, 0.22f),
                       Emoji("🌧️", 0.16f, 0.14f, 0.22f).Alpha(0.6f),
                       Arrow(0.3f, 0.12f, 0.42f, 0.12f, 0.016f, 0xffffff),
                       Emoji("💧", 0.2f, 0.86f, 0.06f),
                       Emoji("🌼", 0.7f, 0.88f, 0.08f),
                   }});
    // 闻鸡起舞: at the rooster's crow, up before dawn to practise the sword.
    out.push_back({"177",
                   139,
                   Sky(0x283593, 0xffab91),
                   {
                       Circle(0.5f, 0.8f, 0.34f, 0xffe0b2).Alpha(0.4f),
                       Circle(0.5f, 0.8f, 0.24f, 0xffb74d),
                       Rect(0.5f, 0.9f, 1.0f, 0.2f, 0x5d4037).Gradient(0x3e2723),
                       Emoji("⭐", 0.14f, 0.1f, 0.05f),
                       Emoji("🌙", 0.84f, 0.1f, 0.1f),
                       Emoji("🐓", 0.22f, 0.6f, 0.3f).Flip(),
                       Emoji("🎶", 0.4f, 0.36f, 0.1f),
                       Emoji("🤺", 0.72f, 0.6f, 0.38f),
                   }});
    // 机不可失: the chance is leaving; run or miss it.
    out.push_back({"178",
                   140,
                   Sky(0xfff8e1, 0xffe0b2, G::Floor, 0.8f, 0x9e9e9e, 0x757575),
                   {
                       Emoji("🚂", 0.74f, 0.6f, 0.4f).Flip(),
                       Emoji("🏃", 0.3f, 0.64f, 0.3f).Flip(),
                       Emoji("⏰", 0.16f, 0.2f, 0.16f),
                       Emoji("🍀", 0.74f, 0.24f, 0.14f),
                       Arrow(0.42f, 0.34f, 0.62f, 0.26f, 0.02f, 0xef6c00),
                   }});
    // 三顾茅芦: calling at the thatched cottage three times.
    out.push_back({"105",
                   141,
                   Sky(0xe0f7fa, 0xb2ebf2, G::Hill, 0.76f, 0x9ccc65, 0xc5e1a5),
                   {
                       Emoji("🛖", 0.7f, 0.52f, 0.44f),
                       Emoji("🚶", 0.22f, 0.66f, 0.24f).Flip(),
                       Emoji("👣", 0.38f, 0.86f, 0.1f).Rot(90),
                       Text("×3", 0.26f, 0.32f, 0.12f, 0xffffff).Outline(0x00838f),
                       Emoji("🌲", 0.92f, 0.7f, 0.14f),
                   }});
    // 滥竽充数: in the band, one player only pretends to play.
    out.push_back({"179",
                   142,
                   Sky(0xfff3e0, 0xffcc80, G::Floor, 0.84f, 0xa1887f, 0x795548),
                   {
                       Emoji("😊", 0.14f, 0.46f, 0.18f),
                       Emoji("🎷", 0.18f, 0.7f, 0.2f),
                       Emoji("😊", 0.38f, 0.46f, 0.18f),
                       Emoji("🎺", 0.42f, 0.7f, 0.2f),
                       Emoji("🤥", 0.62f, 0.46f, 0.18f),
                       Emoji("🎷", 0.66f, 0.7f, 0.2f),
                       Emoji("🔇", 0.62f, 0.2f, 0.14f),
                       Emoji("😊", 0.86f, 0.46f, 0.18f),
                       Emoji("🎷", 0.9f, 0.7f, 0.2f),
                       Emoji("🎵", 0.22f, 0.2f, 0.1f),
                       Emoji("🎶", 0.86f, 0.2f, 0.1f),
                   }});
    // 一意孤行: everyone goes one way; he alone insists on the other.
    out.push_back({"181",
                   143,
                   Sky(0xeceff1, 0xcfd8dc, G::Floor, 0.82f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🚶", 0.12f, 0.7f, 0.16f),
                       Emoji("🚶", 0.26f, 0.7f, 0.16f),
                       Emoji("🚶", 0.4f, 0.7f, 0.16f),
                       Emoji("🚶", 0.54f, 0.7f, 0.16f),
                       Arrow(0.54f, 0.5f, 0.12f, 0.5f, 0.02f, 0x90a4ae),
                       Emoji("🚶", 0.84f, 0.66f, 0.22f).Flip(),
                       Arrow(0.74f, 0.38f, 0.94f, 0.38f, 0.025f, 0xe53935),
                       Text("1", 0.84f, 0.2f, 0.12f, 0xffffff).Outline(0xc62828),
                   }});
    // 礼尚往来: a gift given, a gift returned.
    out.push_back({"100",
                   144,
                   Sky(0xfce4ec, 0xf8bbd0, G::Floor, 0.86f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🧑", 0.14f, 0.64f, 0.26f),
                       Emoji("👩", 0.86f, 0.64f, 0.26f),
                       Emoji("🎁", 0.5f, 0.3f, 0.16f),
                       Arrow(0.3f, 0.38f, 0.7f, 0.38f, 0.02f, 0xd81b60),
                       Emoji("🎁", 0.5f, 0.62f, 0.16f).Tint(0xb3e5fc),
                       Arrow(0.7f, 0.72f, 0.3f, 0.72f, 0.02f, 0x1e88e5),
                   }});
    // 人云亦云: one says "cloud", the next says "cloud": parroting whatever is said.
    out.push_back({"182",
                   145,
                   Sky(0xe3f2fd, 0xbbdefb),
                   {
                       Emoji("🗣️", 0.14f, 0.7f, 0.24f),
                       Circle(0.26f, 0.38f, 0.22f, 0xffffff),
                       Emoji("☁️", 0.26f, 0.38f, 0.14f),
                       Emoji("🦜", 0.5f, 0.72f, 0.24f).Flip(),
                       Circle(0.52f, 0.38f, 0.22f, 0xffffff),
                       Emoji("☁️", 0.52f, 0.38f, 0.14f),
                       Emoji("🧑", 0.84f, 0.72f, 0.22f),
                       Circle(0.8f, 0.38f, 0.22f, 0xffffff),
                       Emoji("☁️", 0.8f, 0.38f, 0.14f),
                       Emoji("🔁", 0.5f, 0.1f, 0.1f),
                   }});
    // 三番两次: knocking again and again.
    out.push_back({"184",
                   146,
                   Sky(0xfff8e1, 0xffe082, G::Floor, 0.86f, 0xa1887f, 0x795548),
                   {
                       Emoji("🚪", 0.68f, 0.56f, 0.46f),
                       Emoji("🤜", 0.34f, 0.5f, 0.2f),
                       Line(0.46f, 0.4f, 0.52f, 0.36f, 0.012f, 0xef6c00),
                       Line(0.46f, 0.5f, 0.53f, 0.5f, 0.012f, 0xef6c00),
                       Line(0.46f, 0.6f, 0.52f, 0.64f, 0.012f, 0xef6c00),
                       Emoji("🔁", 0.2f, 0.16f, 0.16f),
                       Text("3", 0.12f, 0.74f, 0.12f, 0xffffff).Outline(0xe65100),
                       Text("2", 0.3f, 0.78f, 0.1f, 0xffffff).Outline(0xe65100),
                   }});
    // 缘木求鱼: climbing a tree to look for fish.
    out.push_back({"118",
                   147,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Floor, 0.9f, 0x9ccc65, 0x7cb342),
                   {
                       Emoji("🌳", 0.52f, 0.52f, 0.6f),
                       Emoji("🧗", 0.46f, 0.72f, 0.22f),
                       Emoji("🎣", 0.66f, 0.4f, 0.16f),
                       Circle(0.2f, 0.2f, 0.22f, 0xffffff).Alpha(0.9f),
                       Emoji("🐟", 0.2f, 0.2f, 0.14f),
                       Emoji("❓", 0.36f, 0.1f, 0.1f),
                   }});
    // 大功告成: the great work stands finished: the ribbon is cut, the builders cheer.
    out.push_back({"185",
                   148,
                   Sky(0x81d4fa, 0xfff59d, G::Floor, 0.84f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🏗️", 0.14f, 0.44f, 0.26f),
                       Emoji("🏛️", 0.54f, 0.44f, 0.44f),
                       Line(0.06f, 0.72f, 0.94f, 0.72f, 0.018f, 0xe53935),
                       Emoji("🎀", 0.54f, 0.72f, 0.12f),
                       Emoji("✂️", 0.66f, 0.7f, 0.08f),
                       Emoji("👷", 0.2f, 0.8f, 0.14f),
                       Emoji("🙌", 0.34f, 0.8f, 0.1f),
                       Emoji("👷", 0.84f, 0.8f, 0.14f).Flip(),
                       Emoji("🎆", 0.86f, 0.16f, 0.16f),
                       Emoji("🎉", 0.3f, 0.12f, 0.12f),
                       Emoji("✅", 0.88f, 0.44f, 0.1f),
                   }});
    // 寸步不离: the ducklings never leave their mother by even an inch.
    out.push_back({"186",
                   149,
                   Sky(0xe1f5fe, 0xb3e5fc, G::Water, 0.74f, 0x4fc3f7, 0x0288d1),
                   {
                       Emoji("🦆", 0.34f, 0.6f, 0.34f),
                       Emoji("🐥", 0.58f, 0.68f, 0.16f),
                       Emoji("🐥", 0.72f, 0.7f, 0.16f),
                       Emoji("💕", 0.5f, 0.34f, 0.12f),
                       Emoji("📏", 0.66f, 0.88f, 0.16f),
                   }});
    // 人面兽心: a human face, and a beast's heart inside.
    out.push_back({"102",
                   150,
                   Sky(0xeceff1, 0xb0bec5),
                   {
                       Emoji("😊", 0.5f, 0.26f, 0.36f),
                       Emoji("🖤", 0.5f, 0.7f, 0.4f),
                       Emoji("🐺", 0.5f, 0.68f, 0.2f),
                       Emoji("🎭", 0.86f, 0.14f, 0.14f),
                   }});
    // 半信半疑: half believing, half doubting.
    out.push_back({"189",
                   151,
                   Sky(0xfffde7, 0xfff9c4),
                   {
                       Rect(0.25f, 0.5f, 0.5f, 1.0f, 0xc8e6c9),
                       Rect(0.75f, 0.5f, 0.5f, 1.0f, 0xffcdd2),
                       Emoji("✅", 0.2f, 0.2f, 0.18f),
                       Emoji("❓", 0.8f, 0.2f, 0.18f),
                       Emoji("🤨", 0.5f, 0.58f, 0.42f),
                       Text("1/2", 0.18f, 0.88f, 0.08f, 0xffffff).Outline(0x2e7d32),
                       Text("1/2", 0.82f, 0.88f, 0.08f, 0xffffff).Outline(0xc62828),
                   }});
    // 有口皆碑: every mouth praises him, as if carved on a stone tablet.
    out.push_back({"191",
                   152,
                   Sky(0xe8f5e9, 0xc8e6c9, G::Floor, 0.9f, 0xa5d6a7, 0x81c784),
                   {
                       Rect(0.5f, 0.4f, 0.42f, 0.56f, 0xcfd8dc).Round(0.06f).Gradient(0x90a4ae),
                       Emoji("⭐", 0.38f, 0.3f, 0.1f),
                       Emoji("⭐", 0.5f, 0.26f, 0.12f),
                       Emoji("⭐", 0.62f, 0.3f, 0.1f),
                       Emoji("👍", 0.5f, 0.48f, 0.14f),
                       Emoji("😀", 0.1f, 0.82f, 0.14f),
                       Emoji("😃", 0.26f, 0.8f, 0.14f),
                       Emoji("😄", 0.74f, 0.8f, 0.14f),
                       Emoji("😁", 0.9f, 0.82f, 0.14f),
                       Emoji("👍", 0.14f, 0.56f, 0.12f),
                       Emoji("👍", 0.86f, 0.56f, 0.12f).Flip(),
                       Emoji("👄", 0.5f, 0.84f, 0.14f),
                   }});
    // 流芳百世: a good name whose fragrance lasts a hundred generations.
    out.push_back({"130",
                   153,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Line(0.4f, 0.48f, 0.7f, 0.36f, 0.02f, 0xf06292).Alpha(0.5f),
                       Line(0.42f, 0.58f, 0.8f, 0.56f, 0.02f, 0xf06292).Alpha(0.5f),
                       Line(0.4f, 0.68f, 0.72f, 0.76f, 0.02f, 0xf06292).Alpha(0.5f),
                       Emoji("🌸", 0.26f, 0.58f, 0.38f),
                       Emoji("📜", 0.8f, 0.34f, 0.22f),
                       Emoji("⏳", 0.84f, 0.76f, 0.16f),
                       Text("100", 0.5f, 0.14f, 0.1f, 0xffffff).Outline(0xad1457),
                   }});
    // 南辕北辙: heading north when the goal lies south.
    out.push_back({"192",
                   154,
                   Sky(0xfff8e1, 0xffe0b2, G::Floor, 0.9f, 0xd7ccc8, 0xbcaaa4),
                   {
                       Text("N", 0.12f, 0.1f, 0.1f, 0xffffff).Outline(0x1565c0),
                       Arrow(0.12f, 0.42f, 0.12f, 0.2f, 0.025f, 0x1565c0),
                       Emoji("🐎", 0.4f, 0.5f, 0.4f).Rot(75),
                       Rect(0.8f, 0.7f, 0.025f, 0.3f, 0x795548),
                       Rect(0.8f, 0.56f, 0.24f, 0.12f, 0xfffdf7).Round(0.02f),
                       Text("S", 0.75f, 0.56f, 0.07f, 0xc62828).Outline(0, 0),
                       Arrow(0.84f, 0.52f, 0.84f, 0.61f, 0.016f, 0xc62828),
                       Emoji("🤦", 0.76f, 0.24f, 0.18f),
                   }});
    // 赴汤蹈火: leaping through boiling water and fire.
    out.push_back({"193",
                   155,
                   Sky(0xffccbc, 0xff8a65, G::Floor, 0.86f, 0x6d4c41, 0x4e342e),
                   {
                       Emoji("♨️", 0.22f, 0.76f, 0.3f),
                       Emoji("🔥", 0.78f, 0.74f, 0.32f),
                       Emoji("🦸", 0.5f, 0.34f, 0.36f).Rot(20),
                       Arrow(0.16f, 0.4f, 0.3f, 0.28f, 0.02f, 0xffffff),
                   }});
    // 出尔反尔: says yes, then says no: going back on one's word.
    out.push_back({"109",
                   156,
                   Sky(0xede7f6, 0xd1c4e9),
                   {
                       Emoji("🤥", 0.5f, 0.66f, 0.36f),
                       Emoji("💬", 0.22f, 0.26f, 0.26f),
                       Emoji("✅", 0.22f, 0.24f, 0.12f),
                       Emoji("💬", 0.78f, 0.26f, 0.26f).Flip(),
                       Emoji("❌", 0.78f, 0.24f, 0.12f),
                       Emoji("🔄", 0.5f, 0.24f, 0.14f),
                   }});
    // 鹿死谁手: two hunters aim at the deer: who will take it?
    out.push_back({"194",
                   157,
                   Sky(0xdcedc8, 0xaed581, G::Hill, 0.76f, 0x7cb342, 0x9ccc65),
                   {
                       Emoji("🦌", 0.5f, 0.5f, 0.34f),
                       Emoji("❓", 0.5f, 0.16f, 0.14f),
                       Emoji("🏹", 0.14f, 0.5f, 0.22f).Rot(45),
                       Emoji("🏹", 0.86f, 0.5f, 0.22f).Flip().Rot(-45),
                       Emoji("🧑", 0.14f, 0.78f, 0.18f),
                       Emoji("🧔", 0.86f, 0.78f, 0.18f),
                   }});
    // 红颜祸水: a dazzling beauty before the palace, and the flood and fire that ruin the kingdom.
    out.push_back({"196", 158, Sky(0x4a148c, 0xc2185b, G::Water, 0.78f, 0x5c6bc0, 0x283593),
                   Join({
                       Pavilion(0.72f, 0.74f, 0.4f, 0.16f, 2, 0xb71c1c, 0xf9a825),
                       {
                           Emoji("🔥", 0.86f, 0.38f, 0.12f),
                           Emoji("🌊", 0.6f, 0.8f, 0.22f),
                           Emoji("🌊", 0.86f, 0.8f, 0.2f),
                           Emoji("💃", 0.24f, 0.54f, 0.38f),
                           Emoji("💋", 0.12f, 0.16f, 0.1f),
                           Emoji("⚡", 0.56f, 0.14f, 0.12f),
                           Emoji("👑", 0.8f, 0.12f, 0.1f).Rot(30),
                       },
                   })});
    // 画虎成犬: he meant to paint a tiger, and it came out a dog.
    out.push_back({"154",
                   159,
                   Sky(0xd7ccc8, 0xbcaaa4, G::Floor, 0.9f, 0x8d6e63, 0x6d4c41),
                   {
                       Rect(0.56f, 0.58f, 0.56f, 0.5f, 0xfffdf7).Round(0.01f),
                       Emoji("🐕", 0.56f, 0.6f, 0.34f),
                       Circle(0.26f, 0.18f, 0.26f, 0xffffff),
                       Circle(0.2f, 0.36f, 0.05f, 0xffffff),
                       Emoji("🐅", 0.26f, 0.18f, 0.2f),
                       Emoji("😅", 0.14f, 0.62f, 0.16f),
                       Emoji("🖌️", 0.9f, 0.8f, 0.16f),
                   }});
    // 断尾求生: the lizard drops its tail to get away alive.
    out.push_back({"197",
                   160,
                   Sky(0xfff8e1, 0xdcedc8, G::Floor, 0.84f, 0xc5e1a5, 0x9ccc65),
                   {
                       Emoji("🦅", 0.2f, 0.2f, 0.26f).Flip(),
                       Emoji("🦎", 0.66f, 0.56f, 0.36f).Flip().Rot(10),
                       Line(0.16f, 0.76f, 0.22f, 0.72f, 0.024f, 0x43a047),
                       Line(0.22f, 0.72f, 0.3f, 0.76f, 0.02f, 0x43a047),
                       Line(0.3f, 0.76f, 0.36f, 0.72f, 0.014f, 0x43a047),
                       Emoji("💨", 0.44f, 0.62f, 0.12f),
                       Emoji("✂️", 0.26f, 0.6f, 0.1f),
                   }});
    // 骄兵必败: the army full of pride is sure to be beaten.
    out.push_back({"200",
                   161,
                   Sky(0xeceff1, 0xb0bec5, G::Floor, 0.84f, 0xa1887f, 0x795548),
                   {
                       Emoji("💂", 0.24f, 0.56f, 0.36f),
                       Emoji("😤", 0.38f, 0.22f, 0.18f),
                       Arrow(0.46f, 0.56f, 0.6f, 0.56f, 0.025f, 0x546e7a),
                       Emoji("🏳️", 0.8f, 0.44f, 0.3f),
                       Emoji("📉", 0.8f, 0.8f, 0.14f),
                       Emoji("💥", 0.64f, 0.22f, 0.12f),
                   }});
}

}  // namespace GuessTheIdiom
