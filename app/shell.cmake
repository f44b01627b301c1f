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

file(GLOB ZORVI_SHELL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/*_test.cpp)
zorvi_test(shell_test ${ZORVI_SHELL_TESTS} LIBS zorvi_shell)
