# The three kinds of target: libraries, programs and test programs. Each takes every .cpp below its directory, or
# below the DIRECTORIES given, less those matching EXCLUDE.
#
#   vuror_library(platform_audio USES platform_scene PACKAGES openal)
#
# USES names our own targets, which pass on to dependents. PACKAGES (pkg-config names) and LINK (anything else for the
# linker) are third-party and stay private.

add_library(vuror_settings INTERFACE)
target_include_directories(vuror_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vuror_settings INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
target_link_libraries(vuror_settings INTERFACE fmt::fmt Threads::Threads)

# Two precompiled headers, built once and reused: one for the code, one that adds the test framework.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(kind code tests)
    add_library(precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled_${kind} PRIVATE vuror_settings)
    target_precompile_headers(precompiled_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endforeach()
target_precompile_headers(precompiled_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

function(_vuror_configure target precompiled)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES;PACKAGES;LINK;DIRECTORIES" ${ARGN})
    if(NOT ARG_DIRECTORIES)
        set(ARG_DIRECTORIES .)
    endif()
    list(TRANSFORM ARG_DIRECTORIES APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIRECTORIES})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled_${precompiled})
    target_link_libraries(${target} PUBLIC vuror_settings ${ARG_USES} PRIVATE ${ARG_LINK})
    foreach(package ${ARG_PACKAGES})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

function(vuror_library name)
    add_library(${name} STATIC)
    _vuror_configure(${name} code ${ARGN})
endfunction()

function(vuror_program name)
    add_executable(${name})
    _vuror_configure(${name} code ${ARGN})
endfunction()

# Fixtures that several test programs share.
function(vuror_test_library name)
    add_library(${name} STATIC)
    _vuror_configure(${name} tests ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC GTest::gmock)
endfunction()

function(vuror_tests name)
    add_executable(${name})
    _vuror_configure(${name} tests ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# Adds every directory that matches one of the patterns and has a CMakeLists.txt.
function(vuror_add_directories)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list ${lists})
        get_filename_component(directory ${list} DIRECTORY)
        add_subdirectory(${directory})
    endforeach()
endfunction()
