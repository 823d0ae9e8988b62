# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

option(SMUDGERY_WERROR "Treat warnings as errors" ON)
option(SMUDGERY_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

add_compile_options(-Wall -Wextra -Wshadow=local -Wno-missing-field-initializers -Woverloaded-virtual
                    -ffp-contract=off "$<$<BOOL:${SMUDGERY_WERROR}>:-Werror>")
if(SMUDGERY_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized -Wno-array-bounds)
    add_link_options(-fsanitize=address,undefined)
endif()

# GCC 12 sees overlapping copies in plain std::string concatenation.
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld)
endif()

# What every source may rely on: the include root, GLM's and fmt's settings.
add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# The library headers that nearly every source needs are parsed once for each target.
set(SMUDGERY_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)

# Adds all sources below the given folders to a target.
function(smudgery_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PUBLIC common)
    target_precompile_headers(${target} PRIVATE ${SMUDGERY_COMMON_HEADERS})
endfunction()

# Makes whoever links the interface library `target` link every object file of the given object libraries.
function(smudgery_pass_on_objects target)
    foreach(library IN LISTS ARGN)
        # The list of objects also holds the precompiled header.
        target_link_libraries(${target} INTERFACE ${library} "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,[.]gch>")
    endforeach()
endfunction()
