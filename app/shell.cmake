# The shell's screens and managers, the game module table, and the zorvi executable.
# Every .cpp of the shell's folders belongs to it, except the store-level logic (zorvi_app_core),
# the executable's main and the tests.
file(GLOB ZORVI_SHELL_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/*.cpp ${CMAKE_CURRENT_LIST_DIR}/demo/*.cpp)
list(FILTER ZORVI_SHELL_SOURCES EXCLUDE REGEX "(_test|/main|/games_data|/save_manager|/native_handler|/utils)\\.cpp$")
add_library(zorvi_shell STATIC ${ZORVI_SHELL_SOURCES})
target_link_libraries(zorvi_shell PUBLIC zorvi_app_core zorvi_tv zorvi_i18n zorvi_engine)
zorvi_embed_art(zorvi_shell RegisterShellArt "Shell/" ${CMAKE_CURRENT_LIST_DIR}/art EXCLUDE icons)
# The dashboard's game icons: "Icons/" + type + name ("Icons/MiniPool").
zorvi_embed_art(zorvi_shell RegisterIconArt "Icons/" ${CMAKE_CURRENT_LIST_DIR}/art/icons)

add_executable(zorvi ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(zorvi PRIVATE zorvi_games zorvi_shell)
set_target_properties(zorvi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

file(GLOB ZORVI_SHELL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/*_test.cpp)
zorvi_test(shell_test ${ZORVI_SHELL_TESTS} LIBS zorvi_shell)
# The dashboard opens real game modules, so its test links them.
zorvi_test(dashboard_test ${CMAKE_CURRENT_LIST_DIR}/dashboard_test.cpp LIBS zorvi_games zorvi_shell)
zorvi_test(gold_anima_test ${CMAKE_CURRENT_LIST_DIR}/gold_anima_test.cpp LIBS zorvi_games zorvi_shell)

# The binary itself: a headless run writes its screenshot; a bad flag exits with code 2.
add_test(NAME zorvi_headless_screenshot
  COMMAND sh -c "rm -f smoke.png && $<TARGET_FILE:zorvi> --headless --frames 30 --screenshot 20:smoke.png --data-dir smoke-data && test -s smoke.png"
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME zorvi_bad_flag_exits_2 COMMAND sh -c "$<TARGET_FILE:zorvi> --frames abc; test $? -eq 2")
add_test(NAME zorvi_second_instance_quits
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/second_instance_test.sh $<TARGET_FILE:zorvi> ${CMAKE_BINARY_DIR})
set_tests_properties(zorvi_headless_screenshot zorvi_bad_flag_exits_2 zorvi_second_instance_quits PROPERTIES
  ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
