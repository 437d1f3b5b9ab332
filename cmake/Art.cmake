# qvx_add_art(<target> <manifest>)
#
# Generates the bitmaps (and WAVE sounds) listed in <manifest> with the native tool artgen and
# compiles the resulting .rc into <target> (a gauge library or any other Windows target).
# Output goes to ${CMAKE_CURRENT_BINARY_DIR}/art/<target>_<manifest name>/. Manifest format: see
# tools/host/artgen/README.md. A target may call this more than once (e.g. bitmaps and sounds
# from two manifests); resource ids must not repeat across them.
#
# The art is regenerated when the manifest or the generator changes.
function(qvx_add_art target manifest)
  get_filename_component(_manifest "${manifest}" ABSOLUTE)
  get_filename_component(_stem "${_manifest}" NAME_WE)
  set(_dir "${CMAKE_CURRENT_BINARY_DIR}/art/${target}_${_stem}")
  set(_rc "${_dir}/${target}_${_stem}.rc")
  # Regenerate when the generator's code changes too (listed as sources: in a cross build the
  # tool itself is made by the host_tools sub-build, which only orders this step).
  file(GLOB _tool_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/host/artgen/*.cpp"
       "${CMAKE_SOURCE_DIR}/tools/host/artgen/*.h")
  set(_tool "${QVX_HOST_TOOL_artgen}")
  add_custom_command(
    OUTPUT "${_rc}"
    COMMAND "${_tool}" "${_manifest}" "${_dir}" "${target}_${_stem}.rc"
    DEPENDS "${_manifest}" ${_tool_sources} ${QVX_HOST_TOOLS_TARGET}
    COMMENT "Generating art for ${target} from ${manifest}"
    VERBATIM)
  target_sources(${target} PRIVATE "${_rc}")
  # The .rc names its files relative to its own folder; windres looks them up on the include path.
  set_property(SOURCE "${_rc}" APPEND PROPERTY INCLUDE_DIRECTORIES "${_dir}")
endfunction()
