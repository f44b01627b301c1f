# Script mode: writes a C++ file that embeds files as byte arrays and registers them.
# Inputs: OUT (the .cpp), FUNC (the registering function, namespace-qualified name without
# namespace), PREFIX (resource path prefix), FILES (;-separated absolute paths), BASE (folder
# the resource path is relative to).
set(body "// Generated at build time from the art folders; do not edit.\n#include \"engine/resources/embedded.h\"\n\nnamespace {\n")
set(table "")
set(i 0)
foreach(f IN LISTS FILES)
  file(READ "${f}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(RELATIVE_PATH rel "${BASE}" "${f}")
  get_filename_component(ext "${f}" LAST_EXT)
  string(SUBSTRING "${ext}" 1 -1 ext)
  string(REGEX REPLACE "\\.[^./]+$" "" rel "${rel}")
  string(APPEND body "const unsigned char kData${i}[] = {${bytes}0};\n")
  file(SIZE "${f}" size)
  string(APPEND table "    {\"${PREFIX}${rel}\", \"${ext}\", kData${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
string(APPEND body "const engine::EmbeddedFile kFiles[] = {\n${table}};\n}  // namespace\n\n")
string(APPEND body "void ${FUNC}() { engine::EmbeddedFiles::Add(kFiles, sizeof(kFiles) / sizeof(kFiles[0])); }\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
