# Audio on OpenAL Soft and the generated sounds.
list(APPEND ZORVI_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_device.cpp ${CMAKE_CURRENT_LIST_DIR}/audio_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_clip_loader.cpp ${CMAKE_CURRENT_LIST_DIR}/voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_source.cpp ${CMAKE_CURRENT_LIST_DIR}/wav.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_dsp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_instruments.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_recipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_impacts.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_tuned.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_loops.cpp ${CMAKE_CURRENT_LIST_DIR}/loudness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_music.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_music_score.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_play.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_puzzle.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_drag_toys.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_pool.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_fireworks.cpp)
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_switches.cpp)
list(APPEND ZORVI_ENGINE_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/audio_source_test.cpp ${CMAKE_CURRENT_LIST_DIR}/audio_clip_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_dsp_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loudness_test.cpp ${CMAKE_CURRENT_LIST_DIR}/synth_music_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_measures.cpp)
# The kitchen-garden recipes (peas).
list(APPEND ZORVI_ENGINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/synth_garden.cpp)
