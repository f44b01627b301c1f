// Kill -9 during saves: a driver process saves the store in a loop and is killed at random
// moments; after every kill the file must parse and hold the last or the in-flight snapshot, and
// the next run must read that file, never a temporary one.
//
//   prefs_kill_test [--kills N] [--seed S] [--dir DIR]    (default: 300 kills)
//   prefs_kill_test --driver DIR                          (the process that gets killed)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using engine::Prefs;

// Snapshot n: a counter, a body whose length changes with n (so a torn write cannot pass for a
// whole one), and a check value tying the two together.
std::string Body(long n) {
    return std::string(200 + (size_t)(n * 7919 % 12000), (char)('a' + n % 26));
}
int32_t Check(long n) {
    return (int32_t)((n * 2654435761u) & 0x7fffffff);
}

// Saves snapshots forever, reporting each one on stdout once Save has returned.
int Driver(const std::string& dir) {
    engine::Log::SetQuiet(true);
    std::string path = dir + "/prefs.json";
    if (!Prefs::Open(path)) return 3;
    long n = Prefs::GetInt("Counter", 0);
    if (::write(1, "ready\n", 6) < 0) return 5;
    for (;;) {
        ++n;
        Prefs::SetInt("Counter", (int32_t)n);
        Prefs::SetString("Body", Body(n));
        Prefs::SetInt("Check", Check(n));
        if (!Prefs::Save()) return 4;
        std::string line = std::to_string(n) + "\n";
        if (::write(1, line.data(), line.size()) < 0) return 5;
    }
}

struct Round {
    long first = 0, last = 0;  // snapshots the driver reported (0: none)
};

// Kills the driver `delayMicros` after it started, or after it said it is ready (its store open,
// about to save): the delay then falls inside the save loop however slow the start (a sanitizer
// build starts in tens of milliseconds).
Round RunAndKill(const std::string& self, const std::string& dir, int delayMicros, bool afterReady) {
    int fds[2];
    if (::pipe(fds) != 0) std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> args = {self, "--driver", dir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0) std::exit(2);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    while (afterReady && out.find("ready\n") == std::string::npos) {
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;  // it died on its own: reported below
        out.append(buf, (size_t)n);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, (size_t)n);
    ::close(fds[0]);
    if (WIFEXITED(status)) {
        std::fprintf(stderr, "the driver stopped by itself with code %d\n", WEXITSTATUS(status));
        std::exit(1);
    }
    Round r;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line == "ready") continue;
        long v = std::stol(line);
        if (!r.first) r.first = v;
        r.last = v;
    }
    return r;
}

// The snapshot the file holds; fails the run when the file is not a whole snapshot.
long OnDisk(const std::string& dir, int round) {
    std::string path = dir + "/prefs.json";
    if (!fs::exists(path)) return 0;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    Prefs::Parsed p = Prefs::Parse(text);
    auto fail = [&](const char* why) {
        std::fprintf(stderr, "after kill %d: %s (%zu bytes)\n", round, why, text.size());
        std::exit(1);
    };
    if (p.corrupt || !p.dropped.empty()) fail("the file does not parse");
    auto counter = p.values.find("Counter");
    if (counter == p.values.end()) fail("the file has no counter");
    long n = std::get<int32_t>(counter->second);
    if (p.values["Body"] != Prefs::Value(Body(n)) || p.values["Check"] != Prefs::Value(Check(n)))
        fail("the file mixes two snapshots");
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--driver") return Driver(args[1]);
    int kills = 300;
    unsigned seed = (unsigned)std::random_device{}();
    std::string dir = (fs::temp_directory_path() / ("zorvi-kill-" + std::to_string(::getpid()))).string();
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--kills")
            kills = std::atoi(args[i + 1].c_str());
        else if (args[i] == "--seed")
            seed = (unsigned)std::strtoul(args[i + 1].c_str(), nullptr, 10);
        else if (args[i] == "--dir")
            dir = args[i + 1];
    }
    std::printf("prefs kill test: %d kills, seed %u, in %s\n", kills, seed, dir.c_str());
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    std::mt19937 rng(seed);
    long stored = 0;  // what the file held after the previous kill
    long saves = 0;
    for (int k = 1; k <= kills; ++k) {
        // Mostly inside the save loop, one kill in ten during start-up.
        bool duringStart = std::uniform_int_distribution<int>(0, 9)(rng) == 0;
        int delay = std::uniform_int_distribution<int>(0, duringStart ? 5000 : 15000)(rng);
        Round r = RunAndKill(self, dir, delay, !duringStart);
        long now = OnDisk(dir, k);
        // The run went on from the file the last kill left (a temporary file was never read) ...
        if (r.first && r.first != stored + 1) {
            std::fprintf(stderr, "kill %d: the driver started at %ld, the file held %ld\n", k, r.first,
                         stored);
            return 1;
        }
        // ... and the file holds the last reported snapshot or the one being saved at the kill.
        long last = r.last ? r.last : stored;
        if (now != last && now != last + 1) {
            std::fprintf(stderr, "kill %d: the file holds %ld; the last saved snapshot was %ld\n", k, now,
                         last);
            return 1;
        }
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
                std::fprintf(stderr, "kill %d: a file was set aside as corrupt: %s\n", k, e.path().c_str());
                return 1;
            }
        saves += now - stored;
        stored = now;
    }
    fs::remove_all(dir);
    std::printf("%d kills, %ld saves in all, every file whole\n", kills, saves);
    return 0;
}
