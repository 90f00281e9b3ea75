# The browser build of a program: em++ link settings, our JavaScript glue, the packaged
# files and the page that starts it, all written to one folder that can be served as is.
#
#   zf_web_program(<target> [FOLDER <folder>] [PAGE <file name>]
#                  PACKAGE <folder-or-file>@<path in the program> ...)
#
# The folder is <build>/site unless FOLDER names another; the page is <target>.html unless
# PAGE names another.
#
# Only Emscripten's own libraries are used (HTML5 events, WebGL, fetch, IDBFS); nothing is
# downloaded at build time.
set(ZF_WEB_SITE ${CMAKE_BINARY_DIR}/site)

function(zf_web_program target)
  cmake_parse_arguments(ARG "" "FOLDER;PAGE" "PACKAGE" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${ZF_WEB_SITE})
  endif()
  if(NOT ARG_PAGE)
    set(ARG_PAGE ${target}.html)
  endif()
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(glue ${web}/library_page.js ${web}/library_audio.js ${web}/library_http.js ${web}/pre.js)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_FOLDER} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
    -lidbfs.js
    "SHELL:--js-library ${web}/library_page.js"
    "SHELL:--js-library ${web}/library_audio.js"
    "SHELL:--js-library ${web}/library_http.js"
    "SHELL:--pre-js ${web}/pre.js")
  set(depends ${glue})
  foreach(item ${ARG_PACKAGE})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${item}")
    string(REGEX REPLACE "@.*$" "" source ${item})
    if(IS_DIRECTORY ${source})
      file(GLOB_RECURSE packaged CONFIGURE_DEPENDS ${source}/*)
      list(APPEND depends ${packaged})
    else()
      list(APPEND depends ${source})
    endif()
  endforeach()
  # A changed asset or glue file makes a new package, which only the link writes.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${depends})
  set(ZF_WEB_PROGRAM ${target})
  configure_file(${web}/shell.html ${ARG_FOLDER}/${ARG_PAGE} @ONLY)
endfunction()
