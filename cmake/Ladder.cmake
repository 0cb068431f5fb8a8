# The ladder of libraries, written here once and checked when the build is
# configured.
#
# VZ_LADDER lists the folder of every library, bottom to top: a library's
# place in the list is its rung. A library links only libraries of lower rungs,
# and a file of its folder includes only its own folder and the folders of the
# libraries it links (directly or through them). The programs (the game, the
# lab, the tools, the benchmarks, the test programs) stand above every
# library: they link what they need, and include only what they link.
#
# Every folder of ours that holds sources (*.h, *.hpp, *.cpp, ...) has a
# CMakeLists.txt that builds them, and holds one target (a library or a
# program), which builds only files of its own folder. A test folder therefore
# takes shared fixtures only from tests/support/ and its sub-folders, whose
# small libraries the test programs link.
#
# vz_ladder_check(), called once at the end of the top-level CMakeLists.txt,
# stops the configuration on any offence, naming the file and line, and the
# two libraries (or programs) with their folders.
set(VZ_LADDER
  # the game core (plain C++, no Qt)
  shell news season matchday club career round newgame loop season/views matchday/rules editor
  # the platform and the controls over it
  platform/format platform/codecs platform
  controls/pictures controls/canvas controls/grid/cells controls/grid controls/markup controls/smooth
  controls/widgets resources
  # the screens
  shell/screens matchday/screens season/screens club/screens career/screens editor/screens
  # the test kit and the screenshot tour: above every library the game and the
  # lab link, so that none of them reaches the test kit (nor Qt's test module)
  platform/testkit controls/grid/testkit shell/screens/tour matchday/screens/tour
  season/screens/tour club/screens/tour career/screens/tour editor/screens/tour
  # the libraries of the build's generators, of the benchmarks and of the tests
  tools/worldgen tools/gen_sounds tools/gen_manual
  bench/support/career bench/support
  tests/support tests/support/qt tests/support/app tests/support/season tests/support/matchday
  tests/support/round tests/support/newgame tests/support/loop tests/support/editor
  tests/support/screens)

# Folders allowed several targets and files of other folders, each with its
# reason. Keep this list short: split a folder instead where you can.
#   tests/codecs/fuzz, tests/shell/fuzz: each libFuzzer target must be a
#     program of its own (libFuzzer owns main), and all of them compile the
#     readers' own sources again, with the sanitizers, beside the replay. What
#     they include depends on the build (a sanitizer build links the whole
#     game, any other compiles only the readers), so their includes are not
#     judged here: their replays and fuzz scripts build them in every kind.
set(VZ_LADDER_SHARED_FOLDERS tests/codecs/fuzz tests/shell/fuzz)

# The kinds of target that count as a folder's target.
set(_VZ_LADDER_KINDS STATIC_LIBRARY SHARED_LIBRARY MODULE_LIBRARY OBJECT_LIBRARY INTERFACE_LIBRARY
    EXECUTABLE)

# Every folder of the build under DIR (a source folder), depth first.
function(_vz_ladder_folders dir out)
  set(_all ${dir})
  get_property(_subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS _subs)
    _vz_ladder_folders(${s} _more)
    list(APPEND _all ${_more})
  endforeach()
  set(${out} ${_all} PARENT_SCOPE)
endfunction()

# The libraries of ours that TARGET names as links (LINK_LIBRARIES and
# INTERFACE_LINK_LIBRARIES), without generator expressions.
function(_vz_ladder_links target out)
  set(_links "")
  get_target_property(_type ${target} TYPE)
  set(_props INTERFACE_LINK_LIBRARIES)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    list(APPEND _props LINK_LIBRARIES)
  endif()
  foreach(p IN LISTS _props)
    get_target_property(_libs ${target} ${p})
    if(NOT _libs)
      continue()
    endif()
    foreach(l IN LISTS _libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(TARGET ${l})
        get_target_property(_f ${l} VZ_LADDER_FOLDER)
        if(_f AND NOT l IN_LIST _links)
          list(APPEND _links ${l})
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} ${_links} PARENT_SCOPE)
endfunction()

