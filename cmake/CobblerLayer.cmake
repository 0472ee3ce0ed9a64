# One library target per layer; sources are picked up from the layer's folder so that
# adding a file never needs a build-file edit.
function(cobbler_layer target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest executable per layer, mirroring src/<folder> under tests/<folder>.
function(cobbler_layer_tests layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(exe ${layer}_tests)
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${layer} test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${exe} PRIVATE
    COBBLER_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "COBBLER_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

# A layer whose folder has no sources yet has no target; the layers above link what exists.
function(cobbler_optional_layer target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE present CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT present)
    return()
  endif()
  set(link)
  foreach(dep IN LISTS ARG_DEPS)
    if(TARGET ${dep})
      list(APPEND link ${dep})
    endif()
  endforeach()
  cobbler_layer(${target} ${folder} DEPS ${link})
endfunction()
