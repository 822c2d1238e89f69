# A build with nothing changed leaves the user guide alone: the first build brings the
# portable program folder up to date, the second must not write the guide again.
# Run by CTest with -DBUILD=<build folder> -DGUIDE=<the guide in the program folder>.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target velmora_program_folder
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "the program folder cannot be built")
endif()
file(TIMESTAMP ${GUIDE} before "%s")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target velmora_program_folder
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(TIMESTAMP ${GUIDE} after "%s")
if(failed OR out MATCHES "Writing the user guide" OR NOT before STREQUAL after)
    message(FATAL_ERROR "the guide was written again:\n${out}")
endif()
