# A test of check_layers.cmake itself: on a copy of the sources it passes,
# and each deliberately added breach of a layer makes it fail and name the file.
# Usage: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<empty folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)
set(copy ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${copy})
file(MAKE_DIRECTORY ${copy})
file(COPY ${SOURCE_DIR}/src DESTINATION ${copy})

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy}
                          -P ${SOURCE_DIR}/scripts/check_layers.cmake
                  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${result} ${r} PARENT_SCOPE)
  set(${output} "${o}${e}" PARENT_SCOPE)
endfunction()

run_check(r out)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "the unchanged copy fails the layering check:\n${out}")
endif()

# Each case: the file changed, the line added, what the failure must name.
set(cases
  "src/solve/XwdGameGridUnit.h|#include \"XwdGameMainUnit.h\"|XwdGameGridUnit.h: includes XwdGameMainUnit.h of src/app"
  "src/solve/XwdGameClueUnit.cpp|#include \"../app/XwdGameMainUnit.h\"|XwdGameClueUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "src/model/XwdRules.cpp|#include \"SFXUnit.h\"|XwdRules.cpp: includes SFXUnit.h of src/tools"
  "src/model/PuzzleRecord.cpp|static int box = QMessageBox::warning(nullptr, {}, {})\;|PuzzleRecord.cpp: opens a dialog"
  "src/model/CodePage1252.h|#include <QString>|CodePage1252.h: includes Qt"
  "src/procs/XwdGameProcsUnit.cpp|#include \"XwdGameMainUnit.h\"|XwdGameProcsUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "src/procs/XwdGameProcsUnit.h|#include \"SFXUnit.h\"|XwdGameProcsUnit.h: includes SFXUnit.h of src/tools"
  "src/prefs/XwdGamePrefUnit.cpp|#include \"XwdGameApplication.h\"|XwdGamePrefUnit.cpp: includes XwdGameApplication.h of src/app"
  "src/check/ScoreUnit.cpp|#include \"XwdGameMainUnit.h\"|ScoreUnit.cpp: includes XwdGameMainUnit.h of src/app"
  "src/print/XwdGameMiscUnit.cpp|#include \"XwdGameGridUnit.h\"|XwdGameMiscUnit.cpp: includes XwdGameGridUnit.h of src/solve"
  "src/tools/SFXUnit.cpp|#include \"ScoreUnit.h\"|SFXUnit.cpp: includes ScoreUnit.h of src/check"
  "src/solve/XwdGridDrawing.cpp|#include \"XwdGameClockUnit.h\"|XwdGridDrawing.cpp: includes XwdGameClockUnit.h of src/check"
  "src/prefs/XwdFontDialog.h|#include \"LaunchUnit.h\"|XwdFontDialog.h: includes LaunchUnit.h of src/tools"
  "src/platform/TCanvas.h|#include \"ArtDraw.h\"|TCanvas.h: includes ArtDraw.h of src/widgets"
  "src/widgets/TzLabel.cpp|#include \"XwdGameGridUnit.h\"|TzLabel.cpp: includes a form")
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 want)
  file(READ ${copy}/${file} original)
  file(APPEND ${copy}/${file} "${line}\n")
  run_check(r out)
  file(WRITE ${copy}/${file} "${original}")
  if(r EQUAL 0)
    message(FATAL_ERROR "the layering check passed with \"${line}\" added to ${file}")
  endif()
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "with \"${line}\" in ${file} the check failed without naming it:\n${out}")
  endif()
endforeach()
message(STATUS "the layering check finds every breach")
