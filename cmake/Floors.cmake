# Library headers that nearly every source uses are compiled once. None of our own is among them.
set(PINTU_COMMON_HEADERS
    <algorithm> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <random> <span> <string>
    <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp>
    <nlohmann/json_fwd.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/headers.cpp CONTENT "")
add_library(pintu_headers OBJECT ${CMAKE_BINARY_DIR}/headers.cpp)
target_precompile_headers(pintu_headers PRIVATE ${PINTU_COMMON_HEADERS})

# pintu_floor(NAME BELOW) makes the library pintu_NAME from everything under src/NAME.
# The floors are object libraries: a component that only templates name must be linked all the same.
function(pintu_floor name below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(pintu_${name} INTERFACE)
    target_link_libraries(pintu_${name} INTERFACE ${below})
    if(NOT sources)
        return()
    endif()

    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(pintu_${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    add_dependencies(pintu_${name} ${name}_objects)
    target_precompile_headers(${name}_objects REUSE_FROM pintu_headers)
endfunction()
