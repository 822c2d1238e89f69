# The core and the report engine, and their tests, run without Qt Widgets: none of the
# given executables may load the widgets library.
# Run by CTest with -DEXECUTABLES=<list separated by '|'>.
string(REPLACE "|" ";" executables "${EXECUTABLES}")
foreach(executable IN LISTS executables)
    execute_process(COMMAND ldd ${executable} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ldd cannot read ${executable}")
    endif()
    if(libraries MATCHES "libQt6Widgets")
        message(FATAL_ERROR "${executable} loads Qt Widgets")
    endif()
endforeach()
message(STATUS "checked: ${executables}")
