# One static library per source folder, named velmora_<folder>. Every .cpp and .h of the
# folder belongs to it, and every file under resources/<folder>/ is compiled in as a
# resource under ":/<folder>/", so adding a file needs no edit here.
function(velmora_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A folder whose code is still to come.
        add_library(velmora_${name} INTERFACE)
        target_include_directories(velmora_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
        target_link_libraries(velmora_${name} INTERFACE ${ARG_DEPENDS})
        return()
    endif()
    add_library(velmora_${name} STATIC ${sources})
    target_include_directories(velmora_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(velmora_${name} PUBLIC ${ARG_DEPENDS})

    set(resdir ${PROJECT_SOURCE_DIR}/resources/${name})
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${resdir} ${resdir}/*)
    if(resources)
        list(TRANSFORM resources PREPEND ${resdir}/ OUTPUT_VARIABLE resource_paths)
        qt_add_resources(velmora_${name} velmora_${name}_resources
            PREFIX /${name} BASE ${resdir} FILES ${resource_paths})
    endif()
endfunction()
