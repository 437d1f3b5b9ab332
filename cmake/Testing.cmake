# GoogleTest: built from Debian's source with the cross toolchain; Debian's prebuilt one natively.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/_deps/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# A fresh Wine prefix takes ~15 s: it is its own test, and every Wine test waits for it.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd.exe /c exit)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
endif()

# qvx_add_gtest(<name> SOURCES ... [LIBS ...] [DISPLAY] [HOST_WINDOWS] [TIMEOUT s])
# One test executable = one CTest test (run under Wine when cross-compiling). DISPLAY marks tests
# that need an X display (windows, Direct3D); they skip themselves when none is there.
# HOST_WINDOWS marks tests that create or look up the host's top-level windows (FS98MAIN ...):
# FindWindow sees every process on the display, so those tests never run side by side. Tests
# linking the stand-in host are marked so by themselves.
function(qvx_add_gtest name)
  cmake_parse_arguments(T "DISPLAY;HOST_WINDOWS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
  # Fixtures every test may use (tests/common: TempFolder).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
  if(T_DISPLAY OR T_HOST_WINDOWS OR "simhost" IN_LIST T_LIBS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK host_windows)
  endif()
endfunction()

# Fuzzing (native clang build with -DQVX_FUZZ=ON): every library of the build gets libFuzzer's
# coverage and the sanitizers, and qvx_add_fuzzer() adds one harness per outside file format.
# Each harness is also a CTest test (label "fuzz") that runs for QVX_FUZZ_SECONDS from its starting
# files, so CI keeps the harnesses alive; `ninja fuzzers` builds them all. For a longer run:
#   build-fuzz/bin/<harness> -max_total_time=300 build-fuzz/fuzz/<harness> <starting-input folder>
option(QVX_FUZZ "Build the libFuzzer harnesses of the outside file formats (clang only)" OFF)
if(QVX_FUZZ_NAVDB)  # the older name, from when the database reader had the only harness
  set(QVX_FUZZ ON)
endif()
set(QVX_FUZZ_SECONDS 4 CACHE STRING "How long each fuzz test runs")
set(QVX_FUZZING OFF)
if(QVX_FUZZ AND NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(QVX_FUZZING ON)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
endif()

# qvx_add_fuzzer(<name> SOURCES ... [LIBS ...] [SEEDS <folder>])
function(qvx_add_fuzzer name)
  if(NOT QVX_FUZZING)
    return()
  endif()
  cmake_parse_arguments(F "" "SEEDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE ${QVX_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
  # New inputs go to a folder of the build; the seeds in the source tree are only read.
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${QVX_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048
                   -print_final_stats=1 ${corpus} ${F_SEEDS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
