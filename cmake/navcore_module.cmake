# Helpers shared by every folder of the project.

# Warnings for the project's own code; third-party headers come in as SYSTEM.
set(NAVCORE_WARNINGS -Wall -Wextra -Werror)

# navcore_module(<name> [DEPS <targets>...] [SYSTEM_INCLUDES <dirs>...])
# Builds every .cpp of the calling folder (recursively) into the static library <name>.
# Headers are included by their path from the project root: #include "foundation/mstring.h".
function(navcore_module name)
  cmake_parse_arguments(M "" "" "DEPS;SYSTEM_INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${NAVCORE_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    target_include_directories(${name} SYSTEM PUBLIC ${M_SYSTEM_INCLUDES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    target_include_directories(${name} SYSTEM INTERFACE ${M_SYSTEM_INCLUDES})
  endif()
endfunction()

# The umbrella target of every test executable that runs threads of its own; CI builds it under
# ThreadSanitizer and runs the tests labelled "threads".
if(NOT TARGET threaded_tests)
  add_custom_target(threaded_tests)
endif()

# The cases of a parameterised test are named by the test's own name generator; CTest's names are
# GoogleTest's, not the printed bytes of the parameter, which change from build to build.
set(NAVCORE_TEST_NAMING NO_PRETTY_VALUES)

# navcore_threaded_test(<target> [<gtest_discover_tests arguments>...])
# Registers a test executable case by case, labelled "threads" and built by threaded_tests.
function(navcore_threaded_test target)
  cmake_parse_arguments(D "" "" "PROPERTIES" ${ARGN})
  gtest_discover_tests(${target} ${NAVCORE_TEST_NAMING} ${D_UNPARSED_ARGUMENTS}
    PROPERTIES LABELS threads ${D_PROPERTIES})
  add_dependencies(threaded_tests ${target})
endfunction()

# navcore_test(<name> SOURCES <files>... LIBS <targets>... [THREADS])
# One GoogleTest executable test_<name>, registered with CTest case by case; THREADS marks a test
# that runs threads of its own.
function(navcore_test name)
  cmake_parse_arguments(T "THREADS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(test_${name} ${T_SOURCES})
  target_compile_options(test_${name} PRIVATE ${NAVCORE_WARNINGS})
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # Tests find the third-party data and the project's own files through these paths.
  target_compile_definitions(test_${name} PRIVATE
    NAVCORE_SHARED_DIR="${NAVCORE_SHARED_DIR}" NAVCORE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NAVCORE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(T_THREADS)
    navcore_threaded_test(test_${name} DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(test_${name} ${NAVCORE_TEST_NAMING} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# navcore_tests_each(LIBS <targets>... [THREADED <stems>...] [RECURSE])
# One test executable per *_test.cpp of the calling folder (with RECURSE, of its sub-folders too),
# named <folder>_<file>; the stems listed under THREADED (file names without "_test.cpp") run
# threads of their own.
function(navcore_tests_each)
  cmake_parse_arguments(T "RECURSE" "" "LIBS;THREADED" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(T_RECURSE)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  else()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  foreach(test ${tests})
    get_filename_component(stem ${test} NAME_WE)
    string(REGEX REPLACE "_test$" "" stem ${stem})
    if(stem IN_LIST T_THREADED)
      navcore_test(${folder}_${stem} SOURCES ${test} LIBS ${T_LIBS} THREADS)
    else()
      navcore_test(${folder}_${stem} SOURCES ${test} LIBS ${T_LIBS})
    endif()
  endforeach()
endfunction()

# navcore_bench(<name> SOURCES <files>... LIBS <targets>...)
function(navcore_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${name} ${B_SOURCES})
  target_compile_options(bench_${name} PRIVATE ${NAVCORE_WARNINGS})
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
