# Helpers shared by every folder's CMakeLists.

# zorvi_test(NAME src... LIBS lib...): one GoogleTest executable, its cases discovered by CTest.
# Tests run with the null audio back end and no display.
function(zorvi_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Tests name only the options they set: {.device = "TV"}.
  target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# zorvi_bench(NAME src... LIBS lib...): a Google Benchmark executable under bench/. Benchmarks are
# built by `make bench` (the `benchmarks` target), not by every build.
if(NOT TARGET benchmarks)
  add_custom_target(benchmarks)
endif()
function(zorvi_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${B_UNPARSED_ARGUMENTS})
  add_dependencies(benchmarks ${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# zorvi_embed_art(TARGET FUNC PREFIX DIR [EXCLUDE subfolder...]): compiles every .svg/.png under
# DIR into TARGET and defines `void FUNC()` that registers them under PREFIX + their path relative
# to DIR, without the extension ("app/art/coin.svg" with prefix "Shell/" becomes "Shell/coin").
# Excluded subfolders are left to an embedding of their own (under another prefix).
function(zorvi_embed_art target func prefix dir)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/*.png)
  foreach(sub IN LISTS A_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${func}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFUNC=${func} -DPREFIX=${prefix} -DBASE=${dir}
            "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# --- Game modules -------------------------------------------------------------------------------
# zorvi_game(FOLDER ID NAMESPACE), one line per game in games/CMakeLists.txt: adds games/FOLDER
# (whose CMakeLists calls zorvi_game_library), links the module into zorvi_games and lists it in
# the module table. ID is the catalog's "Type/Name"; NAMESPACE holds the game's BuildScene and
# kModule, declared in FOLDER/scene.h.
function(zorvi_game folder id ns)
  string(REPLACE "/" "_" ZORVI_GAME "game_${folder}")
  set(ZORVI_GAME_FOLDER ${folder})
  set(ZORVI_GAME_ID ${id})
  set(ZORVI_GAME_NAMESPACE ${ns})
  add_subdirectory(${folder})
  if(NOT TARGET ${ZORVI_GAME})
    message(FATAL_ERROR "games/${folder}/CMakeLists.txt must call zorvi_game_library(...)")
  endif()
  target_link_libraries(zorvi_games PUBLIC ${ZORVI_GAME})
  set_property(GLOBAL APPEND PROPERTY ZORVI_GAME_LIST "${folder}|${ns}")
endfunction()

# zorvi_game_library(src... LIBS lib...), in a game's folder: the game's module library, named
# ${ZORVI_GAME} (tests link it by that name). It embeds the folder's art/ under "Games/<ID>/" and
# defines the module entry `<NAMESPACE>::kModule`.
function(zorvi_game_library)
  cmake_parse_arguments(G "" "" "LIBS" ${ARGN})
  set(art_fn "nullptr")
  set(art_decl "")
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/art)
    set(art_fn "RegisterArt_${ZORVI_GAME}")
    set(art_decl "void ${art_fn}();\n")
  endif()
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/${ZORVI_GAME}_module.cpp)
  file(CONFIGURE OUTPUT ${entry} CONTENT
"// Generated from games/CMakeLists.txt: the module entry of ${ZORVI_GAME_ID}.
#include \"games/${ZORVI_GAME_FOLDER}/scene.h\"

${art_decl}
namespace ${ZORVI_GAME_NAMESPACE} {
const Games::Module kModule{\"${ZORVI_GAME_ID}\", BuildScene, ${art_fn}};
}
")
  add_library(${ZORVI_GAME} STATIC ${G_UNPARSED_ARGUMENTS} ${entry})
  target_link_libraries(${ZORVI_GAME} PUBLIC zorvi_game_api zorvi_games_registry ${G_LIBS})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/art)
    zorvi_embed_art(${ZORVI_GAME} ${art_fn} "Games/${ZORVI_GAME_ID}/" ${CMAKE_CURRENT_SOURCE_DIR}/art)
  endif()
  set(ZORVI_GAME ${ZORVI_GAME} PARENT_SCOPE)
endfunction()

# zorvi_write_module_table(TARGET): after the zorvi_game lines, the table of every module.
function(zorvi_write_module_table target)
  get_property(games GLOBAL PROPERTY ZORVI_GAME_LIST)
  set(includes "")
  set(rows "")
  foreach(g IN LISTS games)
    string(REPLACE "|" ";" parts "${g}")
    list(GET parts 0 folder)
    list(GET parts 1 ns)
    string(APPEND includes "#include \"games/${folder}/scene.h\"\n")
    string(APPEND rows "    &${ns}::kModule,\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/module_table.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the zorvi_game lines of games/CMakeLists.txt; do not edit.
#include \"games/modules.h\"

${includes}
namespace Games {

std::span<const Module* const> AllModules() {
    static const Module* const kModules[] = {
${rows}    };
    return kModules;
}

}  // namespace Games
")
  target_sources(${target} PRIVATE ${out})
endfunction()
