# Test, benchmark and fuzz programs. Each links what it uses (the library under
# test, test-support targets); the headers beside its own sources are includable
# by their path from the top of the tree as well, for it alone.

include(TestFonts)
if(KELDARE_TESTS)
  _keldare_test_fonts(KELDARE_TEST_FONTCONFIG)
endif()

# The headers in the folders of <sources>, given to <target> alone.
function(_keldare_local_headers target)
  set(headers "")
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE source)
    cmake_path(GET source PARENT_PATH folder)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  if(headers)
    keldare_target_headers(${target} PRIVATE HEADERS ${headers})
  endif()
endfunction()

# Records that <program> needs each of the named targets; checked once every
# folder is added, so a target defined in a later folder still counts. Imported
# targets (A::B), paths, flags and the system's loader library are not ours.
function(_keldare_needs program)
  foreach(name IN LISTS ARGN)
    if(NOT name MATCHES "::" AND NOT IS_ABSOLUTE "${name}" AND NOT name MATCHES "^-"
       AND NOT name IN_LIST CMAKE_DL_LIBS)
      set_property(GLOBAL APPEND PROPERTY KELDARE_PROGRAM_NEEDS "${program}>${name}")
    endif()
  endforeach()
endfunction()

# keldare_check_program_needs(): run once, after every folder is added. A test,
# benchmark or fuzz program that names a target nobody defines stops the
# configuration, so a missing dependency never leaves a smaller suite.
function(keldare_check_program_needs)
  get_property(needs GLOBAL PROPERTY KELDARE_PROGRAM_NEEDS)
  set(faults "")
  foreach(need IN LISTS needs)
    string(REPLACE ">" ";" pair "${need}")
    list(GET pair 0 program)
    list(GET pair 1 name)
    if(NOT TARGET ${name})
      list(APPEND faults "${program} needs ${name}, which is no target")
    endif()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Missing dependencies of test programs:\n  ${text}")
  endif()
endfunction()

# keldare_link_gui_test_main(<program>)
# The entry of the test and demo programs that open windows, compiled once for all of them.
function(keldare_link_gui_test_main program)
  if(NOT TARGET keldare_gui_test_main)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(keldare_gui_test_main OBJECT ${CMAKE_SOURCE_DIR}/cmake/GuiTestMain.cpp)
    target_link_libraries(keldare_gui_test_main PRIVATE Qt6::Widgets GTest::gtest)
  endif()
  target_link_libraries(${program} PRIVATE keldare_gui_test_main Qt6::Widgets)
endfunction()

# keldare_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [DEPENDS <targets...>]
#                  [ENV <VAR=value...>] [GUI] [X11])
# One test program, one ctest entry. Test programs stay in their folder's build
# directory so the program folder holds only what an installation holds.
# DEPENDS: what the test needs built without linking it (servers it loads, data).
# GUI: the program opens windows; its main creates the application object.
# X11: a GUI program that needs a real display (another program's clipboard, say):
# it runs on its own virtual X server instead of the offscreen platform.
# Every test sees the tests' own fonts (TestFonts.cmake).
function(keldare_add_test)
  cmake_parse_arguments(T "GUI;X11" "NAME" "SOURCES;LIBS;DEPENDS;ENV" ${ARGN})
  if(NOT KELDARE_TESTS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  _keldare_needs(${T_NAME} ${T_LIBS} ${T_DEPENDS})
  _keldare_local_headers(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    keldare_link_gui_test_main(${T_NAME})
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_DEPENDS)
    add_dependencies(${T_NAME} ${T_DEPENDS})
  endif()
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(platform offscreen)
  if(T_X11)
    find_program(KELDARE_XVFB_RUN xvfb-run REQUIRED)
    add_test(NAME ${T_NAME} COMMAND ${KELDARE_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${T_NAME}>)
    set(platform xcb)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};FONTCONFIG_FILE=${KELDARE_TEST_FONTCONFIG};KELDARE_PROGRAM_DIR=${KELDARE_PROGRAM_DIR};KELDARE_SOURCE_DIR=${CMAKE_SOURCE_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0;${T_ENV}"
    TIMEOUT 600)
endfunction()

# keldare_add_benchmark(NAME <name> SOURCES <files...> [LIBS <targets...>] [DEPENDS <targets...>])
# Every benchmark links Google Benchmark.
function(keldare_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT KELDARE_BENCHMARKS)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${B_NAME} ${B_SOURCES})
  _keldare_needs(${B_NAME} ${B_LIBS} ${B_DEPENDS})
  _keldare_local_headers(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
  if(B_DEPENDS)
    add_dependencies(${B_NAME} ${B_DEPENDS})
  endif()
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# keldare_add_fuzzer(NAME <name> SOURCES <files...> [LIBS <targets...>] [SEEDS <dir>])
# In a fuzz build (clang, KELDARE_FUZZ) a libFuzzer program that ctest runs for a
# short while under the label "fuzz"; in every other build nothing.
function(keldare_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SEEDS" "SOURCES;LIBS" ${ARGN})
  if(NOT KELDARE_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  _keldare_needs(${F_NAME} ${F_LIBS})
  _keldare_local_headers(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets ${F_NAME})
  set(corpus ${CMAKE_BINARY_DIR}/fuzz/${F_NAME}.corpus)
  file(MAKE_DIRECTORY ${corpus})
  set(seeds "")
  if(F_SEEDS)
    set(seeds ${F_SEEDS})
  endif()
  if(NOT DEFINED KELDARE_FUZZ_SECONDS)
    set(KELDARE_FUZZ_SECONDS 20)
  endif()
  add_test(NAME ${F_NAME}
    COMMAND ${F_NAME} -max_total_time=${KELDARE_FUZZ_SECONDS} -rss_limit_mb=2048 -print_final_stats=0 ${corpus} ${seeds})
  set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz
    ENVIRONMENT "KELDARE_PROGRAM_DIR=${KELDARE_PROGRAM_DIR};KELDARE_SOURCE_DIR=${CMAKE_SOURCE_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endfunction()
