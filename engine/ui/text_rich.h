// Colour markup in label texts: "<color=yellow>1</color>/161" becomes coloured runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichRun {
    std::string text;
    Color color;
    bool operator==(const RichRun&) const = default;
};

// Splits the text into runs of one colour. Tags: <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// closed by </color>, nestable. A tag that is not well formed (no closing '>', an unknown colour,
// an opening tag never closed, a stray </color>, any other tag) is kept as plain text: a typo in a
// text table must stay visible, never swallow what follows. Adjacent runs of one colour merge.
std::vector<RichRun> ParseRichText(const std::string& text, Color baseColor);

// A colour value as tags write it: a name ("yellow", "Grey") or #RRGGBB / #RRGGBBAA.
std::optional<Color> ParseColorValue(const std::string& value);

}  // namespace engine
