# Helpers shared by every subsystem: warnings, libraries and test registration.

function(ritmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A plain C++ library of the domain core: never links Qt.
function(ritmora_domain_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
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

# A Qt Test program registered once per test function, so CTest prints each result.
function(ritmora_qtest name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPENDS;FUNCTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test)
  ritmora_warnings(${name})
  foreach(fn IN LISTS ARG_FUNCTIONS)
    add_test(NAME ${name}.${fn} COMMAND ${name} ${fn})
    set_tests_properties(${name}.${fn} PROPERTIES LABELS ${ARG_LABEL}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()

# A Qt Quick Test program over a folder of tst_*.qml files, registered once per
# TestCase::function pair given in FUNCTIONS.
function(ritmora_quicktest name)
  cmake_parse_arguments(ARG "" "LABEL;QML_DIR" "SOURCES;DEPENDS;FUNCTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::QuickTest Qt6::Quick)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
  ritmora_warnings(${name})
  foreach(fn IN LISTS ARG_FUNCTIONS)
    add_test(NAME ${name}.${fn} COMMAND ${name} -input "${ARG_QML_DIR}" ${fn})
    set_tests_properties(${name}.${fn} PROPERTIES LABELS ${ARG_LABEL}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
