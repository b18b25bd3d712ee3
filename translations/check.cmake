# Takes the sources' texts into copies of the translation files, as
# update_translations would, and checks the copies: a text new or changed in
# the sources shows there as not translated, one gone from them as gone.
#   cmake -DLUPDATE=... -DCHECK=... -DFOLDERS=... -DTS_FILES=... -DWORK=... -DSTAMP=... -P check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    list(APPEND copies ${WORK}/${name})
endforeach()
set(options -silent -locations none -extensions cpp,h -I ${SOURCE_ROOT})
execute_process(COMMAND ${LUPDATE} ${options} ${FOLDERS} -ts ${copies}
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${said}")
endif()
execute_process(COMMAND ${CHECK} ${copies} RESULT_VARIABLE unfit)
if(unfit)
    message(FATAL_ERROR "The translations do not match the sources (above). Take the sources' texts in with\n"
        "  cmake --build <build folder> --target update_translations\n"
        "then translate what is marked unfinished in translations/*.ts (Qt Linguist opens them) and build again.")
endif()
file(TOUCH ${STAMP})
