list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/prefs.cpp ${CMAKE_CURRENT_LIST_DIR}/input.cpp ${CMAKE_CURRENT_LIST_DIR}/system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp ${CMAKE_CURRENT_LIST_DIR}/app_runner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_script.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/prefs_test.cpp ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_test.cpp ${CMAKE_CURRENT_LIST_DIR}/input_script_test.cpp)
