# The code follows the repository's .clang-format: every C++ file of the program, its
# tests, its benchmarks and its fuzz harnesses is checked, and the first one out of style
# fails the test with clang-format's own account of where.
# Run by CTest with -DSOURCE=<repository root>.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
file(GLOB_RECURSE files
    ${SOURCE}/src/*.cpp ${SOURCE}/src/*.h
    ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h
    ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h
    ${SOURCE}/fuzz/*.cpp ${SOURCE}/fuzz/*.h)
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no source files under ${SOURCE}")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE failed ERROR_VARIABLE report)
if(failed)
    message(FATAL_ERROR "files out of format (run clang-format -i on them):\n${report}")
endif()
message(STATUS "${count} files in format")
