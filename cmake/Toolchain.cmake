# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffunction-sections)
# Slot rings and hit counts depend on single-precision rounding, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)

# Line coverage: every process writes its counts where LLVM_PROFILE_FILE says (scripts/coverage). Unused functions are
# kept, so that code nothing calls shows up with zero hits rather than not at all.
option(VUROR_COVERAGE "Build with source-based line coverage" OFF)
if(VUROR_COVERAGE)
    add_compile_options(-fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
else()
    add_link_options(-Wl,--gc-sections)
endif()

set(VUROR_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(VUROR_SANITIZERS)
    add_compile_options(-fsanitize=${VUROR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VUROR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Both settings are what ccache needs to cache code that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# The fuzz preset turns this on: its targets link libFuzzer, which brings its own main.
option(VUROR_FUZZ "Build the fuzz targets" OFF)
