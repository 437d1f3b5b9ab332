# The property-list control's Win32-free model (item tree, iterator, item base, values'
# text base, process-wide values). Included by manager/controls/CMakeLists.txt and, in a
# native build, by the tests, so it is also built and tested with the sanitizers.
if(NOT TARGET mfc_strings)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../../standins/mfc ${CMAKE_BINARY_DIR}/standins/mfc)
endif()
if(NOT TARGET property_tree)
  add_library(property_tree STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ItemTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlGlobals.cpp)
  target_include_directories(property_tree PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(property_tree PUBLIC mfc_strings)
  if(WIN32)
    target_link_libraries(property_tree PUBLIC user32)
  endif()
  qvx_target_defaults(property_tree)
endif()
