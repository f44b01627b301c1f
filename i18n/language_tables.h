// The five built-in text tables (one per language) and the region code that picks one.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zorvi {

// One row of a text table: the text key and the text in that table's language.
struct TextRow {
    std::string_view key;
    std::string_view text;
};

// Every table has these rows, with the same keys in the same order.
inline constexpr std::size_t kTextRowCount = 38;
using TextGrid = std::array<TextRow, kTextRowCount>;
using TextMap = std::unordered_map<std::string, std::string>;

// Turns a grid into a key-to-text map. A key that appeared twice would keep its first text, but
// the tables are checked to have unique keys.
inline TextMap IndexTextGrid(const TextGrid& grid) {
    TextMap texts;
    texts.reserve(grid.size());
    for (const TextRow& row : grid) texts.emplace(row.key, row.text);
    return texts;
}

inline const std::string* FindText(const TextMap& texts, const std::string& key) {
    auto it = texts.find(key);
    return it == texts.end() ? nullptr : &it->second;
}

// Each table: `data` is the grid in row order (what the language manager indexes at start-up),
// Texts() the same rows as a map built on first use, Find() one key or nullptr.
class LanguageUS {
  public:
    static const TextGrid data;
    static const TextMap& Texts();
    static const std::string* Find(const std::string& key);
};

class LanguageCN {
  public:
    static const TextGrid data;
    static const TextMap& Texts();
    static const std::string* Find(const std::string& key);
};

class LanguageFR {
  public:
    static const TextGrid data;
    static const TextMap& Texts();
    static const std::string* Find(const std::string& key);
};

class LanguageJP {
  public:
    static const TextGrid data;
    static const TextMap& Texts();
    static const std::string* Find(const std::string& key);
};

class LanguageKR {
  public:
    static const TextGrid data;
    static const TextMap& Texts();
    static const std::string* Find(const std::string& key);
};

// A region code with texts, its grid and its map. The UK shares the US texts.
struct RegionTable {
    std::string_view region;
    const TextGrid* data;
    const TextMap& (*texts)();
};

// In the order the language manager fills its tables at start-up.
inline constexpr std::array<RegionTable, 6> kRegionTables = {{
    {"US", &LanguageUS::data, &LanguageUS::Texts},
    {"UK", &LanguageUS::data, &LanguageUS::Texts},
    {"FR", &LanguageFR::data, &LanguageFR::Texts},
    {"CN", &LanguageCN::data, &LanguageCN::Texts},
    {"JP", &LanguageJP::data, &LanguageJP::Texts},
    {"KR", &LanguageKR::data, &LanguageKR::Texts},
}};

// The table of a region code, or nullptr for a code without texts ("ES", "IT", "RU", anything
// unknown): the caller decides the fallback. Codes are matched exactly, so "uk" is not "UK".
inline const RegionTable* FindRegionTable(std::string_view region) {
    for (const RegionTable& table : kRegionTables) {
        if (table.region == region) return &table;
    }
    return nullptr;
}

// The grid of a region code, or nullptr.
inline const TextGrid* RegionData(std::string_view region) {
    const RegionTable* table = FindRegionTable(region);
    return table ? table->data : nullptr;
}

// The key-to-text map of a region code, or nullptr.
inline const TextMap* RegionTexts(std::string_view region) {
    const RegionTable* table = FindRegionTable(region);
    return table ? &table->texts() : nullptr;
}

}  // namespace Zorvi
