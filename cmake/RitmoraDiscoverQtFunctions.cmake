# Run at build time (cmake -P) after a Qt Test or Qt Quick Test program is linked: asks the
# program for its test functions (-functions) and writes one CTest test per function into
# OUTPUT, named TEST_PREFIX.<function> and run as `PROGRAM PROGRAM_ARGS <function>`.
#
# Inputs: PROGRAM, PROGRAM_ARGS (a list), TEST_PREFIX, LABEL, OUTPUT.

set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing the functions runs no test: in a sanitizer build, what the sanitizers would say of
# the program's start-up belongs to the test runs, not to the build.
set(ENV{TSAN_OPTIONS} "report_bugs=0")
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${PROGRAM}" ${PROGRAM_ARGS} -functions
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 60)
# Qt Test prints the list on the standard output, Qt Quick Test through its message handler.
string(REPLACE "\r" "" lines "${out}\n${err}")
string(REPLACE ";" "\\;" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")

set(functions "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)?)\\(\\)$")
    list(APPEND functions "${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT result EQUAL 0 OR NOT functions)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} -functions gave no test functions (exit status ${result}):\n"
    "${out}\n${err}")
endif()

set(script "# Written by RitmoraDiscoverQtFunctions.cmake from `${PROGRAM} -functions`.\n")
foreach(function IN LISTS functions)
  set(test "${TEST_PREFIX}.${function}")
  string(APPEND script "add_test([==[${test}]==] [==[${PROGRAM}]==]")
  foreach(arg IN LISTS PROGRAM_ARGS)
    string(APPEND script " [==[${arg}]==]")
  endforeach()
  string(APPEND script " [==[${function}]==])\n"
    "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABEL}]==] "
    "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
