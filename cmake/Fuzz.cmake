# The fuzz harnesses of tests/fuzz, from the native tree. libFuzzer comes with clang, so they are built
# in a tree of their own (build/native/fuzz, the core and the harnesses only) configured with clang,
# whatever compiler this tree uses. Each harness also becomes a test here ("Fuzz.<name>"): its seed
# corpus and a few seconds of fuzzing (tests/fuzz/run-harness). Without clang and its libFuzzer
# runtime nothing is built, and build/native/fuzz-skipped.txt says why (scripts/test prints it).

set(VELMORA_FUZZ_SKIPPED ${CMAKE_BINARY_DIR}/fuzz-skipped.txt)
find_program(VELMORA_CLANGXX NAMES clang++ clang++-14)
find_program(VELMORA_CLANG NAMES clang clang-14)

set(reason "")
if(NOT VELMORA_CLANGXX OR NOT VELMORA_CLANG)
  set(reason "clang is not installed")
else()
  # The libFuzzer runtime is a package of its own (libclang-rt-14-dev on Debian 12).
  set(probe ${CMAKE_BINARY_DIR}/fuzz-probe)
  file(WRITE ${probe}.cpp
       "#include <cstddef>\n#include <cstdint>\n"
       "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
  execute_process(COMMAND ${VELMORA_CLANGXX} -fsanitize=fuzzer,address,undefined ${probe}.cpp -o ${probe}
                  RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(NOT probe_result EQUAL 0)
    set(reason "${VELMORA_CLANGXX} cannot link a libFuzzer program (its runtime, libclang-rt-14-dev, is missing)")
  endif()
endif()

if(reason)
  message(STATUS "Fuzz harnesses not built: ${reason}")
  file(WRITE ${VELMORA_FUZZ_SKIPPED} "${reason}\n")
  return()
endif()
file(REMOVE ${VELMORA_FUZZ_SKIPPED})

include(ExternalProject)
set(VELMORA_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(fuzz_args -DVELMORA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${VELMORA_CLANGXX}
              -DCMAKE_C_COMPILER=${VELMORA_CLANG})
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND fuzz_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                        -DCMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(velmora_fuzz
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VELMORA_FUZZ_DIR}
  CMAKE_ARGS ${fuzz_args}
  BUILD_COMMAND ${PROJECT_SOURCE_DIR}/tests/fuzz/build-tree ${CMAKE_COMMAND} ${VELMORA_FUZZ_DIR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  EXCLUDE_FROM_ALL OFF)

# One smoke test per harness: the names are the harness sources' (tests/fuzz/<Name>Fuzz.cpp).
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(harness ${source} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${harness})
  add_test(NAME Fuzz.${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/fuzz/run-harness --fresh ${VELMORA_FUZZ_DIR}/bin/${harness}
                   ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name} ${VELMORA_FUZZ_DIR}/smoke/${name} 4)
  set_tests_properties(Fuzz.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
