# The manager's resources as an object library, so that the program and the tests that open
# its dialogs both carry them: the resource script, and the pictures it names, drawn at build
# time by the native tool managerart.
set(_art ${CMAKE_CURRENT_BINARY_DIR}/velmaro_art)
set(_art_files 128.ico 130.bmp 131.bmp 136.cur 141.bmp 145.bmp 146.bmp)
list(TRANSFORM _art_files PREPEND ${_art}/ OUTPUT_VARIABLE _art_paths)
file(GLOB _managerart_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/host/managerart/*.cpp
     ${CMAKE_SOURCE_DIR}/tools/host/managerart/*.h)
add_custom_command(
  OUTPUT ${_art_paths}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_art}
  COMMAND "${QVX_HOST_TOOL_managerart}" "${_art}"
  DEPENDS ${_managerart_sources} ${QVX_HOST_TOOLS_TARGET}
  COMMENT "Drawing the manager's pictures"
  VERBATIM)
add_custom_target(velmaro_art DEPENDS ${_art_paths})

set(_rc ${CMAKE_CURRENT_SOURCE_DIR}/Velmaro/res/Velmaro.rc)
add_library(velmaro_resources OBJECT ${_rc})
add_dependencies(velmaro_resources velmaro_art)
set_property(SOURCE ${_rc} APPEND PROPERTY OBJECT_DEPENDS ${_art_paths})
set_property(SOURCE ${_rc} APPEND PROPERTY INCLUDE_DIRECTORIES ${_art}
             ${CMAKE_CURRENT_SOURCE_DIR}/Velmaro/res)
target_include_directories(velmaro_resources INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/Velmaro/res)
