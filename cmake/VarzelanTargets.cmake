# Helpers shared by every folder.
include(${CMAKE_CURRENT_LIST_DIR}/QtIncludes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Ladder.cmake)

# vz_library(NAME sources... [LIBS libs...])
#   A library of the screens, the controls or the platform: its sources are
#   the files of its own folder, which holds no other library. Qt's moc runs
#   on its headers. The ladder check (Ladder.cmake) judges its folder.
function(vz_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# The libraries of the game's screens, bottom to top.
set(VZ_SCREENS_LIBRARIES vz_shell_screens vz_matchday_screens vz_season_screens vz_club_screens
    vz_career_screens vz_editor_screens)
# The screenshot tour's parts of the screens' folders (their tour/ folders),
# bottom to top.
set(VZ_TOUR_LIBRARIES vz_shell_tour vz_matchday_tour vz_season_tour vz_club_tour vz_career_tour
    vz_editor_tour)

# vz_link_forms(TARGET [WITHOUT_TOUR])
#   A program that shows screens (the game, the tour, the screens' test
#   programs and benchmarks) links every object of every screens library:
#   each form registers itself in its own source file (VZ_FORM,
#   platform/form_registry.h) and nothing else names it, so a plain static
#   link would leave it out. (The objects, rather than the archives linked
#   whole: the archives come several times on a link line, in the order of
#   what needs them, and a whole archive twice defines everything twice.)
#   The tour's parts register their stops (VZ_TOUR_STOP) the same way, and
#   come with them. WITHOUT_TOUR leaves out the tour: the game the player
#   runs carries no code that drives its screens, nor the test kit it drives
#   them with.
function(vz_link_forms target)
  cmake_parse_arguments(ARG "WITHOUT_TOUR" "" "" ${ARGN})
  set(_libs ${VZ_SCREENS_LIBRARIES})
  if(NOT ARG_WITHOUT_TOUR)
    list(APPEND _libs ${VZ_TOUR_LIBRARIES})
  endif()
  target_link_libraries(${target} PRIVATE ${_libs})
  foreach(lib IN LISTS _libs)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
endfunction()

# vz_core_library(NAME sources... [LIBS libs...])
#   A library of the game core. It never links Qt, and the build fails if any
#   of its sources (or headers in its folder) includes a Qt header: the core
#   must run with no window, in tests, benchmarks and the lab.
function(vz_core_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^Qt")
      message(FATAL_ERROR "core library ${name} must not link ${lib}")
    endif()
  endforeach()
  # Scan the sources and the headers of the folder for Qt includes.
  file(GLOB _hdrs LIST_DIRECTORIES false
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  set(_files ${_hdrs})
  foreach(src IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(_abs ${src} ABSOLUTE)
    list(APPEND _files ${_abs})
  endforeach()
  foreach(f IN LISTS _files)
    vz_qt_includes(${f} _qt)
    if(_qt)
      message(FATAL_ERROR "core file ${f} includes a Qt header: ${_qt}")
    endif()
  endforeach()
endfunction()

# vz_test(NAME sources... LIBS libs...)
#   A GoogleTest program registered with CTest, with the helpers of
#   tests/support. Tests run from the binary folder so the data folders
#   beside the program are found.
function(vz_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vz_test_support GTest::gtest GTest::gtest_main
                        GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${VZ_BIN_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
