# kv_library(<name> [LINKS <targets>...] [PRIVATE_LINKS <targets>...])
#   A shared library from the calling folder: sources src/**.cpp, public headers
#   include/, private headers src/. Tests in tests/*_test.cpp become one test
#   program each (see kv_tests). Only what the public headers mark with the
#   library's export macro is exported (scripts/export-macros); <name>_private
#   holds the same objects for the tests that use private code.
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
  set_target_properties(${name} PROPERTIES C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden)
  add_library(${name}_private STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${name}>)
  target_include_directories(${name}_private PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name}_private PUBLIC $<TARGET_PROPERTY:${name},LINK_LIBRARIES>)
  kv_install_library(${name} "${ARG_LINKS}" "${ARG_PRIVATE_LINKS}")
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
#   tree, emptied before each CTest run, so trace files never meet. A test
#   that includes a private header of the library (itself or through a header
#   of tests/) links the library's objects, as private code is not exported.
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
  get_target_property(lib_dir ${lib} SOURCE_DIR)
  file(GLOB_RECURSE private_headers RELATIVE ${lib_dir}/src ${lib_dir}/src/*.h)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    set(exe ${lib}_${base})
    add_executable(${exe} ${src})
    target_include_directories(${exe} PRIVATE ${lib_dir}/src ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    _kv_includes_any(uses_private ${src} ${CMAKE_CURRENT_SOURCE_DIR}/tests "${private_headers}")
    if(uses_private)
      # Every object, as the shared library has them: a resource registered
      # at load time sits in an object no test names.
      set(linked "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}_private>")
    else()
      set(linked ${lib})
    endif()
    target_link_libraries(${exe} PRIVATE ${linked} ${ARG_LINKS} kvtest GTest::gtest GTest::gmock GTest::gtest_main)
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

# _kv_includes_any(<out> <source> <tests folder> <headers>)
#   True when the source, or a header of the tests folder that it includes,
#   names one of the headers in a quoted #include.
function(_kv_includes_any out src tests_dir headers)
  set(queue ${src})
  set(seen "")
  while(queue)
    list(POP_FRONT queue file)
    # An include added later must choose the link again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
      if(name IN_LIST headers)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
      if(EXISTS ${tests_dir}/${name} AND NOT name IN_LIST seen)
        list(APPEND seen ${name})
        list(APPEND queue ${tests_dir}/${name})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# kv_generator(<name> <source>)
#   A program run by the build to write a resource: pictures as BMP files and
#   the C++ sources that compile them in. It shares the BMP writer of
#   cmake/generator.
function(kv_generator name src)
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/generator)
endfunction()
