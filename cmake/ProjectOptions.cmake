# Warnings and floating-point discipline shared by every target of the project.
add_library(lab_options INTERFACE)
target_compile_options(lab_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  # The arithmetic model is exact to the bit and its faults are read from the
  # floating-point flags: no fused multiply-add, no value-changing optimisation,
  # and no moving of operations across the flag tests.
  -ffp-contract=off -fno-fast-math -frounding-math -ftrapping-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(lab_options INTERFACE -ffp-exception-behavior=strict)
endif()
if(LAB_SANITIZE)
  target_compile_options(lab_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(lab_options INTERFACE -fsanitize=address,undefined)
endif()
if(LAB_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LAB_BUILD_FUZZ needs clang: configure with CXX=clang++")
  endif()
  # Coverage for the fuzzer and the sanitizers in every library the fuzz
  # targets link; the targets themselves add the fuzzer's main.
  target_compile_options(lab_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                                               -fno-omit-frame-pointer)
  target_link_options(lab_options INTERFACE -fsanitize=address,undefined)
endif()
