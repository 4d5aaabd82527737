# Fails when a file includes a header of a layer above its own:
#   src/model (the pure model): no Qt header,
#     no header of another folder, no dialog;
#   src/convert (the converter library): no Qt header, only the pure model's
#     and its own;
#   src/platform: only its own headers;
#   src/widgets: the platform and its own headers, no form of the game;
#   src/procs (the module TXwdProcs): the model and the platform, no form,
#     no tools unit, no dialog of its own;
#   the form folders, one above the other: src/app over src/solve, check,
#     print, prefs and tools; src/check may use src/solve and src/tools; the
#     others use no other form folder; no folder but src/app includes src/app
#     (src/solve reaches the main window through its own interface).
# Usage: cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(src ${SOURCE_DIR}/src)
# The header names of each folder, to tell which folder an include reaches.
set(layers model platform widgets procs app solve check print prefs tools)
foreach(layer ${layers})
  file(GLOB_RECURSE headers ${src}/${layer}/*.h)
  set(names_${layer} "")
  foreach(h ${headers})
    get_filename_component(n ${h} NAME)
    list(APPEND names_${layer} ${n})
  endforeach()
endforeach()

set(bad "")
# The quoted includes of file f that name a header of one of the given folders.
function(check_includes f)
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    get_filename_component(inc ${inc} NAME)
    foreach(layer ${ARGN})
      if(inc IN_LIST names_${layer})
        list(APPEND bad "${f}: includes ${inc} of src/${layer}")
      endif()
    endforeach()
  endforeach()
  set(bad ${bad} PARENT_SCOPE)
endfunction()
# Uses of a dialog in file f (the platform's error box is a service, not a dialog of its own).
function(check_no_dialog f)
  file(STRINGS ${f} lines REGEX "Q(File|Input|Color|Font|Progress|Print|PageSetup)?Dialog|QMessageBox|ShowException")
  if(lines)
    list(APPEND bad "${f}: opens a dialog: ${lines}")
  endif()
  set(bad ${bad} PARENT_SCOPE)
endfunction()

set(forms app solve check print prefs tools)

file(GLOB model_files ${src}/model/*.h ${src}/model/*.cpp)
foreach(f ${model_files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(lines)
    list(APPEND bad "${f}: includes Qt: ${lines}")
  endif()
  check_includes(${f} platform widgets procs ${forms})
  check_no_dialog(${f})
endforeach()

file(GLOB convert_files ${src}/convert/*.h ${src}/convert/*.cpp)
foreach(f ${convert_files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(lines)
    list(APPEND bad "${f}: includes Qt: ${lines}")
  endif()
  check_includes(${f} platform widgets procs ${forms})
endforeach()

file(GLOB_RECURSE platform_files ${src}/platform/*.h ${src}/platform/*.cpp)
foreach(f ${platform_files})
  check_includes(${f} model widgets procs ${forms})
endforeach()

file(GLOB widget_files ${src}/widgets/*.h ${src}/widgets/*.cpp)
foreach(f ${widget_files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](XwdGame|Score|Launch|SFX|UResources)")
  if(lines)
    list(APPEND bad "${f}: includes a form: ${lines}")
  endif()
  check_includes(${f} model procs ${forms})
endforeach()

file(GLOB procs_files ${src}/procs/*.h ${src}/procs/*.cpp)
foreach(f ${procs_files})
  check_includes(${f} widgets ${forms})
  check_no_dialog(${f})
endforeach()

# Each form folder and the form folders it must not include.
set(above_app "")
set(above_solve app check print prefs tools)
set(above_check app print prefs)
set(above_print app solve check prefs tools)
set(above_prefs app solve check print tools)
set(above_tools app solve check print prefs)
foreach(form ${forms})
  file(GLOB_RECURSE form_files ${src}/${form}/*.h ${src}/${form}/*.cpp)
  foreach(f ${form_files})
    check_includes(${f} ${above_${form}})
  endforeach()
endforeach()

if(bad)
  foreach(b ${bad})
    message(NOTICE "${b}")
  endforeach()
  list(LENGTH bad n)
  message(FATAL_ERROR "Layering broken in ${n} place(s), listed above")
endif()
message(STATUS "layering ok")
