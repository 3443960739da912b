# stv_link_headers(<source folder> <link folder> [<folder left out>...]): links the headers below
# the source folder into the link folder, leaving out test and benchmark folders and the folders
# named (absolute paths): a folder that holds none of them is linked whole, so that headers added
# to it later need no new configuration.
function(stv_link_headers source dest)
    set(skip ${ARGN})
    file(GLOB_RECURSE hidden LIST_DIRECTORIES true ${source}/*)
    list(FILTER hidden INCLUDE REGEX "/(tests|bench)$")
    foreach(folder ${skip})
        string(FIND "${folder}" "${source}/" at)
        if(at EQUAL 0)
            list(APPEND hidden ${folder})
        endif()
    endforeach()
    if(NOT hidden)
        get_filename_component(parent ${dest} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${source} ${dest} SYMBOLIC)
        return()
    endif()
    file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
    file(MAKE_DIRECTORY ${dest})
    foreach(child ${children})
        if(IS_DIRECTORY ${source}/${child})
            if(NOT child MATCHES "^(tests|bench)$" AND NOT ${source}/${child} IN_LIST skip)
                stv_link_headers(${source}/${child} ${dest}/${child} ${skip})
            endif()
        elseif(child MATCHES "\\.(h|hpp|inl)$")
            file(CREATE_LINK ${source}/${child} ${dest}/${child} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# stv_headers(<target> <PUBLIC|PRIVATE|INTERFACE> [BASE <folder>] <path>... [SKIP <folder>...]):
# hands the headers under each path (a folder or a file below BASE, by default the source root)
# to the target, and to its users when PUBLIC or INTERFACE, under the same path: "coresvc/Path.h";
# the SKIP folders (below BASE too) are left out.
# Each target gets an include folder of its own in the build tree that holds links to its
# paths and nothing else, so only the link graph decides which headers a target can include.
# A folder is handed out without its tests/ and bench/ folders: a module's test helpers are its
# own, and those that several test programs share are in the test kit.
function(stv_headers target scope)
    cmake_parse_arguments(ARG "" "BASE" "SKIP" ${ARGN})
    if(NOT ARG_BASE)
        set(ARG_BASE ${CMAKE_SOURCE_DIR})
    endif()
    list(TRANSFORM ARG_SKIP PREPEND ${ARG_BASE}/)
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
        if(IS_DIRECTORY ${ARG_BASE}/${path} AND NOT path MATCHES "(^|/)tests$")
            stv_link_headers(${ARG_BASE}/${path} ${root}/${path} ${ARG_SKIP})
        elseif(NOT EXISTS ${root}/${path})
            # A path already reached through a linked folder (a test program's own tests/) is
            # not linked again: the link would be made inside the source folder, over the file.
            get_filename_component(parent ${root}/${path} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${ARG_BASE}/${path} ${root}/${path} SYMBOLIC)
        endif()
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

# Fails the configuration when a source file is compiled into two targets: a module's sources
# are compiled once, into its object library, which its shared library and its tests take. A
# target that builds a source again on purpose, with other definitions, says so with the
# property STV_COMPILED_APART.
function(stv_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        stv_targets_below(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()
function(stv_check_sources_compiled_once)
    stv_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(apart ${target} STV_COMPILED_APART)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY" OR apart)
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source ${sources})
            if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
                continue()
            endif()
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
            string(MAKE_C_IDENTIFIER "${source}" key)
            if(DEFINED stv_compiled_${key})
                message(FATAL_ERROR "\"${source}\" is compiled into two targets: ${stv_compiled_${key}} and ${target}")
            endif()
            set(stv_compiled_${key} ${target})
        endforeach()
    endforeach()
endfunction()

# STV_PCH: precompiled headers for the modules and the tests; off, every unit parses the headers
# it includes itself, which shows an include that a source leaves out.
option(STV_PCH "Precompiled headers" ON)
# A module's units mostly include the same headers of the platform and of the standard library,
# most of them through the module's own headers: those that at least half of its units reach
# are compiled once into its precompiled header (cmake/PchHeaders.py). A larger header costs
# every unit the loading of it: with those that a tenth of the units reach, a module took a
# fifth longer.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(stv_module_pch target)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources units)
    if(NOT STV_PCH OR units LESS 4)
        return()
    endif()
    list(TRANSFORM sources PREPEND ${dir}/ REGEX "^[^/]")
    execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/PchHeaders.py
        ${CMAKE_SOURCE_DIR} 0.5 0.5 ${sources} OUTPUT_VARIABLE chosen COMMAND_ERROR_IS_FATAL ANY)
    if(chosen)
        target_precompile_headers(${target} PRIVATE ${chosen})
    endif()
endfunction()

# The test kit's precompiled header, which every test source takes.
function(stv_test_pch target)
    if(STV_PCH)
        target_precompile_headers(${target} REUSE_FROM stvtestkit)
    endif()
endfunction()

# Linking a module with every symbol resolved: a module that uses a symbol of a module it does
# not link fails to link. The sanitizer runtimes come with the program, so checked builds
# leave modules with their symbols open.
set(STV_NO_UNDEFINED ON)
if(STV_SANITIZE OR STV_FUZZ OR STV_TSAN)
    set(STV_NO_UNDEFINED OFF)
endif()

# stv_module(<Name> SOURCES ... [LINKS ...] [HEADERS ...]): a product module, a shared library
# named exactly <Name>.so in the output folder, speaking the module protocol. Its sources are
# compiled once, into the object library <Name>_objects, which the shared library takes and a
# test program of the module's own classes takes in its place. HEADERS are the folders it hands
# to its users (stv_headers); by default the module's own folder.
function(stv_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;HEADERS" ${ARGN})
    set(objects ${name}_objects)
    add_library(${objects} OBJECT ${ARG_SOURCES})
    if(NOT ARG_HEADERS)
        file(RELATIVE_PATH ARG_HEADERS ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    stv_headers(${objects} PUBLIC ${ARG_HEADERS})
    target_link_libraries(${objects} PUBLIC stvplatform TvDll ${ARG_LINKS} PRIVATE s4assert)
    stv_module_pch(${objects})
    add_library(${name} SHARED)
    target_link_libraries(${name} PUBLIC ${objects})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name})
    # A module's calls of its own functions are bound when it is linked, not looked up through
    # every library of the program as it loads; its data stays shared.
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
    if(STV_NO_UNDEFINED)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# stv_load_only_source(<Name> <variable>): makes the interface of a module that loads and sets up
# and registers nothing from its template, and names it in the variable.
function(stv_load_only_source name out)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}Interface.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/LoadOnlyModule.cpp.in ${source} @ONLY)
    set(${out} ${source} PARENT_SCOPE)
endfunction()

# stv_load_only_module(<Name>): a module that loads and sets up and registers nothing, made from
# one template source.
function(stv_load_only_module name)
    stv_load_only_source(${name} source)
    stv_module(${name} SOURCES ${source} ${ARGN})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Floors.cmake)

# The compile settings of test sources, also for test sources built apart (an OBJECT library).
function(stv_test_options target)
    # The include probes check what each test target reaches (cmake/IncludeProbes.cmake).
    set_property(GLOBAL APPEND PROPERTY STV_TEST_TARGETS ${target})
    # Test sources are mostly test macros: no optimisation and no debug data cut their compile
    # time by two thirds; the code under test keeps the build's own options.
    target_compile_options(${target} PRIVATE -O0 -g0)
    # One kind of code for every test source, programs and libraries alike, so that all of them
    # can take one precompiled header.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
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
    target_compile_definitions(${target} PRIVATE STV_BIN_DIR="${STV_BIN}" STV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # A test program's own helpers, beside its tests.
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
        stv_headers(${target} PRIVATE ${folder})
    endif()
endfunction()

# stv_test(<name> SOURCES ... [LINKS ...] [DIR <folder>] [ENVIRONMENT VAR=value ...]): a
# GoogleTest executable in build/tests (or the given folder). Tests know the output folder as
# STV_BIN_DIR and the source tree as STV_SOURCE_DIR. CTest runs the program in STV_TEST_SHARDS
# parts (<name>.0, <name>.1, ...), each a share of its tests in one process: starting a process
# per test cost twenty times the tests themselves. Each run goes through cmake/TestRun.sh: a fresh
# temporary folder (STV_TEST_DIR) holds the registry store and the home folder, so tests never
# reach the user's own store, settings or home nor share them with another run; the ENVIRONMENT
# variables are set on top ("@TMP@" names that folder). The store starts with "Path"/"LocalPath"
# naming the folder's "local": libraries that write their settings files as they unload write
# them there. A test program started by hand goes through the same script from its first
# instruction (testkit/start/SopstveniFolderi.cpp, given the command below).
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
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} stvplatform stvtestkit GTest::gtest GTest::gtest_main)
    stv_test_options(${name})
    stv_test_pch(${name})
    # The modules translate through the product's dictionary, which they look for beside them.
    add_dependencies(${name} Stavrix7Dictionary)
    set(run ${STV_SHELL} ${CMAKE_SOURCE_DIR}/cmake/TestRun.sh STV_TEST_SEED=${STV_TEST_SEED} ${ARG_ENVIRONMENT})
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${run}")
    set(items "")
    foreach(item ${run})
        string(REPLACE "\\" "\\\\" item "${item}")
        string(REPLACE "\"" "\\\"" item "${item}")
        string(APPEND items "    \"${item}\",\n")
    endforeach()
    set(start ${CMAKE_BINARY_DIR}/tests/start/${name}.cpp)
    file(GENERATE OUTPUT ${start} CONTENT
        "// Written by stv_test: the command that starts ${name} in a folder of its own.\nextern const char* const gStvPokretanjeTesta[];\nconst char* const gStvPokretanjeTesta[] = {\n${items}    nullptr,\n};\n")
    target_sources(${name} PRIVATE ${start})
    set_source_files_properties(${start} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
        SKIP_PRECOMPILE_HEADERS ON)
    target_link_libraries(${name} PRIVATE stvtestfolders)
    math(EXPR last "${STV_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name} WORKING_DIRECTORY ${ARG_DIR})
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${STV_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
