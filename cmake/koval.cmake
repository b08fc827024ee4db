# koval_subsystem(NAME DIR [DEPS ...]): one static library per source folder, made of
# every .cpp file in DIR except program entry points (*_main.cpp), linked to DEPS (the
# libraries below it, from src/layers.txt). A folder still without sources gets an empty
# translation unit so the library exists for its dependants.
function(koval_subsystem name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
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
  target_link_libraries(${name} PUBLIC koval_platform ${ARG_DEPS})
endfunction()
