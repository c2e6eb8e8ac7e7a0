if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A fused multiply-add rounds differently, and a seed must give the same run on every machine.
add_compile_options(-ffp-contract=off -pthread)
add_link_options(-pthread)

# Definitions and styles name only the fields that differ from the defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # Clang 19 blames us for a deprecated call inside the std::stable_sort of libstdc++ 12.
  add_compile_options(-Wno-deprecated-declarations)
  add_link_options(-fuse-ld=lld)
  # A release build optimises across files, since the rules make many small calls from one file into another. The
  # linker keeps what it made of each file, so that relinking after a small change is quick.
  if(NOT GRELVASH_SANITIZERS)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    # The layers' archives then hold the compiler's own code, which only its own version of the tools can index.
    string(REGEX MATCH "^[0-9]+" llvm_major "${CMAKE_CXX_COMPILER_VERSION}")
    find_program(GRELVASH_LLVM_AR NAMES llvm-ar-${llvm_major} REQUIRED)
    find_program(GRELVASH_LLVM_RANLIB NAMES llvm-ranlib-${llvm_major} REQUIRED)
    set(CMAKE_CXX_ARCHIVE_CREATE_IPO "\"${GRELVASH_LLVM_AR}\" qc <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND_IPO "\"${GRELVASH_LLVM_AR}\" q <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH_IPO "\"${GRELVASH_LLVM_RANLIB}\" <TARGET>")
    add_link_options($<$<CONFIG:Release>:-Wl,--thinlto-cache-dir=${PROJECT_BINARY_DIR}/lto-cache>)
  endif()
endif()

set(GRELVASH_SANITIZERS "" CACHE STRING "A list for -fsanitize=, such as address,undefined")
if(GRELVASH_SANITIZERS)
  add_compile_options(-fsanitize=${GRELVASH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${GRELVASH_SANITIZERS})
endif()
