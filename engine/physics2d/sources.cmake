list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_2d.cpp ${CMAKE_CURRENT_LIST_DIR}/rigidbody_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/collider_2d.cpp ${CMAKE_CURRENT_LIST_DIR}/circle_collider_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/box_collider_2d.cpp ${CMAKE_CURRENT_LIST_DIR}/polygon_collider_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edge_collider_2d.cpp ${CMAKE_CURRENT_LIST_DIR}/shape_builder_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_pieces_2d.cpp ${CMAKE_CURRENT_LIST_DIR}/contact_tracker_2d.cpp
  ${CMAKE_CURRENT_LIST_DIR}/target_joint_2d.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/joint_2d.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/distance_joint_2d.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/hinge_joint_2d.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/joints_2d_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/rigidbody_2d_test.cpp ${CMAKE_CURRENT_LIST_DIR}/collider_2d_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contacts_2d_test.cpp ${CMAKE_CURRENT_LIST_DIR}/target_joint_2d_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/physics_world_2d_test.cpp)
