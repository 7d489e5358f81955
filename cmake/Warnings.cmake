# One place for compiler warnings and sanitizers; applied per target.
function(sudoku_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    # gcc 12 at -O2 moves a store to a cell's bool flag behind a following copy of the whole
    # grid (type-based alias analysis of the nested cell arrays); without it the copy is right.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-strict-aliasing)
        # gcc 12 reports false -Wrestrict overlaps inside std::string at -O3 (char_traits.h).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(SUDOKU_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(SUDOKU_SANITIZE)
        list(JOIN SUDOKU_SANITIZE "," _san)
        target_compile_options(${target} PRIVATE -fsanitize=${_san} -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=${_san})
    endif()
endfunction()

# An engine library: plain C++, no Qt.
function(sudoku_engine_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    sudoku_warnings(${name})
endfunction()

# Timeout in seconds for the tests of each ctest label: well above the slowest test of the label
# on a busy two-core machine and under the sanitizers, so that a test that hangs fails within
# minutes instead of holding the run for ctest's default of 1500 seconds.
set(SUDOKU_TESTZEIT_engine 300)
set(SUDOKU_TESTZEIT_slow 600)
set(SUDOKU_TESTZEIT_ui 300)
set(SUDOKU_TESTZEIT_e2e 600)

# One GoogleTest executable per engine folder, labelled for ctest.
function(sudoku_test name label)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    # Small samples of the public puzzle sets; the benchmarks read the larger sets in bench/.
    target_compile_definitions(${name} PRIVATE
        SUDOKU_TESTDATA="${PROJECT_SOURCE_DIR}/tests/data"
        SUDOKU_PUZZLES="${PROJECT_SOURCE_DIR}/tests/data/puzzles")
    sudoku_warnings(${name})
    gtest_discover_tests(${name} PROPERTIES LABELS ${label} TIMEOUT ${SUDOKU_TESTZEIT_${label}}
                         DISCOVERY_TIMEOUT 60)
endfunction()
