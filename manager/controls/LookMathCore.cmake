# The Win32-free arithmetic of the manager's small controls and caption skin (the progress
# ramp, the caption layout and hit test, nine-grid slicing, the manager look's row lines):
# built in both builds, so it is tested natively under the sanitizers.
if(NOT TARGET look_math)
  add_library(look_math STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ProgressRamp.cpp)
  target_include_directories(look_math PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  qvx_target_defaults(look_math)
endif()
