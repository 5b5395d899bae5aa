# Shared build settings for the native and the Windows trees.

# GoogleTest from Debian's source package, built with whichever toolchain this tree uses.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# RapidJSON is header-only; expose just its folder, never the host's /usr/include, to the cross compiler.
set(VELMORA_RAPIDJSON_DIR ${CMAKE_BINARY_DIR}/rapidjson-include)
file(MAKE_DIRECTORY ${VELMORA_RAPIDJSON_DIR})
if(NOT EXISTS ${VELMORA_RAPIDJSON_DIR}/rapidjson)
  file(CREATE_LINK /usr/include/rapidjson ${VELMORA_RAPIDJSON_DIR}/rapidjson SYMBOLIC)
endif()

set(VELMORA_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(WIN32)
  # Everything static: the DLL and the test programs need no MinGW runtime DLL beside them.
  add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
  set(VELMORA_STATIC_LINK -static -static-libgcc -static-libstdc++)
  add_link_options(${VELMORA_STATIC_LINK})
  add_compile_options(-O2 -fno-omit-frame-pointer)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Doubles are computed with SSE2, as the x86_64 build computes them. The x87 unit's 80-bit
    # intermediates would round some results twice, so a text could convert to a double one bit away
    # from the one the other builds give. Every processor that runs a supported Windows has SSE2.
    # Windows calls back into the library with a stack aligned to 4 bytes only: realign where needed.
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
  endif()
else()
  option(VELMORA_SANITIZE "Build the native tree with address and undefined-behaviour sanitizers" ON)
  if(VELMORA_FUZZ)
    # Harnesses (cmake/Fuzz.cmake): every fault of undefined behaviour stops the run as a finding.
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
                        -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/ubsan-ignorelist.txt
                        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
  elseif(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# A Windows test program that runs from a fresh folder of its own (the library writes its files beside
# the program): scripts/wine-run copies it there, with the named files of its folder.
function(velmora_run_sandboxed target)
  set(option --sandbox)
  if(ARGN)
    string(REPLACE ";" "," files "${ARGN}")
    set(option --sandbox=${files})
  endif()
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR} ${option})
endfunction()

# A test program whose cases ctest lists and runs one process each. Windows programs are listed at
# test time (through the emulator) rather than at build time. Their time limit only catches a hang: a
# 32-bit tree under emulation on a busy machine takes many times as long as a quiet native one. Just
# before it, scripts/wine-run stops the program itself and shows what it wrote (ctest's kill would
# lose that).
function(velmora_add_tests target)
  if(WIN32)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 600
                         PROPERTIES TIMEOUT 600 ENVIRONMENT VELMORA_TIMEOUT=570 ${ARGN})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ${ARGN})
  endif()
endfunction()
