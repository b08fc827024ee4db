# koval_subsystem(NAME [DEPS ...]): one static library per source folder, made of every
# .cpp file in it except program entry points (*_main.cpp). A folder still without
# sources gets an empty translation unit so the library exists for its dependants.
function(koval_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${empty})
      file(WRITE ${empty} "// no sources yet\n")
    endif()
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# The program subsystems call each other in both directions (screens call the shell's
# flags, the shell calls the screens), so programs and tests link them as one group.
set(KOVAL_PROGRAM_LIBS
  koval_shell koval_lang koval_tui koval_system koval_kit koval_numeric koval_timeresp
  koval_freqresp koval_feedback koval_graphics koval_setup)
