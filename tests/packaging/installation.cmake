# Installs the build into a scratch root and checks it file by file: exactly the package's
# files, a menu entry and a software-centre description that the desktop's own checkers
# accept. Also checks that the portable program folder holds only the program and its data.
# Run by CTest with -DBUILD=<build folder> -DPROGRAM_FOLDER=<portable program folder>.
set(root ${BUILD}/installation-check)
file(REMOVE_RECURSE ${root})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
set(expected
    usr/bin/velmora
    usr/share/applications/velmora.desktop
    usr/share/doc/velmora/changelog.gz
    usr/share/doc/velmora/copyright
    usr/share/icons/hicolor/scalable/apps/velmora.svg
    usr/share/man/man1/velmora.1.gz
    usr/share/metainfo/example.velmora.Velmora.metainfo.xml
    usr/share/velmora/Guida.pdf)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "installed files:\n  ${installed}")
endif()

# The program finds the guide an installation supplies from its own folder.
file(READ ${root}/usr/share/velmora/Guida.pdf head LIMIT 5)
if(NOT head MATCHES "^%PDF-")
    message(FATAL_ERROR "the installed guide is not a PDF")
endif()

foreach(check IN ITEMS
        "desktop-file-validate;${root}/usr/share/applications/velmora.desktop"
        "appstreamcli;validate;--no-net;--explain;${root}/usr/share/metainfo/example.velmora.Velmora.metainfo.xml")
    list(GET check 0 tool)
    find_program(found ${tool} NO_CACHE)
    if(NOT found)
        message(STATUS "SKIPPED: ${tool} is not installed (scripts/setup --tests installs it)")
        continue()
    endif()
    execute_process(COMMAND ${check} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed OR out MATCHES "error|warning")
        message(FATAL_ERROR "${tool}:\n${out}")
    endif()
    unset(found)
endforeach()

# Tests, benchmarks and build tools live outside the portable program folder.
file(GLOB strays RELATIVE ${PROGRAM_FOLDER} ${PROGRAM_FOLDER}/tst_* ${PROGRAM_FOLDER}/velmora_*)
if(strays)
    message(FATAL_ERROR "not the program's files in ${PROGRAM_FOLDER}: ${strays}")
endif()
file(REMOVE_RECURSE ${root})
