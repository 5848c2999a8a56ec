# Installation: the libraries with versioned sonames and their public headers,
# the programs, a CMake package (find_package(KV), targets KV::<library>) and
# one pkg-config file per library. Installed files find each other through
# relative run paths, so an installed tree can be moved as a whole.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/KV)
set(KV_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH _kv_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH _kv_pc_to_prefix /${KV_INSTALL_PKGCONFIGDIR} /)
string(REGEX REPLACE "/$" "" _kv_pc_to_prefix "${_kv_pc_to_prefix}")

# kv_dependency(<link item> [PC <module>] [LIBS <flags>] [FIND <find_package arguments>...])
#   How a library outside the system that a library links is named to its
#   users: the pkg-config module or linker flags for the .pc files and, for a
#   public link, the find_dependency call the CMake package makes first.
function(kv_dependency item)
  cmake_parse_arguments(ARG "" "PC" "LIBS;FIND" ${ARGN})
  set_property(GLOBAL PROPERTY KV_DEP_PC_${item} "${ARG_PC}")
  set_property(GLOBAL PROPERTY KV_DEP_LIBS_${item} "${ARG_LIBS}")
  set_property(GLOBAL PROPERTY KV_DEP_FIND_${item} "${ARG_FIND}")
  set_property(GLOBAL PROPERTY KV_DEP_KNOWN_${item} TRUE)
endfunction()

find_package(Threads REQUIRED)
kv_dependency(OpenGL::OpenGL PC opengl FIND OpenGL COMPONENTS OpenGL)
kv_dependency(OpenGL::GLU PC glu FIND OpenGL COMPONENTS OpenGL)
kv_dependency(OpenGL::EGL PC egl)
kv_dependency(Threads::Threads LIBS ${CMAKE_THREAD_LIBS_INIT} FIND Threads)
kv_dependency(SQLite::SQLite3 PC sqlite3)
kv_dependency(dl LIBS -ldl)
# Targets of pkg_check_modules: the library names their modules itself
# (property KV_PC_REQUIRES_PRIVATE), as the target does not keep them.
kv_dependency(PkgConfig::KVP_DEPS)

# One line per library for its pkg-config file, as the README describes it.
set(KV_DESCRIPTION_kvplatform "KV platform layer: the Win32 services of the framework on Linux")
set(KV_DESCRIPTION_kelbase "KV foundation: strings, containers, identifiers, signals, threads and the XML/XDL archive")
set(KV_DESCRIPTION_kvcore "KV core: objects, geometry, graphics values, painter, events, widget base, models")
set(KV_DESCRIPTION_kvgui "KV widgets: dialogs, main windows, buttons, menus, editors, views, instruments")
set(KV_DESCRIPTION_kvchart "KV charts: plot widgets, axes, scales, legends and plot items")
set(KV_DESCRIPTION_kvgl "KV 3-D views: OpenGL widget, interactive viewport and scene model")
set(KV_DESCRIPTION_kvcalc "KV spreadsheet: formula engine, sheet and workbook views")
set(KV_DESCRIPTION_dbkstore "KV database: database, query-set, record and field classes over SQLite")

