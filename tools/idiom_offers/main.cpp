// idiom_offers: lists, for every idiom level, the idioms besides its answer that its offer spells.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "games/challenge/guess_the_idiom/idiom_data.h"
#include "offer_check.h"

// The caller's environment, handed on to opencc when it is spawned.
extern char** environ;

namespace {

constexpr const char* kRimeEssay = "/usr/share/rime-data/essay.txt";

// The caller picks the stream: standard output when help was asked for, standard error for a bad
// command line. ZORVI_KNOWN_IDIOMS_FILE is joined to the text around it at compile time, so it
// must be defined as a string literal.
void Usage(std::ostream& out) {
    out << "usage: idiom_offers [--words FILE]... [--rime FILE | --no-rime] [--known FILE] [--level N]\n"
           "                    [--all]\n"
           "For every idiom level, forms the characters the game offers and lists each four-character\n"
           "word besides the answer that they spell: alternatives that fit the picture (listed in the\n"
           "known file, default " ZORVI_KNOWN_IDIOMS_FILE
           "),\n"
           "reorderings of the answer, and (with --all, or when no big list is read) every other word.\n"
           "Big lists: --words FILE (simplified; a word per line, anything after a tab ignored) and the\n"
           "Rime essay (traditional; read through `opencc -c t2s.json`), used by default when the\n"
           "Debian packages rime-essay and opencc are installed.\n"
           "Exit status: 0 when no level offers a fitting alternative, 1 when one does, 2 on bad input.\n";
}

// Runs opencc on the Rime essay without a shell and reads its simplified output.
bool ReadRime(const std::string& path, std::vector<std::string>& words, std::string& error) {
    // Checked before spawning, because the essay is opened on the child's side. A failure there
    // would surface as a failed spawn and be blamed on opencc.
    if (access(path.c_str(), R_OK) != 0) {
        error = path + " is missing (install the Debian package rime-essay)";
        return false;
    }
    int out[2];
    if (pipe(out) != 0) {
        error = "cannot open a pipe to opencc";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order they were added: the essay becomes its standard
    // input, the pipe's write end its standard output, then both original pipe descriptors are
    // closed. The copy has to come before the close of out[1].
    posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char arg0[] = "opencc", arg1[] = "-c", arg2[] = "t2s.json";
    char* argv[] = {arg0, arg1, arg2, nullptr};
    pid_t pid = 0;
    // posix_spawnp finds opencc through PATH and returns an error number, zero meaning it started.
    const int spawned = posix_spawnp(&pid, "opencc", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end. While it stays open the pipe never reports its
    // end, and the read loop below would wait forever.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        error = "cannot run opencc (install the Debian package opencc)";
        return false;
    }
    std::string text;
    char buffer[1 << 16];
    // The output is read to its end before waitpid. A pipe holds only a limited amount, so waiting
    // first would leave opencc stuck writing and this process stuck waiting.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Output from a failed or killed opencc may stop partway, so the text is used only after a
    // normal exit with status 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "opencc failed on " + path;
        return false;
    }
    std::istringstream in(text);
    words = IdiomOffers::ReadFourCharacterWords(in);
    return true;
}

const char* KindLabel(IdiomOffers::FindingKind kind) {
    switch (kind) {
        case IdiomOffers::FindingKind::FitsThePicture:
            return "fits the picture";
        case IdiomOffers::FindingKind::Reordering:
            return "reordering";
        case IdiomOffers::FindingKind::Spellable:
            return "also spellable";
    }
    // Reached only by a value outside the enum's named kinds.
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wordFiles;
    std::string known = ZORVI_KNOWN_IDIOMS_FILE, rime = kRimeEssay;
    // rimeAsked tells an essay named on the command line from the default one: only the named one
    // is an error when it cannot be read. --no-rime wins over --rime in either order, as nothing
    // sets useRime back to true.
    bool useRime = true, rimeAsked = false, all = false;
    int onlyLevel = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches none of its branches and ends in the
        // usage text with status 2.
        const bool hasValue = i + 1 < argc;
        if (a == "-h" || a == "--help") {
            Usage(std::cout);
            return 0;
        } else if (a == "--words" && hasValue) {
            wordFiles.push_back(argv[++i]);
        } else if (a == "--rime" && hasValue) {
            rime = argv[++i];
            rimeAsked = true;
        } else if (a == "--no-rime") {
            useRime = false;
        } else if (a == "--known" && hasValue) {
            known = argv[++i];
        } else if (a == "--level" && hasValue) {
            // atoi gives 0 for text that is not a number, and the range check rejects it. So 0 in
            // onlyLevel can only mean that no level was chosen.
            onlyLevel = std::atoi(argv[++i]);
            if (onlyLevel < 1 || onlyLevel > static_cast<int>(GuessTheIdiom::kIdiomLevelCount)) {
                std::cerr << "idiom_offers: --level takes 1 to " << GuessTheIdiom::kIdiomLevelCount << "\n";
                return 2;
            }
        } else if (a == "--all") {
            all = true;
        } else {
            Usage(std::cerr);
            return 2;
        }
    }

