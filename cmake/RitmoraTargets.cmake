# Helpers shared by every subsystem: warnings, libraries and test registration, and the checks
# that keep the layering true (see ritmora_check_targets at the end).

# Warnings fail the build, a developer's as CI's: the same flags on both, so one compiler cache
# serves both. The sanitizer presets turn it off (GCC's flow warnings misfire there).
option(RITMORA_WERROR "Treat compiler warnings as errors" ON)

# The compiler cache, when installed: a build of sources compiled before (another clone, another
# build folder with the same settings) takes seconds. Paths are hashed relative to the sources
# and the build folder's own path is left out, so clones at other paths share its entries.
find_program(RITMORA_CCACHE ccache DOC "Compiler cache (empty: none)")
if(RITMORA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    "${RITMORA_CCACHE}")
endif()

# Sanitizers for every target, Qt's generated code included (presets asan and tsan).
set(RITMORA_SANITIZE "" CACHE STRING
  "Build with these sanitizers, as -fsanitize takes them: address,undefined or thread")
if(RITMORA_SANITIZE)
  add_compile_options(-fsanitize=${RITMORA_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${RITMORA_SANITIZE})
  if(RITMORA_SANITIZE MATCHES "undefined")
    # -fsanitize=undefined leaves out the conversion of a float too large for its integer
    # type; a huge number in a service answer or a stored record is just such a conversion.
    add_compile_options(-fsanitize=float-cast-overflow)
    add_link_options(-fsanitize=float-cast-overflow)
  endif()
  if(RITMORA_SANITIZE MATCHES "address|undefined")
    add_compile_options(-fno-sanitize-recover=all)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang links its runtime into each program whole, operator new included, which clashes
    # with the allocation-counting operator new of the audio thread tests. The program's own
    # comes first on the command line and is kept; the runtime still sees every allocation
    # through malloc. (The shared runtime, -shared-libsan, crashes at start with clang 14.)
    add_link_options(-Wl,--allow-multiple-definition)
  endif()
endif()

function(ritmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(RITMORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Programs whose tests the ThreadSanitizer run leaves out (its test preset says which, and why)
# are not built there either: some of them link the whole program.
function(ritmora_not_under_thread_sanitizer)
  if(NOT RITMORA_SANITIZE MATCHES "thread")
    return()
  endif()
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    if(TARGET ${target}_functions)
      set_target_properties(${target}_functions PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
  endforeach()
endfunction()

# A plain C++ library of the domain core: never links Qt, and is built without Qt's code
# generators. SOURCES may name header-only files too, so the library publishes them.
function(ritmora_domain_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    RITMORA_DOMAIN_LIBRARY ON)
  ritmora_warnings(${name})
endfunction()

# A GoogleTest program whose cases CTest lists one by one, each labelled with its subsystem.
function(ritmora_gtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  ritmora_warnings(${name})
  gtest_discover_tests(${name} NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endfunction()

# Registers one CTest test per function of a Qt Test or Qt Quick Test program, named
# <program>.<function>. The functions are asked of the program itself (-functions) each time it
# or one of `inputs` changes, and written to a file that CTest reads, as gtest_discover_tests
# does for GoogleTest.
function(_ritmora_discover_qt_functions name label)
  cmake_parse_arguments(ARG "" "" "ARGS;INPUTS" ${ARGN})
  set(functions_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_functions.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  add_custom_command(OUTPUT "${functions_file}"
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${name}>" -D "TEST_PREFIX=${name}"
            -D "PROGRAM_ARGS=${ARG_ARGS}" -D "LABEL=${label}" -D "OUTPUT=${functions_file}"
            -P "${_RITMORA_CMAKE_DIR}/RitmoraDiscoverQtFunctions.cmake"
    DEPENDS ${name} ${ARG_INPUTS} "${_RITMORA_CMAKE_DIR}/RitmoraDiscoverQtFunctions.cmake"
    COMMENT "Listing the test functions of ${name}"
    VERBATIM)
  add_custom_target(${name}_functions ALL DEPENDS "${functions_file}")
  file(WRITE "${include_file}"
    "if(EXISTS \"${functions_file}\")\n"
    "  include(\"${functions_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
set(_RITMORA_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# A Qt Test program registered once per test function, so CTest prints each result.
function(ritmora_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPENDS;FUNCTIONS" ${ARGN})
  if(ARG_FUNCTIONS)
    message(FATAL_ERROR "ritmora_qtest(${name}): drop FUNCTIONS, the test functions are "
      "found by running the program with -functions")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test)
  ritmora_warnings(${name})
  _ritmora_discover_qt_functions(${name} ${ARG_LABEL})
endfunction()

# A Qt Quick Test program over a folder of tst_*.qml files, registered once per
# TestCase::function pair.
function(ritmora_quicktest name)
  cmake_parse_arguments(ARG "" "LABEL;QML_DIR" "SOURCES;DEPENDS;FUNCTIONS" ${ARGN})
  if(ARG_FUNCTIONS)
    message(FATAL_ERROR "ritmora_quicktest(${name}): drop FUNCTIONS, the test functions are "
      "found by running the program with -functions")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::QuickTest Qt6::Quick)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
  ritmora_warnings(${name})
  # A new or removed test file changes the list too.
  file(GLOB qml_files CONFIGURE_DEPENDS "${ARG_QML_DIR}/tst_*.qml")
  _ritmora_discover_qt_functions(${name} ${ARG_LABEL}
    ARGS -input "${ARG_QML_DIR}" INPUTS ${qml_files})
endfunction()

# --- Checks run once every target exists --------------------------------------------------
#
# Each library under src/ publishes only its own headers: the headers it lists among its
# sources and those beside its .cpp files. They are reached through forwarding headers in
# <build>/include/<target>/, with the usual "subsystem/file.h" spelling, and that folder is on
# the include path of the library and of whatever links it. An include of a library that is not
# linked therefore fails to compile. src/ itself is on no include path.
#
# The domain libraries (ritmora_domain_library) must have no Qt anywhere in what they link.
#
# Targets may be added by any directory, later than the helpers above run, so the checks are
# deferred to the end of the top-level directory.

function(_ritmora_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _ritmora_collect_targets("${sub}" sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The headers under src/ that `target` owns, as absolute paths.
function(_ritmora_owned_headers target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(headers "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR source STREQUAL "sources-NOTFOUND")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
    cmake_path(IS_PREFIX _RITMORA_SRC "${source}" NORMALIZE under_src)
    if(NOT under_src)
      continue()
    endif()
    if(source MATCHES "\\.(h|hpp)$")
      list(APPEND headers "${source}")
    elseif(source MATCHES "\\.(cpp|cc|cxx)$")
      string(REGEX REPLACE "\\.[a-z]+$" ".h" sibling "${source}")
      if(EXISTS "${sibling}")
        list(APPEND headers "${sibling}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# The files under src/ that `target` compiles or publishes, as absolute paths.
function(_ritmora_owned_files target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  _ritmora_owned_headers(${target} files)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx|h|hpp)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
    cmake_path(IS_PREFIX _RITMORA_SRC "${source}" NORMALIZE under_src)
    if(under_src)
      list(APPEND files "${source}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Writes <build>/include/<target>/<subsystem>/<file>.h for each owned header and puts that
# folder on the target's include path (PUBLIC for libraries).
function(_ritmora_publish_headers target headers)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  set(wanted "")
  foreach(header IN LISTS headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY "${_RITMORA_SRC}" OUTPUT_VARIABLE relative)
    set(forward "${root}/${relative}")
    list(APPEND wanted "${forward}")
    # file(CONFIGURE) leaves an unchanged file untouched, so nothing rebuilds needlessly.
    file(CONFIGURE OUTPUT "${forward}"
      CONTENT "#pragma once\n// Published by ${target}.\n#include \"${header}\"\n" @ONLY)
  endforeach()
  # A header that moved to another library or went away no longer resolves here.
  file(GLOB_RECURSE present LIST_DIRECTORIES false "${root}/*")
  foreach(file IN LISTS present)
    if(NOT file IN_LIST wanted)
      file(REMOVE "${file}")
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# No target may put src/ on its include path, and no target may publish a source folder under
# src/: that would let anything linking it include every header there.
function(_ritmora_check_include_path target)
  get_target_property(type ${target} TYPE)
  set(properties INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND properties INCLUDE_DIRECTORIES)
  endif()
  foreach(property IN LISTS properties)
    get_target_property(dirs ${target} ${property})
    if(NOT dirs)
      continue()
    endif()
    foreach(dir IN LISTS dirs)
      if(dir MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH dir NORMALIZE)
      string(REGEX REPLACE "/+$" "" dir "${dir}")
      cmake_path(IS_PREFIX _RITMORA_SRC "${dir}" NORMALIZE under_src)
      if(dir STREQUAL _RITMORA_SRC OR (under_src AND property STREQUAL "INTERFACE_INCLUDE_DIRECTORIES"))
        message(FATAL_ERROR "${target} puts ${dir} on the include path (${property}). "
          "Every library publishes its own headers as \"subsystem/file.h\" to what links it: "
          "link the library whose header is included and drop this include directory.")
      endif()
    endforeach()
  endforeach()
endfunction()

function(_ritmora_is_qt item out)
  if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "^(-l)?Qt[0-9]*[A-Z][A-Za-z]*$"
     OR item MATCHES "(^|[/\\\\])(lib)?Qt[0-9]*[A-Z][A-Za-z]*(\\.so|\\.a$|\\.dylib|\\.framework|\\.lib$)")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Walks what `target` links (LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES, recursively) and sets
# `out` to the chain of names that reaches Qt, or to "" when nothing does. The names already
# walked are kept in the global property _RITMORA_WALKED.
function(_ritmora_find_qt_link target chain out)
  set(items "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(values ${target} ${property})
    if(values)
      list(APPEND items ${values})
    endif()
  endforeach()
  foreach(item IN LISTS items)
    # Generator expressions ($<LINK_ONLY:x>, conditions) are searched for every name they hold.
    string(REGEX REPLACE "[$<>,]" ";" names "${item}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "^[A-Za-z_]*:([^:])" "\\1" name "${name}")
      string(REGEX REPLACE "::@.*$" "" name "${name}")
      get_property(walked GLOBAL PROPERTY _RITMORA_WALKED)
      if(name STREQUAL "" OR name IN_LIST walked)
        continue()
      endif()
      set_property(GLOBAL APPEND PROPERTY _RITMORA_WALKED "${name}")
      _ritmora_is_qt("${name}" is_qt)
      if(is_qt)
        set(${out} "${chain} -> ${name}" PARENT_SCOPE)
        return()
      endif()
      if(TARGET "${name}")
        get_target_property(aliased "${name}" ALIASED_TARGET)
        set(next "${name}")
        if(aliased)
          set(next "${aliased}")
        endif()
        _ritmora_find_qt_link("${next}" "${chain} -> ${name}" found)
        if(found)
          set(${out} "${found}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The area of src/ that `path` lies in (its first folder below src/), or "" outside src/.
function(_ritmora_area_of path out)
  cmake_path(IS_PREFIX _RITMORA_SRC "${path}" NORMALIZE under_src)
  set(area "")
  if(under_src)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${_RITMORA_SRC}" OUTPUT_VARIABLE relative)
    string(REGEX REPLACE "/.*$" "" area "${relative}")
  endif()
  set(${out} "${area}" PARENT_SCOPE)
endfunction()

# The areas build on one another in the order of RITMORA_AREAS (src/CMakeLists.txt): a library
# of an area may link, and a QML file of an area may import, only what an earlier area or its
# own area makes. Tests and benchmarks lie outside src/ and may use anything.
function(_ritmora_check_layering targets)
  get_property(areas GLOBAL PROPERTY RITMORA_AREAS)
  set(uri_areas "")
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    _ritmora_area_of("${source_dir}" area)
    if(area STREQUAL "")
      continue()
    endif()
    if(NOT area IN_LIST areas)
      message(FATAL_ERROR "${source_dir} lies in the folder ${area} of src/, which is no area: "
        "add it to RITMORA_AREAS in src/CMakeLists.txt, after the areas it builds on")
    endif()
    list(FIND areas "${area}" rank)
    get_target_property(uri ${target} QT_QML_MODULE_URI)
    if(uri)
      set(_area_of_uri_${uri} "${area}")
      list(APPEND uri_areas "${uri}")
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(linked ${target} ${property})
      if(NOT linked)
        continue()
      endif()
      foreach(item IN LISTS linked)
        string(REGEX REPLACE "[$<>,]" ";" names "${item}")
        foreach(name IN LISTS names)
          string(REGEX REPLACE "^[A-Za-z_]*:([^:])" "\\1" name "${name}")
          string(REGEX REPLACE "::@.*$" "" name "${name}")
          if(name STREQUAL "" OR NOT TARGET "${name}")
            continue()
          endif()
          get_target_property(aliased "${name}" ALIASED_TARGET)
          if(aliased)
            set(name "${aliased}")
          endif()
          get_target_property(linked_dir "${name}" SOURCE_DIR)
          _ritmora_area_of("${linked_dir}" linked_area)
          list(FIND areas "${linked_area}" linked_rank)
          if(linked_rank GREATER rank)
            message(FATAL_ERROR "${target} (area ${area}) links ${name} (area ${linked_area}), "
              "an area that comes after it in RITMORA_AREAS: the link runs back up")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  # QML imports of the program's own modules, file by file.
  foreach(area IN LISTS areas)
    list(FIND areas "${area}" rank)
    file(GLOB_RECURSE qml_files "${_RITMORA_SRC}/${area}/*.qml")
    foreach(qml IN LISTS qml_files)
      file(STRINGS "${qml}" imports REGEX "^[ \t]*import[ \t]+Ritmora\\.")
      foreach(line IN LISTS imports)
        string(REGEX REPLACE "^[ \t]*import[ \t]+([A-Za-z0-9_.]+).*$" "\\1" uri "${line}")
        if(NOT DEFINED _area_of_uri_${uri})
          message(FATAL_ERROR "${qml} imports ${uri}, which no library under src/ makes")
        endif()
        list(FIND areas "${_area_of_uri_${uri}}" imported_rank)
        if(imported_rank GREATER rank)
          message(FATAL_ERROR "${qml} (area ${area}) imports ${uri} (area "
            "${_area_of_uri_${uri}}), an area that comes after it in RITMORA_AREAS: the import "
            "runs back up")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

function(ritmora_check_targets)
  set(_RITMORA_SRC "${PROJECT_SOURCE_DIR}/src")
  _ritmora_collect_targets("${PROJECT_SOURCE_DIR}" targets)

  # Who owns each header under src/.
  set(_ritmora_publishers "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX _RITMORA_SRC "${source_dir}" NORMALIZE under_src)
    if(under_src AND type MATCHES "^(STATIC|SHARED|MODULE|OBJECT|INTERFACE)_LIBRARY$|^EXECUTABLE$")
      _ritmora_owned_headers(${target} headers)
      foreach(header IN LISTS headers)
        string(MD5 key "${header}")
        if(DEFINED _owner_${key})
          message(FATAL_ERROR "${header} is published by both ${_owner_${key}} and ${target}: "
            "list it in one library only")
        endif()
        set(_owner_${key} ${target})
      endforeach()
      if(headers)
        _ritmora_publish_headers(${target} "${headers}")
      endif()
      list(APPEND _ritmora_publishers ${target})
    endif()
  endforeach()
  # A quoted include is looked up first beside the including file, on no include path at all:
  # through that door a file could reach a header of another library in its folder or below.
  foreach(target IN LISTS _ritmora_publishers)
    _ritmora_owned_files(${target} files)
    foreach(file IN LISTS files)
      file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      cmake_path(GET file PARENT_PATH dir)
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
        set(beside "${dir}/${included}")
        cmake_path(NORMAL_PATH beside)
        if(EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
          string(MD5 key "${beside}")
          if(DEFINED _owner_${key} AND NOT _owner_${key} STREQUAL target)
            message(FATAL_ERROR "${file} includes \"${included}\", which is found beside it "
              "and belongs to ${_owner_${key}}, not ${target}: include it as "
              "\"subsystem/file.h\" and link ${_owner_${key}}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()

  file(GLOB_RECURSE all_headers "${_RITMORA_SRC}/*.h" "${_RITMORA_SRC}/*.hpp")
  foreach(header IN LISTS all_headers)
    string(MD5 key "${header}")
    if(NOT DEFINED _owner_${key})
      message(FATAL_ERROR "${header} belongs to no library: list it among the SOURCES of the "
        "library that owns it, so that the library publishes it")
    endif()
  endforeach()

  _ritmora_check_layering("${targets}")

  foreach(target IN LISTS targets)
    _ritmora_check_include_path(${target})
    get_target_property(domain ${target} RITMORA_DOMAIN_LIBRARY)
    if(domain)
      foreach(generator AUTOMOC AUTOUIC AUTORCC)
        get_target_property(generator_on ${target} ${generator})
        if(generator_on)
          message(FATAL_ERROR "${target} is a domain library and must build without ${generator}")
        endif()
      endforeach()
      set_property(GLOBAL PROPERTY _RITMORA_WALKED "")
      _ritmora_find_qt_link(${target} ${target} qt_chain)
      if(qt_chain)
        message(FATAL_ERROR "${target} is a domain library and must not link Qt, but it does: "
          "${qt_chain}")
      endif()
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL ritmora_check_targets)
