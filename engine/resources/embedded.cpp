// Registry of embedded files.
#include "engine/resources/embedded.h"

#include <unordered_map>

namespace engine {
namespace {
// Keeps a map from resource path to embedded file, filled by Add and read by Find. It stores
// pointers into the caller's array, which must outlive every lookup; a repeated path replaces the
// earlier entry.
std::unordered_map<std::string, const EmbeddedFile*>& Table() {
    static std::unordered_map<std::string, const EmbeddedFile*> t;
    return t;
}
}  // namespace

void EmbeddedFiles::Add(const EmbeddedFile* files, size_t count) {
    for (size_t i = 0; i < count; ++i) Table()[files[i].path] = &files[i];
}

const EmbeddedFile* EmbeddedFiles::Find(std::string_view path) {
    auto it = Table().find(std::string(path));
    return it == Table().end() ? nullptr : it->second;
}

}  // namespace engine
