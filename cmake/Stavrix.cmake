# stv_module(<Name> SOURCES ... [LINKS ...]): a product module, a shared library named
# exactly <Name>.so in the output folder.
function(stv_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name})
    target_link_libraries(${name} PUBLIC stvplatform ${ARG_LINKS} PRIVATE s4assert)
endfunction()

# stv_test(<name> SOURCES ... [LINKS ...]): a GoogleTest executable in build/tests.
function(stv_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} stvplatform GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        PROPERTIES ENVIRONMENT "STV_BIN=${STV_BIN};STV_SOURCE=${CMAKE_SOURCE_DIR}")
endfunction()
