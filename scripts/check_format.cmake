# Fails when a C++ file of the project differs from what clang-format makes
# of it with the project's .clang-format. Reformat with scripts/format.sh.
# Usage: cmake -DSOURCE_DIR=<tree> [-DCLANG_FORMAT=<program>] -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
endif()
if(NOT CLANG_FORMAT)
  message(NOTICE "clang-format not found; nothing checked")
  return()
endif()
set(files "")
foreach(dir src tests tools bench fuzz)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h)
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --style=file:${SOURCE_DIR}/.clang-format --dry-run
                        -Werror ${files}
                RESULT_VARIABLE r ERROR_VARIABLE out)
if(NOT r EQUAL 0)
  message(NOTICE "${out}")
  message(FATAL_ERROR "files differ from their clang-format form; run scripts/format.sh")
endif()
list(LENGTH files n)
message(STATUS "${n} files formatted")
