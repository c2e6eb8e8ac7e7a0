set(GRELVASH_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `result` to every source file below `folder`.
function(grelvash_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a library of the folder src/<name>. The other arguments are what it links.
function(grelvash_layer name)
  grelvash_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${GRELVASH_COMMON_HEADERS})
endfunction()
