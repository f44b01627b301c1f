// Preferences store on disk: the directory lock, reading (with broken files kept aside) and the
// atomic save.
#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string gPath;
bool gReadOnly = false;
bool gReadOnlyReported = false;
int gLockFd = -1;
Prefs::FileOps gOps;

Prefs::FileOps& Ops() {
    static Prefs::FileOps real = Prefs::RealFileOps();
    if (!gOps.open) gOps.open = real.open;
    if (!gOps.write) gOps.write = real.write;
    if (!gOps.fsync) gOps.fsync = real.fsync;
    if (!gOps.close) gOps.close = real.close;
    if (!gOps.rename) gOps.rename = real.rename;
    return gOps;
}

fs::path DirOf(const std::string& path) {
    fs::path p(path);
    return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// Set-aside names carry the time and, when that name is taken (two broken files within one
// second), a counter: an earlier copy is never replaced.
std::string AsideBase(const std::string& path) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return path + ".corrupt-" + std::to_string(stamp);
}

std::string AsideName(const std::string& base, int n) {
    return n == 1 ? base : base + "-" + std::to_string(n);
}

constexpr int kMaxAsideNames = 1000;

// Moves the file to a fresh set-aside name; the name of the copy, or empty with `error` set.
std::string MoveAside(const std::string& path, std::string& error) {
    std::string base = AsideBase(path);
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::string aside = AsideName(base, n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) break;
        // A file system without no-replace renames: a hard link fails on an existing name too.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        break;
    }
    error = std::strerror(errno);
    return "";
}

// Writes a copy of the file's text under a fresh set-aside name, leaving the file in place.
std::string CopyAside(const std::string& path, const std::string& text, std::string& error) {
    std::string base = AsideBase(path);
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::string aside = AsideName(base, n);
        int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        size_t done = 0;
        while (done < text.size()) {
            ssize_t w = ::write(fd, text.data() + done, text.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += (size_t)w;
        }
        int err = errno;
        ::close(fd);
        if (done == text.size()) return aside;
        ::unlink(aside.c_str());
        errno = err;
        break;
    }
    error = std::strerror(errno);
    return "";
}

// Keeps a broken file for a person to look at instead of overwriting the only copy. When it
// cannot be moved, this run must not save over it.
void SetAside(const std::string& path, const std::string& why) {
    std::string error;
    std::string aside = MoveAside(path, error);
    if (aside.empty()) {
        gReadOnly = true;
        Log::Error(Str("Preferences file ", path, " is unreadable (", why, ") and could not be moved aside: ",
                       error, "; starting from defaults, and this run will not save over it"));
    } else {
        Log::Error(Str("Preferences file ", path, " is unreadable (", why, "); kept as ", aside,
                       ", starting from defaults"));
    }
}

// Temporary files of a run that died between writing and renaming; only ever removed by the
// holder of the lock, so never another live writer's.
void RemoveLeftoverTemps(const std::string& path) {
    std::error_code ec;
    const std::string prefix = FileName(path) + ".tmp";
    for (auto it = fs::directory_iterator(DirOf(path), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm))
            Log::Info(Str("Preferences: removed the leftover temporary file ", it->path().string()));
    }
}

// An exclusive lock on the data directory, held until the next Open or the end of the process.
// False only when another process holds it; a file system without locks runs unlocked.
bool Lock(const std::string& path) {
    if (gLockFd >= 0) ::close(gLockFd);
    gLockFd = -1;
    std::string lockPath = path + ".lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error(Str("Preferences: cannot create the lock file ", lockPath, ": ", std::strerror(errno),
                       "; running without a lock"));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return false;
        Log::Error(
            Str("Preferences: cannot lock ", lockPath, ": ", std::strerror(err), "; running without a lock"));
        return true;
    }
    gLockFd = fd;
    return true;
}

// The whole file, or false with `error` when it cannot be read.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    char buf[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, (size_t)n);
    }
    ::close(fd);
    return true;
}

std::string JoinKeys(const std::vector<std::string>& keys) {
    constexpr size_t kShown = 8;
    std::string out;
    for (size_t i = 0; i < keys.size() && i < kShown; ++i) out += (i ? ", " : "") + keys[i];
    if (keys.size() > kShown) out += Str(" and ", keys.size() - kShown, " more");
    return out;
}

}  // namespace

Prefs::Values& Prefs::Store() {
    static Values v;
    return v;
}

Prefs::FileOps Prefs::RealFileOps() {
    return {[](const char* p, int flags, mode_t mode) { return ::open(p, flags, mode); },
            [](int fd, const void* d, size_t n) { return ::write(fd, d, n); },
            [](int fd) { return ::fsync(fd); }, [](int fd) { return ::close(fd); },
            [](const char* a, const char* b) { return ::rename(a, b); }};
}

void Prefs::SetFileOps(FileOps ops) {
    gOps = std::move(ops);
}

std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/zorvi/prefs.json";
}

const std::string& Prefs::FilePath() {
    return gPath;
}
bool Prefs::ReadOnly() {
    return gReadOnly;
}

