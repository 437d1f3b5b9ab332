# The property-list control's Win32-free model (item tree, iterator, item base, values' text
# and storage, the generic value type, colour shading, process-wide values). Natively it is the
# library property_tree, with headless drawing, so it is built and tested with the sanitizers;
# on Windows manager/controls/CMakeLists.txt compiles the same sources into the control library.
if(NOT TARGET mfc_strings)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../../standins/mfc ${CMAKE_BINARY_DIR}/standins/mfc)
endif()
set(PROPERTY_MODEL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ItemTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyValue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValueTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorShading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlGlobals.cpp)
if(NOT WIN32 AND NOT TARGET property_tree)
  add_library(property_tree STATIC ${PROPERTY_MODEL_SOURCES}
              ${CMAKE_CURRENT_LIST_DIR}/HeadlessDrawing.cpp)
  target_include_directories(property_tree PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(property_tree PUBLIC mfc_strings)
  qvx_target_defaults(property_tree)
endif()
