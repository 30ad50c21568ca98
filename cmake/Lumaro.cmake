# Adds every folder below `root` that has a CMakeLists.txt.
function(lumaro_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The .cpp files of the current folder, less main.cpp and the sub-folders that build something of their own.
function(lumaro_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(REMOVE_ITEM sources main.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lumaro_library(NAME [USES floor...] [LINKS library...]) makes the current folder the static library lumaro_NAME.
# USES names the floors that it stands on; LINKS names third-party libraries, which its headers do not show.
function(lumaro_library name)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    list(TRANSFORM ARG_USES PREPEND lumaro_)
    lumaro_sources(sources)
    add_library(lumaro_${name} STATIC ${sources})
    target_include_directories(lumaro_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(lumaro_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
endfunction()

# lumaro_tests(NAME [LABEL label] [USES floor...] [LINKS library...]) makes the current folder the program test-NAME.
function(lumaro_tests name)
    cmake_parse_arguments(ARG "" "LABEL" "USES;LINKS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL ${name})
    endif()
    list(TRANSFORM ARG_USES PREPEND lumaro_)
    lumaro_sources(sources)
    add_executable(test-${name} ${sources})
    target_link_libraries(test-${name} PRIVATE lumaro_test_support ${ARG_USES} ${ARG_LINKS})
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 900)
endfunction()
