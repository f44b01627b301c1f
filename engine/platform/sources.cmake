list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp ${CMAKE_CURRENT_LIST_DIR}/input.cpp ${CMAKE_CURRENT_LIST_DIR}/system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp ${CMAKE_CURRENT_LIST_DIR}/app_runner.cpp ${CMAKE_CURRENT_LIST_DIR}/gamepads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motion_probe.cpp ${CMAKE_CURRENT_LIST_DIR}/window_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_script.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/prefs_test.cpp ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_test.cpp ${CMAKE_CURRENT_LIST_DIR}/app_runner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/motion_probe_test.cpp ${CMAKE_CURRENT_LIST_DIR}/window_state_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gamepads_test.cpp ${CMAKE_CURRENT_LIST_DIR}/hidpi_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_script_test.cpp)
# Kill -9 during saves: a driver process killed at random moments, its file checked after each
# kill. `prefs_kill_test --kills 10000` is the long run.
add_executable(prefs_kill_test ${CMAKE_CURRENT_LIST_DIR}/prefs_kill_test.cpp)
target_link_libraries(prefs_kill_test PRIVATE zorvi_engine)
add_test(NAME prefs_kill_test COMMAND prefs_kill_test --kills 300)
