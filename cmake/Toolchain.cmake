if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Hoshinagi needs Clang 16 or newer. GCC 12 miscompiles co_await on a call with a capturing "
                        "lambda or a conditional temporary (a double free). Use: cmake --preset release")
endif()

option(HOSHINAGI_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(HOSHINAGI_DEVELOPMENT "A development build: debug controls, the overlay and the full log" OFF)
set(HOSHINAGI_GAME_OPTIMIZATION -O2 CACHE STRING "Optimisation of game code and tests; -O0 compiles fastest")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wno-missing-field-initializers -Werror
    -gline-tables-only -fno-pie
    -ffp-contract=off # prices are 32-bit float arithmetic in a fixed order
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold -no-pie)

# ccache needs these allowances to cache files that use a precompiled header.
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
endif()

if(HOSHINAGI_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
