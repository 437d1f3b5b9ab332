# Project-wide compile settings and small helpers.
option(QVX_SANITIZE "Build the portable code with ASan+UBSan (native build only)" OFF)

set(QVX_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(QVX_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# qvx_target_defaults(<target>): warnings and, for Windows targets, the SSE2 double rule.
function(qvx_target_defaults target)
  target_compile_options(${target} PRIVATE ${QVX_WARNINGS})
endfunction()

# qvx_gauge_dll(<target> OUTPUT_NAME <name> SOURCES ... [LIBS ...])
# A gauge library for the host: a DLL whose only exports are ImportTable and Linkage, named
# <name>.gau as the host expects.
function(qvx_gauge_dll target)
  cmake_parse_arguments(G "" "OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${target} SHARED ${G_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".gau" OUTPUT_NAME ${G_OUTPUT_NAME})
  target_link_libraries(${target} PRIVATE gauge_host ${G_LIBS})
  qvx_target_defaults(${target})
endfunction()

# qvx_component(<name> [TARGET <target>] [PORTABLE src...] [WIN32 src...] [INCLUDE dir...]
#               [LIBS lib...] [WIN32_LIBS lib...])
# One component of the tree, its sources declared once:
#   <name>_portable  the PORTABLE (Win32-free) sources, in both builds: native tests and
#                    benchmarks link it under the sanitizers. Public include folders: INCLUDE
#                    (default: the component's folder); links LIBS.
#   <target>         (default <name>) Windows build only: the WIN32 sources on top of
#                    <name>_portable, linking WIN32_LIBS. What the gauge libraries and Windows
#                    tests link.
# A component without PORTABLE sources still gets an (empty) <name>_portable carrying its
# include folders and LIBS.
function(qvx_component name)
  cmake_parse_arguments(C "" "TARGET" "PORTABLE;WIN32;INCLUDE;LIBS;WIN32_LIBS" ${ARGN})
  if(NOT C_TARGET)
    set(C_TARGET ${name})
  endif()
  if(NOT C_INCLUDE)
    set(C_INCLUDE ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(C_PORTABLE)
    add_library(${name}_portable STATIC ${C_PORTABLE})
    target_include_directories(${name}_portable PUBLIC ${C_INCLUDE})
    target_link_libraries(${name}_portable PUBLIC ${C_LIBS})
    qvx_target_defaults(${name}_portable)
  else()
    add_library(${name}_portable INTERFACE)
    target_include_directories(${name}_portable INTERFACE ${C_INCLUDE})
    target_link_libraries(${name}_portable INTERFACE ${C_LIBS})
  endif()
  if(NOT WIN32)
    return()
  endif()
  if(C_WIN32)
    add_library(${C_TARGET} STATIC ${C_WIN32})
    target_link_libraries(${C_TARGET} PUBLIC ${name}_portable ${C_WIN32_LIBS})
    qvx_target_defaults(${C_TARGET})
  else()
    add_library(${C_TARGET} INTERFACE)
    target_link_libraries(${C_TARGET} INTERFACE ${name}_portable ${C_WIN32_LIBS})
  endif()
endfunction()
