# The engine libraries are built without coverage instrumentation; compile the reader into the
# target itself so that libFuzzer is guided by its branches. The linker then takes no copy of it
# from sudoku_files.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/files/ssdatei.cpp)
