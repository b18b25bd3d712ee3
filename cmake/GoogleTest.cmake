# GoogleTest and GoogleMock: Debian's prebuilt libraries natively, and built
# from Debian's sources (/usr/src/googletest) with the same toolchain when
# cross-compiling.
if(CMAKE_CROSSCOMPILING)
    set(ORVIK_GOOGLETEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources")
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${ORVIK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# A test program's tests, listed when ctest runs (so a program that cannot
# run on this machine, such as a Windows one, still builds). The listing gets
# time to spare: a sanitizer build on a loaded machine may take longer to
# start than GoogleTest's default of 5 s allows.
function(orvik_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${ARGN})
endfunction()
