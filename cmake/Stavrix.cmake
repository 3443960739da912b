# stv_module(<Name> SOURCES ... [LINKS ...]): a product module, a shared library named
# exactly <Name>.so in the output folder.
function(stv_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name})
    target_link_libraries(${name} PUBLIC stvplatform ${ARG_LINKS} PRIVATE s4assert)
endfunction()

# stv_test(<name> SOURCES ... [LINKS ...] [DIR <folder>] [ENVIRONMENT VAR=value ...]): a
# GoogleTest executable in build/tests (or the given folder). Tests know the output folder as
# STV_BIN_DIR and the source tree as STV_SOURCE_DIR. The ENVIRONMENT variables are set for the
# program whenever it runs, also while CTest lists its tests, for libraries that read settings
# as they load.
function(stv_test name)
    cmake_parse_arguments(ARG "" "DIR" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_BINARY_DIR}/tests)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ARG_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} stvplatform GTest::gtest GTest::gtest_main)
    # Test sources are mostly test macros: light optimisation and no debug data halve their
    # compile time.
    target_compile_options(${name} PRIVATE -O1 -g0)
    target_compile_definitions(${name} PRIVATE STV_BIN_DIR="${STV_BIN}" STV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(ARG_ENVIRONMENT)
        find_program(STV_ENV_PROGRAM env REQUIRED)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${STV_ENV_PROGRAM};${ARG_ENVIRONMENT}")
    endif()
    # CoreSvc reads settings as it loads: tests never reach the user's own registry store.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${ARG_DIR}
        PROPERTIES ENVIRONMENT "STV_REGISTRY_DIR=${CMAKE_BINARY_DIR}/tests/registry")
endfunction()
