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

# zorvi_bench(NAME src... LIBS lib...): a Google Benchmark executable under bench/.
function(zorvi_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# zorvi_embed_art(TARGET FUNC PREFIX DIR): compiles every .svg/.png under DIR into TARGET and
# defines `void FUNC()` that registers them under PREFIX + their path relative to DIR, without
# the extension ("app/art/coin.svg" with prefix "Shell/" becomes "Shell/coin").
function(zorvi_embed_art target func prefix dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/*.png)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${func}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFUNC=${func} -DPREFIX=${prefix} -DBASE=${dir}
            "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
