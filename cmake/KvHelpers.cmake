# kv_library(<name> [LINKS <targets>...] [PRIVATE_LINKS <targets>...])
#   A shared library from the calling folder: sources src/**.cpp, public headers
#   include/, private headers src/. Tests in tests/*_test.cpp become one test
#   program each (see kv_tests).
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c)
  if(NOT srcs)
    message(STATUS "${name}: no sources yet")
    return()
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name}
    PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # The umbrella header must compile on its own, as applications include it.
  set(umbrella ${CMAKE_CURRENT_SOURCE_DIR}/include/${name}/${name}.h)
  if(EXISTS ${umbrella})
    set(check ${CMAKE_CURRENT_BINARY_DIR}/${name}_umbrella.cpp)
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${name}/${name}.h\"\n")
    add_library(${name}_umbrella OBJECT ${check})
    target_link_libraries(${name}_umbrella PRIVATE ${name})
  endif()
endfunction()

# kv_tests(<library> [LINKS <targets>...] [LABELS <words>...] [TIMEOUT <s>])
#   One test program per tests/<name>_test.cpp, named <library>_<name>_test,
#   linked with the library, GoogleTest's main and the shared test support.
#   Every test program runs in a working directory of its own under the build
#   tree, emptied before each CTest run, so trace files never meet.
#   Labels come from the file name: a name with the word "gl" or "wgl" gets
#   "gl" (the OpenGL tests, left out of the sanitizer pass), one with "x11"
#   gets "x11" (the window tests against an X server), e.g. window_x11_test.
#   LABELS adds words for every test program of the call (a folder of GL tests).
function(kv_tests lib)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LINKS;LABELS" ${ARGN})
  if(NOT KV_BUILD_TESTS OR NOT TARGET ${lib})
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(exe ${lib}_${base})
    add_executable(${exe} ${src})
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${lib} ${ARG_LINKS} kvtest GTest::gtest GTest::gmock GTest::gtest_main)
    set(words ${lib} ${ARG_LABELS})
    if(base MATCHES "(^|_)w?gl(_|$)" AND NOT "gl" IN_LIST words)
      list(APPEND words gl)
    endif()
    if(base MATCHES "(^|_)x11(_|$)")
      list(APPEND words x11)
    endif()
    # One label joined with "-" ("kvplatform-gl"): gtest_discover_tests flattens a
    # list of labels into separate property arguments. ctest -L/-LE match it by regex.
    string(JOIN "-" labels ${words})
    set(wd ${CMAKE_BINARY_DIR}/testrun/${exe})
    file(MAKE_DIRECTORY ${wd})
    gtest_discover_tests(${exe}
      WORKING_DIRECTORY ${wd}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 30
      PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}"
                 ENVIRONMENT "KV_TEST_WORKDIR=${wd}")
  endforeach()
endfunction()
