# Include boundaries: a target sees its own headers and those of the targets it
# links, nothing else. Headers are included by their path from the top of the
# tree ("app/core/Settings.h"); each target gets a folder of its own in the build
# tree that holds a link to each of its headers under that path, and exports it.
# No source folder that holds other targets is ever an include directory.

set(KELDARE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# keldare_target_headers(<target> [PRIVATE] [FOLDER <dir> | HEADERS <files...>])
# Makes <target>'s headers includable by their path from the top of the tree:
# for the target itself and, unless PRIVATE (or the target is a program), for
# every target that links it. Without HEADERS, every *.h of the calling folder,
# or of its sub-folder <dir>, and not of their sub-folders, which hold targets
# of their own.
function(keldare_target_headers target)
  cmake_parse_arguments(H "PRIVATE" "FOLDER" "HEADERS" ${ARGN})
  if(NOT H_HEADERS)
    file(GLOB H_HEADERS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${H_FOLDER}/*.h)
  endif()
  set(root ${KELDARE_INCLUDE_ROOT}/${target})
  # Links of headers that were removed or moved go with the old folder.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(header IN LISTS H_HEADERS)
    cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE source)
    cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR ${source} NORMALIZE inside)
    if(NOT EXISTS ${source} OR NOT inside)
      message(FATAL_ERROR "${target}: ${header} is not a header in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(H_PRIVATE OR type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

# Every build-system target defined in <dir> and below, into <out>.
function(_keldare_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _keldare_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The folder of an include directory entry, without a $<BUILD_INTERFACE:...> around it.
function(_keldare_include_folder entry out)
  string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" entry "${entry}")
  cmake_path(NORMAL_PATH entry)
  string(REGEX REPLACE "/$" "" entry "${entry}")
  set(${out} ${entry} PARENT_SCOPE)
endfunction()

# keldare_check_include_boundaries(): run once, after every folder is added.
# Refuses to configure when an include directory of any target
#  - is the top of the source tree,
#  - is a source folder outside the target's own folder (another module, or
#    another module's tests),
#  - is exported and holds the folder of another target, or
#  - is another target's folder of header links.
function(keldare_check_include_boundaries)
  _keldare_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(folders "")
  foreach(target IN LISTS targets)
    get_target_property(own ${target} SOURCE_DIR)
    list(APPEND folders ${own})
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(faults "")
  foreach(target IN LISTS targets)
    get_target_property(own ${target} SOURCE_DIR)
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(entries ${target} ${property})
      if(NOT entries)
        continue()
      endif()
      foreach(entry IN LISTS entries)
        _keldare_include_folder("${entry}" dir)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${dir}" NORMALIZE in_sources)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${dir}" NORMALIZE in_build)
        cmake_path(IS_PREFIX KELDARE_INCLUDE_ROOT "${dir}" NORMALIZE in_links)
        if(in_links)
          if(NOT dir STREQUAL "${KELDARE_INCLUDE_ROOT}/${target}")
            list(APPEND faults "${target}: ${dir} holds another target's headers")
          endif()
        elseif(dir STREQUAL CMAKE_SOURCE_DIR)
          list(APPEND faults "${target}: the top of the source tree is an include directory")
        elseif(in_build)
          continue()
        elseif(in_sources)
          cmake_path(IS_PREFIX own "${dir}" NORMALIZE inside)
          if(NOT inside)
            list(APPEND faults "${target}: ${dir} lies outside its own folder ${own}")
          elseif(property STREQUAL "INTERFACE_INCLUDE_DIRECTORIES")
            foreach(folder IN LISTS folders)
              cmake_path(IS_PREFIX dir "${folder}" NORMALIZE holds)
              if(holds AND NOT folder STREQUAL own)
                list(APPEND faults "${target}: exports ${dir}, which holds the target folder ${folder}")
              endif()
            endforeach()
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Include boundaries broken:\n  ${text}")
  endif()
endfunction()

# keldare_boundary_probe(HEADER <path> OWNER <target> BLIND <target>)
# Two ctest entries that compile one unit including <path>: linking <OWNER> it
# compiles, linking <BLIND> (which does not link <OWNER>) the compiler cannot
# find the header.
function(keldare_boundary_probe)
  cmake_parse_arguments(P "" "HEADER;OWNER;BLIND" "" ${ARGN})
  if(NOT KELDARE_TESTS)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "${P_HEADER}" id)
  string(REPLACE "." "\\." pattern "${P_HEADER}")
  foreach(side OWNER BLIND)
    set(probe include_${id}_through_${P_${side}})
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/BoundaryProbe.cpp)
    target_link_libraries(${probe} PRIVATE ${P_${side}})
    target_compile_definitions(${probe} PRIVATE KELDARE_PROBE_HEADER="${P_HEADER}")
    add_test(NAME ${probe} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${probe})
    # Probes build in the one build tree, so one at a time.
    set_tests_properties(${probe} PROPERTIES RESOURCE_LOCK keldare_build_tree LABELS boundaries)
    if(side STREQUAL "BLIND")
      set_tests_properties(${probe} PROPERTIES
        PASS_REGULAR_EXPRESSION "${pattern}: No such file or directory;'${pattern}' file not found")
    endif()
  endforeach()
endfunction()
