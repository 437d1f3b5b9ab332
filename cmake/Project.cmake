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
