# Precompiled headers of every library and test target: the Qt core types and
# the standard headers nearly every unit includes (tests add GoogleTest). The
# first library (platform_sys) and the first test binary (test_fixture) build
# theirs and the others reuse it, so each is compiled once: the first of each
# kind must have the fewest compile definitions. ccache still caches the units
# (sloppiness pch_defines,time_macros).
set(KALDO_PCH_HEADERS
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>
  <functional> <memory> <vector>)
set(KALDO_TEST_PCH_HEADERS ${KALDO_PCH_HEADERS} <gtest/gtest.h>)

# kaldo_precompile(TARGET KIND HEADERS...): KIND names the shared header set.
function(kaldo_precompile target kind)
  get_property(host GLOBAL PROPERTY KALDO_PCH_${kind})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY KALDO_PCH_${kind} ${target})
  endif()
endfunction()

# kaldo_test_optimisation(TARGET): test-only code is compiled unoptimised,
# which takes a third less time on the long case bodies than -O2 (-O1: a
# fifth); the library code the suites run stays as optimised as in
# libkaldo.so. Every suite gets it, the one that hosts the suites'
# precompiled header too: GCC must not mix optimisation levels with a
# precompiled header.
function(kaldo_test_optimisation target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
endfunction()

# kaldo_add_library(NAME SOURCES... [LIBS ...])
# One static library per folder; everything ends up in libkaldo.so.
function(kaldo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kaldo_precompile(${name} LIBRARY ${KALDO_PCH_HEADERS})
  set_property(GLOBAL APPEND PROPERTY KALDO_LIBRARIES ${name})
endfunction()

# kaldo_add_test(NAME SOURCES... [LIBS ...] [DATABASE] [TIME_ZONES] [SHARDS N])
# One test binary per folder, run by ctest as one test, or with SHARDS as N
# tests NAME_0 ... that each run a share of its cases (gtest's sharding), so a
# long suite runs in parallel and stays inside its timeout. With DATABASE the
# binary gets a private database cloned from the template. With TIME_ZONES it
# runs under TZ=UTC and again, as NAME_sao_paulo, under TZ=America/Sao_Paulo,
# whose daylight saving skipped local midnights.
function(kaldo_add_test name)
  cmake_parse_arguments(ARG "DATABASE;TIME_ZONES" "TIMEOUT;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} kaldo_test_main)
  kaldo_test_optimisation(${name})
  kaldo_precompile(${name} TEST ${KALDO_TEST_PCH_HEADERS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;KALDO_TEST_NAME=${name}")
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    if(ARG_TIME_ZONES)
      message(FATAL_ERROR "${name}: SHARDS and TIME_ZONES together are not supported")
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    set(suites)
    foreach(i RANGE ${last})
      add_test(NAME ${name}_${i} COMMAND ${name})
      set_tests_properties(${name}_${i} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
      list(APPEND suites ${name}_${i})
    endforeach()
    set_tests_properties(${suites} PROPERTIES FIXTURES_REQUIRED kaldo_statements)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_TIME_ZONES)
    add_test(NAME ${name}_sao_paulo COMMAND ${name})
    set_tests_properties(${name}_sao_paulo PROPERTIES TIMEOUT ${ARG_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KALDO_TEST_NAME=${name}_sp;TZ=America/Sao_Paulo")
    list(APPEND env "TZ=UTC")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
  # Each suite records the statements it runs into KALDO_SQL_RECORD (tools/test
  # sets it) for test_statements_recorded, which ctest runs after them all; the
  # platform suites run statements of their own on tables they make, not the
  # library's, so they record nothing.
  set(suites ${name})
  if(ARG_TIME_ZONES)
    list(APPEND suites ${name}_sao_paulo)
  endif()
  set_tests_properties(${suites} PROPERTIES FIXTURES_REQUIRED kaldo_statements)
  if(name MATCHES "^test_(platform_|fixture$)")
    set_tests_properties(${suites} PROPERTIES ENVIRONMENT_MODIFICATION "KALDO_SQL_RECORD=unset:")
  endif()
endfunction()

# kaldo_folder_library(NAME [RECURSE] LIBS ...): a folder's library built from
# every .cpp in it (RECURSE: also in its sub-folders), so adding a unit needs
# no edit here. A folder with no unit yet is an interface library.
function(kaldo_folder_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(srcs)
    kaldo_add_library(${name} SOURCES ${srcs} LIBS ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# kaldo_folder_test(NAME [TIME_ZONES] [RECURSE] LIBS ...): the folder's test binary from
# every .cpp in it (RECURSE: also in its sub-folders).
function(kaldo_folder_test name)
  cmake_parse_arguments(ARG "TIME_ZONES;RECURSE" "TIMEOUT;SHARDS" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    # In the order of their file names, whatever their sub-folder: the cases
    # register, and so run, in the order the units are linked.
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(keyed)
    foreach(f IN LISTS found)
      get_filename_component(n ${f} NAME)
      list(APPEND keyed "${n}|${f}")
    endforeach()
    list(SORT keyed)
    set(srcs)
    foreach(k IN LISTS keyed)
      string(REGEX REPLACE "^[^|]*[|]" "" f "${k}")
      list(APPEND srcs ${f})
    endforeach()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(tz)
  if(ARG_TIME_ZONES)
    set(tz TIME_ZONES)
  endif()
  if(srcs)
    set(shards)
    if(ARG_SHARDS)
      set(shards SHARDS ${ARG_SHARDS})
    endif()
    kaldo_add_test(${name} SOURCES ${srcs} LIBS ${ARG_LIBS} TIMEOUT ${ARG_TIMEOUT} ${tz} ${shards})
  endif()
endfunction()
