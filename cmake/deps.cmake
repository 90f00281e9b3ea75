# Third-party libraries, all from Debian's packages (see scripts/setup).
find_package(nlohmann_json 3 REQUIRED)
find_path(STB_INCLUDE_DIR stb_truetype.h PATHS /usr/include/stb REQUIRED)
add_library(zf_stb INTERFACE)
target_include_directories(zf_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  find_package(CURL REQUIRED)
endif()
