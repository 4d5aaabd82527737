# A test of check_include_graph.cmake itself: on a copy of the sources it
# passes, and each cycle added to the copy makes it fail and name the cycle.
# Usage: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<empty folder> -P check_include_graph_test.cmake
cmake_minimum_required(VERSION 3.25)
set(copy ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${copy})
file(MAKE_DIRECTORY ${copy})
file(COPY ${SOURCE_DIR}/src DESTINATION ${copy})

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy}
                          -P ${SOURCE_DIR}/scripts/check_include_graph.cmake
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${result} ${r} PARENT_SCOPE)
  set(${output} "${o}${e}" PARENT_SCOPE)
endfunction()

run_check(r out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the unchanged copy fails the include graph check:\n${out}")
endif()

# Each case: the includes added (file>header, comma-separated) and what the
# failure must name.
set(cases
  "src/solve/XwdGameGridUnit.cpp>XwdGameClueUnit.h,src/solve/XwdGameClueUnit.h>XwdGameGridUnit.h|a cycle between units: XwdGameClueUnit -> XwdGameGridUnit -> XwdGameClueUnit"
  "src/prefs/XwdGamePrefUnit.cpp>XwdGameApplication.h|a cycle between folders: app -> prefs -> app"
  "src/platform/ErrorBox.h>../procs/XwdGameProcsUnit.h|a cycle between folders: platform -> procs -> platform")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 adds)
  list(GET parts 1 want)
  string(REPLACE "," ";" adds "${adds}")
  set(changed "")
  foreach(a ${adds})
    string(REPLACE ">" ";" p "${a}")
    list(GET p 0 file)
    list(GET p 1 header)
    file(READ ${copy}/${file} original_${file})
    list(APPEND changed ${file})
    file(APPEND ${copy}/${file} "#include \"${header}\"\n")
  endforeach()
  run_check(r out)
  foreach(file ${changed})
    file(WRITE ${copy}/${file} "${original_${file}}")
  endforeach()
  if(r EQUAL 0)
    message(FATAL_ERROR "the include graph check passed with ${adds} added")
  endif()
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "with ${adds} added the check failed without naming the cycle:\n${out}")
  endif()
endforeach()
message(STATUS "the include graph check finds every cycle")
