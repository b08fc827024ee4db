# Stops with a list of offending lines when a file of src/ includes a header of a folder
# that src/layers.txt does not put below its own, when the table has a cycle or misses a
# folder, or when anything but a program's main file includes the front-end factory.
#
#   cmake -DSOURCE_DIR=<src> [-DLAYERS=<table>] [-DSTAMP=<file>] -P check_layers.cmake
#
# LAYERS defaults to SOURCE_DIR/layers.txt; STAMP is written when all is well, so the
# build runs the check again only after a source changed.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layers.cmake)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR not given")
endif()
if(NOT LAYERS)
  set(LAYERS ${SOURCE_DIR}/layers.txt)
endif()
koval_layers_read(${LAYERS})

# The program's own main files and the factory's folder may name the factory.
set(factory_prefix "platform/frontend/select/")

set(problems)

# Every folder with sources has a line in the table.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/${entry} AND NOT entry IN_LIST KOVAL_LAYERS)
    file(GLOB_RECURSE stray ${SOURCE_DIR}/${entry}/*.h ${SOURCE_DIR}/${entry}/*.cpp)
    if(stray)
      list(APPEND problems "${SOURCE_DIR}/${entry}: a folder with sources but no line in ${LAYERS}")
    endif()
  endif()
endforeach()

foreach(layer IN LISTS KOVAL_LAYERS)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${layer})
    continue()
  endif()
  koval_layer_below(${layer} below)
  list(SORT below)
  list(JOIN below ", " allowed)
  if(allowed STREQUAL "")
    set(allowed "no other folder")
  else()
    set(allowed "only ${allowed}")
  endif()
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    # Cheap pass first: only files with an include of another folder are read by line.
    # Angle brackets count too: with src/ on the include path they reach the same headers.
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">/]+/")
    set(suspect FALSE)
    foreach(inc IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" path "${inc}")
      string(REGEX REPLACE "/.*" "" top "${path}")
      if(NOT top STREQUAL layer OR path MATCHES "^${factory_prefix}")
        set(suspect TRUE)
      endif()
    endforeach()
    if(NOT suspect)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
        continue()
      endif()
      set(path "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "/.*" "" top "${path}")
      if(NOT top STREQUAL layer AND (top IN_LIST KOVAL_LAYERS OR IS_DIRECTORY ${SOURCE_DIR}/${top})
         AND NOT top IN_LIST below)
        list(APPEND problems
             "${SOURCE_DIR}/${file}:${number}: includes ${path}, but ${layer} may use ${allowed}")
      endif()
      if(path MATCHES "^${factory_prefix}" AND NOT file MATCHES "_main\\.cpp$"
         AND NOT file MATCHES "^${factory_prefix}")
        list(APPEND problems
             "${SOURCE_DIR}/${file}:${number}: includes ${path}, but only a program's main file picks the front end")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  foreach(problem IN LISTS problems)
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "layers: ${count} problem(s) against ${LAYERS}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "layers hold\n")
endif()
