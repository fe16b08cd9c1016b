# The headers that nearly every file needs are parsed once and shared by all targets.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every .cpp below `folder`, except the programs' *_main.cpp.
function(brimbo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder as the library brimbo_<folder>. The other arguments are as for target_link_libraries.
function(brimbo_library folder)
    brimbo_sources(sources ${folder})
    add_library(brimbo_${folder} STATIC ${sources})
    target_include_directories(brimbo_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(brimbo_${folder} ${ARGN})
    target_precompile_headers(brimbo_${folder} REUSE_FROM common_headers)
endfunction()

function(brimbo_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
