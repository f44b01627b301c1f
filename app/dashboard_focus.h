// The dashboard's remote-control map: every tile with its neighbours, and the settings control
// above the first row.
#pragma once

#include <string>
#include <vector>

#include "tv/focus.h"

namespace App {

// `lines` holds the tile paths of each line on screen (relative to the map's base path), top line
// first; empty lines are skipped. Left and Right move along a line, Up and Down keep the column
// where the next line has one, else take its last tile. Up from the top line reaches `setting`
// (an absolute path), Down from it the first tile.
// `first` names the tile that takes focus when the map becomes current (the first tile when it
// is empty or not in the rows).
FocusData DashboardFocusMap(const std::vector<std::vector<std::string>>& lines, const std::string& setting,
                            const std::string& first);

}  // namespace App