# kv_install_library(<name> <public links> <private links>)
#   Called by kv_library: the shared library, its headers as the source tree
#   has them under include/, and what its package files need to know.
function(kv_install_library name links private_links)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN"
    KV_LINKS "${links}"
    KV_PRIVATE_LINKS "${private_links}")
  target_compile_features(${name} PUBLIC cxx_std_${CMAKE_CXX_STANDARD})
  install(TARGETS ${name} EXPORT KVTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  set_property(GLOBAL APPEND PROPERTY KV_LIBRARIES ${name})
endfunction()

# kv_install_program(<name>): called by kv_program.
function(kv_install_program name)
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/${_kv_bin_to_lib}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Sorts one link item of a library into the pkg-config and find_dependency
# lists of the calling function (pc_requires/pc_libs/finds with the suffix).
macro(_kv_sort_link item suffix)
  get_property(_libs GLOBAL PROPERTY KV_LIBRARIES)
  get_property(_known GLOBAL PROPERTY KV_DEP_KNOWN_${item})
  if("${item}" IN_LIST _libs)
    list(APPEND pc_requires${suffix} ${item})
  elseif(_known)
    get_property(_pc GLOBAL PROPERTY KV_DEP_PC_${item})
    get_property(_flags GLOBAL PROPERTY KV_DEP_LIBS_${item})
    get_property(_find GLOBAL PROPERTY KV_DEP_FIND_${item})
    list(APPEND pc_requires${suffix} ${_pc})
    list(APPEND pc_libs${suffix} ${_flags})
    if(_find)
      string(JOIN " " _call ${_find})
      list(APPEND finds${suffix} "${_call}")
    endif()
  else()
    message(FATAL_ERROR "${name} links ${item}: say through kv_dependency (cmake/KvInstall.cmake) "
                        "how its users find it")
  endif()
endmacro()

# kv_install_package(): after every library is defined, the CMake package and
# the pkg-config files.
function(kv_install_package)
  get_property(libs GLOBAL PROPERTY KV_LIBRARIES)
  set(package_finds "")
  foreach(name ${libs})
    set(pc_requires "")
    set(pc_libs "")
    set(finds "")
    set(pc_requires_private "")
    set(pc_libs_private "")
    set(finds_private "")
    get_target_property(links ${name} KV_LINKS)
    get_target_property(private_links ${name} KV_PRIVATE_LINKS)
    foreach(item ${links})
      _kv_sort_link(${item} "")
    endforeach()
    foreach(item ${private_links})
      _kv_sort_link(${item} _private)
    endforeach()
    get_target_property(extra ${name} KV_PC_REQUIRES_PRIVATE)
    if(extra)
      list(APPEND pc_requires_private ${extra})
    endif()
    list(APPEND package_finds ${finds})
    foreach(var pc_requires pc_libs pc_requires_private pc_libs_private)
      list(REMOVE_DUPLICATES ${var})
      string(JOIN " " ${var} ${${var}})
    endforeach()
    if(pc_libs)
      string(PREPEND pc_libs " ")
    endif()
    set(description "${KV_DESCRIPTION_${name}}")
    if(NOT description)
      set(description "KV library ${name}")
    endif()
    set(pc ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc)
    file(CONFIGURE OUTPUT ${pc} @ONLY CONTENT [=[
prefix=${pcfiledir}/@_kv_pc_to_prefix@
exec_prefix=${prefix}
libdir=${prefix}/@CMAKE_INSTALL_LIBDIR@
includedir=${prefix}/@CMAKE_INSTALL_INCLUDEDIR@

Name: @name@
Description: @description@
Version: @PROJECT_VERSION@
Requires: @pc_requires@
Requires.private: @pc_requires_private@
Libs: -L${libdir} -l@name@@pc_libs@
Libs.private: @pc_libs_private@
Cflags: -I${includedir}
]=])
    install(FILES ${pc} DESTINATION ${KV_INSTALL_PKGCONFIGDIR})
  endforeach()

  list(REMOVE_DUPLICATES package_finds)
  set(KV_FIND_DEPENDENCIES "")
  foreach(call ${package_finds})
    string(APPEND KV_FIND_DEPENDENCIES "find_dependency(${call})\n")
  endforeach()
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KVConfig.cmake.in
    ${CMAKE_BINARY_DIR}/cmake/KVConfig.cmake
    INSTALL_DESTINATION ${KV_INSTALL_CMAKEDIR})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/KVConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
  # The install test checks that each program is installed.
  get_property(programs GLOBAL PROPERTY KV_PROGRAMS)
  string(JOIN "\n" programs ${programs})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kv-programs.txt CONTENT "${programs}\n")
  install(EXPORT KVTargets NAMESPACE KV:: DESTINATION ${KV_INSTALL_CMAKEDIR})
  install(FILES ${CMAKE_BINARY_DIR}/cmake/KVConfig.cmake ${CMAKE_BINARY_DIR}/cmake/KVConfigVersion.cmake
    DESTINATION ${KV_INSTALL_CMAKEDIR})
endfunction()
