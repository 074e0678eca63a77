# Fails when a file under ${ROOT}/src includes across a layer the wrong way: a header of a layer it may
# not use, or a library header outside the layer that owns that library. Run with
#   cmake -DROOT=<source dir> -P CheckLayers.cmake
# The picture is the one of shared/DESIGN.md's layer section and of the layer libraries in the top
# CMakeLists.txt; a new folder under src/ must be given its place here.

# Folder: the folders its files may include besides their own. More specific folders come first.
set(kLayers
    "core/log:"
    "core/time:core/log"
    "core/image:"
    "core/bignum:"
    "core/state:core/bignum,core/time,core/log,core/image"
    "core/save:core/state,core/bignum,core/time,core/log,core/image"
    "engine:core/log,core/time,core/image"
    "platform:engine,core/log,core/time,core/image"
    "sdk:engine,core"
    "services:sdk,engine,core"
    "game/ui/utils:core/bignum,core/state,core/time,core/log,core/image"
    "game:services,sdk,engine,core")
# Library headers (by the start of their include path): the only folders whose files may include them.
set(kLibraries
    "SDL:platform"
    "sqlite3:core/save"
    "stb_:core/save,engine/image"
    "spdlog/:core/log"
    "box2d/:engine/physics"
    "fribidi:engine/render"
    "curl/:services"
    "libnotify/:services/notify"
    "gio/:services/share")

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<source dir>")
endif()

# The layer folder `path` lies in (the first of kLayers that is it or holds it), or "" for none.
function(layer_of path out)
  foreach(entry IN LISTS kLayers)
    string(REGEX REPLACE ":.*" "" folder "${entry}")
    if(path STREQUAL folder OR path MATCHES "^${folder}/")
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Whether `path` is `folder` or lies under it.
function(is_under path folder out)
  if(path STREQUAL folder OR path MATCHES "^${folder}/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(layer STREQUAL "")
    message("${file}: in no layer; give its folder a place in tests/layers/CheckLayers.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(allowed "${layer}")
  foreach(entry IN LISTS kLayers)
    if(entry MATCHES "^${layer}:(.*)$")
      string(REPLACE "," ";" more "${CMAKE_MATCH_1}")
      list(APPEND allowed ${more})
    endif()
  endforeach()
  file(STRINGS ${ROOT}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "include[ \t]*([<\"])([^>\"]+)")
      continue()
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(kind STREQUAL "\"")
      layer_of("${header}" target)
      set(ok FALSE)
      foreach(folder IN LISTS allowed)
        is_under("${target}" "${folder}" under)
        if(target AND under)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(REPLACE ";" ", " shown "${allowed}")
        message("${file}: includes \"${header}\", but ${layer} may only use ${shown}")
        math(EXPR faults "${faults} + 1")
      endif()
    else()
      foreach(entry IN LISTS kLibraries)
        string(REGEX REPLACE ":.*" "" prefix "${entry}")
        string(REGEX REPLACE ".*:" "" owners "${entry}")
        string(REPLACE "," ";" owners "${owners}")
        string(FIND "${header}" "${prefix}" at)
        set(owned FALSE)
        foreach(owner IN LISTS owners)
          is_under("${file}" "${owner}" under)
          if(under)
            set(owned TRUE)
          endif()
        endforeach()
        if(at EQUAL 0 AND NOT owned)
          string(REPLACE ";" ", " shown "${owners}")
          message("${file}: includes <${header}>, which only ${shown} may use")
          math(EXPR faults "${faults} + 1")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "include layers: ${faults} wrong-way includes in ${count} files")
endif()
message("include layers: ${count} files, every include goes down")
