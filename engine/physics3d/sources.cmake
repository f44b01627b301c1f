list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_3d.cpp ${CMAKE_CURRENT_LIST_DIR}/collider_3d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rigidbody_3d.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/physics_world_3d_test.cpp)
