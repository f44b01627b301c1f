# The shell's screens and managers, the game module table, and the zorvi executable.
add_library(zorvi_shell STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_manager.cpp ${CMAKE_CURRENT_LIST_DIR}/audio_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/confirm.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/result.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/level_selector.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/setting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens/dashboard.cpp ${CMAKE_CURRENT_LIST_DIR}/screens/tv_first.cpp ${CMAKE_CURRENT_LIST_DIR}/shell_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell.cpp ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo/ui_demo.cpp
  ${CMAKE_SOURCE_DIR}/tv/tv_focus_manager.cpp
  ${CMAKE_SOURCE_DIR}/games/modules.cpp)
target_link_libraries(zorvi_shell PUBLIC zorvi_app_core zorvi_i18n zorvi_engine)
zorvi_embed_art(zorvi_shell RegisterShellArt "Shell/" ${CMAKE_CURRENT_LIST_DIR}/art)

add_executable(zorvi ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(zorvi PRIVATE zorvi_shell)
set_target_properties(zorvi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

zorvi_test(shell_test ${CMAKE_CURRENT_LIST_DIR}/shell_test.cpp ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
  LIBS zorvi_shell)
