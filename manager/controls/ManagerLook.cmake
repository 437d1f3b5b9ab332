# The manager's look and small controls on Windows, in the controls library: the bitmap dialog,
# image button, text progress bar and memory DC, the caption-bar skin and the manager's
# property-list look.
include(${CMAKE_CURRENT_LIST_DIR}/LookMathCore.cmake)
target_sources(property_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MemDC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextProgressCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapDialog.cpp)
target_link_libraries(property_controls PUBLIC look_math)
