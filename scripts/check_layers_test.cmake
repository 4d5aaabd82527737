# A test of check_layers.cmake and check_include_graph.cmake: on a copy of
# the sources both pass, and each deliberately added breach of a layer, or
# cycle of includes, makes its check fail and name it.
# Usage: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<empty folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(copy ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${copy})
file(MAKE_DIRECTORY ${copy})
file(COPY ${SOURCE_DIR}/src DESTINATION ${copy})

function(run_check check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy}
                          -P ${SOURCE_DIR}/scripts/${check}.cmake
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${result} ${r} PARENT_SCOPE)
  set(${output} "${o}${e}" PARENT_SCOPE)
endfunction()

foreach(check check_layers check_include_graph)
  run_check(${check} r out)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "the unchanged copy fails ${check}:\n${out}")
  endif()
endforeach()

# Each case: the check, then the file changed and the line added (one pair or
# more), then what the failure must name.
set(cases
  "check_layers|src/solve/XwdGameGridUnit.h|#include \"XwdGameMainUnit.h\"|XwdGameGridUnit.h: includes XwdGameMainUnit.h of src/app"
  "check_layers|src/solve/XwdGameClueUnit.cpp|#include \"../app/XwdGameMainUnit.h\"|XwdGameClueUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "check_layers|src/model/XwdRules.cpp|#include \"SFXUnit.h\"|XwdRules.cpp: includes SFXUnit.h of src/tools"
  "check_layers|src/model/PuzzleRecord.cpp|static int box = QMessageBox::warning(nullptr, {}, {})\;|PuzzleRecord.cpp: opens a dialog"
  "check_layers|src/model/CodePage1252.h|#include <QString>|CodePage1252.h: includes Qt"
  "check_layers|src/procs/XwdGameProcsUnit.cpp|#include \"XwdGameMainUnit.h\"|XwdGameProcsUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "check_layers|src/procs/XwdGameProcsUnit.h|#include \"SFXUnit.h\"|XwdGameProcsUnit.h: includes SFXUnit.h of src/tools"
  "check_layers|src/prefs/XwdGamePrefUnit.cpp|#include \"XwdGameApplication.h\"|XwdGamePrefUnit.cpp: includes XwdGameApplication.h of src/app"
  "check_layers|src/check/ScoreUnit.cpp|#include \"XwdGameMainUnit.h\"|ScoreUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "check_layers|src/print/XwdGameMiscUnit.cpp|#include \"XwdGameGridUnit.h\"|XwdGameMiscUnit.cpp: includes XwdGameGridUnit.h of src/solve"
  "check_layers|src/tools/SFXUnit.cpp|#include \"ScoreUnit.h\"|SFXUnit.cpp: includes ScoreUnit.h of src/check"
  "check_layers|src/solve/XwdGridDrawing.cpp|#include \"XwdGameClockUnit.h\"|XwdGridDrawing.cpp: includes XwdGameClockUnit.h of src/check"
  "check_layers|src/prefs/XwdFontDialog.h|#include \"LaunchUnit.h\"|XwdFontDialog.h: includes LaunchUnit.h of src/tools"
  "check_layers|src/platform/TCanvas.h|#include \"ArtDraw.h\"|TCanvas.h: includes ArtDraw.h of src/widgets"
  "check_layers|src/widgets/TzLabel.cpp|#include \"XwdGameGridUnit.h\"|TzLabel.cpp: includes a form"
  "check_include_graph|src/solve/XwdGameGridUnit.cpp|#include \"XwdGameClueUnit.h\"|src/solve/XwdGameClueUnit.h|#include \"XwdGameGridUnit.h\"|a cycle between units: XwdGameClueUnit -> XwdGameGridUnit -> XwdGameClueUnit"
  "check_include_graph|src/prefs/XwdGamePrefUnit.cpp|#include \"XwdGameApplication.h\"|a cycle between folders: app -> prefs -> app"
  "check_include_graph|src/platform/ErrorBox.h|#include \"../procs/XwdGameProcsUnit.h\"|a cycle between folders: platform -> procs -> platform")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(POP_FRONT parts check)
  list(POP_BACK parts want)
  set(changed "")
  set(added "")
  while(parts)
    list(POP_FRONT parts file line)
    file(READ ${copy}/${file} original_${file})
    file(APPEND ${copy}/${file} "${line}\n")
    list(APPEND changed ${file})
    string(APPEND added " \"${line}\" in ${file}")
  endwhile()
  run_check(${check} r out)
  foreach(file ${changed})
    file(WRITE ${copy}/${file} "${original_${file}}")
  endforeach()
  if(r EQUAL 0)
    message(FATAL_ERROR "${check} passed with${added}")
  endif()
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "with${added} ${check} failed without naming it:\n${out}")
  endif()
endforeach()
message(STATUS "the layering and include graph checks find every breach")
