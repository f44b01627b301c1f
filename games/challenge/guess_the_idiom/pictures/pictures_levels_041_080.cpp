// Idiom pictures for levels 41 to 80.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"

namespace GuessTheIdiom {

namespace {
using G = GroundKind;
}

void AddPicturesLevels041To080(std::vector<IdiomPicture>& out) {
    // 一盘散沙: a plate of sand that will not hold together, blowing apart.
    out.push_back({"017",
                   41,
                   Sky(0xfff8e1, 0xffe0b2, G::Floor, 0.82f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🍽️", 0.46f, 0.62f, 0.6f),
                       Circle(0.46f, 0.61f, 0.18f, 0xe0b872),
                       Circle(0.4f, 0.64f, 0.12f, 0xd4a55a),
                       Circle(0.52f, 0.57f, 0.1f, 0xeac88a),
                       Circle(0.62f, 0.5f, 0.03f, 0xd4a55a),
                       Circle(0.68f, 0.44f, 0.025f, 0xd4a55a),
                       Circle(0.74f, 0.5f, 0.02f, 0xd4a55a),
                       Circle(0.78f, 0.4f, 0.025f, 0xd4a55a),
                       Circle(0.84f, 0.46f, 0.02f, 0xd4a55a),
                       Circle(0.88f, 0.36f, 0.018f, 0xd4a55a),
                       Circle(0.72f, 0.34f, 0.02f, 0xd4a55a),
                       Circle(0.92f, 0.52f, 0.016f, 0xd4a55a),
                       Emoji("🌬️", 0.16f, 0.24f, 0.24f).Flip(),
                       Emoji("🏜️", 0.82f, 0.16f, 0.18f),
                   }});
    // 七上八下: seven going up, eight coming down: a heart that cannot settle.
    out.push_back({"021",
                   42,
                   Sky(0xe1f5fe, 0xb3e5fc),
                   {
                       Text("7", 0.17f, 0.2f, 0.12f, 0xffffff).Outline(0x1565c0),
                       Arrow(0.17f, 0.88f, 0.17f, 0.42f, 0.04f, 0x43a047),
                       Text("8", 0.83f, 0.82f, 0.12f, 0xffffff).Outline(0x1565c0),
                       Arrow(0.83f, 0.12f, 0.83f, 0.6f, 0.04f, 0xe53935),
                       Emoji("😰", 0.5f, 0.58f, 0.38f),
                       Emoji("💓", 0.5f, 0.2f, 0.2f),
                   }});
    // 七嘴八舌: seven mouths and eight tongues all talking at once.
    out.push_back({"022",
                   43,
                   Sky(0xfff3e0, 0xffccbc),
                   {
                       Emoji("👄", 0.14f, 0.3f, 0.16f).Rot(-10),
                       Emoji("👅", 0.32f, 0.3f, 0.14f).Rot(12),
                       Emoji("👄", 0.5f, 0.28f, 0.16f).Rot(6),
                       Emoji("👅", 0.68f, 0.3f, 0.14f).Rot(-8),
                       Emoji("👄", 0.86f, 0.3f, 0.16f).Rot(14),
                       Emoji("👅", 0.14f, 0.54f, 0.14f).Rot(8),
                       Emoji("👄", 0.32f, 0.55f, 0.16f).Rot(-14),
                       Emoji("👅", 0.5f, 0.53f, 0.14f).Rot(-4),
                       Emoji("👄", 0.68f, 0.55f, 0.16f).Rot(10),
                       Emoji("👅", 0.86f, 0.54f, 0.14f).Rot(-12),
                       Emoji("👄", 0.14f, 0.78f, 0.16f).Rot(12),
                       Emoji("👅", 0.32f, 0.79f, 0.14f).Rot(-6),
                       Emoji("👄", 0.5f, 0.78f, 0.16f).Rot(-10),
                       Emoji("👅", 0.68f, 0.79f, 0.14f).Rot(14),
                       Emoji("👅", 0.86f, 0.78f, 0.14f).Rot(4),
                       Text("7", 0.08f, 0.09f, 0.07f, 0xffffff).Outline(0xd84315),
                       Text("8", 0.92f, 0.09f, 0.07f, 0xffffff).Outline(0xd84315),
                       Emoji("💬", 0.5f, 0.09f, 0.12f),
                   }});
    // 切肤之痛: a knife cut right into the skin, and it hurts.
    out.push_back({"036",
                   44,
                   Sky(0xeceff1, 0xcfd8dc),
                   {
                       Rect(0.5f, 0.72f, 0.96f, 0.34f, 0xffcc99).Round(0.12f).Gradient(0xf0b27a),
                       Line(0.3f, 0.7f, 0.62f, 0.66f, 0.018f, 0xc62828),
                       Emoji("🩸", 0.46f, 0.8f, 0.1f),
                       Emoji("🔪", 0.72f, 0.46f, 0.34f).Rot(10),
                       Emoji("😣", 0.22f, 0.26f, 0.3f),
                       Emoji("💢", 0.4f, 0.12f, 0.12f),
                   }});
    // 人山人海: so many people they pile up like a mountain and spread like the sea.
    out.push_back({"023",
                   45,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Water, 0.68f, 0x4fc3f7, 0x0277bd),
                   {
                       Emoji("🧑", 0.500f, 0.16f, 0.12f),        Emoji("👩", 0.445f, 0.26f, 0.12f),
                       Emoji("👨", 0.555f, 0.26f, 0.12f),           Emoji("👧", 0.390f, 0.36f, 0.12f),
                       Emoji("👦", 0.500f, 0.36f, 0.12f),           Emoji("👱", 0.610f, 0.36f, 0.12f),
                       Emoji("👴", 0.335f, 0.46f, 0.12f),           Emoji("👵", 0.445f, 0.46f, 0.12f),
                       Emoji("🧔", 0.555f, 0.46f, 0.12f),        Emoji("👩‍🦰", 0.665f, 0.46f, 0.12f),
                       Emoji("🧑‍🦱", 0.280f, 0.56f, 0.12f), Emoji("👨‍🦳", 0.390f, 0.56f, 0.12f),
                       Emoji("🧑", 0.500f, 0.56f, 0.12f),        Emoji("👩", 0.610f, 0.56f, 0.12f),
                       Emoji("👨", 0.720f, 0.56f, 0.12f),           Emoji("👩‍🦰", 0.062f, 0.74f, 0.13f),
                       Emoji("👦", 0.188f, 0.74f, 0.13f),           Emoji("👨‍🦳", 0.312f, 0.74f, 0.13f),
                       Emoji("👴", 0.438f, 0.74f, 0.13f),           Emoji("👩", 0.562f, 0.74f, 0.13f),
                       Emoji("🧔", 0.688f, 0.74f, 0.13f),        Emoji("👧", 0.812f, 0.74f, 0.13f),
                       Emoji("🧑‍🦱", 0.938f, 0.74f, 0.13f), Emoji("👱", 0.056f, 0.87f, 0.13f),
                       Emoji("🧑", 0.167f, 0.87f, 0.13f),        Emoji("👵", 0.278f, 0.87f, 0.13f),
                       Emoji("👨", 0.389f, 0.87f, 0.13f),           Emoji("👩‍🦰", 0.500f, 0.87f, 0.13f),
                       Emoji("👦", 0.611f, 0.87f, 0.13f),           Emoji("👨‍🦳", 0.722f, 0.87f, 0.13f),
                       Emoji("👴", 0.833f, 0.87f, 0.13f),           Emoji("👩", 0.944f, 0.87f, 0.13f),
                   }});
    // 五花八门: five kinds of flowers and eight different doors.
    out.push_back({"071",
                   46,
                   Sky(0xf1f8e9, 0xdcedc8),
                   {
                       Text("5", 0.07f, 0.2f, 0.07f, 0xffffff).Outline(0x558b2f),
                       Emoji("🌸", 0.22f, 0.2f, 0.15f),
                       Emoji("🌼", 0.38f, 0.2f, 0.15f),
                       Emoji("🌺", 0.54f, 0.2f, 0.15f),
                       Emoji("🌷", 0.7f, 0.2f, 0.15f),
                       Emoji("🌻", 0.86f, 0.2f, 0.15f),
                       Text("8", 0.07f, 0.62f, 0.07f, 0xffffff).Outline(0x558b2f),
                       Emoji("🚪", 0.24f, 0.5f, 0.16f),
                       Emoji("🚪", 0.44f, 0.5f, 0.16f).Tint(0xffcdd2),
                       Emoji("🚪", 0.64f, 0.5f, 0.16f).Tint(0xbbdefb),
                       Emoji("🚪", 0.84f, 0.5f, 0.16f).Tint(0xc8e6c9),
                       Emoji("🚪", 0.24f, 0.76f, 0.16f).Tint(0xfff59d),
                       Emoji("🚪", 0.44f, 0.76f, 0.16f).Tint(0xe1bee7),
                       Emoji("🚪", 0.64f, 0.76f, 0.16f),
                       Emoji("🚪", 0.84f, 0.76f, 0.16f).Tint(0xffccbc),
                   }});
    // 平分秋色: the autumn's colours shared out evenly on a balanced scale.
    out.push_back({"073",
                   47,
                   Sky(0xffe0b2, 0xffb74d),
                   {
                       Emoji("⚖️", 0.5f, 0.56f, 0.6f),
                       Emoji("🍁", 0.24f, 0.52f, 0.17f),
                       Emoji("🍁", 0.76f, 0.52f, 0.17f),
                       Text("=", 0.5f, 0.18f, 0.07f, 0xffffff).Outline(0xe65100),
                       Emoji("🍂", 0.14f, 0.14f, 0.12f).Rot(-20),
                       Emoji("🍂", 0.86f, 0.14f, 0.12f).Rot(25).Flip(),
                       Emoji("🍂", 0.86f, 0.88f, 0.1f).Rot(60),
                       Emoji("🍂", 0.14f, 0.88f, 0.1f).Rot(-50),
                   }});
    // 力不从心: the heart wants to lift it, the strength has run out.
    out.push_back({"025",
                   48,
                   Sky(0xeceff1, 0xb0bec5, G::Floor, 0.86f, 0xa1887f, 0x795548),
                   {
                       Emoji("🏋️", 0.5f, 0.56f, 0.48f).Rot(8),
                       Emoji("💦", 0.76f, 0.26f, 0.14f),
                       Emoji("❤️", 0.16f, 0.16f, 0.16f),
                       Arrow(0.26f, 0.2f, 0.36f, 0.28f, 0.018f, 0xe57373),
                       Emoji("🪫", 0.86f, 0.66f, 0.14f).Rot(90),
                       Emoji("😩", 0.16f, 0.76f, 0.2f),
                   }});
    // 百依百顺: a hundred commands, a hundred bows: always obeying.
    out.push_back({"074",
                   49,
                   Sky(0xfffde7, 0xfff59d, G::Floor, 0.86f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🤴", 0.76f, 0.56f, 0.32f),
                       Emoji("👉", 0.52f, 0.5f, 0.14f).Flip(),
                       Emoji("🙇", 0.28f, 0.68f, 0.36f),
                       Text("100", 0.28f, 0.22f, 0.07f, 0xffffff).Outline(0xf57f17),
                       Emoji("👌", 0.5f, 0.2f, 0.12f),
                       Text("100", 0.74f, 0.2f, 0.07f, 0xffffff).Outline(0xf57f17),
                   }});
    // 伯仲之间: first and second, so close they can hardly be told apart.
    out.push_back({"075",
                   50,
                   Sky(0xe8eaf6, 0xc5cae9, G::Floor, 0.9f, 0x9fa8da, 0x7986cb),
                   {
                       Emoji("🥇", 0.24f, 0.34f, 0.3f),
                       Text("≈", 0.5f, 0.36f, 0.08f, 0xffffff).Outline(0x283593),
                       Emoji("🥈", 0.76f, 0.34f, 0.3f),
                       Emoji("🤼", 0.5f, 0.74f, 0.32f),
                   }});
    // 三缄其口: the mouth zipped and locked three times over.
    out.push_back({"029",
                   51,
                   Sky(0xe0f2f1, 0x80cbc4),
                   {
                       Emoji("🤐", 0.5f, 0.44f, 0.5f),
                       Text("×3", 0.84f, 0.14f, 0.07f, 0xffffff).Outline(0x00695c),
                       Emoji("🔒", 0.28f, 0.86f, 0.14f),
                       Emoji("🔒", 0.5f, 0.86f, 0.14f),
                       Emoji("🔒", 0.72f, 0.86f, 0.14f),
                   }});
    // 狗急跳墙: a cornered dog leaps over the wall in panic.
    out.push_back({"077",
                   52,
                   Sky(0xffecb3, 0xffe082, G::Floor, 0.9f, 0xa1887f, 0x795548),
                   {
                       Emoji("🧱", 0.62f, 0.8f, 0.22f),
                       Emoji("🧱", 0.62f, 0.6f, 0.22f),
                       Emoji("🧱", 0.84f, 0.8f, 0.22f),
                       Emoji("🧱", 0.84f, 0.6f, 0.22f),
                       Emoji("🐕", 0.4f, 0.32f, 0.34f).Flip().Rot(-25),
                       Emoji("💦", 0.16f, 0.2f, 0.12f),
                       Line(0.06f, 0.56f, 0.22f, 0.46f, 0.012f, 0xffffff),
                       Line(0.08f, 0.66f, 0.24f, 0.56f, 0.012f, 0xffffff),
                       Emoji("❗", 0.2f, 0.78f, 0.12f),
                   }});
    // 雨后春笋: after the spring rain the bamboo shoots come up everywhere.
    out.push_back({"079",
                   53,
                   Sky(0x90caf9, 0xe3f2fd, G::Hill, 0.7f, 0x8bc34a, 0xaed581),
                   {
                       Emoji("🌧️", 0.24f, 0.14f, 0.3f),
                       Emoji("🌧️", 0.64f, 0.1f, 0.26f),
                       Emoji("🌤️", 0.88f, 0.24f, 0.2f),
                       Triangle(0.10f, 0.80f, 0.22f, 0.80f, 0.16f, 0.58f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.114f, 0.745f, 0.206f, 0.755f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.130f, 0.690f, 0.190f, 0.700f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Triangle(0.29f, 0.72f, 0.42f, 0.72f, 0.36f, 0.46f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.311f, 0.655f, 0.409f, 0.665f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.328f, 0.590f, 0.392f, 0.600f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Triangle(0.49f, 0.76f, 0.63f, 0.76f, 0.56f, 0.46f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.507f, 0.685f, 0.613f, 0.695f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.525f, 0.610f, 0.595f, 0.620f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Triangle(0.70f, 0.80f, 0.82f, 0.80f, 0.76f, 0.56f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.714f, 0.740f, 0.806f, 0.750f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.730f, 0.680f, 0.790f, 0.690f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Triangle(0.85f, 0.92f, 0.95f, 0.92f, 0.90f, 0.76f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.866f, 0.880f, 0.934f, 0.890f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.878f, 0.840f, 0.922f, 0.850f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Triangle(0.26f, 0.94f, 0.34f, 0.94f, 0.30f, 0.80f, 0xcddc39).Gradient(0x8d6e3f),
                       Line(0.270f, 0.905f, 0.330f, 0.915f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Line(0.280f, 0.870f, 0.320f, 0.880f, 0.008f, 0x5d4037).Alpha(0.6f),
                       Emoji("🌱", 0.48f, 0.9f, 0.1f),
                       Emoji("🌱", 0.66f, 0.66f, 0.08f),
                       Emoji("💧", 0.42f, 0.4f, 0.06f),
                       Emoji("💧", 0.76f, 0.44f, 0.06f),
                   }});
    // 一模一样: two pandas exactly alike.
    out.push_back({"016",
                   54,
                   Sky(0xe8f5e9, 0xc8e6c9, G::Floor, 0.8f, 0xaed581, 0x7cb342),
                   {
                       Emoji("🐼", 0.25f, 0.54f, 0.38f),
                       Text("=", 0.5f, 0.54f, 0.11f, 0xffffff).Outline(0x2e7d32),
                       Emoji("🐼", 0.75f, 0.54f, 0.38f),
                       Text("1", 0.25f, 0.16f, 0.07f, 0xffffff).Outline(0x2e7d32),
                       Text("1", 0.75f, 0.16f, 0.07f, 0xffffff).Outline(0x2e7d32),
                   }});
    // 垂涎三尺: drooling three feet long at the sight of food.
    out.push_back({"081",
                   55,
                   Sky(0xfff3e0, 0xffe0b2, G::Floor, 0.92f, 0xbcaaa4, 0x8d6e63),
                   {
                       Line(0.3f, 0.42f, 0.3f, 0.9f, 0.035f, 0x81d4fa),
                       Circle(0.3f, 0.9f, 0.06f, 0x81d4fa),
                       Emoji("🤤", 0.3f, 0.26f, 0.34f),
                       Emoji("📏", 0.46f, 0.66f, 0.3f).Rot(45),
                       Text("3", 0.58f, 0.56f, 0.07f, 0xffffff).Outline(0xe65100),
                       Emoji("🍗", 0.78f, 0.3f, 0.3f),
                       Emoji("✨", 0.9f, 0.12f, 0.1f),
                   }});
    // 美中不足: a beautiful ring whose diamond has one small crack.
    out.push_back({"082",
                   56,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Circle(0.46f, 0.5f, 0.62f, 0xffffff).Alpha(0.5f),
                       Emoji("💍", 0.46f, 0.5f, 0.54f),
                       Line(0.43f, 0.24f, 0.48f, 0.3f, 0.01f, 0x37474f),
                       Line(0.48f, 0.3f, 0.45f, 0.35f, 0.01f, 0x37474f),
                       Emoji("🔍", 0.76f, 0.24f, 0.2f),
                       Text("99%", 0.76f, 0.86f, 0.06f, 0xffffff).Outline(0xad1457),
                   }});
    // 反目成仇: two friends turn on each other and become enemies.
    out.push_back({"037",
                   57,
                   Sky(0xffebee, 0xef9a9a),
                   {
                       Emoji("😠", 0.22f, 0.52f, 0.34f),
                       Emoji("😡", 0.78f, 0.52f, 0.34f),
                       Emoji("⚡", 0.5f, 0.5f, 0.2f),
                       Emoji("💢", 0.2f, 0.2f, 0.14f),
                       Emoji("💢", 0.8f, 0.2f, 0.14f),
                       Emoji("💔", 0.5f, 0.84f, 0.18f),
                   }});
    // 迫在眉睫: the blade is already at the eyebrow.
    out.push_back({"083",
                   58,
                   Sky(0xfff8e1, 0xffcc80),
                   {
                       Emoji("😨", 0.66f, 0.56f, 0.48f),
                       Emoji("🗡️", 0.26f, 0.4f, 0.36f).Rot(45),
                       Emoji("⏰", 0.18f, 0.8f, 0.18f).Rot(-10),
                       Emoji("❗", 0.9f, 0.16f, 0.14f),
                       Emoji("❗", 0.78f, 0.12f, 0.12f),
                   }});
    // 风烛残年: an old life like a candle guttering in the wind.
    out.push_back({"084",
                   59,
                   Sky(0x37474f, 0x5d4037, G::Floor, 0.84f, 0x4e342e, 0x3e2723),
                   {
                       Circle(0.56f, 0.44f, 0.36f, 0xffcc80).Alpha(0.18f),
                       Emoji("🕯️", 0.56f, 0.56f, 0.4f).Rot(8),
                       Emoji("🌬️", 0.18f, 0.3f, 0.24f).Flip(),
                       Line(0.3f, 0.36f, 0.42f, 0.36f, 0.01f, 0xb0bec5),
                       Line(0.32f, 0.42f, 0.4f, 0.42f, 0.01f, 0xb0bec5),
                       Emoji("👴", 0.84f, 0.76f, 0.22f),
                       Emoji("🍂", 0.16f, 0.74f, 0.12f).Rot(30),
                   }});
    // 三长两短: three long sticks and two short ones: something has gone badly wrong.
    out.push_back({"028",
                   60,
                   Sky(0xeceff1, 0xcfd8dc, G::Floor, 0.82f, 0xa1887f, 0x795548),
                   {
                       Rect(0.18f, 0.56f, 0.09f, 0.5f, 0xd7a86e).Round(0.02f).Gradient(0xa1783f),
                       Rect(0.34f, 0.69f, 0.09f, 0.24f, 0xd7a86e).Round(0.02f).Gradient(0xa1783f),
                       Rect(0.5f, 0.56f, 0.09f, 0.5f, 0xd7a86e).Round(0.02f).Gradient(0xa1783f),
                       Rect(0.66f, 0.69f, 0.09f, 0.24f, 0xd7a86e).Round(0.02f).Gradient(0xa1783f),
                       Rect(0.82f, 0.56f, 0.09f, 0.5f, 0xd7a86e).Round(0.02f).Gradient(0xa1783f),
                       Text("3", 0.12f, 0.18f, 0.08f, 0xffffff).Outline(0x5d4037),
                       Text("2", 0.4f, 0.42f, 0.06f, 0xffffff).Outline(0x5d4037),
                       Emoji("😟", 0.82f, 0.14f, 0.16f),
                       Emoji("🚑", 0.6f, 0.14f, 0.16f),
                   }});
    // 笑里藏刀: a sweet smile with a knife hidden behind it.
    out.push_back({"085",
                   61,
                   Sky(0xfffde7, 0xfff9c4),
                   {
                       Emoji("🔪", 0.74f, 0.7f, 0.42f).Rot(-20),
                       Emoji("😊", 0.44f, 0.46f, 0.56f),
                       Emoji("✨", 0.82f, 0.2f, 0.12f),
                       Emoji("❗", 0.94f, 0.56f, 0.1f),
                   }});
    // 画蛇添足: painting a snake, and then giving it feet it never needed.
    out.push_back({"088",
                   62,
                   Sky(0xd7ccc8, 0xbcaaa4),
                   {
                       Rect(0.46f, 0.5f, 0.8f, 0.78f, 0xfffdf7).Round(0.02f),
                       Emoji("🦶", 0.32f, 0.76f, 0.12f).Rot(-10),
                       Emoji("🦶", 0.46f, 0.78f, 0.12f),
                       Emoji("🦶", 0.6f, 0.76f, 0.12f).Rot(10).Flip(),
                       Emoji("🦶", 0.72f, 0.72f, 0.12f).Rot(20).Flip(),
                       Emoji("🐍", 0.48f, 0.46f, 0.54f),
                       Emoji("🖌️", 0.86f, 0.8f, 0.24f).Flip(),
                   }});
    // 日落西山: the sun going down behind the western hills.
    out.push_back({"041",
                   63,
                   Sky(0xff7043, 0xffcc80),
                   {
                       Circle(0.5f, 0.6f, 0.5f, 0xffe082).Alpha(0.35f),
                       Circle(0.5f, 0.6f, 0.34f, 0xff8f00),
                       Emoji("⛰️", 0.26f, 0.76f, 0.56f),
                       Emoji("⛰️", 0.74f, 0.78f, 0.56f),
                       Emoji("🐦‍⬛", 0.26f, 0.22f, 0.1f),
                       Emoji("🐦‍⬛", 0.38f, 0.16f, 0.08f),
                       Text("W", 0.86f, 0.12f, 0.06f, 0xffffff).Outline(0xbf360c),
                       Arrow(0.76f, 0.12f, 0.64f, 0.12f, 0.02f, 0xffffff),
                   }});
    // 万无一失: safe ten thousand times over: the shield holds, nothing is lost.
    out.push_back({"089",
                   64,
                   Sky(0xe3f2fd, 0x90caf9),
                   {
                       Emoji("🛡️", 0.5f, 0.42f, 0.5f),
                       Emoji("✅", 0.5f, 0.4f, 0.18f),
                       Emoji("🔐", 0.16f, 0.16f, 0.16f),
                       Text("10000", 0.5f, 0.86f, 0.07f, 0xffffff).Outline(0x1565c0),
                   }});
    // 隔墙有耳: two whisper on one side of the wall, an ear listens on the other.
    out.push_back({"091",
                   65,
                   Sky(0xfff8e1, 0xffecb3, G::Floor, 0.9f, 0xa1887f, 0x795548),
                   {
                       Emoji("🧑", 0.14f, 0.56f, 0.22f),
                       Emoji("🤫", 0.36f, 0.56f, 0.22f),
                       Emoji("💬", 0.26f, 0.28f, 0.16f),
                       Emoji("🧱", 0.64f, 0.22f, 0.24f),
                       Emoji("🧱", 0.64f, 0.44f, 0.24f),
                       Emoji("🧱", 0.64f, 0.66f, 0.24f),
                       Emoji("🧱", 0.64f, 0.86f, 0.24f),
                       Emoji("👂", 0.86f, 0.5f, 0.2f).Flip(),
                       Emoji("👀", 0.86f, 0.26f, 0.14f).Flip(),
                   }});
    // 脱口而出: the words are out before the hand can stop them.
    out.push_back({"087",
                   66,
                   Sky(0xe1f5fe, 0xb3e5fc),
                   {
                       Emoji("🫢", 0.28f, 0.6f, 0.42f),
                       Emoji("🗯️", 0.72f, 0.3f, 0.34f),
                       Text("!", 0.72f, 0.28f, 0.1f, 0xe53935).Outline(0, 0),
                       Line(0.46f, 0.5f, 0.56f, 0.42f, 0.014f, 0x0288d1),
                       Line(0.5f, 0.58f, 0.62f, 0.52f, 0.014f, 0x0288d1),
                   }});
    // 寿比南山: a long life, as lasting as the great southern mountain.
    out.push_back({"092",
                   67,
                   Sky(0xb2ebf2, 0xe0f7fa, G::Hill, 0.8f, 0x9ccc65, 0xc5e1a5),
                   {
                       Emoji("🏔️", 0.52f, 0.42f, 0.62f),
                       Emoji("☁️", 0.2f, 0.3f, 0.2f),
                       Emoji("☁️", 0.84f, 0.22f, 0.16f),
                       Emoji("👴", 0.2f, 0.76f, 0.24f),
                       Emoji("🍑", 0.52f, 0.84f, 0.14f),
                       Emoji("🐢", 0.8f, 0.82f, 0.2f),
                   }});
    // 对牛弹琴: playing the violin to a cow, who is not listening at all.
    out.push_back({"094",
                   68,
                   Sky(0xb3e5fc, 0xe1f5fe, G::Horizon, 0.7f, 0xa5d6a7, 0x66bb6a),
                   {
                       Emoji("👕", 0.2f, 0.72f, 0.28f).Tint(0xffcc80),
                       Emoji("🧑", 0.2f, 0.47f, 0.26f),
                       Emoji("🎻", 0.32f, 0.6f, 0.26f).Rot(-55),
                       Emoji("🎶", 0.46f, 0.3f, 0.14f),
                       Emoji("🎵", 0.56f, 0.44f, 0.1f),
                       Emoji("🐄", 0.72f, 0.64f, 0.44f),
                       Emoji("💤", 0.86f, 0.3f, 0.14f),
                   }});
    // 以怨报德: he gives a gift with love, and gets a punch back.
    out.push_back({"046",
                   69,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Emoji("😊", 0.16f, 0.5f, 0.26f),
                       Emoji("😠", 0.84f, 0.5f, 0.26f),
                       Arrow(0.34f, 0.26f, 0.66f, 0.26f, 0.02f, 0x43a047),
                       Emoji("🎁", 0.5f, 0.16f, 0.16f),
                       Emoji("❤️", 0.5f, 0.34f, 0.08f),
                       Arrow(0.66f, 0.74f, 0.34f, 0.74f, 0.02f, 0xe53935),
                       Emoji("👊", 0.5f, 0.64f, 0.16f).Flip(),
                       Emoji("💢", 0.5f, 0.86f, 0.1f),
                   }});
    // 漏网之鱼: one fish slips out through a hole in the net.
    out.push_back({"095",
                   70,
                   Sky(0x4fc3f7, 0x01579b),
                   {
                       Rect(0.36f, 0.5f, 0.56f, 0.6f, 0xd7ccc8).Round(0.1f).Alpha(0.3f),
                       Emoji("🐟", 0.26f, 0.36f, 0.14f),
                       Emoji("🐠", 0.42f, 0.42f, 0.14f),
                       Emoji("🐡", 0.3f, 0.6f, 0.13f),
                       Emoji("🐟", 0.46f, 0.66f, 0.13f).Flip(),
                       Line(0.18f, 0.2f, 0.18f, 0.8f, 0.007f, 0x3e2723),
                       Line(0.3f, 0.2f, 0.3f, 0.8f, 0.007f, 0x3e2723),
                       Line(0.42f, 0.2f, 0.42f, 0.8f, 0.007f, 0x3e2723),
                       Line(0.54f, 0.2f, 0.54f, 0.8f, 0.007f, 0x3e2723),
                       Line(0.09f, 0.3f, 0.63f, 0.3f, 0.007f, 0x3e2723),
                       Line(0.09f, 0.5f, 0.63f, 0.5f, 0.007f, 0x3e2723),
                       Line(0.09f, 0.7f, 0.63f, 0.7f, 0.007f, 0x3e2723),
                       Line(0.64f, 0.42f, 0.64f, 0.6f, 0.02f, 0x4fc3f7),
                       Emoji("🐟", 0.8f, 0.52f, 0.2f),
                       Emoji("💨", 0.72f, 0.66f, 0.12f),
                       Emoji("🫧", 0.9f, 0.3f, 0.12f),
                   }});
    // 熟能生巧: practise a thousand times and the skill becomes effortless.
    out.push_back({"096",
                   71,
                   Sky(0xfff3e0, 0xffcc80, G::Floor, 0.88f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🤹", 0.4f, 0.56f, 0.52f),
                       Text("×1000", 0.8f, 0.14f, 0.06f, 0xffffff).Outline(0xe65100),
                       Emoji("⭐", 0.84f, 0.48f, 0.14f),
                       Emoji("🏆", 0.84f, 0.76f, 0.16f),
                   }});
    // 物以类聚: like things gather with like.
    out.push_back({"129",
                   72,
                   Sky(0xe0f7fa, 0xb2ebf2),
                   {
                       Circle(0.28f, 0.3f, 0.44f, 0xffffff).Alpha(0.6f),
                       Emoji("🐟", 0.2f, 0.24f, 0.14f),
                       Emoji("🐟", 0.36f, 0.26f, 0.14f),
                       Emoji("🐟", 0.28f, 0.38f, 0.14f),
                       Circle(0.72f, 0.36f, 0.44f, 0xffffff).Alpha(0.6f),
                       Emoji("🐦", 0.64f, 0.3f, 0.14f),
                       Emoji("🐦", 0.8f, 0.32f, 0.14f),
                       Emoji("🐦", 0.72f, 0.44f, 0.14f),
                       Circle(0.46f, 0.74f, 0.44f, 0xffffff).Alpha(0.6f),
                       Emoji("🍎", 0.38f, 0.68f, 0.14f),
                       Emoji("🍎", 0.54f, 0.7f, 0.14f),
                       Emoji("🍎", 0.46f, 0.82f, 0.14f),
                   }});
    // 积少成多: coin by coin, the stacks grow into a full bag.
    out.push_back({"097",
                   73,
                   Sky(0xfffde7, 0xfff59d, G::Floor, 0.86f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("🪙", 0.1f, 0.8f, 0.12f),
                       Emoji("🪙", 0.25f, 0.8f, 0.12f),
                       Emoji("🪙", 0.25f, 0.7f, 0.12f),
                       Emoji("🪙", 0.4f, 0.8f, 0.12f),
                       Emoji("🪙", 0.4f, 0.7f, 0.12f),
                       Emoji("🪙", 0.4f, 0.6f, 0.12f),
                       Emoji("🪙", 0.55f, 0.8f, 0.12f),
                       Emoji("🪙", 0.55f, 0.7f, 0.12f),
                       Emoji("🪙", 0.55f, 0.6f, 0.12f),
                       Emoji("🪙", 0.55f, 0.5f, 0.12f),
                       Arrow(0.64f, 0.42f, 0.72f, 0.34f, 0.02f, 0xf57f17),
                       Emoji("💰", 0.82f, 0.52f, 0.3f),
                       Emoji("✨", 0.88f, 0.2f, 0.12f),
                   }});
    // 螳臂挡车: a little insect raising its arm to stop a truck.
    out.push_back({"098",
                   74,
                   Sky(0xe1f5fe, 0xb3e5fc, G::Floor, 0.78f, 0x9e9e9e, 0x616161),
                   {
                       Line(0.04f, 0.88f, 0.18f, 0.88f, 0.014f, 0xffffff),
                       Line(0.44f, 0.88f, 0.58f, 0.88f, 0.014f, 0xffffff),
                       Line(0.84f, 0.88f, 0.98f, 0.88f, 0.014f, 0xffffff),
                       Emoji("🚚", 0.68f, 0.58f, 0.52f),
                       Emoji("💨", 0.96f, 0.7f, 0.12f),
                       Emoji("🦗", 0.2f, 0.66f, 0.3f).Flip().Rot(-25),
                       Emoji("✋", 0.34f, 0.46f, 0.1f).Rot(20),
                       Emoji("❗", 0.12f, 0.34f, 0.1f),
                   }});
    // 以管窥天: seeing only a small circle of sky through a tube.
    out.push_back({"047",
                   75,
                   Sky(0x263238, 0x37474f),
                   {
                       Circle(0.66f, 0.32f, 0.36f, 0x81d4fa),
                       Emoji("☁️", 0.62f, 0.3f, 0.12f),
                       Emoji("⭐", 0.74f, 0.36f, 0.06f),
                       Line(0.24f, 0.78f, 0.56f, 0.44f, 0.1f, 0x8d6e63),
                       Emoji("👁️", 0.2f, 0.82f, 0.2f),
                       Emoji("❓", 0.86f, 0.76f, 0.12f),
                   }});
    // 点石成金: a touch of the wand turns a stone into gold.
    out.push_back({"099",
                   76,
                   Sky(0xede7f6, 0xd1c4e9),
                   {
                       Emoji("🪨", 0.22f, 0.7f, 0.3f),
                       Arrow(0.4f, 0.7f, 0.58f, 0.7f, 0.03f, 0xffa000),
                       Circle(0.78f, 0.7f, 0.34f, 0xfff59d).Alpha(0.7f),
                       Emoji("🪙", 0.78f, 0.7f, 0.26f),
                       Emoji("✨", 0.9f, 0.52f, 0.14f),
                       Emoji("✨", 0.64f, 0.54f, 0.1f),
                       Emoji("🪄", 0.36f, 0.3f, 0.3f),
                       Emoji("☝️", 0.14f, 0.22f, 0.16f),
                   }});
    // 十拿九稳: out of ten tries, nine are certain.
    out.push_back({"104",
                   77,
                   Sky(0xe8f5e9, 0xa5d6a7),
                   {
                       Emoji("✅", 0.14f, 0.44f, 0.14f),
                       Emoji("✅", 0.32f, 0.44f, 0.14f),
                       Emoji("✅", 0.5f, 0.44f, 0.14f),
                       Emoji("✅", 0.68f, 0.44f, 0.14f),
                       Emoji("✅", 0.86f, 0.44f, 0.14f),
                       Emoji("✅", 0.14f, 0.62f, 0.14f),
                       Emoji("✅", 0.32f, 0.62f, 0.14f),
                       Emoji("✅", 0.5f, 0.62f, 0.14f),
                       Emoji("✅", 0.68f, 0.62f, 0.14f),
                       Emoji("❔", 0.86f, 0.62f, 0.12f).Alpha(0.6f),
                       Text("9/10", 0.5f, 0.17f, 0.08f, 0xffffff).Outline(0x2e7d32),
                       Emoji("✊", 0.5f, 0.84f, 0.16f),
                   }});
    // 寿终正寝: a very old man passing away peacefully in his own bed.
    out.push_back({"093",
                   78,
                   Sky(0x283593, 0x5c6bc0, G::Floor, 0.84f, 0x8d6e63, 0x5d4037),
                   {
                       Emoji("🌙", 0.84f, 0.16f, 0.16f),
                       Emoji("⭐", 0.66f, 0.1f, 0.06f),
                       Emoji("🛏️", 0.5f, 0.66f, 0.6f),
                       Emoji("👴", 0.34f, 0.71f, 0.15f).Rot(-75),
                       Text("z", 0.46f, 0.6f, 0.04f, 0xffffff).Outline(0x283593),
                       Text("Z", 0.52f, 0.52f, 0.06f, 0xffffff).Outline(0x283593),
                       Text("Z", 0.6f, 0.42f, 0.08f, 0xffffff).Outline(0x283593),
                       Emoji("🕯️", 0.1f, 0.7f, 0.12f),
                       Emoji("🕊️", 0.22f, 0.2f, 0.16f),
                   }});
    // 少年老成: a boy who already carries himself like an old man.
    out.push_back({"106",
                   79,
                   Sky(0xe3f2fd, 0xbbdefb),
                   {
                       Emoji("👦", 0.4f, 0.56f, 0.46f),
                       Emoji("👓", 0.4f, 0.54f, 0.28f),
                       Emoji("💼", 0.82f, 0.78f, 0.2f),
                       Circle(0.8f, 0.2f, 0.24f, 0xffffff).Alpha(0.8f),
                       Circle(0.7f, 0.36f, 0.05f, 0xffffff).Alpha(0.8f),
                       Emoji("👴", 0.8f, 0.2f, 0.16f),
                   }});
    // 左右逢源: a fountain on the left, a fountain on the right: luck both ways.
    out.push_back({"110",
                   80,
                   Sky(0xe0f7fa, 0xb2ebf2, G::Floor, 0.84f, 0xc5e1a5, 0x9ccc65),
                   {
                       Emoji("😄", 0.5f, 0.36f, 0.28f),
                       Arrow(0.38f, 0.46f, 0.24f, 0.56f, 0.022f, 0x0097a7),
                       Arrow(0.62f, 0.46f, 0.76f, 0.56f, 0.022f, 0x0097a7),
                       Emoji("⛲", 0.16f, 0.72f, 0.28f),
                       Emoji("⛲", 0.84f, 0.72f, 0.28f),
                       Emoji("🪙", 0.16f, 0.36f, 0.1f),
                       Emoji("🪙", 0.84f, 0.36f, 0.1f),
                   }});
}

}  // namespace GuessTheIdiom
