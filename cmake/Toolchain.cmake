# Compiler, linker and cache settings, and the libraries that more than one layer uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Without a build type, most code is lightly optimised so that it compiles quickly; HOT targets get -O2.
if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O1 -g1)
endif()

# Fused multiply-adds would let a replay on one machine differ from the same ticks on another.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fPIC -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own string and optional code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()
# A designated initialiser is meant to name only the fields that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS PELLOWICK_DEVELOPMENT=$<BOOL:${PELLOWICK_DEVELOPMENT}>)
include_directories(${PROJECT_SOURCE_DIR})

# A layer registers its QML types when it is loaded, so it must stay linked even if no symbol of it is used.
add_link_options(LINKER:--no-as-needed)

if(PELLOWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for libFuzzer on everything; only the fuzzers themselves link its driver (Tests/Fuzz). GCC is the judge of
# warnings, and Clang's are only shown.
if(PELLOWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let checkouts in different folders share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg ShaderTools)

get_target_property(moc Qt6::moc LOCATION)
set(CMAKE_AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/moc.sh)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.sh.in ${CMAKE_AUTOMOC_EXECUTABLE} @ONLY)

# Programs find their assets beside build/bin.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Assets ${CMAKE_BINARY_DIR}/Assets SYMBOLIC)
