# The ladder of libraries, checked when the build is configured.
#
# Every library (and the programs of the game) lives in one folder of its own
# and that folder holds no other library. A file of a library may include the
# headers of its own folder and of the folders of the libraries it links,
# directly or through them, and nothing else of ours: an include that reaches
# a folder the library does not link stops the configuration with the file,
# the line and the folder it reached.
#
#   vz_ladder_register(TARGET)  records TARGET with its folder (the calling
#                               folder); the library helpers call it.
#   vz_ladder_check()           checks every recorded target; the top-level
#                               CMakeLists.txt calls it once, at its end.

function(vz_ladder_register target)
  set(_folder ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_folder})
  # One library per folder.
  get_property(_owner GLOBAL PROPERTY VZ_LADDER_OWNER_${_rel})
  if(_owner)
    message(FATAL_ERROR "folder ${_rel}/ holds two libraries: ${_owner} and ${target}")
  endif()
  set_property(GLOBAL PROPERTY VZ_LADDER_OWNER_${_rel} ${target})
  # One folder per library: every source is a file of the folder itself.
  get_target_property(_srcs ${target} SOURCES)
  foreach(src IN LISTS _srcs)
    if(src MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(_abs ${src} ABSOLUTE BASE_DIR ${_folder})
    string(FIND "${_abs}" "${CMAKE_BINARY_DIR}/" _gen)
    if(_gen EQUAL 0)
      continue()
    endif()
    get_filename_component(_dir ${_abs} DIRECTORY)
    if(NOT _dir STREQUAL _folder)
      message(FATAL_ERROR "${target} builds ${src}, which is not a file of its folder ${_rel}/")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES VZ_LADDER_FOLDER ${_rel})
  set_property(GLOBAL APPEND PROPERTY VZ_LADDER_TARGETS ${target})
endfunction()

# The recorded targets that TARGET links, directly or through others.
function(_vz_ladder_reach target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    get_target_property(_libs ${_t} LINK_LIBRARIES)
    if(NOT _libs)
      continue()
    endif()
    foreach(l IN LISTS _libs)
      if(TARGET ${l} AND NOT l IN_LIST _seen)
        get_target_property(_f ${l} VZ_LADDER_FOLDER)
        if(_f)
          list(APPEND _seen ${l})
          list(APPEND _todo ${l})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(vz_ladder_check)
  get_property(_targets GLOBAL PROPERTY VZ_LADDER_TARGETS)
  set(_errors "")
  foreach(t IN LISTS _targets)
    get_target_property(_folder ${t} VZ_LADDER_FOLDER)
    _vz_ladder_reach(${t} _reach)
    set(_allowed ${_folder})
    foreach(l IN LISTS _reach)
      get_target_property(_f ${l} VZ_LADDER_FOLDER)
      list(APPEND _allowed ${_f})
    endforeach()
    file(GLOB _files LIST_DIRECTORIES false
         ${PROJECT_SOURCE_DIR}/${_folder}/*.h ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp)
    foreach(f IN LISTS _files)
      file(STRINGS ${f} _incs REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"/]+\"")
      foreach(line IN LISTS _incs)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)/[^\"/]+\".*" "\\1" _dir "${line}")
        get_property(_owner GLOBAL PROPERTY VZ_LADDER_OWNER_${_dir})
        if(_owner AND NOT _dir IN_LIST _allowed)
          file(RELATIVE_PATH _relf ${PROJECT_SOURCE_DIR} ${f})
          list(APPEND _errors "  ${_relf}: ${line}  (${_dir}/ is ${_owner}, which ${t} does not link)")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(_errors)
    list(JOIN _errors "\n" _msg)
    message(FATAL_ERROR "includes that go up the ladder of libraries:\n${_msg}")
  endif()
endfunction()
