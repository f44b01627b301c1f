list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/animation_clip.cpp ${CMAKE_CURRENT_LIST_DIR}/clip_playback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation.cpp ${CMAKE_CURRENT_LIST_DIR}/animator.cpp)
list(APPEND ZORVI_ENGINE_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/animation_clip_test.cpp ${CMAKE_CURRENT_LIST_DIR}/animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animator_test.cpp)
