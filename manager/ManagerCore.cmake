# The manager's Win32-free core (aircraft.cfg and type-file model, texture-folder naming, name
# checks, template cutting). Included by manager/CMakeLists.txt and, in a native build, by the
# tests, so it builds and is tested with the sanitizers too.
if(NOT TARGET mfc_strings)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../standins/mfc ${CMAKE_BINARY_DIR}/standins/mfc)
endif()
if(NOT TARGET velmaro_core)
  add_library(velmaro_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Velmaro/core/IniDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Velmaro/core/ProfileStruct.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Velmaro/core/AircraftFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreatePlane/core/TextureName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CreatePlane/core/BitmapCut.cpp)
  target_include_directories(velmaro_core PUBLIC
    ${CMAKE_CURRENT_LIST_DIR}/Velmaro/core
    ${CMAKE_CURRENT_LIST_DIR}/CreatePlane/core)
  target_link_libraries(velmaro_core PUBLIC mfc_strings)
  qvx_target_defaults(velmaro_core)
endif()
