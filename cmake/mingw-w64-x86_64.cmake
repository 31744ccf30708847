# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads variant), for
# the platform layer and its tests:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DHY_PLATFORM_ONLY=ON
# The programs are linked statically (libgcc, libstdc++, winpthread), so they run
# under Wine without any DLL beside them; ctest runs them through wine64 when found.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HY_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HY_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HY_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HY_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HY_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian installs wine64 outside PATH.
find_program(HY_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(HY_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HY_WINE64})
endif()
