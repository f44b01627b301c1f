// Idiom pictures for levels 41 to 80.
#include "games/challenge/guess_the_idiom/pictures/idiom_pictures.h"
#include "games/challenge/guess_the_idiom/pictures/picture_figures.h"

namespace GuessTheIdiom {

namespace {
using G = GroundKind;
}

// Appends one picture per level to the caller's list, levels 41 to 80 in ascending order, without
// clearing what is already there. Each entry pairs a string id with its level, and the two run
// independently: "017" is level 41 and "021" is level 42. Figures are listed back to front, so
// order matters where they overlap: level 61 puts the knife before the face that hides it, and
// level 70 puts the net after the fish inside it. Some counts carry the clue, such as nine ticks
// and one question mark for 9/10. Level 74 uses Join to splice Mantis's figures between two
// literal lists.
void AddPicturesLevels041To080(std::vector<IdiomPicture>& out) {
    // 一盘散沙: a tray of loose sand, every grain going its own way; no one holds together.
    out.push_back({"017",
                   41,
                   Sky(0xfff8e1, 0xffe0b2, G::Floor, 0.84f, 0xbcaaa4, 0x8d6e63),
                   {
                       Rect(0.42f, 0.74f, 0.64f, 0.1f, 0x8d6e63).Round(0.02f).Gradient(0x5d4037),
                       Rect(0.42f, 0.7f, 0.58f, 0.05f, 0xe0b872).Round(0.02f),
                       Circle(0.3f, 0.68f, 0.1f, 0xe0b872),
                       Circle(0.44f, 0.66f, 0.14f, 0xeac88a),
                       Circle(0.56f, 0.69f, 0.1f, 0xd4a55a),
                       Circle(0.64f, 0.58f, 0.025f, 0xd4a55a),
                       Circle(0.7f, 0.52f, 0.022f, 0xd4a55a),
                       Circle(0.76f, 0.6f, 0.02f, 0xd4a55a),
                       Circle(0.8f, 0.48f, 0.022f, 0xd4a55a),
                       Circle(0.86f, 0.56f, 0.018f, 0xd4a55a),
                       Circle(0.9f, 0.44f, 0.016f, 0xd4a55a),
                       Circle(0.24f, 0.56f, 0.02f, 0xd4a55a),
                       Circle(0.36f, 0.52f, 0.018f, 0xd4a55a),
                       Emoji("🌬️", 0.12f, 0.6f, 0.16f).Flip(),
                       Emoji("🧍", 0.18f, 0.26f, 0.12f),
                       Arrow(0.18f, 0.14f, 0.06f, 0.06f, 0.012f, 0x8d6e63),
                       Emoji("🧍", 0.4f, 0.2f, 0.12f).Flip(),
                       Arrow(0.4f, 0.08f, 0.46f, 0.02f, 0.012f, 0x8d6e63),
                       Emoji("🧍", 0.62f, 0.28f, 0.12f),
                       Arrow(0.68f, 0.28f, 0.78f, 0.36f, 0.012f, 0x8d6e63),
                       Emoji("🧍", 0.84f, 0.2f, 0.12f).Flip(),
                       Arrow(0.9f, 0.2f, 0.98f, 0.12f, 0.012f, 0x8d6e63),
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
    // 伯仲之间: the elder and the younger brother on a seesaw that stays level: neither is ahead.
    out.push_back({"075",
                   50,
                   Sky(0xe8eaf6, 0xc5cae9, G::Floor, 0.86f, 0x9fa8da, 0x7986cb),
                   {
                       Triangle(0.42f, 0.86f, 0.58f, 0.86f, 0.5f, 0.7f, 0x5c6bc0),
                       Rect(0.5f, 0.69f, 0.86f, 0.035f, 0x8d6e63).Round(0.01f),
                       Emoji("👦", 0.16f, 0.56f, 0.2f),
                       Emoji("👦", 0.84f, 0.56f, 0.2f).Flip(),
                       Text("1", 0.16f, 0.3f, 0.08f, 0xffd54f).Outline(0x283593),
                       Text("2", 0.84f, 0.3f, 0.08f, 0xe0e0e0).Outline(0x283593),
                       Text("≈", 0.5f, 0.42f, 0.08f, 0xffffff).Outline(0x283593),
                       Line(0.06f, 0.44f, 0.3f, 0.44f, 0.006f, 0x3949ab).Alpha(0.6f),
                       Line(0.7f, 0.44f, 0.94f, 0.44f, 0.006f, 0x3949ab).Alpha(0.6f),
                       Emoji("🥇", 0.32f, 0.14f, 0.12f),
                       Emoji("🥈", 0.68f, 0.14f, 0.12f),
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
    // 雨后春笋: the spring rain moves off and bamboo shoots push up all over the grove.
    out.push_back({"079",
                   53,
                   Sky(0x90caf9, 0xe3f2fd, G::Hill, 0.7f, 0x8bc34a, 0xaed581),
                   {
                       Emoji("🎋", 0.1f, 0.44f, 0.22f),
                       Emoji("🎋", 0.92f, 0.42f, 0.2f).Flip(),
                       Emoji("🌧️", 0.3f, 0.12f, 0.24f),
                       Emoji("🌦️", 0.7f, 0.12f, 0.22f),
                       Triangle(0.10f, 0.86f, 0.22f, 0.86f, 0.16f, 0.58f, 0xc0ca33).Gradient(0x795548),
                       Line(0.116f, 0.8f, 0.204f, 0.78f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.13f, 0.72f, 0.19f, 0.7f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Triangle(0.27f, 0.76f, 0.41f, 0.76f, 0.34f, 0.4f, 0xc0ca33).Gradient(0x795548),
                       Line(0.29f, 0.69f, 0.39f, 0.67f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.305f, 0.6f, 0.375f, 0.58f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.318f, 0.51f, 0.362f, 0.5f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Triangle(0.47f, 0.82f, 0.61f, 0.82f, 0.54f, 0.44f, 0xc0ca33).Gradient(0x795548),
                       Line(0.49f, 0.75f, 0.59f, 0.73f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.505f, 0.66f, 0.575f, 0.64f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.518f, 0.56f, 0.562f, 0.55f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Triangle(0.68f, 0.78f, 0.8f, 0.78f, 0.74f, 0.5f, 0xc0ca33).Gradient(0x795548),
                       Line(0.696f, 0.72f, 0.784f, 0.7f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Line(0.71f, 0.64f, 0.77f, 0.62f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Triangle(0.84f, 0.9f, 0.94f, 0.9f, 0.89f, 0.7f, 0xc0ca33).Gradient(0x795548),
                       Line(0.853f, 0.85f, 0.927f, 0.84f, 0.01f, 0x4e342e).Alpha(0.7f),
                       Triangle(0.36f, 0.95f, 0.44f, 0.95f, 0.4f, 0.8f, 0xc0ca33).Gradient(0x795548),
                       Triangle(0.62f, 0.96f, 0.7f, 0.96f, 0.66f, 0.84f, 0xc0ca33).Gradient(0x795548),
                       Emoji("💧", 0.46f, 0.34f, 0.05f),
                       Emoji("💧", 0.22f, 0.48f, 0.05f),
                       Emoji("💧", 0.84f, 0.56f, 0.05f),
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
    // 脱口而出: the words shoot out of the mouth before the head has had a thought.
    out.push_back({"087",
                   66,
                   Sky(0xe1f5fe, 0xb3e5fc),
                   {
                       Emoji("😮", 0.26f, 0.6f, 0.36f),
                       Circle(0.2f, 0.26f, 0.2f, 0xffffff),
                       Circle(0.26f, 0.4f, 0.04f, 0xffffff),
                       Emoji("🧠", 0.18f, 0.26f, 0.12f),
                       Emoji("💤", 0.26f, 0.2f, 0.07f),
                       Line(0.44f, 0.6f, 0.56f, 0.56f, 0.014f, 0x0288d1),
                       Line(0.44f, 0.68f, 0.58f, 0.68f, 0.014f, 0x0288d1),
                       Line(0.44f, 0.76f, 0.56f, 0.8f, 0.014f, 0x0288d1),
                       Emoji("🗯️", 0.76f, 0.62f, 0.34f),
                       Text("!!", 0.76f, 0.6f, 0.08f, 0xe53935).Outline(0, 0),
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
    // 以怨报德: he helps someone in need with a gift and kindness, and is paid back with a punch.
    out.push_back({"046",
                   69,
                   Sky(0xfce4ec, 0xf8bbd0),
                   {
                       Rect(0.5f, 0.25f, 0.92f, 0.4f, 0xffffff).Alpha(0.45f).Round(0.03f),
                       Emoji("🙂", 0.16f, 0.24f, 0.18f),
                       Emoji("🎁", 0.38f, 0.22f, 0.12f),
                       Emoji("❤️", 0.38f, 0.36f, 0.06f),
                       Arrow(0.48f, 0.26f, 0.66f, 0.26f, 0.018f, 0x43a047),
                       Emoji("🥺", 0.84f, 0.24f, 0.18f),
                       Rect(0.5f, 0.74f, 0.92f, 0.4f, 0xffffff).Alpha(0.45f).Round(0.03f),
                       Emoji("🤕", 0.16f, 0.74f, 0.18f),
                       Arrow(0.66f, 0.74f, 0.34f, 0.74f, 0.018f, 0xe53935),
                       Emoji("👊", 0.48f, 0.66f, 0.1f).Flip(),
                       Emoji("😠", 0.84f, 0.74f, 0.18f),
                       Emoji("💢", 0.94f, 0.6f, 0.08f),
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
    // 熟能生巧: the old oil seller pours oil through the hole of a coin without wetting it.
    out.push_back({"096",
                   71,
                   Sky(0xfff3e0, 0xffcc80, G::Floor, 0.86f, 0xbcaaa4, 0x8d6e63),
                   {
                       Emoji("👴", 0.18f, 0.56f, 0.3f),
                       Emoji("🫗", 0.56f, 0.14f, 0.2f).Flip(),
                       Circle(0.5f, 0.44f, 0.22f, 0xc68a2c),
                       Circle(0.5f, 0.44f, 0.18f, 0xe0a84a),
                       Rect(0.5f, 0.44f, 0.075f, 0.075f, 0x6d4c41),
                       Line(0.5f, 0.2f, 0.5f, 0.74f, 0.004f, 0xffd54f),
                       Emoji("🏺", 0.5f, 0.78f, 0.18f),
                       Text("×1000", 0.82f, 0.14f, 0.06f, 0xffffff).Outline(0xe65100),
                       Emoji("✨", 0.66f, 0.42f, 0.08f),
                       Emoji("😮", 0.84f, 0.6f, 0.14f),
                       Emoji("👏", 0.84f, 0.76f, 0.1f),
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
    // 螳臂挡车: a mantis rears up with its forelegs raised to stop a heavy truck.
    out.push_back({"098", 74, Sky(0xe1f5fe, 0xb3e5fc, G::Floor, 0.78f, 0x9e9e9e, 0x616161),
                   Join({
                       {
                           Line(0.04f, 0.9f, 0.18f, 0.9f, 0.014f, 0xffffff),
                           Line(0.44f, 0.9f, 0.58f, 0.9f, 0.014f, 0xffffff),
                           Line(0.84f, 0.9f, 0.98f, 0.9f, 0.014f, 0xffffff),
                           Emoji("🚚", 0.72f, 0.58f, 0.5f),
                           Emoji("💨", 0.97f, 0.7f, 0.1f),
                       },
                       Mantis(0.22f, 0.8f, 0.42f),
                       {
                           Emoji("❗", 0.38f, 0.2f, 0.08f),
                       },
                   })});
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
    // 寿终正寝: a man of a hundred years at the end of his life, at home in his own bed, his family by him.
    out.push_back({"093",
                   78,
                   Sky(0xfff3e0, 0xffe0b2, G::Floor, 0.84f, 0xa1887f, 0x795548),
                   {
                       Rect(0.8f, 0.3f, 0.24f, 0.28f, 0x8d6e63).Round(0.01f),
                       Rect(0.8f, 0.3f, 0.2f, 0.24f, 0xbbdefb),
                       Line(0.8f, 0.18f, 0.8f, 0.42f, 0.01f, 0x8d6e63),
                       Line(0.7f, 0.3f, 0.9f, 0.3f, 0.01f, 0x8d6e63),
                       Emoji("🛏️", 0.44f, 0.66f, 0.56f),
                       Emoji("👴", 0.28f, 0.6f, 0.14f).Rot(-80),
                       Emoji("👨‍👩‍👧", 0.8f, 0.68f, 0.24f),
                       Emoji("🙏", 0.66f, 0.78f, 0.08f),
                       Emoji("🍑", 0.12f, 0.78f, 0.1f),
                       Text("100", 0.2f, 0.14f, 0.08f, 0xffffff).Outline(0x8d6e63),
                       Emoji("🕯️", 0.06f, 0.6f, 0.08f),
                       Line(0.34f, 0.44f, 0.42f, 0.14f, 0.02f, 0xfff9c4).Alpha(0.7f),
                       Emoji("🕊️", 0.46f, 0.14f, 0.14f),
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
