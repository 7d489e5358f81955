# The engine libraries are built without coverage instrumentation; compile the step solver, the
# sweep and the candidate bookkeeping into the target itself so that libFuzzer is guided by their
# branches. The linker then takes no copy of them from the libraries.
file(GLOB stufen_quellen ${PROJECT_SOURCE_DIR}/stepsolver/*.cpp)
target_sources(${name} PRIVATE ${stufen_quellen} ${PROJECT_SOURCE_DIR}/search/folgere.cpp
                               ${PROJECT_SOURCE_DIR}/core/kandidaten.cpp)
target_link_libraries(${name} PRIVATE sudoku_search)
