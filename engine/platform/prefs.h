// The key-value preferences store: 32-bit ints and strings in one JSON file, flushed atomically.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Prefs {
  public:
    using Value = std::variant<int32_t, std::string>;
    using Values = std::map<std::string, Value>;

    // Opens the store file (its directory is created when missing) and takes an exclusive lock
    // on its directory for the rest of the run. A corrupt or unreadable file is renamed aside
    // with one error line and the store starts empty; keys of the wrong type or out of range
    // are left out with one summary line, after a copy of the file is kept aside. Leftover
    // temporary files of an earlier run are removed. Returns false when another process holds
    // the directory: the store then reads the file but never writes it (Save fails).
    static bool Open(const std::string& filePath);
    static const std::string& FilePath();
    // True when this run must not write (another process has the directory, or a broken file
    // could not be moved out of the way).
    static bool ReadOnly();

    static bool HasKey(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store: a temporary file of a name no other writer uses, in the same directory,
    // synced, renamed over the old one, then the directory synced. On failure (disk full, I/O
    // error, a string that is not UTF-8) the old file stays as it was; returns false.
    static bool Save();

    // The default location: $XDG_DATA_HOME/zorvi/prefs.json (or ~/.local/share/zorvi/prefs.json).
    static std::string DefaultPath();

    // What a file's text holds. `corrupt`: not a JSON object at all. `dropped`: keys whose values
    // are neither a string nor an integer within 32 bits.
    struct Parsed {
        Values values;
        bool corrupt = false;
        std::vector<std::string> dropped;
    };
    static Parsed Parse(const std::string& text);
    // The file's text for these values; false (and `error`) when a string is not valid UTF-8.
    static bool Serialize(const Values& values, std::string& out, std::string& error);

    // The system calls Save goes through, so that tests can fail any step (ENOSPC, EIO).
    struct FileOps {
        std::function<int(const char* path, int flags, mode_t mode)> open;
        std::function<ssize_t(int fd, const void* data, size_t size)> write;
        std::function<int(int fd)> fsync;
        std::function<int(int fd)> close;
        std::function<int(const char* from, const char* to)> rename;
    };
    static FileOps RealFileOps();
    // Replaces the file operations until the next call; an empty argument restores the real ones.
    static void SetFileOps(FileOps ops);

  private:
    static Values& Store();
};

}  // namespace engine
