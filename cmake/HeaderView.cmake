# Each library sees the headers of the folders it links, and no others. A
# folder's headers are linked into <build>/include/<view>/<folder>/ when the
# build is configured; that view is the public include folder of the
# folder's libraries, and target_link_libraries carries it to whatever links
# them. Not recursive: the view of sim/ holds no header of sim/fuse/.
# orvik_header_view(TARGET [FOLDER]): FOLDER, from the top of the tree, is the
# current one unless given.
function(orvik_header_view target)
    if(ARGC GREATER 1)
        set(folder ${ARGV1})
    else()
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    string(MAKE_C_IDENTIFIER "${folder}" name)
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    get_property(made GLOBAL PROPERTY orvik_header_view_${name})
    if(NOT made)
        set_property(GLOBAL PROPERTY orvik_header_view_${name} TRUE)
        # Made afresh, so a header removed from the folder leaves the view too.
        file(REMOVE_RECURSE ${view})
        file(MAKE_DIRECTORY ${view}/${folder})
        file(GLOB headers CONFIGURE_DEPENDS ${source}/*.h)
        foreach(header IN LISTS headers)
            get_filename_component(file ${header} NAME)
            # A copy where links cannot be made (Windows without the right to).
            file(CREATE_LINK ${header} ${view}/${folder}/${file} COPY_ON_ERROR SYMBOLIC)
        endforeach()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${view})
    else()
        target_include_directories(${target} PUBLIC ${view})
    endif()
endfunction()
