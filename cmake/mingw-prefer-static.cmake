# Loaded after Platform/Windows-GNU.cmake, which would put ".dll.a" first again: with ".a" first
# find_library() picks libz.a, so no zlib1.dll is needed next to the program.
set(CMAKE_FIND_LIBRARY_SUFFIXES ".a" ".dll.a" ".lib")
