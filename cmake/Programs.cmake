# pintu_program(NAME FLOOR) makes bin/NAME from src/bin/NAME.cpp and the floors up to FLOOR.
function(pintu_program name floor)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/src/bin/${name}.cpp)
    target_link_libraries(${name} PRIVATE pintu_${floor})
endfunction()

pintu_program(pintu launch)
pintu_program(pintu-editor tooling)
pintu_program(pintu-store tooling)
