set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(BRENNOVAR_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined or thread")
option(BRENNOVAR_WERROR "Treat warnings as errors" OFF)

# In g++ 12, -Wrestrict misfires inside std::string and -Wmaybe-uninitialized inside std::variant. Designated
# initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-restrict -Wno-maybe-uninitialized -Wno-missing-field-initializers -ffp-contract=off
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(BRENNOVAR_WERROR)
    add_compile_options(-Werror)
endif()
if(BRENNOVAR_SANITIZERS)
    add_compile_options(-fsanitize=${BRENNOVAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Each test is a process of its own, and would spend half its time relocating the sanitizers' tables.
    add_link_options(-fsanitize=${BRENNOVAR_SANITIZERS} -no-pie)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Precompiles the library headers that nearly every source file ends up including.
function(precompile_vocabulary target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h>
        <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        ${ARGN})
endfunction()