    IdiomOffers::KnownAlternatives alternatives;
    {
        std::ifstream in(known);
        std::string error;
        // The known list is required even at its default path, because without it no word could be
        // classed as fitting the picture.
        if (!in) {
            std::cerr << "idiom_offers: cannot read " << known << "\n";
            return 2;
        }
        if (!IdiomOffers::ParseKnownAlternatives(in, alternatives, error)) {
            std::cerr << "idiom_offers: " << known << ": " << error << "\n";
            return 2;
        }
    }

    std::vector<std::string> words;
    for (const std::string& file : wordFiles) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << "idiom_offers: cannot read " << file << "\n";
            return 2;
        }
        for (std::string& w : IdiomOffers::ReadFourCharacterWords(in)) words.push_back(std::move(w));
    }
    if (useRime) {
        // Read into a vector of its own so that the count printed is the essay's alone, without
        // the --words files.
        std::vector<std::string> rimeWords;
        std::string error;
        if (ReadRime(rime, rimeWords, error)) {
            std::cerr << "idiom_offers: " << rimeWords.size() << " four-character words from " << rime
                      << "\n";
            words.insert(words.end(), rimeWords.begin(), rimeWords.end());
        } else if (rimeAsked) {
            std::cerr << "idiom_offers: " << error << "\n";
            return 2;
        } else {
            // A missing default essay is only reported, and the run goes on with whatever words it
            // has.
            std::cerr << "idiom_offers: no Rime essay: " << error << "; checking the known list only\n";
        }
    }
    // With no big list the findings are few enough to print in full, so the filter on merely
    // spellable words is lifted. This also covers word files that held no four-character word.
    if (words.empty()) all = true;

    int fitting = 0, reorderings = 0;
    for (const IdiomOffers::LevelFindings& level :
         IdiomOffers::CheckTable(GuessTheIdiom::IdiomData::getIdiomList(), words, alternatives)) {
        // Skipped before anything is counted, so with --level the totals and the exit status speak
        // for that level alone.
        if (onlyLevel && level.mLevel != onlyLevel) continue;
        std::string line;
        for (const IdiomOffers::Finding& f : level.mFindings) {
            if (f.mKind == IdiomOffers::FindingKind::FitsThePicture) ++fitting;
            if (f.mKind == IdiomOffers::FindingKind::Reordering) ++reorderings;
            // The two counters come first and this skip affects only the printed line, so --all
            // changes the listing but not the totals or the exit status.
            if (f.mKind == IdiomOffers::FindingKind::Spellable && !all) continue;
            line += "  " + f.mWord + " (" + KindLabel(f.mKind) + ")";
        }
        // A level with nothing to show is left out, unless it was asked for by number; then its
        // line is printed even with no findings.
        if (!line.empty() || onlyLevel)
            std::cout << "level " << level.mLevel << " " << level.mAnswer << ", " << level.mOffered
                      << " offered:" << line << "\n";
    }
    std::cout << fitting << " fitting alternatives offered, " << reorderings << " reorderings\n";
    // Buffered output may fail only when it is written out, so the flush comes before the stream
    // is tested.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "idiom_offers: could not write the report\n";
        return 2;
    }
    return fitting ? 1 : 0;
}
