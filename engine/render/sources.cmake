list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp ${CMAKE_CURRENT_LIST_DIR}/emoji_sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera.cpp ${CMAKE_CURRENT_LIST_DIR}/sprite_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_renderer.cpp ${CMAKE_CURRENT_LIST_DIR}/particles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_system.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_cover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stretch_cache.cpp ${CMAKE_CURRENT_LIST_DIR}/surface_ink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/turn_cache.cpp ${CMAKE_CURRENT_LIST_DIR}/geometry_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uv_wrap.cpp ${CMAKE_CURRENT_LIST_DIR}/turn_blit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/opaque_box.cpp ${CMAKE_CURRENT_LIST_DIR}/quad_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrolled_texture.cpp ${CMAKE_CURRENT_LIST_DIR}/still_backdrop.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uv_wrap_test.cpp ${CMAKE_CURRENT_LIST_DIR}/screen_cover_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/particles_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/turned_camera_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/texture_copies_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/turn_blit_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/opaque_box_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/quad_pictures_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/mesh_fill_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/geometry_fill_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/scrolled_texture_test.cpp)
list(APPEND ZORVI_ENGINE_TESTS ${CMAKE_CURRENT_LIST_DIR}/still_backdrop_test.cpp)