Prefs::Parsed Prefs::Parse(const std::string& text) {
    Parsed out;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.corrupt = true;
        return out;
    }
    for (auto& [key, v] : doc.items()) {
        // Unsigned numbers are read as such: above 2^63 a signed read would wrap into a
        // plausible value (18446744073709551615 as -1 gold).
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            if (u <= (uint64_t)INT32_MAX) {
                out.values[key] = (int32_t)u;
                continue;
            }
        } else if (v.is_number_integer()) {
            int64_t i = v.get<int64_t>();
            if (i >= INT32_MIN && i <= INT32_MAX) {
                out.values[key] = (int32_t)i;
                continue;
            }
        } else if (v.is_string()) {
            out.values[key] = v.get<std::string>();
            continue;
        }
        out.dropped.push_back(key);
    }
    return out;
}

bool Prefs::Serialize(const Values& values, std::string& out, std::string& error) {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int32_t>(&v))
            doc[k] = *i;
        else
            doc[k] = std::get<std::string>(v);
    }
    try {
        out = doc.dump(2) + "\n";
        return true;
    } catch (const nlohmann::json::exception&) {
    }
    // Name the culprit: the dump refuses strings that are not UTF-8, in keys or values.
    for (auto& [k, v] : values) {
        try {
            nlohmann::json one = nlohmann::json::object();
            if (auto* s = std::get_if<std::string>(&v))
                one[k] = *s;
            else
                one[k] = 0;
            (void)one.dump();
        } catch (const nlohmann::json::exception&) {
            error = "the key " +
                    nlohmann::json(k).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
                    " or its value is not valid UTF-8";
            return false;
        }
    }
    error = "a string is not valid UTF-8";
    return false;
}

bool Prefs::Open(const std::string& filePath) {
    gPath = filePath;
    gReadOnly = false;
    gReadOnlyReported = false;
    auto& values = Store();
    values.clear();
    std::error_code ec;
    fs::create_directories(DirOf(filePath), ec);
    bool owner = Lock(filePath);
    if (!owner) {
        gReadOnly = true;
        Log::Error(Str("Preferences: ", DirOf(filePath).string(),
                       " is in use by another running Zorvi; this one reads it but never saves"));
    } else {
        RemoveLeftoverTemps(filePath);
    }
    if (!fs::exists(filePath, ec)) return owner;

    std::string text, error;
    if (!ReadFile(filePath, text, error)) {
        if (owner) SetAside(filePath, "cannot read: " + error);
        return owner;
    }
    Parsed parsed = Parse(text);
    if (parsed.corrupt) {
        if (owner) SetAside(filePath, "not a JSON object");
        return owner;
    }
    values = std::move(parsed.values);
    if (!parsed.dropped.empty()) {
        // The next save leaves these keys out, so the file as it is now is kept first.
        std::string kept = owner ? CopyAside(filePath, text, error) : "";
        std::string where =
            kept.empty() ? (owner ? "; no copy could be kept: " + error : "") : "; a copy is kept as " + kept;
        if (owner && kept.empty()) gReadOnly = true;
        Log::Error(Str("Preferences file ", filePath, ": ", parsed.dropped.size(),
                       " keys have a value of the wrong type or out of range and are ignored (",
                       JoinKeys(parsed.dropped), ")", where));
    }
    return owner;
}

bool Prefs::HasKey(const std::string& key) {
    return Store().count(key) != 0;
}

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
    auto it = Store().find(key);
    if (it == Store().end()) return fallback;
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Store().find(key);
    if (it == Store().end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    Store()[key] = value;
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Store()[key] = value;
}
void Prefs::DeleteKey(const std::string& key) {
    Store().erase(key);
}
void Prefs::DeleteAll() {
    Store().clear();
}

bool Prefs::Save() {
    if (gPath.empty()) return false;
    if (gReadOnly) {
        if (!gReadOnlyReported)
            Log::Error(Str("Preferences: not saving ", gPath, " in this run (see above)"));
        gReadOnlyReported = true;
        return false;
    }
    std::string data, error;
    if (!Serialize(Store(), data, error)) {
        Log::Error(Str("Preferences: saving ", gPath, " failed: ", error, "; the old file is kept"));
        return false;
    }
    // A name of this process and this save alone: two writers never share a temporary file.
    static unsigned counter = 0;
    const fs::path dir = DirOf(gPath);
    const std::string tmp = gPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    FileOps& ops = Ops();
    auto fail = [&](const char* step, int err, bool created) {
        Log::Error(Str("Preferences: saving ", gPath, " failed at ", step, ": ", std::strerror(err),
                       "; the old file is kept"));
        if (created) ::unlink(tmp.c_str());
        return false;
    };

    int fd = ops.open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail("create", errno, false);
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ops.write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            ops.close(fd);
            return fail("write", err, true);
        }
        done += (size_t)n;
    }
    if (ops.fsync(fd) != 0) {
        int err = errno;
        ops.close(fd);
        return fail("fsync", err, true);
    }
    if (ops.close(fd) != 0) return fail("close", errno, true);
    if (ops.rename(tmp.c_str(), gPath.c_str()) != 0) return fail("rename", errno, true);

    // The rename reaches the disk only with the directory; until then a power loss may bring
    // back the old file, so a failure here is reported too.
    int dfd = ops.open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dfd < 0 || ops.fsync(dfd) != 0) {
        int err = errno;
        if (dfd >= 0) ops.close(dfd);
        Log::Error(Str("Preferences: ", gPath,
                       " is written but its directory could not be synced: ", std::strerror(err)));
        return false;
    }
    ops.close(dfd);
    return true;
}

}  // namespace engine
