# pintu-index finishes the content target. It is made from the few sources it needs, so that the content never waits
# for the game to compile.
set(index_sources
    bin/pintu-index.cpp tooling/index/MakeResConfig.cpp
    engine/core/Json.cpp engine/core/Log.cpp engine/core/Strings.cpp engine/storage/Files.cpp)
list(TRANSFORM index_sources PREPEND ${PROJECT_SOURCE_DIR}/src/)
add_executable(pintu-index ${index_sources})
target_precompile_headers(pintu-index REUSE_FROM pintu_headers)
target_link_libraries(pintu-index PRIVATE pintu_libraries)

add_dependencies(content pintu-index)
add_custom_command(TARGET content POST_BUILD
    COMMAND pintu-index ${CMAKE_BINARY_DIR}/content/picture/Resources ${CMAKE_BINARY_DIR}/content/word/Resources
    VERBATIM)
