# Generators that run on the build machine (art, glyph tables). In a cross build they are built
# as a separate native project; in a native build they are ordinary targets of this tree.
# QVX_HOST_TOOL_<name> holds each tool's path; QVX_HOST_TOOLS_TARGET is what to depend on.
set(QVX_HOST_TOOL_NAMES artgen glyphgen modelgen managerart)
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(_dir ${CMAKE_BINARY_DIR}/host_tools)
  set(_byproducts)
  foreach(t ${QVX_HOST_TOOL_NAMES})
    # Each tool lives in tools/host/<t>/, so the sub-build puts it in <t>/ of its tree.
    set(QVX_HOST_TOOL_${t} ${_dir}/${t}/${t})
    list(APPEND _byproducts ${_dir}/${t}/${t})
  endforeach()
  ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/host
    BINARY_DIR ${_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${_byproducts})
  set(QVX_HOST_TOOLS_TARGET host_tools)
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/host ${CMAKE_BINARY_DIR}/host_tools)
  foreach(t ${QVX_HOST_TOOL_NAMES})
    set(QVX_HOST_TOOL_${t} $<TARGET_FILE:${t}>)
  endforeach()
  set(QVX_HOST_TOOLS_TARGET ${QVX_HOST_TOOL_NAMES})
endif()
