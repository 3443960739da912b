# stv_headers(<target> <PUBLIC|PRIVATE|INTERFACE> [BASE <folder>] <path>...): hands the
# headers under each path (a folder or a file below BASE, by default the source root) to the
# target, and to its users when PUBLIC or INTERFACE, under the same path: "coresvc/Path.h".
# Each target gets an include folder of its own in the build tree that holds links to its
# paths and nothing else, so only the link graph decides which headers a target can include.
function(stv_headers target scope)
    cmake_parse_arguments(ARG "" "BASE" "" ${ARGN})
    if(NOT ARG_BASE)
        set(ARG_BASE ${CMAKE_SOURCE_DIR})
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    if(scope STREQUAL "PRIVATE")
        set(root ${root}.private)
    endif()
    # Made afresh by each configuration, so that no link outlives its path.
    get_property(roots GLOBAL PROPERTY STV_HEADER_ROOTS)
    if(NOT root IN_LIST roots)
        file(REMOVE_RECURSE ${root})
    endif()
    foreach(path ${ARG_UNPARSED_ARGUMENTS})
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${ARG_BASE}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
    set_property(GLOBAL APPEND PROPERTY STV_HEADER_ROOTS ${root})
endfunction()

# Fails the configuration when one include path names two different headers in the include
# folders of the targets: which one a source got would hang on the order of its folders.
function(stv_check_header_names)
    get_property(roots GLOBAL PROPERTY STV_HEADER_ROOTS)
    list(REMOVE_DUPLICATES roots)
    foreach(root ${roots})
        file(GLOB_RECURSE headers RELATIVE ${root} FOLLOW_SYMLINKS ${root}/*.h)
        foreach(header ${headers})
            file(REAL_PATH ${root}/${header} real)
            if(DEFINED stv_header_${header} AND NOT stv_header_${header} STREQUAL real)
                message(FATAL_ERROR "Two headers answer to \"${header}\": ${stv_header_${header}} and ${real}")
            endif()
            set(stv_header_${header} ${real})
        endforeach()
    endforeach()
endfunction()

# stv_module(<Name> SOURCES ... [LINKS ...] [HEADERS ...]): a product module, a shared library
# named exactly <Name>.so in the output folder, speaking the module protocol. HEADERS are the
# folders it hands to its users (stv_headers); by default the module's own folder.
function(stv_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;HEADERS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    if(NOT ARG_HEADERS)
        file(RELATIVE_PATH ARG_HEADERS ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    stv_headers(${name} PUBLIC ${ARG_HEADERS})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name})
    target_link_libraries(${name} PUBLIC stvplatform TvDll ${ARG_LINKS} PRIVATE s4assert)
endfunction()

# The compile settings of test sources, also for test sources built apart (an OBJECT library).
function(stv_test_options target)
    # Test sources are mostly test macros: no optimisation and no debug data cut their compile
    # time by two thirds; the code under test keeps the build's own options.
    target_compile_options(${target} PRIVATE -O0 -g0)
    # Test files mostly include the same headers: compiled ten to a unit, each header is read
    # once per unit rather than once per file. Each test file keeps its names in a namespace of
    # its own; other sources of a test program are compiled alone. In such a unit gcc takes every
    # file for a header and would warn of each fixture in an anonymous namespace.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 10)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "Test\\.cpp$")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES
                SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    target_compile_definitions(${target} PRIVATE STV_BIN_DIR="${STV_BIN}" STV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# stv_test(<name> SOURCES ... [LINKS ...] [DIR <folder>] [ENVIRONMENT VAR=value ...]): a
# GoogleTest executable in build/tests (or the given folder). Tests know the output folder as
# STV_BIN_DIR and the source tree as STV_SOURCE_DIR. CTest runs the program in STV_TEST_SHARDS
# parts (<name>.0, <name>.1, ...), each a share of its tests in one process: starting a process
# per test cost twenty times the tests themselves. Each run goes through cmake/TestRun.sh: a fresh
# temporary folder (STV_TEST_DIR) holds the registry store, so tests never reach the user's own
# store nor share one with another run; the ENVIRONMENT variables are set on top ("@TMP@" names
# that folder). The store starts with "Path"/"LocalPath" naming the folder's "local": libraries
# that write their settings files as they unload write them there.
set(STV_TEST_SHARDS 4)
find_program(STV_SHELL sh REQUIRED)
set(STV_TEST_SEED ${CMAKE_BINARY_DIR}/tests/seed)
file(REMOVE_RECURSE ${STV_TEST_SEED})
file(MAKE_DIRECTORY ${STV_TEST_SEED}/local)
file(WRITE ${STV_TEST_SEED}/registry/HKEY_CURRENT_USER.reg
    "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"@TMP@/local/\"\n")
function(stv_test name)
    cmake_parse_arguments(ARG "" "DIR" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_BINARY_DIR}/tests)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} stvplatform stvtestsupport GTest::gtest GTest::gtest_main)
    stv_test_options(${name})
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
        "${STV_SHELL};${CMAKE_SOURCE_DIR}/cmake/TestRun.sh;STV_TEST_SEED=${STV_TEST_SEED};${ARG_ENVIRONMENT}")
    math(EXPR last "${STV_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name} WORKING_DIRECTORY ${ARG_DIR})
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${STV_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