# The libraries of ours that TARGET links, directly or through others.
function(_vz_ladder_reach target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    _vz_ladder_links(${_t} _links)
    foreach(l IN LISTS _links)
      if(NOT l IN_LIST _seen)
        list(APPEND _seen ${l})
        list(APPEND _todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# The line of FILE (1-based) where TEXT first stands as a word; 0 when it
# does not.
function(_vz_ladder_line file text out)
  set(${out} 0 PARENT_SCOPE)
  if(NOT EXISTS ${file})
    return()
  endif()
  file(READ ${file} _content)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" _re "${text}")
  string(REGEX MATCH "(^|[^A-Za-z0-9_.-])${_re}([^A-Za-z0-9_.-]|$)" _hit "${_content}")
  if(_hit STREQUAL "")
    return()
  endif()
  string(FIND "${_content}" "${_hit}" _pos)
  string(SUBSTRING "${_content}" 0 ${_pos} _before)
  string(REGEX REPLACE "[^\n]" "" _newlines "${_before}")
  string(LENGTH "${_newlines}" _n)
  if(_hit MATCHES "^\n")
    math(EXPR _n "${_n} + 1")
  endif()
  math(EXPR _n "${_n} + 1")
  set(${out} ${_n} PARENT_SCOPE)
endfunction()

# "name (folder/)" for a target.
function(_vz_ladder_name target out)
  get_target_property(_f ${target} VZ_LADDER_FOLDER)
  set(${out} "${target} (${_f}/)" PARENT_SCOPE)
endfunction()

# out: TRUE when path is a file of the source tree that the build did not
# generate (the build folder may live inside the tree).
function(_vz_ladder_ours path out)
  string(FIND "${path}" "${PROJECT_SOURCE_DIR}/" _inside)
  string(FIND "${path}" "${CMAKE_BINARY_DIR}/" _gen)
  if(_inside EQUAL 0 AND NOT _gen EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(vz_ladder_check)
  set(_root ${PROJECT_SOURCE_DIR})
  set(_bin ${CMAKE_BINARY_DIR})
  list(LENGTH VZ_LADDER _top)
  set(_errors "")
  set(_sources_pattern *.h *.hh *.hpp *.hxx *.cpp *.cc *.cxx *.c)

  # Each folder of the build and its targets; each target's folder and rung.
  _vz_ladder_folders(${_root} _dirs)
  set(_folders "")
  set(_targets "")
  foreach(d IN LISTS _dirs)
    if(d STREQUAL _root)
      continue()
    endif()
    file(RELATIVE_PATH _rel ${_root} ${d})
    list(APPEND _folders ${_rel})
    get_property(_all DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    set(_mine "")
    foreach(t IN LISTS _all)
      get_target_property(_type ${t} TYPE)
      if(_type IN_LIST _VZ_LADDER_KINDS)
        list(APPEND _mine ${t})
      endif()
    endforeach()
    list(LENGTH _mine _count)
    if(_count GREATER 1 AND NOT _rel IN_LIST VZ_LADDER_SHARED_FOLDERS)
      list(JOIN _mine ", " _names)
      list(APPEND _errors
        "  ${_rel}/CMakeLists.txt: the folder holds ${_count} targets (${_names}), and a folder holds one: give each its own folder")
    endif()
    if(_count GREATER 0)
      list(GET _mine 0 _first)
      set(_owner_${_rel} ${_first})
    endif()
    list(FIND VZ_LADDER ${_rel} _rung)
    foreach(t IN LISTS _mine)
      get_target_property(_type ${t} TYPE)
      if(_type STREQUAL "EXECUTABLE")
        set(_r ${_top})
      elseif(_rung EQUAL -1)
        list(APPEND _errors
          "  ${_rel}/CMakeLists.txt: library ${t} (${_rel}/) has no rung: add its folder to VZ_LADDER in cmake/Ladder.cmake")
        set(_r ${_top})
      else()
        set(_r ${_rung})
      endif()
      set_target_properties(${t} PROPERTIES VZ_LADDER_FOLDER ${_rel} VZ_LADDER_RUNG ${_r})
      list(APPEND _targets ${t})
    endforeach()
  endforeach()

  foreach(t IN LISTS _targets)
    get_target_property(_folder ${t} VZ_LADDER_FOLDER)
    get_target_property(_rung ${t} VZ_LADDER_RUNG)
    _vz_ladder_name(${t} _tname)

    # Sources: files of the target's own folder (or generated in the build).
    if(NOT _folder IN_LIST VZ_LADDER_SHARED_FOLDERS)
      get_target_property(_srcs ${t} SOURCES)
      if(NOT _srcs)
        set(_srcs "")
      endif()
      foreach(src IN LISTS _srcs)
        if(src MATCHES "^\\$<")
          continue()
        endif()
        get_filename_component(_abs ${src} ABSOLUTE BASE_DIR ${_root}/${_folder})
        _vz_ladder_ours(${_abs} _ours)
        if(NOT _ours)
          continue()
        endif()
        get_filename_component(_dir ${_abs} DIRECTORY)
        if(NOT _dir STREQUAL "${_root}/${_folder}")
          get_filename_component(_name ${src} NAME)
          _vz_ladder_line(${_root}/${_folder}/CMakeLists.txt ${_name} _line)
          file(RELATIVE_PATH _shown ${_root} ${_abs})
          list(APPEND _errors
            "  ${_folder}/CMakeLists.txt:${_line}: ${_tname} builds ${_shown}, which is not a file of its folder")
        endif()
      endforeach()
    endif()

    # Links: only down the ladder.
    _vz_ladder_links(${t} _links)
    foreach(l IN LISTS _links)
      get_target_property(_lrung ${l} VZ_LADDER_RUNG)
      if(_lrung GREATER_EQUAL _rung)
        _vz_ladder_name(${l} _lname)
        _vz_ladder_line(${_root}/${_folder}/CMakeLists.txt ${l} _line)
        list(APPEND _errors
          "  ${_folder}/CMakeLists.txt:${_line}: ${_tname} links ${_lname}, which stands above it on the ladder")
      endif()
    endforeach()

    # Includes: its own folder and the folders of what it links. (The fuzz
    # folders of the allow-list include what the build they are made in
    # compiles or links; their own scripts and replays judge them.)
    if(_folder IN_LIST VZ_LADDER_SHARED_FOLDERS)
      continue()
    endif()
    _vz_ladder_reach(${t} _reach)
    set(_allowed ${_folder})
    foreach(l IN LISTS _reach)
      get_target_property(_f ${l} VZ_LADDER_FOLDER)
      list(APPEND _allowed ${_f})
    endforeach()
    # Where the compiler looks: the including file's folder (for "..."), the
    # target's own include folders inside the tree, then the tree itself.
    get_target_property(_idirs ${t} INCLUDE_DIRECTORIES)
    set(_search "")
    foreach(i IN LISTS _idirs)
      if(NOT i MATCHES "^\\$<" AND NOT i STREQUAL _root)
        string(FIND "${i}" "${_root}/" _inside)
        if(_inside EQUAL 0)
          list(APPEND _search ${i})
        endif()
      endif()
    endforeach()
    set(_globs "")
    foreach(p IN LISTS _sources_pattern)
      list(APPEND _globs ${_root}/${_folder}/${p})
    endforeach()
    file(GLOB _files LIST_DIRECTORIES false ${_globs})
    foreach(f IN LISTS _files)
      get_filename_component(_fdir ${f} DIRECTORY)
      file(STRINGS ${f} _incs REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
      foreach(line IN LISTS _incs)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1;\\2" _parts "${line}")
        list(GET _parts 0 _kind)
        list(GET _parts 1 _path)
        if(_path MATCHES "^/")
          set(_abs ${_path})
        else()
          set(_abs "")
          set(_look ${_search})
          if(_kind STREQUAL "\"")
            list(PREPEND _look ${_fdir})
          endif()
          foreach(l IN LISTS _look)
            get_filename_component(_near ${_path} ABSOLUTE BASE_DIR ${l})
            if(EXISTS ${_near})
              set(_abs ${_near})
              break()
            endif()
          endforeach()
          if(_abs STREQUAL "")
            get_filename_component(_abs ${_path} ABSOLUTE BASE_DIR ${_root})
          endif()
        endif()
        _vz_ladder_ours(${_abs} _ours)
        if(NOT _ours)
          continue()
        endif()
        get_filename_component(_dir ${_abs} DIRECTORY)
        file(RELATIVE_PATH _dir ${_root} ${_dir})
        if(_dir IN_LIST _allowed OR NOT DEFINED _owner_${_dir})
          continue()
        endif()
        set(_o ${_owner_${_dir}})
        _vz_ladder_name(${_o} _oname)
        get_target_property(_orung ${_o} VZ_LADDER_RUNG)
        if(_orung EQUAL _top)
          set(_why "which is a program")
        elseif(_orung GREATER_EQUAL _rung)
          set(_why "which stands above it on the ladder")
        else()
          set(_why "which it does not link")
        endif()
        if(_folder MATCHES "^tests/" AND _dir MATCHES "^tests/" AND NOT _dir MATCHES "^tests/support(/|$)")
          string(APPEND _why " (test folders share fixtures only through tests/support/)")
        endif()
        file(RELATIVE_PATH _relf ${_root} ${f})
        _vz_ladder_line(${f} ${_path} _line)
        string(STRIP "${line}" _shown)
        list(APPEND _errors "  ${_relf}:${_line}: ${_shown}: ${_tname} reaches ${_oname}, ${_why}")
      endforeach()
    endforeach()
  endforeach()

  # Sources in a folder that builds nothing: outside the build's folders, or
  # in a build folder without a target of its own.
  file(GLOB _tops LIST_DIRECTORIES true ${_root}/*)
  foreach(top IN LISTS _tops)
    get_filename_component(_name ${top} NAME)
    if(NOT IS_DIRECTORY ${top} OR _name MATCHES "^\\." OR EXISTS ${top}/CMakeCache.txt
       OR top STREQUAL _bin)
      continue()
    endif()
    set(_globs "")
    foreach(p IN LISTS _sources_pattern)
      list(APPEND _globs ${top}/${p})
    endforeach()
    file(GLOB_RECURSE _files LIST_DIRECTORIES false ${_globs})
    set(_seen "")
    foreach(f IN LISTS _files)
      string(FIND "${f}" "${_bin}/" _gen)
      if(_gen EQUAL 0)
        continue()
      endif()
      get_filename_component(_dir ${f} DIRECTORY)
      file(RELATIVE_PATH _dir ${_root} ${_dir})
      if(_dir IN_LIST _seen OR DEFINED _owner_${_dir})
        continue()
      endif()
      list(APPEND _seen ${_dir})
      # A build folder whose targets depend on what the machine has (the
      # benchmarks without Google Benchmark) may build none here.
      set(_up ${_dir})
      set(_optional OFF)
      while(NOT _up STREQUAL "")
        if(_up IN_LIST _folders)
          get_property(_optional DIRECTORY ${_root}/${_up} PROPERTY VZ_LADDER_OPTIONAL)
          break()
        endif()
        get_filename_component(_up ${_up} DIRECTORY)
      endwhile()
      if(_optional)
        continue()
      endif()
      file(GLOB _here LIST_DIRECTORIES false RELATIVE ${_root}/${_dir} ${_root}/${_dir}/*.*)
      list(JOIN _here ", " _list)
      list(APPEND _errors
        "  ${_dir}/: holds sources (${_list}) but no library or program: give the folder a CMakeLists.txt that builds them")
    endforeach()
  endforeach()

  if(_errors)
    list(JOIN _errors "\n" _msg)
    message(FATAL_ERROR "the ladder of libraries (cmake/Ladder.cmake) is broken:\n${_msg}")
  endif()
endfunction()
