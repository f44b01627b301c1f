// Preferences store on disk.
#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string gPath;

// Keeps a broken file for a person to look at instead of overwriting the only copy.
void SetAside(const std::string& path, const std::string& why) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        Log::Error(Str("Preferences file ", path, " is unreadable (", why, ") and could not be moved aside: ",
                       ec.message(), "; starting from defaults"));
    else
        Log::Error(Str("Preferences file ", path, " is unreadable (", why, "); kept as ", aside,
                       ", starting from defaults"));
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += (size_t)n;
    }
    return true;
}
}  // namespace

std::map<std::string, Prefs::Value>& Prefs::Values() {
    static std::map<std::string, Value> v;
    return v;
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

const std::string& Prefs::FilePath() { return gPath; }

void Prefs::Open(const std::string& filePath) {
    gPath = filePath;
    auto& values = Values();
    values.clear();
    std::error_code ec;
    fs::path p(filePath);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    if (!fs::exists(p, ec)) return;

    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        SetAside(filePath, "cannot open");
        return;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    in.close();
    nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SetAside(filePath, "not a JSON object");
        return;
    }
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
            values[key] = (int32_t)v.get<int64_t>();
        else if (v.is_string())
            values[key] = v.get<std::string>();
        else
            Log::Error(Str("Preferences: ignoring key ", key, " of unexpected type"));
    }
}

bool Prefs::HasKey(const std::string& key) { return Values().count(key) != 0; }

int32_t Prefs::GetInt(const std::string& key, int32_t fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Prefs::SetInt(const std::string& key, int32_t value) { Values()[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Prefs::DeleteKey(const std::string& key) { Values().erase(key); }
void Prefs::DeleteAll() { Values().clear(); }

bool Prefs::Save() {
    if (gPath.empty()) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : Values()) {
        if (auto* i = std::get_if<int32_t>(&v))
            doc[k] = *i;
        else
            doc[k] = std::get<std::string>(v);
    }
    std::string data = doc.dump(2) + "\n";
    fs::path target(gPath);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string tmp = (dir / (target.filename().string() + ".tmp")).string();

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error(Str("Preferences: cannot write ", tmp, ": ", std::strerror(errno)));
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), gPath.c_str()) != 0) {
        if (ok) err = errno;
        Log::Error(Str("Preferences: saving ", gPath, " failed: ", std::strerror(err), "; the old file is kept"));
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
