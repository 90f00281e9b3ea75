# Third-party libraries, all from Debian's packages (see scripts/setup).
if(EMSCRIPTEN)
  # The toolchain only searches its own sysroot, and /usr/include as a whole must not reach
  # the wasm compiler (the host's C library headers would shadow the sysroot's). The
  # header-only libraries are reached through a folder that holds just them.
  set(ZF_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
  file(MAKE_DIRECTORY ${ZF_WEB_HEADERS})
  file(CREATE_LINK /usr/include/nlohmann ${ZF_WEB_HEADERS}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZF_WEB_HEADERS})
  find_path(STB_INCLUDE_DIR stb_truetype.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
  find_package(nlohmann_json 3 REQUIRED)
  find_path(STB_INCLUDE_DIR stb_truetype.h PATHS /usr/include/stb REQUIRED)
endif()
add_library(zf_stb INTERFACE)
target_include_directories(zf_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(NOT EMSCRIPTEN)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  find_package(CURL REQUIRED)
endif()
