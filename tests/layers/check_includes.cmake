# Builds the tree of includes/ with marv_core_library and wants the compiler
# to find a library's own headers and those of the libraries it links, and
# nothing else: neither the header of a library it does not link nor a
# window header of its own folder.
#   cmake -DTARGETS=<cmake/MarvTargets.cmake> -DFIXTURE=<includes/>
#         -DBINARY=<build folder> -DGENERATOR=<generator> -DCXX=<compiler>
#         -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BINARY} -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${CXX} -DMARV_TARGETS=${TARGETS}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  message(FATAL_ERROR "The tree does not configure:\n${output}")
endif()
set(faults)
# <library>;<header it cannot see, or nothing when it must build>
foreach(case "marv_bas;" "marv_haut;" "marv_cote;haut/haut.h" "marv_vue;vue/ui/fenetre_vue.h")
  list(GET case 0 library)
  list(GET case 1 hidden)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target ${library}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT hidden AND failed)
    list(APPEND faults "${library} does not build:\n${output}")
  elseif(hidden AND NOT failed)
    list(APPEND faults "${library} builds, but includes ${hidden}, which it must not see")
  elseif(hidden)
    string(REPLACE "." "\\." pattern "${hidden}")
    if(NOT output MATCHES "'?${pattern}'?:? (No such file|file not found)")
      list(APPEND faults "${library} fails, but not for want of ${hidden}:\n${output}")
    endif()
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "Each library compiles against its own headers and those it links, and no other")
