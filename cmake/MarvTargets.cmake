# Each src/<area> is a library (marv_<area>); the Qt windows of every area
# live in src/<area>/ui and form one library, because the windows call one
# another (the workbench opens the plot window, the WAV dialog calls back
# into the workbench).
#
# Headers are named from src/ ("engine/analyse.h"), but no library is given
# src/ as include root: each has its own (marv_include_root), exposing its
# own headers only, and passes it on to whatever links it. So the compiler
# finds a header only in the library's own folder and in the libraries it
# links, directly or not; any other include fails to compile. The layers
# check (tests/layers) names such includes too, and what the compiler
# cannot see: Qt linked into a plain C++ library.
#
#   marv_core_library(<name> <folder> [QT] <libraries linked>...)
#
# QT marks the one layer that implements the platform interfaces with Qt;
# every other library is plain C++, which the layers check enforces (the
# pictures of marvillons-batch, app/batch_images, are the other library
# allowed Qt).
function(marv_core_library name dir)
  cmake_parse_arguments(L "QT" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  marv_include_root(${dir} root)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${L_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${L_UNPARSED_ARGUMENTS})
  endif()
  if(L_QT)
    marv_layer(${dir} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${dir} QT)
  else()
    marv_layer(${dir} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endif()
endfunction()

# Puts a library under the layers check: its includes from <folder>, its
# links to Qt unless QT is given.
#   marv_layer(<key> <target> <folder> [QT])
function(marv_layer key target folder)
  cmake_parse_arguments(L "QT" "" "" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MARV_LAYERS ${key})
  set_property(GLOBAL PROPERTY MARV_LAYER_TARGET_${key} ${target})
  set_property(GLOBAL PROPERTY MARV_LAYER_FOLDER_${key} ${folder})
  set_property(GLOBAL PROPERTY MARV_LAYER_QT_${key} ${L_QT})
endfunction()

# The include root of the library of <folder>, rebuilt at every configure:
# <build>/include/<folder>/<folder>/ holds one symbolic link per header of
# <folder>. Links to the headers rather than one link to the folder, because
# the folder also holds ui/, the windows of marv_ui, which the library below
# them must not see. A header added or removed changes the glob and makes
# the build configure again.
function(marv_include_root dir out)
  set(root ${PROJECT_BINARY_DIR}/include/${dir})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${dir})
  foreach(header ${headers})
    get_filename_component(file ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${dir}/${file} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The include root of the windows' library: <build>/include/ui holds
# <area>/ui, a link to each src/<area>/ui, whose headers are all windows'.
function(marv_window_root out)
  set(root ${PROJECT_BINARY_DIR}/include/ui)
  file(GLOB folders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*/ui)
  file(REMOVE_RECURSE ${root})
  foreach(folder ${folders})
    file(RELATIVE_PATH area ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    get_filename_component(parent ${root}/${area} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${folder} ${root}/${area} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# The libraries a target links, directly or through other libraries.
function(marv_link_closure target out)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(libs)
      list(APPEND todo ${libs})
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Writes what the layers check (tests/layers/check_layers.cmake) reads: for
# every library, its folder, the folders whose headers it may include, the
# Qt libraries it links and whether it may use Qt. Called once every
# library is declared.
function(marv_layers_check)
  get_property(layers GLOBAL PROPERTY MARV_LAYERS)
  set(text "# Written by marv_layers_check() in cmake/MarvTargets.cmake.\n")
  string(APPEND text "set(MARV_LAYERS ${layers})\n")
  foreach(dir ${layers})
    get_property(target GLOBAL PROPERTY MARV_LAYER_TARGET_${dir})
    get_property(qt GLOBAL PROPERTY MARV_LAYER_QT_${dir})
    marv_link_closure(${target} closure)
    set(sees ${dir})
    set(qt_linked)
    foreach(lib ${closure})
      foreach(other ${layers})
        get_property(other_target GLOBAL PROPERTY MARV_LAYER_TARGET_${other})
        if(lib STREQUAL other_target)
          list(APPEND sees ${other})
        endif()
      endforeach()
      if(lib MATCHES "^Qt[0-9]*::")
        list(APPEND qt_linked ${lib})
      endif()
    endforeach()
    get_property(folder GLOBAL PROPERTY MARV_LAYER_FOLDER_${dir})
    string(APPEND text "set(MARV_LAYER_${dir}_FOLDER ${folder})\n")
    string(APPEND text "set(MARV_LAYER_${dir}_SEES ${sees})\n")
    string(APPEND text "set(MARV_LAYER_${dir}_QT_LINKED ${qt_linked})\n")
    string(APPEND text "set(MARV_LAYER_${dir}_QT_ALLOWED ${qt})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.cmake CONTENT "${text}" @ONLY)
endfunction()

# One GoogleTest executable per test folder, every case registered with CTest.
# GUI folders get a main that creates the Qt application (fonts, images,
# widgets), run on the offscreen platform.
function(marv_test_folder name dir)
  cmake_parse_arguments(T "GUI" "" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(T_GUI)
    file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
    add_executable(${name} ${sources} ${support})
    target_link_libraries(${name} PRIVATE ${T_UNPARSED_ARGUMENTS} Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${T_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    MARV_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MARV_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
  # NO_PRETTY_VALUES: test names stay the case names, not dumps of the parameters.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()
