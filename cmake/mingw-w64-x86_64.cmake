# Cross-building for 64-bit Windows with Debian's mingw-w64, with its
# posix-thread compilers (the thread model of Qt's own MinGW builds).
#   -DORVIK_CORE_ONLY=ON             the Qt-free core and its tests
#   -DORVIK_WINDOWS_QT=FOLDER        the whole tool, with the Qt for Windows
#                                    that scripts/build-qt-windows.sh prints
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Libraries, headers and CMake packages come from the Windows folders only,
# never from this machine's own (its Linux Qt among them).
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ORVIK_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(NOT ORVIK_WINDOWS_QT)
    # One self-contained .exe each: no MinGW runtime DLLs to find under Wine.
    # With Qt, the programs share the runtime DLLs that Qt's DLLs use.
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
