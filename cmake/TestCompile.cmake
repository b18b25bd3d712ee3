# How the tests' own code is compiled. Compiling the tests takes most of a
# build's time, and most of a test file's time goes into parsing GoogleTest,
# the standard library and QtCore and into optimising test bodies.
#   - The tests' code is not optimised: it is run, not timed, and the code
#     under test is built with the build's own flags in its libraries.
#   - Those headers are precompiled once per build, once for the tests that
#     link Qt (whose code is position independent) and once for the others,
#     and every test file starts from the matching one. A precompiled header
#     that a compiler finds unusable is an error, not a silent slowdown.
# orvik_test_compile(FOLDER ...): every target defined in the FOLDERs and their
# subfolders.

set(ORVIK_TEST_HEADERS
    <gtest/gtest.h>
    <algorithm> <array> <chrono> <cstdint> <cstring> <filesystem> <fstream>
    <functional> <memory> <optional> <string> <thread> <vector>)
set(ORVIK_QT_TEST_HEADERS
    <QtCore/QByteArray> <QtCore/QDir> <QtCore/QFile> <QtCore/QObject>
    <QtCore/QString> <QtCore/QStringList>)

# Every target that TARGET links, itself or through what it links.
function(_orvik_linked_targets target result)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending item)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(NOT TARGET "${item}" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(direct ${item} LINK_LIBRARIES)
        get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
        foreach(libraries IN ITEMS direct interface)
            if(${libraries})
                list(APPEND pending ${${libraries}})
            endif()
        endforeach()
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

function(_orvik_folder_targets folder result)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _orvik_folder_targets(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(orvik_test_compile)
    set(targets "")
    foreach(folder IN LISTS ARGN)
        _orvik_folder_targets(${folder} more)
        list(APPEND targets ${more})
    endforeach()

    set(host_dir ${CMAKE_CURRENT_BINARY_DIR}/test_headers)
    if(NOT EXISTS ${host_dir}/empty.cpp)
        file(WRITE ${host_dir}/empty.cpp "")
    endif()
    add_library(orvik_test_headers OBJECT ${host_dir}/empty.cpp)
    target_link_libraries(orvik_test_headers PRIVATE GTest::gtest)
    target_precompile_headers(orvik_test_headers PRIVATE ${ORVIK_TEST_HEADERS})
    set(hosts orvik_test_headers)
    if(TARGET Qt5::Core)
        add_library(orvik_qt_test_headers OBJECT ${host_dir}/empty.cpp)
        target_link_libraries(orvik_qt_test_headers PRIVATE GTest::gtest Qt5::Core)
        target_precompile_headers(orvik_qt_test_headers PRIVATE ${ORVIK_TEST_HEADERS} ${ORVIK_QT_TEST_HEADERS})
        list(APPEND hosts orvik_qt_test_headers)
    endif()

    foreach(target IN LISTS targets hosts)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
            target_compile_options(${target} PRIVATE -O0)
        endif()
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Werror=invalid-pch)
        endif()
        if(target IN_LIST hosts)
            continue()
        endif()
        # The headers' own settings (GoogleTest's definitions, Qt's position
        # independence) come with the libraries, so only a target that links
        # the same ones can use them.
        _orvik_linked_targets(${target} linked)
        if(NOT linked MATCHES "GTest::gtest")
            continue()
        elseif(linked MATCHES "Qt5::")
            target_precompile_headers(${target} REUSE_FROM orvik_qt_test_headers)
        else()
            target_precompile_headers(${target} REUSE_FROM orvik_test_headers)
        endif()
    endforeach()
endfunction()
