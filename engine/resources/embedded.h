// Art and data compiled into the binary, looked up by resource path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct EmbeddedFile {
    const char* path;       // resource path without extension, "Shell/coin"
    const char* extension;  // "svg", "png"
    const unsigned char* data;
    size_t size;
};

class EmbeddedFiles {
  public:
    static void Add(const EmbeddedFile* files, size_t count);
    static const EmbeddedFile* Find(std::string_view path);
    static std::string_view Text(const EmbeddedFile& f) { return {(const char*)f.data, f.size}; }
};

}  // namespace engine
