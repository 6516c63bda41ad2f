# How a layer, a program and a test suite are declared. Each takes:
#   FOLDERS  every source below these folders (default: the current one)
#   FILES    single sources
#   LINKS    the layers and libraries it may use
#   PCH      Std (no Qt), Qt (the default) or Quick: the precompiled header
#   HOT      fully optimised even in the development build

# GCC crashes on a header that was precompiled at another optimisation level, so each comes in a hot version too.
function(_pellowick_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    set(source ${CMAKE_BINARY_DIR}/Precompiled${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    foreach(target Precompiled${name} Precompiled${name}Hot)
        add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
        target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
        target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    endforeach()
    target_compile_options(Precompiled${name}Hot PRIVATE -O2)
endfunction()

set(std_headers <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <source_location> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
set(qt_headers <QColor> <QObject> <QPointF> <QPointer> <QUrl> <QVariant> <QtQml/qqml.h>)
set(std_links fmt::fmt nlohmann_json::nlohmann_json)
_pellowick_precompiled_header(Std HEADERS ${std_headers} LINKS ${std_links})
_pellowick_precompiled_header(Qt HEADERS ${std_headers} ${qt_headers} LINKS ${std_links} Qt6::Gui Qt6::Qml)
_pellowick_precompiled_header(Quick HEADERS ${std_headers} ${qt_headers} <QQuickItem> <QQuickWindow>
    LINKS ${std_links} Qt6::Quick)

function(_pellowick_configure target)
    cmake_parse_arguments(ARG "HOT" "PCH" "FOLDERS;FILES;LINKS" ${ARGN})
    if(NOT ARG_FOLDERS AND NOT ARG_FILES)
        set(ARG_FOLDERS .)
    endif()
    if(NOT ARG_PCH)
        set(ARG_PCH Qt)
    endif()

    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_sources(${target} PRIVATE ${ARG_FILES})

    get_target_property(precompiled_links Precompiled${ARG_PCH} LINK_LIBRARIES)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} ${precompiled_links})
    if(NOT ARG_PCH STREQUAL Std)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        # moc does not notice added files by itself. Adding one reconfigures, so that is when it must look again.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    if(ARG_HOT AND NOT CMAKE_BUILD_TYPE)
        target_compile_options(${target} PRIVATE -O2)
        string(APPEND ARG_PCH Hot)
    endif()
    target_precompile_headers(${target} REUSE_FROM Precompiled${ARG_PCH})
endfunction()

# A layer is a shared library that may leave no symbol undefined, so it cannot reach a layer that it does not link.
# Clang's sanitizers and libFuzzer put their runtime into the program alone, which the fuzz build must allow.
function(pellowick_layer target)
    add_library(${target} SHARED)
    if(NOT PELLOWICK_FUZZ)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    _pellowick_configure(${target} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY PELLOWICK_LAYERS ${target})
endfunction()

function(pellowick_program target)
    add_executable(${target})
    _pellowick_configure(${target} ${ARGN})
    if(PELLOWICK_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/LeakSuppressions.cpp)
    endif()
    # Qt and the precompiled headers need -fPIC, which CMake would override with -fPIE.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()

# CTest runs every case in a process of its own, so the game's static state never carries over.
#   LABEL    the CTest label
#   NEEDS    programs and generated assets that the cases start or read
#   PROPERTIES  further CTest properties of every case, such as a fixture
function(pellowick_tests target)
    cmake_parse_arguments(ARG "" "LABEL" "NEEDS;PROPERTIES" ${ARGN})
    pellowick_program(${target} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(pellowick_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds a test that every layer declared so far keeps to the order of docs/architecture.md, in its links and includes.
function(pellowick_layer_test name)
    cmake_parse_arguments(ARG "" "LABEL" "" ${ARGN})
    get_property(layers GLOBAL PROPERTY PELLOWICK_LAYERS)
    set(lines "")
    foreach(layer IN LISTS layers)
        get_target_property(folder ${layer} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(APPEND lines "${layer} ${folder} $<TARGET_FILE:${layer}>\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/Layers.txt CONTENT "${lines}")
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/Layers.txt
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
endfunction()
