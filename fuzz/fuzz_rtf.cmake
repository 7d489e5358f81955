# The RTF reader is plain C++ inside ui/; the fuzz target builds just that source.
target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/ui/rtfleser.cpp)
target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
