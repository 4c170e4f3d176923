# kaldo_fuzz_target(NAME SOURCE file LIBS ... [INSTRUMENT libs...] [UNITS files...])
# With KALDO_FUZZ and clang: the libFuzzer binary NAME, address and
# undefined-behaviour checks, with the INSTRUMENT libraries compiled for the
# fuzzer to see their branches. UNITS are sources of a larger library built
# into the target itself (checked and seen like it), so that a reader of a
# big folder needs neither that folder nor its dependencies built. With
# KALDO_TESTS: the test NAME_replay, the same entry run by
# tests/fuzz/Replay.cpp over every file of the folder's corpus/, so CI
# replays what the fuzzer kept.
function(kaldo_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE" "LIBS;INSTRUMENT;UNITS" ${ARGN})
  if(KALDO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(WARNING "${name}: libFuzzer needs clang (configure with -DCMAKE_CXX_COMPILER=clang++); skipped")
    else()
      set(flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
      foreach(lib IN LISTS ARG_INSTRUMENT)
        get_property(done GLOBAL PROPERTY KALDO_FUZZ_INSTRUMENTED_${lib})
        if(NOT done)
          target_compile_options(${lib} PRIVATE ${flags})
          # The shared precompiled header is built without the checks; clang refuses to mix them.
          set_target_properties(${lib} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
          # Whatever else links it (the command, the library) needs the checks' runtime too;
          # a shared library takes it shared, as the program loading it must then.
          target_link_options(${lib} INTERFACE -fsanitize=address,undefined
            $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-shared-libasan>)
          set_property(GLOBAL PROPERTY KALDO_FUZZ_INSTRUMENTED_${lib} ON)
        endif()
      endforeach()
      add_executable(${name} ${ARG_SOURCE} ${ARG_UNITS})
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
      target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
      target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    endif()
  endif()
  if(KALDO_TESTS)
    add_executable(${name}_replay ${ARG_SOURCE} ${ARG_UNITS} ${PROJECT_SOURCE_DIR}/tests/fuzz/Replay.cpp)
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    set_tests_properties(${name}_replay PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      ENVIRONMENT_MODIFICATION "KALDO_SQL_RECORD=unset:")
  endif()
endfunction()
