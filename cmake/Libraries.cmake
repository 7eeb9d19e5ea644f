find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LIBRARIES REQUIRED
    sdl2 SDL2_mixer glesv2 freetype2 librsvg-2.0 libpng libjpeg libturbojpeg libexif libcurl sqlite3 libzip pugixml libmd spdlog fmt)

# Compile flags are global so that every target can share one precompiled header.
include_directories(SYSTEM ${LIBRARIES_INCLUDE_DIRS})
add_compile_options(${LIBRARIES_CFLAGS_OTHER})
include_directories(${PROJECT_SOURCE_DIR}/src)

add_library(pintu_libraries INTERFACE)
target_link_libraries(pintu_libraries INTERFACE ${LIBRARIES_LINK_LIBRARIES} Threads::Threads)
