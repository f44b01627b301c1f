// Idiom pictures for levels 1 to 40.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_figures.h"

namespace GuessTheIdiom {

namespace {
using G = GroundKind;
}

void AddPicturesLevels001To040(std::vector<IdiomPicture>& out) {
    // 一刀两断: a knife comes down and the log falls apart in two.
    out.push_back({"001",
                   1,
                   Sky(0xfff3e0, 0xffe0b2, G::Floor, 0.8f, 0xbcaaa4, 0x8d6e63),
                   {
                       Line(0.5f, 0.12f, 0.5f, 0.92f, 0.012f, 0xffffff).Alpha(0.7f),
                       Emoji("🪵", 0.26f, 0.66f, 0.34f).Rot(-12),
                       Emoji("🪵", 0.74f, 0.66f, 0.34f).Rot(12).Flip(),
                       Emoji("🔪", 0.5f, 0.3f, 0.4f).Rot(45),
                       Line(0.3f, 0.1f, 0.36f, 0.22f, 0.012f, 0xffffff),
                       Line(0.7f, 0.1f, 0.64f, 0.22f, 0.012f, 0xffffff),
                   }});
    // 十全十美: ten and ten around a flawless gem, and every prize beside it: full marks, gold, the cup.
    out.push_back({"026",
                   2,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Circle(0.5f, 0.4f, 0.5f, 0xffffff).Alpha(0.5f),
                       Emoji("💎", 0.5f, 0.4f, 0.34f),
                       Emoji("✨", 0.68f, 0.22f, 0.14f),
                       Emoji("✨", 0.33f, 0.58f, 0.1f),
                       Text("10", 0.17f, 0.4f, 0.11f, 0xffd54f).Outline(0xc2185b),
                       Text("10", 0.83f, 0.4f, 0.11f, 0xffd54f).Outline(0xc2185b),
                       Emoji("💯", 0.14f, 0.82f, 0.17f),
                       Emoji("🥇", 0.38f, 0.82f, 0.17f),
                       Emoji("🏆", 0.62f, 0.82f, 0.17f),
                       Emoji("🌟", 0.86f, 0.82f, 0.17f),
                   }});
    // 一日千里: under one sun the horse gallops past the 1000 milestone.
    out.push_back({"002",
                   3,
                   Sky(0x81d4fa, 0xe1f5fe, G::Horizon, 0.72f, 0x9ccc65, 0x689f38),
                   {
                       Emoji("☀️", 0.16f, 0.17f, 0.22f),
                       Line(0.06f, 0.5f, 0.28f, 0.5f, 0.014f, 0xffffff),
                       Line(0.1f, 0.59f, 0.3f, 0.59f, 0.014f, 0xffffff),
                       Line(0.04f, 0.68f, 0.24f, 0.68f, 0.014f, 0xffffff),
                       Emoji("💨", 0.2f, 0.76f, 0.18f),
                       Emoji("🐎", 0.52f, 0.6f, 0.44f).Flip(),
                       Rect(0.86f, 0.7f, 0.03f, 0.2f, 0x795548),
                       Rect(0.86f, 0.52f, 0.24f, 0.13f, 0xfff8e1).Round(0.02f),
                       Text("1000", 0.86f, 0.52f, 0.05f, 0x5d4037).Outline(0, 0),
                   }});
    // 十万火急: a huge fire, sirens and the alarm clock; 100000 in big figures.
    out.push_back({"027",
                   4,
                   Sky(0xffe0b2, 0xff8a65),
                   {
                       Emoji("🚨", 0.17f, 0.17f, 0.22f),
                       Emoji("⏰", 0.83f, 0.17f, 0.22f).Rot(12),
                       Emoji("🔥", 0.5f, 0.5f, 0.5f),
                       Emoji("🚒", 0.16f, 0.62f, 0.22f).Flip(),
                       Text("100000", 0.5f, 0.86f, 0.08f, 0xffeb3b).Outline(0xb71c1c),
                   }});
    // 一目了然: one eye, one glance, and the whole scene lies clear in its beam.
    out.push_back({"004",
                   5,
                   Sky(0xe3f2fd, 0xbbdefb, G::Horizon, 0.8f, 0xc5e1a5, 0x9ccc65),
                   {
                       Triangle(0.22f, 0.3f, 0.98f, 0.08f, 0.98f, 0.9f, 0xfff9c4).Alpha(0.75f),
                       Emoji("👁️", 0.17f, 0.3f, 0.28f),
                       Text("1", 0.1f, 0.1f, 0.08f, 0xffffff).Outline(0x1565c0),
                       Emoji("🏠", 0.58f, 0.66f, 0.16f),
                       Emoji("🌳", 0.76f, 0.62f, 0.16f),
                       Emoji("🐕", 0.66f, 0.82f, 0.12f),
                       Emoji("🚗", 0.88f, 0.82f, 0.12f),
                       Emoji("⛵", 0.86f, 0.36f, 0.12f),
                       Emoji("🐦", 0.62f, 0.3f, 0.08f),
                       Emoji("✅", 0.5f, 0.16f, 0.1f),
                       Emoji("💡", 0.3f, 0.84f, 0.14f),
                   }});
    // 七手八脚: seven hands and eight feet flailing around one dizzy face.
    out.push_back({"066",
                   6,
                   Sky(0xfff8e1, 0xffe082),
                   {
                       Emoji("😵‍💫", 0.5f, 0.53f, 0.3f),
                       Emoji("✋", 0.5f, 0.18f, 0.13f).Rot(-30),
                       Emoji("🦶", 0.64f, 0.21f, 0.13f).Rot(17),
                       Emoji("🤚", 0.76f, 0.3f, 0.13f).Rot(4),
                       Emoji("🦶", 0.83f, 0.42f, 0.13f).Rot(-9).Flip(),
                       Emoji("👋", 0.85f, 0.57f, 0.13f).Rot(-22),
                       Emoji("🦶", 0.8f, 0.7f, 0.13f).Rot(25),
                       Emoji("🖐️", 0.71f, 0.81f, 0.13f).Rot(12),
                       Emoji("🦶", 0.57f, 0.87f, 0.13f).Rot(-1).Flip(),
                       Emoji("✋", 0.43f, 0.87f, 0.13f).Rot(-14),
                       Emoji("🦶", 0.29f, 0.81f, 0.13f).Rot(-27),
                       Emoji("🤚", 0.2f, 0.7f, 0.13f).Rot(20),
                       Emoji("🦶", 0.15f, 0.57f, 0.13f).Rot(7).Flip(),
                       Emoji("👋", 0.17f, 0.42f, 0.13f).Rot(-6).Flip(),
                       Emoji("🦶", 0.24f, 0.3f, 0.13f).Rot(-19),
                       Emoji("🦶", 0.36f, 0.21f, 0.13f).Rot(28).Flip(),
                       Text("7", 0.08f, 0.1f, 0.07f, 0xffffff).Outline(0xe65100),
                       Text("8", 0.92f, 0.1f, 0.07f, 0xffffff).Outline(0xe65100),
                   }});
    // 三头六臂: three heads on one body, three strong arms on each side.
    out.push_back({"030",
                   7,
                   Sky(0xede7f6, 0xb39ddb),
                   {
                       Emoji("👕", 0.5f, 0.7f, 0.36f),
                       Emoji("😠", 0.3f, 0.36f, 0.2f),
                       Emoji("😡", 0.7f, 0.36f, 0.2f),
                       Emoji("😤", 0.5f, 0.3f, 0.23f),
                       Emoji("💪", 0.16f, 0.52f, 0.16f).Flip(),
                       Emoji("💪", 0.14f, 0.68f, 0.16f).Flip(),
                       Emoji("💪", 0.18f, 0.84f, 0.16f).Flip(),
                       Emoji("💪", 0.84f, 0.52f, 0.16f),
                       Emoji("💪", 0.86f, 0.68f, 0.16f),
                       Emoji("💪", 0.82f, 0.84f, 0.16f),
                   }});
    // 一目十行: one eye sweeps ten lines of a page at once.
    out.push_back({"005",
                   8,
                   Sky(0xe8f5e9, 0xa5d6a7),
                   {
                       Rect(0.5f, 0.64f, 0.64f, 0.56f, 0xfffdf7).Round(0.03f),
                       Line(0.24f, 0.41f, 0.76f, 0.41f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.46f, 0.7f, 0.46f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.51f, 0.76f, 0.51f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.56f, 0.66f, 0.56f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.61f, 0.76f, 0.61f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.66f, 0.72f, 0.66f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.71f, 0.76f, 0.71f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.76f, 0.6f, 0.76f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.81f, 0.76f, 0.81f, 0.014f, 0x90a4ae),
                       Line(0.24f, 0.86f, 0.68f, 0.86f, 0.014f, 0x90a4ae),
                       Rect(0.5f, 0.635f, 0.6f, 0.5f, 0xffeb3b).Round(0.02f).Alpha(0.3f),
                       Emoji("👁️", 0.5f, 0.19f, 0.26f),
                       Text("1", 0.22f, 0.19f, 0.07f, 0xffffff).Outline(0x2e7d32),
                       Text("×10", 0.8f, 0.19f, 0.08f, 0xffffff).Outline(0x2e7d32),
                   }});
    // 口是心非: the mouth says yes while the heart says no.
    out.push_back({"031",
                   9,
                   Sky(0xfffde7, 0xffecb3),
                   {
                       Line(0.06f, 0.5f, 0.94f, 0.5f, 0.01f, 0xbcaaa4),
                       Emoji("👄", 0.3f, 0.26f, 0.3f),
                       Emoji("✅", 0.72f, 0.26f, 0.24f),
                       Emoji("❤️", 0.3f, 0.74f, 0.28f),
                       Emoji("❌", 0.72f, 0.74f, 0.24f),
                   }});
    // 大同小异: two cats alike in nearly everything; one small difference.
    out.push_back({"033",
                   10,
                   Sky(0xe0f7fa, 0xb2ebf2, G::Floor, 0.78f, 0xd7ccc8, 0xbcaaa4),
                   {
                       Emoji("🐈", 0.27f, 0.62f, 0.38f),
                       Emoji("🐈", 0.73f, 0.62f, 0.38f),
                       Circle(0.62f, 0.46f, 0.2f, 0xff5252).Alpha(0.2f),
                       Emoji("🎀", 0.62f, 0.46f, 0.11f),
                       Text("≈", 0.5f, 0.66f, 0.1f, 0x00838f).Outline(0xffffff, 0.08f),
                       Emoji("🔍", 0.76f, 0.24f, 0.18f),
                   }});
    // 心灰意冷: a grey heart in the cold, snow falling, a downcast face.
    out.push_back({"038",
                   11,
                   Sky(0x78909c, 0xcfd8dc),
                   {
                       Emoji("🩶", 0.5f, 0.44f, 0.44f),
                       Emoji("❄️", 0.16f, 0.16f, 0.14f),
                       Emoji("❄️", 0.84f, 0.22f, 0.12f),
                       Emoji("❄️", 0.8f, 0.74f, 0.1f),
                       Emoji("❄️", 0.3f, 0.86f, 0.08f),
                       Emoji("😞", 0.2f, 0.76f, 0.2f),
                       Emoji("🌬️", 0.78f, 0.52f, 0.2f),
                   }});
    // 六亲不认: six relatives wave, and he turns them all away.
    out.push_back({"035",
                   12,
                   Sky(0xf3e5f5, 0xe1bee7),
                   {
                       Emoji("👴", 0.14f, 0.26f, 0.17f),
                       Emoji("👵", 0.34f, 0.26f, 0.17f),
                       Emoji("👨", 0.54f, 0.26f, 0.17f),
                       Emoji("👩", 0.14f, 0.46f, 0.17f),
                       Emoji("👦", 0.34f, 0.46f, 0.17f),
                       Emoji("👧", 0.54f, 0.46f, 0.17f),
                       Text("6", 0.34f, 0.09f, 0.07f, 0xffffff).Outline(0x6a1b9a),
                       Emoji("🙅", 0.72f, 0.7f, 0.4f),
                       Emoji("❌", 0.3f, 0.78f, 0.2f),
                   }});
    // 一见钟情: boy meets girl, an arrow-struck heart between them and a ringing bell.
    out.push_back({"008",
                   13,
                   Sky(0xfce4ec, 0xf48fb1),
                   {
                       Emoji("🔔", 0.5f, 0.17f, 0.2f).Rot(-15),
                       Emoji("👦", 0.2f, 0.64f, 0.3f),
                       Emoji("👧", 0.8f, 0.64f, 0.3f),
                       Emoji("💘", 0.5f, 0.56f, 0.24f),
                       Emoji("💕", 0.28f, 0.36f, 0.12f),
                       Emoji("💕", 0.72f, 0.36f, 0.12f).Flip(),
                       Emoji("😍", 0.5f, 0.86f, 0.14f),
                   }});
    // 水落石出: the water has dropped, and the stones stand out of it.
    out.push_back({"044",
                   14,
                   Sky(0x90caf9, 0xe3f2fd, G::Water, 0.74f, 0x4fc3f7, 0x0277bd),
                   {
                       Rect(0.5f, 0.595f, 1.0f, 0.29f, 0x4fc3f7).Alpha(0.22f),
                       Line(0.0f, 0.45f, 1.0f, 0.45f, 0.008f, 0x0277bd).Alpha(0.5f),
                       Arrow(0.1f, 0.47f, 0.1f, 0.7f, 0.025f, 0x0277bd),
                       Emoji("🪨", 0.3f, 0.68f, 0.3f),
                       Emoji("🪨", 0.62f, 0.7f, 0.34f).Flip(),
                       Emoji("🪨", 0.88f, 0.73f, 0.18f),
                       Emoji("☀️", 0.84f, 0.14f, 0.18f),
                   }});
    // 火上浇油: oil poured straight onto the fire.
    out.push_back({"045",
                   15,
                   Sky(0x4e342e, 0xbf360c, G::Floor, 0.86f, 0x5d4037, 0x3e2723),
                   {
                       Line(0.36f, 0.32f, 0.44f, 0.5f, 0.035f, 0xc79100),
                       Emoji("🔥", 0.52f, 0.64f, 0.5f),
                       Emoji("🫗", 0.3f, 0.2f, 0.3f).Tint(0xffe082),
                       Circle(0.6f, 0.4f, 0.035f, 0xffc400),
                       Circle(0.33f, 0.48f, 0.03f, 0xffc400),
                       Circle(0.56f, 0.3f, 0.025f, 0xffc400),
                       Emoji("💥", 0.84f, 0.5f, 0.14f),
                   }});
    // 大刀阔斧: a broad axe and a big blade, wielded with strength.
    out.push_back({"032",
                   16,
                   Sky(0xeceff1, 0xb0bec5, G::Floor, 0.84f, 0x8d6e63, 0x6d4c41),
                   {
                       Emoji("🪓", 0.3f, 0.44f, 0.46f).Rot(-15),
                       Emoji("🗡️", 0.7f, 0.44f, 0.46f).Flip().Rot(10),
                       Emoji("💪", 0.18f, 0.82f, 0.2f).Flip(),
                       Emoji("💪", 0.82f, 0.82f, 0.2f),
                       Emoji("💥", 0.5f, 0.2f, 0.14f),
                   }});
    // 出口成章: words leave the mouth and land as a finished scroll.
    out.push_back({"049",
                   17,
                   Sky(0xfff8e1, 0xffe0b2),
                   {
                       Emoji("🗣️", 0.26f, 0.56f, 0.42f),
                       Arrow(0.48f, 0.5f, 0.58f, 0.5f, 0.025f, 0xff8f00),
                       Emoji("📜", 0.76f, 0.5f, 0.4f),
                       Emoji("✨", 0.86f, 0.2f, 0.14f),
                       Emoji("✨", 0.6f, 0.82f, 0.1f),
                       Emoji("📝", 0.6f, 0.2f, 0.14f).Rot(-10),
                   }});
    // 目不识丁: staring at a simple "T" and not knowing it.
    out.push_back({"051",
                   18,
                   Sky(0xe8eaf6, 0xc5cae9),
                   {
                       Rect(0.66f, 0.34f, 0.46f, 0.42f, 0xfffdf7).Round(0.03f),
                       Text("T", 0.66f, 0.34f, 0.2f, 0x263238).Outline(0, 0),
                       Emoji("❓", 0.3f, 0.22f, 0.18f).Rot(-12),
                       Emoji("😵‍💫", 0.3f, 0.68f, 0.38f),
                       Emoji("👀", 0.7f, 0.78f, 0.16f),
                   }});
    // 一言九鼎: one spoken word set on the scale against nine bronze cauldrons, and it holds level.
    out.push_back({"062", 19, Sky(0xfff3e0, 0xffcc80, G::Floor, 0.9f, 0xa1887f, 0x8d6e63),
                   Join({
                       {
                           Emoji("🗣️", 0.14f, 0.2f, 0.22f),
                           Line(0.5f, 0.4f, 0.5f, 0.86f, 0.025f, 0x6d4c41),
                           Triangle(0.4f, 0.9f, 0.6f, 0.9f, 0.5f, 0.8f, 0x6d4c41),
                           Line(0.12f, 0.4f, 0.88f, 0.4f, 0.02f, 0x6d4c41),
                           Line(0.12f, 0.4f, 0.06f, 0.6f, 0.008f, 0x6d4c41),
                           Line(0.12f, 0.4f, 0.3f, 0.6f, 0.008f, 0x6d4c41),
                           Line(0.88f, 0.4f, 0.7f, 0.6f, 0.008f, 0x6d4c41),
                           Line(0.88f, 0.4f, 0.94f, 0.6f, 0.008f, 0x6d4c41),
                           Rect(0.18f, 0.61f, 0.28f, 0.03f, 0x8d6e63).Round(0.01f),
                           Rect(0.82f, 0.61f, 0.28f, 0.03f, 0x8d6e63).Round(0.01f),
                           Circle(0.18f, 0.5f, 0.16f, 0xffffff),
                           Triangle(0.14f, 0.56f, 0.2f, 0.57f, 0.16f, 0.62f, 0xffffff),
                           Text("1", 0.18f, 0.5f, 0.07f, 0xe65100).Outline(0, 0),
                       },
                       Cauldron(0.82f, 0.5f, 0.2f),
                       {
                           Text("×9", 0.82f, 0.22f, 0.07f, 0xffffff).Outline(0xbf360c),
                       },
                   })});
    // 百无一失: a hundred jobs on the list, every one ticked, and the count of failures stays at nought.
    out.push_back({"056",
                   20,
                   Sky(0xe8f5e9, 0xc8e6c9, G::Floor, 0.88f, 0xa5d6a7, 0x66bb6a),
                   {
                       Rect(0.4f, 0.48f, 0.56f, 0.72f, 0x8d6e63).Round(0.03f),
                       Rect(0.4f, 0.5f, 0.5f, 0.64f, 0xffffff).Round(0.02f),
                       Rect(0.4f, 0.13f, 0.18f, 0.05f, 0x616161).Round(0.01f),
                       Text("100", 0.4f, 0.24f, 0.07f, 0xffffff).Outline(0x2e7d32),
                       Emoji("✅", 0.22f, 0.38f, 0.07f),
                       Emoji("✅", 0.34f, 0.38f, 0.07f),
                       Emoji("✅", 0.46f, 0.38f, 0.07f),
                       Emoji("✅", 0.58f, 0.38f, 0.07f),
                       Emoji("✅", 0.22f, 0.5f, 0.07f),
                       Emoji("✅", 0.34f, 0.5f, 0.07f),
                       Emoji("✅", 0.46f, 0.5f, 0.07f),
                       Emoji("✅", 0.58f, 0.5f, 0.07f),
                       Emoji("✅", 0.22f, 0.62f, 0.07f),
                       Emoji("✅", 0.34f, 0.62f, 0.07f),
                       Emoji("✅", 0.46f, 0.62f, 0.07f),
                       Emoji("✅", 0.58f, 0.62f, 0.07f),
                       Text("...", 0.4f, 0.73f, 0.05f, 0x2e7d32).Outline(0, 0),
                       Emoji("❌", 0.84f, 0.3f, 0.14f),
                       Text("= 0", 0.84f, 0.48f, 0.08f, 0xffffff).Outline(0xc62828),
                       Emoji("😎", 0.84f, 0.74f, 0.18f),
                   }});
    // 目瞪口呆: a face frozen with wide eyes and open mouth.
    out.push_back({"052",
                   21,
                   Sky(0xfff59d, 0xffca28),
                   {
                       Circle(0.5f, 0.52f, 0.72f, 0xffffff).Alpha(0.35f),
                       Emoji("😲", 0.5f, 0.52f, 0.5f),
                       Text("!", 0.16f, 0.22f, 0.12f, 0xffffff).Outline(0xe65100).Rot(-15),
                       Text("!", 0.84f, 0.22f, 0.12f, 0xffffff).Outline(0xe65100).Rot(15),
                       Emoji("💥", 0.84f, 0.84f, 0.14f),
                       Emoji("💥", 0.16f, 0.84f, 0.14f),
                   }});
    // 一知半解: thinking hard with only half a light bulb of understanding.
    out.push_back({"063",
                   22,
                   Sky(0xede7f6, 0xd1c4e9),
                   {
                       Emoji("🤔", 0.34f, 0.64f, 0.4f),
                       Circle(0.72f, 0.28f, 0.34f, 0xffffff).Alpha(0.7f),
                       Emoji("💡", 0.64f, 0.28f, 0.16f),
                       Emoji("💡", 0.8f, 0.28f, 0.16f).Tint(0x555555).Alpha(0.6f),
                       Circle(0.5f, 0.44f, 0.05f, 0xffffff).Alpha(0.7f),
                       Circle(0.56f, 0.38f, 0.07f, 0xffffff).Alpha(0.7f),
                       Text("1/2", 0.78f, 0.72f, 0.08f, 0xffffff).Outline(0x4527a0),
                       Emoji("📖", 0.78f, 0.88f, 0.14f),
                   }});
    // 名落孙山: the list of passed names ends with Sun Shan; his friend's name comes after him, off it.
    out.push_back({"053",
                   23,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Hill, 0.82f, 0x8bc34a, 0xaed581),
                   {
                       Triangle(0.5f, 0.82f, 1.0f, 0.82f, 0.8f, 0.3f, 0x8d9ba8).Gradient(0x607d8b),
                       Triangle(0.72f, 0.44f, 0.88f, 0.44f, 0.8f, 0.3f, 0xffffff),
                       Rect(0.34f, 0.38f, 0.44f, 0.6f, 0xfff8e1).Round(0.02f),
                       Rect(0.34f, 0.1f, 0.48f, 0.05f, 0xd32f2f).Round(0.01f),
                       Line(0.2f, 0.18f, 0.46f, 0.18f, 0.014f, 0x8d6e63),
                       Line(0.2f, 0.26f, 0.46f, 0.26f, 0.014f, 0x8d6e63),
                       Line(0.2f, 0.34f, 0.46f, 0.34f, 0.014f, 0x8d6e63),
                       Line(0.2f, 0.42f, 0.46f, 0.42f, 0.014f, 0x8d6e63),
                       Line(0.2f, 0.5f, 0.46f, 0.5f, 0.014f, 0x8d6e63),
                       Line(0.2f, 0.6f, 0.46f, 0.6f, 0.02f, 0xd84315),
                       Emoji("✅", 0.5f, 0.18f, 0.05f),
                       Emoji("✅", 0.5f, 0.26f, 0.05f),
                       Emoji("✅", 0.5f, 0.34f, 0.05f),
                       Emoji("✅", 0.5f, 0.42f, 0.05f),
                       Emoji("✅", 0.5f, 0.5f, 0.05f),
                       Emoji("✅", 0.5f, 0.6f, 0.06f),
                       Line(0.16f, 0.72f, 0.52f, 0.72f, 0.012f, 0x9e9e9e).Alpha(0.8f),
                       Emoji("❌", 0.34f, 0.72f, 0.06f),
                       Emoji("😊", 0.58f, 0.6f, 0.06f),
                       Emoji("🧑‍🎓", 0.2f, 0.86f, 0.2f),
                       Emoji("😭", 0.34f, 0.88f, 0.12f),
                   }});
    // 入木三分: the brush presses three fen deep into the wood.
    out.push_back({"024",
                   24,
                   Sky(0xfff8e1, 0xffecb3),
                   {
                       Rect(0.5f, 0.72f, 0.84f, 0.36f, 0xbc8a5f).Round(0.03f).Gradient(0x8d5a36),
                       Line(0.12f, 0.62f, 0.88f, 0.62f, 0.008f, 0x6d4c41).Alpha(0.5f),
                       Line(0.12f, 0.8f, 0.88f, 0.8f, 0.008f, 0x6d4c41).Alpha(0.5f),
                       Emoji("🖌️", 0.5f, 0.38f, 0.44f).Rot(-45),
                       Rect(0.5f, 0.63f, 0.06f, 0.12f, 0x212121),
                       Text("3", 0.82f, 0.24f, 0.11f, 0xffffff).Outline(0x6d4c41),
                   }});
    // 有勇无谋: all muscle and no brain, charging head-first into a wall.
    out.push_back({"054",
                   25,
                   Sky(0xffebee, 0xffcdd2, G::Floor, 0.84f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🧱", 0.88f, 0.62f, 0.24f),
                       Emoji("🧱", 0.88f, 0.38f, 0.24f),
                       Emoji("🐂", 0.5f, 0.62f, 0.42f).Flip(),
                       Emoji("💥", 0.74f, 0.54f, 0.16f),
                       Emoji("💪", 0.16f, 0.2f, 0.18f),
                       Emoji("✅", 0.3f, 0.14f, 0.09f),
                       Emoji("🧠", 0.56f, 0.2f, 0.18f),
                       Emoji("❌", 0.7f, 0.14f, 0.09f),
                   }});
    // 有备无患: ready with an umbrella, the rain does no harm.
    out.push_back({"055",
                   26,
                   Sky(0x78909c, 0xb0bec5, G::Floor, 0.86f, 0x90a4ae, 0x607d8b),
                   {
                       Emoji("🌧️", 0.2f, 0.14f, 0.28f),
                       Emoji("🌧️", 0.76f, 0.12f, 0.3f),
                       Emoji("☂️", 0.48f, 0.36f, 0.5f),
                       Emoji("😊", 0.48f, 0.7f, 0.26f),
                       Emoji("🧰", 0.84f, 0.78f, 0.18f),
                       Emoji("✅", 0.14f, 0.76f, 0.14f),
                   }});
    // 一五一十: telling it all, counted out on the abacus in fives and tens, to the last bead.
    out.push_back({"061",
                   27,
                   Sky(0xe0f2f1, 0xb2dfdb, G::Floor, 0.88f, 0xa1887f, 0x8d6e63),
                   {
                       Emoji("🗣️", 0.14f, 0.3f, 0.24f),
                       Rect(0.58f, 0.28f, 0.66f, 0.3f, 0xffffff).Round(0.04f),
                       Triangle(0.28f, 0.3f, 0.3f, 0.38f, 0.24f, 0.36f, 0xffffff),
                       Line(0.32f, 0.2f, 0.32f, 0.36f, 0.012f, 0x00695c),
                       Line(0.36f, 0.2f, 0.36f, 0.36f, 0.012f, 0x00695c),
                       Line(0.4f, 0.2f, 0.4f, 0.36f, 0.012f, 0x00695c),
                       Line(0.44f, 0.2f, 0.44f, 0.36f, 0.012f, 0x00695c),
                       Line(0.3f, 0.33f, 0.46f, 0.23f, 0.012f, 0xd84315),
                       Line(0.54f, 0.2f, 0.54f, 0.36f, 0.012f, 0x00695c),
                       Line(0.58f, 0.2f, 0.58f, 0.36f, 0.012f, 0x00695c),
                       Line(0.62f, 0.2f, 0.62f, 0.36f, 0.012f, 0x00695c),
                       Line(0.66f, 0.2f, 0.66f, 0.36f, 0.012f, 0x00695c),
                       Line(0.52f, 0.33f, 0.68f, 0.23f, 0.012f, 0xd84315),
                       Line(0.76f, 0.2f, 0.76f, 0.36f, 0.012f, 0x00695c),
                       Line(0.8f, 0.2f, 0.8f, 0.36f, 0.012f, 0x00695c),
                       Text("...", 0.86f, 0.3f, 0.05f, 0x00695c).Outline(0, 0),
                       Emoji("🧮", 0.36f, 0.7f, 0.34f),
                       Emoji("🧑", 0.8f, 0.72f, 0.26f),
                   }});
    // 支离破碎: shattered to pieces, scattered every which way.
    out.push_back({"040",
                   28,
                   Sky(0xeceff1, 0xcfd8dc, G::Floor, 0.8f, 0xd7ccc8, 0xa1887f),
                   {
                       Emoji("💥", 0.5f, 0.5f, 0.34f),
                       Emoji("🧩", 0.2f, 0.22f, 0.2f).Rot(-35),
                       Emoji("🧩", 0.8f, 0.22f, 0.18f).Rot(50),
                       Emoji("🧩", 0.14f, 0.56f, 0.17f).Rot(80),
                       Emoji("🧩", 0.86f, 0.56f, 0.19f).Rot(-70),
                       Emoji("🧩", 0.28f, 0.86f, 0.18f).Rot(20),
                       Emoji("🧩", 0.72f, 0.86f, 0.2f).Rot(-15),
                       Emoji("🏺", 0.5f, 0.86f, 0.12f).Rot(100),
                       Emoji("🔨", 0.5f, 0.16f, 0.16f).Rot(-30),
                   }});
    // 一诺千金: one handshake of a promise is worth a thousand in gold.
    out.push_back({"065",
                   29,
                   Sky(0xfff8e1, 0xffe082),
                   {
                       Emoji("🤝", 0.5f, 0.34f, 0.42f),
                       Text("1", 0.14f, 0.2f, 0.08f, 0xffffff).Outline(0xbf360c),
                       Text("=", 0.5f, 0.62f, 0.09f, 0xffffff).Outline(0xbf360c),
                       Emoji("💰", 0.24f, 0.8f, 0.22f),
                       Emoji("🪙", 0.76f, 0.8f, 0.2f),
                       Text("1000", 0.5f, 0.82f, 0.08f, 0xffeb3b).Outline(0xbf360c),
                   }});
    // 九牛一毛: nine cows, and one single hair picked out under the lens.
    out.push_back({"067",
                   30,
                   Sky(0xc5e1a5, 0xaed581, G::Horizon, 0.3f, 0x9ccc65, 0x7cb342),
                   {
                       Emoji("🐄", 0.14f, 0.30f, 0.19f),
                       Emoji("🐄", 0.36f, 0.30f, 0.19f),
                       Emoji("🐄", 0.58f, 0.30f, 0.19f),
                       Emoji("🐄", 0.14f, 0.52f, 0.19f),
                       Emoji("🐄", 0.36f, 0.52f, 0.19f),
                       Emoji("🐄", 0.58f, 0.52f, 0.19f),
                       Emoji("🐄", 0.14f, 0.74f, 0.19f),
                       Emoji("🐄", 0.36f, 0.74f, 0.19f),
                       Emoji("🐄", 0.58f, 0.74f, 0.19f),
                       Text("9", 0.36f, 0.1f, 0.08f, 0xffffff).Outline(0x33691e),
                       Emoji("🔍", 0.86f, 0.56f, 0.26f),
                       Line(0.79f, 0.56f, 0.86f, 0.46f, 0.008f, 0x3e2723),
                       Text("1", 0.84f, 0.26f, 0.08f, 0xffffff).Outline(0x33691e),
                   }});
    // 才高八斗: a scholar whose talent fills eight measuring pails to the brim.
    out.push_back({"069",
                   31,
                   Sky(0xe3f2fd, 0xbbdefb, G::Floor, 0.9f, 0xa1887f, 0x8d6e63),
                   {
                       Emoji("🧑‍🎓", 0.22f, 0.7f, 0.34f),
                       Emoji("🪣", 0.5f, 0.8f, 0.14f),
                       Emoji("🪣", 0.64f, 0.8f, 0.14f),
                       Emoji("🪣", 0.78f, 0.8f, 0.14f),
                       Emoji("🪣", 0.57f, 0.66f, 0.14f),
                       Emoji("🪣", 0.71f, 0.66f, 0.14f),
                       Emoji("🪣", 0.85f, 0.66f, 0.14f),
                       Emoji("🪣", 0.64f, 0.52f, 0.14f),
                       Emoji("🪣", 0.78f, 0.52f, 0.14f),
                       Emoji("✨", 0.58f, 0.4f, 0.08f),
                       Emoji("✨", 0.84f, 0.38f, 0.08f),
                       Emoji("📜", 0.71f, 0.34f, 0.1f),
                       Arrow(0.34f, 0.5f, 0.5f, 0.44f, 0.016f, 0xffb300),
                       Emoji("💡", 0.26f, 0.34f, 0.12f),
                       Text("8", 0.12f, 0.14f, 0.1f, 0xffffff).Outline(0x1565c0),
                       Emoji("🏅", 0.9f, 0.16f, 0.12f),
                   }});
    // 杯弓蛇影: the bow on the wall looks like a snake in the wine cup.
    out.push_back({"060",
                   32,
                   Sky(0x5d4037, 0x8d6e63, G::Floor, 0.8f, 0x4e342e, 0x3e2723),
                   {
                       Emoji("🏹", 0.26f, 0.2f, 0.26f).Rot(-30),
                       Circle(0.56f, 0.58f, 0.4f, 0xfff3e0).Alpha(0.12f),
                       Emoji("🍵", 0.56f, 0.64f, 0.4f),
                       Circle(0.53f, 0.53f, 0.22f, 0x7cb342).Alpha(0.5f),
                       Emoji("🐍", 0.53f, 0.53f, 0.15f).Alpha(0.75f),
                       Emoji("😨", 0.2f, 0.68f, 0.22f),
                       Emoji("❗", 0.84f, 0.3f, 0.12f),
                   }});
    // 五光十色: a burst of lights and colours.
    out.push_back({"070",
                   33,
                   Sky(0x1a237e, 0x4a148c),
                   {
                       Emoji("🌈", 0.5f, 0.72f, 0.5f),
                       Emoji("🎆", 0.22f, 0.24f, 0.28f),
                       Emoji("🎇", 0.78f, 0.24f, 0.28f),
                       Circle(0.1f, 0.6f, 0.08f, 0xff5252),
                       Circle(0.9f, 0.62f, 0.08f, 0xffeb3b),
                       Circle(0.5f, 0.16f, 0.08f, 0x69f0ae),
                       Circle(0.2f, 0.9f, 0.07f, 0x40c4ff),
                       Circle(0.8f, 0.9f, 0.07f, 0xe040fb),
                       Emoji("✨", 0.5f, 0.42f, 0.14f),
                       Text("5", 0.1f, 0.1f, 0.07f, 0xffeb3b).Outline(0x311b92),
                       Text("10", 0.87f, 0.1f, 0.07f, 0xffeb3b).Outline(0x311b92),
                   }});
    // 一帆风顺: a single sail running before a friendly wind.
    out.push_back({"006",
                   34,
                   Sky(0x4fc3f7, 0xe1f5fe, G::Water, 0.7f, 0x29b6f6, 0x01579b),
                   {
                       Emoji("☀️", 0.84f, 0.14f, 0.18f),
                       Emoji("🌬️", 0.18f, 0.28f, 0.26f).Flip(),
                       Line(0.32f, 0.26f, 0.44f, 0.26f, 0.01f, 0xffffff),
                       Line(0.32f, 0.33f, 0.42f, 0.33f, 0.01f, 0xffffff),
                       Emoji("⛵", 0.6f, 0.56f, 0.42f),
                       Emoji("🐬", 0.2f, 0.82f, 0.14f).Flip(),
                   }});
    // 一心一意: one heart, one aim.
    out.push_back({"007",
                   35,
                   Sky(0xffebee, 0xef9a9a),
                   {
                       Emoji("❤️", 0.3f, 0.4f, 0.36f),
                       Text("1", 0.3f, 0.38f, 0.08f, 0xffffff).Outline(0xb71c1c),
                       Arrow(0.5f, 0.4f, 0.64f, 0.4f, 0.03f, 0xffffff),
                       Emoji("🎯", 0.78f, 0.4f, 0.28f),
                       Emoji("🧘", 0.5f, 0.78f, 0.26f),
                   }});
    // 不二法门: one temple gate leads to the Dharma; a second way is struck out.
    out.push_back({"034", 36, Sky(0xfff3e0, 0xffcc80, G::Floor, 0.86f, 0xbcaaa4, 0xa1887f),
                   Join({
                       {
                           Circle(0.42f, 0.22f, 0.24f, 0xfff59d).Alpha(0.7f),
                           Emoji("☸️", 0.42f, 0.22f, 0.14f),
                           Triangle(0.34f, 0.98f, 0.5f, 0.98f, 0.42f, 0.76f, 0xd7ccc8),
                       },
                       Gateway(0.42f, 0.86f, 0.5f, 0.5f, 0xc62828, 0x37474f),
                       {
                           Emoji("🙏", 0.42f, 0.74f, 0.12f),
                           Text("1", 0.18f, 0.18f, 0.08f, 0xffffff).Outline(0xbf360c),
                       },
                       Gateway(0.84f, 0.74f, 0.2f, 0.22f, 0x9e9e9e, 0x757575),
                       {
                           Line(0.74f, 0.52f, 0.94f, 0.76f, 0.014f, 0xd50000),
                           Line(0.94f, 0.52f, 0.74f, 0.76f, 0.014f, 0xd50000),
                       },
                   })});
    // 一针见血: one prick of the needle and the blood shows.
    out.push_back({"011",
                   37,
                   Sky(0xe0f7fa, 0xb2ebf2),
                   {
                       Emoji("🪡", 0.5f, 0.4f, 0.5f),
                       Emoji("☝️", 0.22f, 0.82f, 0.26f).Rot(20),
                       Emoji("🩸", 0.3f, 0.63f, 0.14f),
                       Text("1", 0.86f, 0.16f, 0.08f, 0xffffff).Outline(0xc62828),
                   }});
    // 一败涂地: beaten flat into the mud, the white flag up, the chart crashing.
    out.push_back({"012",
                   38,
                   Sky(0x9e9e9e, 0xcfd8dc, G::Floor, 0.74f, 0x8d6e63, 0x5d4037),
                   {
                       Emoji("📉", 0.26f, 0.24f, 0.26f),
                       Emoji("🏳️", 0.76f, 0.32f, 0.3f),
                       Rect(0.46f, 0.86f, 0.6f, 0.1f, 0x4e342e).Round(0.05f).Alpha(0.85f),
                       Circle(0.16f, 0.84f, 0.05f, 0x4e342e).Alpha(0.85f),
                       Circle(0.8f, 0.88f, 0.04f, 0x4e342e).Alpha(0.85f),
                       Emoji("😵", 0.46f, 0.76f, 0.26f).Rot(80),
                       Emoji("💫", 0.28f, 0.62f, 0.12f),
                   }});
    // 一网打尽: one net hauls in every fish.
    out.push_back({"015",
                   39,
                   Sky(0x81d4fa, 0xe1f5fe, G::Water, 0.34f, 0x4fc3f7, 0x01579b),
                   {
                       Emoji("🚣", 0.5f, 0.18f, 0.26f),
                       Line(0.3f, 0.24f, 0.24f, 0.42f, 0.01f, 0x5d4037),
                       Line(0.7f, 0.24f, 0.76f, 0.42f, 0.01f, 0x5d4037),
                       Rect(0.5f, 0.66f, 0.6f, 0.5f, 0xd7ccc8).Round(0.12f).Alpha(0.35f),
                       Emoji("🐟", 0.36f, 0.52f, 0.16f),
                       Emoji("🐠", 0.6f, 0.52f, 0.16f),
                       Emoji("🐡", 0.46f, 0.68f, 0.15f),
                       Emoji("🐟", 0.66f, 0.72f, 0.14f).Flip(),
                       Emoji("🦐", 0.3f, 0.74f, 0.12f),
                       Emoji("🦀", 0.5f, 0.84f, 0.12f),
                       Line(0.30f, 0.42f, 0.30f, 0.9f, 0.007f, 0x4e342e),
                       Line(0.40f, 0.42f, 0.40f, 0.9f, 0.007f, 0x4e342e),
                       Line(0.50f, 0.42f, 0.50f, 0.9f, 0.007f, 0x4e342e),
                       Line(0.60f, 0.42f, 0.60f, 0.9f, 0.007f, 0x4e342e),
                       Line(0.70f, 0.42f, 0.70f, 0.9f, 0.007f, 0x4e342e),
                       Line(0.21f, 0.50f, 0.79f, 0.50f, 0.007f, 0x4e342e),
                       Line(0.21f, 0.60f, 0.79f, 0.60f, 0.007f, 0x4e342e),
                       Line(0.21f, 0.70f, 0.79f, 0.70f, 0.007f, 0x4e342e),
                       Line(0.21f, 0.80f, 0.79f, 0.80f, 0.007f, 0x4e342e),
                       Line(0.2f, 0.42f, 0.8f, 0.42f, 0.014f, 0x4e342e),
                   }});
    // 木已成舟: the logs have already been made into a boat.
    out.push_back({"042",
                   40,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Water, 0.68f, 0x4fc3f7, 0x0288d1),
                   {
                       Emoji("🪵", 0.14f, 0.34f, 0.18f).Rot(90),
                       Emoji("🪵", 0.16f, 0.5f, 0.18f).Rot(90),
                       Emoji("🪓", 0.34f, 0.2f, 0.14f),
                       Arrow(0.3f, 0.44f, 0.46f, 0.52f, 0.025f, 0x5d4037),
                       Emoji("🛶", 0.64f, 0.66f, 0.5f),
                       Emoji("✅", 0.86f, 0.3f, 0.14f),
                   }});
}

}  // namespace GuessTheIdiom
