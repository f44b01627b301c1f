// The key-value preferences store: 32-bit ints and strings in one JSON file, flushed atomically.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    // Opens the store file (its directory is created when missing). A corrupt or unreadable
    // file is renamed aside with one error line and the store starts empty; nothing is lost.
    static void Open(const std::string& filePath);
    static const std::string& FilePath();

    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store: a temporary file in the same directory, synced, renamed over the old
    // one, then the directory synced. On failure the old file stays as it was; returns false.
    static bool Save();

    // The default location: $XDG_DATA_HOME/zorvi/prefs.json (or ~/.local/share/zorvi/prefs.json).
    static std::string DefaultPath();

private:
    using Value = std::variant<int32_t, std::string>;
    static std::map<std::string, Value>& Values();
};

}  // namespace engine
