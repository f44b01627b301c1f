// Building the dashboard's focus map from its rows of tiles.
#include "app/dashboard_focus.h"

#include <algorithm>

namespace App {

FocusData DashboardFocusMap(const std::vector<std::vector<std::string>>& lines, const std::string& setting,
                            const std::string& first) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : lines)
        if (!line.empty()) rows.push_back(line);

    FocusData tiles;
    auto at = [&](size_t r, size_t c) { return rows[r][std::min(c, rows[r].size() - 1)]; };
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            tiles.push_back({rows[r][c], r == 0 ? setting : at(r - 1, c),
                             r + 1 < rows.size() ? at(r + 1, c) : "", c > 0 ? rows[r][c - 1] : "",
                             c + 1 < rows[r].size() ? rows[r][c + 1] : ""});
    FocusRow settingRow{setting, "", tiles.empty() ? "" : tiles[0][0], "", ""};

    // Row 0 of a map is where the focus starts: the asked-for tile when there is one.
    auto start =
        std::find_if(tiles.begin(), tiles.end(), [&](const FocusRow& row) { return row[0] == first; });
    if (start != tiles.end()) std::rotate(tiles.begin(), start, start + 1);
    tiles.push_back(settingRow);
    return tiles;
}

}  // namespace App
