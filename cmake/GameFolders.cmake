# How a game folder and its tests are built, so each folder's CMakeLists only says what it
# links: the game folders below it (see the layering table in the README).

set(PETGAME_ENGINE_LIBRARIES platform_core platform_store platform_services platform_physics
    platform_view platform_audio)

# A library called `name` of every .cpp beside the calling CMakeLists, on the engine and on the
# game libraries listed after the name.
function(petgame_game_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${PETGAME_ENGINE_LIBRARIES} ${ARGN})
endfunction()

# A test program called `name` of every .cpp beside the calling CMakeLists, on the libraries
# listed after the name, its cases registered with CTest (table cases by their index).
function(petgame_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main)
  gtest_discover_tests(${name} NO_PRETTY_VALUES)
endfunction()
