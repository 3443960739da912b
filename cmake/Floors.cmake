# A module's code is laid out by subject, each subject in floors: an engine floor (headless: data,
# reading, computing, ending in a creation plan) and a ui floor above it (commands, dialogs,
# previews, jigs). Each floor is compiled on its own and sees only its own headers and those of the
# floors it uses, so an include that reaches past them fails to build.
#
# stv_floors(<Module>
#     [SOURCES <file>...]             the module's own files beside its floors: its interface, its
#                                     export macro header; the headers among them every floor sees
#     [LOAD_ONLY]                     the interface made from the load-only template, for a module
#                                     whose floors register nothing yet
#     [LINKS <target>...]             what the module links: its own sources, its shared library and
#                                     every ui floor take them
#     [ENGINE_LINKS <target>...]      what every engine floor links (besides the platform): modules
#                                     below, never UiControls or GfxContext
#     [COMPILE_OPTIONS <option>...]   compile options of every floor's sources
#     [TESTS_TAKE_OBJECTS]            the test program takes the module's objects (its SOURCES and
#                                     every floor) in place of its shared library: for a module that
#                                     exports only its interface, whose tests reach its own classes
#     [LIBRARY_TESTS <file>...]       test sources of the floors (<floor>/tests/<file>.cpp) that take
#                                     the module's shared library itself, as another module does: the
#                                     test program <folder>_library_tests, for the classes it exports
#     FLOORS <floor>...               the floor folders, bottom up, relative to the module's folder
#     [UI <floor>...]                 floors of ui kind besides those named ui (".../ui")
#     [USES <floor> <floor below>...] ...  the floors that <floor> uses, in place of its default: every
#                                     floor declared before it, only engine ones for an engine floor
#     [FLOOR_LINKS <floor> <target>...] ...  more links of one floor)
#
# USES and FLOOR_LINKS may be given once per floor; the other keywords once. A floor sees what the
# floors it uses see. An engine floor uses no ui floor.
#
# Each floor is the target <folder>_<floor> ("geometryzvx_areas", "elementwizards_beam_ui"): an
# OBJECT library of <floor>/*.cpp, or, while the floor has no source, an INTERFACE library, so a
# floor may start empty and takes its first files without a change here. Its headers are handed
# out under their path ("elementwizards/beam/Greda.h"), without the floors nested in its folder.
# The module itself is made by stv_module() from SOURCES; its shared library takes every floor's
# objects, and its users see every floor's headers.
#
# The tests of a floor, <floor>/tests/*.cpp, are the OBJECT library <target>_tests, which sees the
# floor, its test helpers and those of the floors it uses; together they are the test program
# <folder>_tests (stv_test), which takes the module's shared library, or with TESTS_TAKE_OBJECTS
# its objects. Further links and dependencies of these targets are the caller's to add.
#
# The configuration stops on a .cpp or .h in the module's folder that no floor compiles: outside
# the floor folders and their tests/ (a bench/ folder aside) and not among SOURCES. It stops on an
# engine floor that links UiControls or GfxContext, and on one whose sources include a header from
# a ui folder ("ui/", "uicontrols/", "gfxcontext/", a module's ".../ui/"). The include probes
# (cmake/IncludeProbes.cmake) hold the same through the link graph: a floor reaches no header of a
# floor of its module that it does not use, and an engine floor none of UiControls, nor of
# GfxContext unless EntityStore, which hands it on, brings it.
function(stv_floors name)
    set(keywords SOURCES LINKS ENGINE_LINKS COMPILE_OPTIONS LIBRARY_TESTS FLOORS UI USES FLOOR_LINKS)
    foreach(keyword ${keywords})
        set(ARG_${keyword} "")
        set(${keyword}_owners "")
    endforeach()
    set(load_only OFF)
    set(take_objects OFF)
    set(group "")
    foreach(word ${ARGN})
        if(word STREQUAL "LOAD_ONLY")
            set(load_only ON)
            set(group "")
        elseif(word STREQUAL "TESTS_TAKE_OBJECTS")
            set(take_objects ON)
            set(group "")
        elseif(word IN_LIST keywords)
            set(group ${word})
            set(owner "")
        elseif(group STREQUAL "")
            message(FATAL_ERROR "stv_floors(${name}): \"${word}\" follows no keyword")
        elseif(group MATCHES "^(USES|FLOOR_LINKS)$")
            # The first word names the floor, the others what it uses or links.
            if(owner STREQUAL "")
                set(owner ${word})
                string(MAKE_C_IDENTIFIER "${owner}" key)
                set(given stv_floors_${group}_${key})
                if(DEFINED ${given})
                    message(FATAL_ERROR "stv_floors(${name}): ${group} ${owner} given twice")
                endif()
                set(${given} "")
                list(APPEND ${group}_owners ${owner})
            else()
                list(APPEND ${given} ${word})
            endif()
        else()
            list(APPEND ARG_${group} ${word})
        endif()
    endforeach()

    if(NOT ARG_FLOORS)
        message(FATAL_ERROR "stv_floors(${name}): no FLOORS")
    endif()
    foreach(floor ${ARG_UI} ${USES_owners} ${FLOOR_LINKS_owners})
        if(NOT floor IN_LIST ARG_FLOORS)
            message(FATAL_ERROR "stv_floors(${name}): \"${floor}\" is not among the FLOORS")
        endif()
    endforeach()

    stv_check_library_tests(${CMAKE_CURRENT_SOURCE_DIR} FLOORS ${ARG_FLOORS} TESTS ${ARG_LIBRARY_TESTS})
    list(TRANSFORM ARG_LIBRARY_TESTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE library_tests)

    file(RELATIVE_PATH module_folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix ${module_folder})
    set(top_headers ${ARG_SOURCES})
    list(FILTER top_headers INCLUDE REGEX "\\.h$")
    list(TRANSFORM top_headers PREPEND ${module_folder}/)

    set(declared "")
    set(floor_targets "")
    set(test_targets "")
    foreach(floor ${ARG_FLOORS})
        if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${floor})
            message(FATAL_ERROR "stv_floors(${name}): no folder ${module_folder}/${floor}")
        endif()
        if(floor IN_LIST declared)
            message(FATAL_ERROR "stv_floors(${name}): floor ${floor} declared twice")
        endif()
        string(MAKE_C_IDENTIFIER "${floor}" key)
        string(REPLACE "/" "_" target ${floor})
        set(target ${prefix}_${target})
        set(floor_target_${key} ${target})
        if(floor MATCHES "(^|/)ui$" OR floor IN_LIST ARG_UI)
            set(kind_${key} ui)
        else()
            set(kind_${key} engine)
        endif()

        # The floors it uses, and all that they see.
        if(DEFINED stv_floors_USES_${key})
            set(uses ${stv_floors_USES_${key}})
        else()
            set(uses "")
            foreach(lower ${declared})
                string(MAKE_C_IDENTIFIER "${lower}" lower_key)
                if(kind_${key} STREQUAL "ui" OR kind_${lower_key} STREQUAL "engine")
                    list(APPEND uses ${lower})
                endif()
            endforeach()
        endif()
        set(below_${key} "")
        set(links "")
        foreach(lower ${uses})
            string(MAKE_C_IDENTIFIER "${lower}" lower_key)
            if(NOT lower IN_LIST declared)
                message(FATAL_ERROR "stv_floors(${name}): ${floor} uses ${lower}, which is not declared below it")
            endif()
            if(kind_${key} STREQUAL "engine" AND kind_${lower_key} STREQUAL "ui")
                message(FATAL_ERROR "stv_floors(${name}): the engine floor ${floor} uses the ui floor ${lower}")
            endif()
            list(APPEND below_${key} ${lower} ${below_${lower_key}})
            list(APPEND links ${floor_target_${lower_key}})
        endforeach()
        list(REMOVE_DUPLICATES below_${key})
        if(kind_${key} STREQUAL "engine")
            list(APPEND links stvplatform ${ARG_ENGINE_LINKS})
            stv_check_engine_includes(${CMAKE_CURRENT_SOURCE_DIR}/${floor})
        else()
            list(APPEND links stvplatform ${ARG_LINKS})
        endif()
        list(APPEND links ${stv_floors_FLOOR_LINKS_${key}})
        if(kind_${key} STREQUAL "engine")
            foreach(link ${ARG_ENGINE_LINKS} ${stv_floors_FLOOR_LINKS_${key}})
                if(link MATCHES "^(UiControls|GfxContext)(_objects)?$")
                    message(FATAL_ERROR "stv_floors(${name}): the engine floor ${floor} links ${link}")
                endif()
            endforeach()
        endif()

        # The floors nested in its folder are not its own.
        set(nested "")
        foreach(other ${ARG_FLOORS})
            string(FIND "${other}" "${floor}/" at)
            if(at EQUAL 0)
                list(APPEND nested ${module_folder}/${other})
            endif()
        endforeach()

        file(GLOB sources CONFIGURE_DEPENDS ${floor}/*.cpp)
        if(sources)
            add_library(${target} OBJECT ${sources})
            target_compile_options(${target} PRIVATE ${ARG_COMPILE_OPTIONS})
            stv_headers(${target} PUBLIC ${module_folder}/${floor} ${top_headers} SKIP ${nested})
            target_link_libraries(${target} PUBLIC ${links} PRIVATE s4assert)
            stv_module_pch(${target})
        else()
            add_library(${target} INTERFACE)
            stv_headers(${target} INTERFACE ${module_folder}/${floor} ${top_headers} SKIP ${nested})
            target_link_libraries(${target} INTERFACE ${links})
        endif()
        set(below_targets "")
        foreach(lower ${below_${key}})
            string(MAKE_C_IDENTIFIER "${lower}" lower_key)
            list(APPEND below_targets ${floor_target_${lower_key}})
        endforeach()
        set_target_properties(${target} PROPERTIES STV_FLOOR_MODULE ${name} STV_FLOOR_KIND ${kind_${key}}
            STV_FLOOR_FOLDER ${module_folder}/${floor} STV_FLOOR_BELOW "${below_targets}")
        set_property(GLOBAL APPEND PROPERTY STV_FLOOR_TARGETS ${target})

        file(GLOB tests CONFIGURE_DEPENDS ${floor}/tests/*.cpp)
        if(tests AND library_tests)
            list(REMOVE_ITEM tests ${library_tests})
        endif()
        if(tests)
            add_library(${target}_tests OBJECT ${tests})
            target_link_libraries(${target}_tests PRIVATE ${target} stvtestkit GTest::gtest)
            stv_test_options(${target}_tests)
            stv_test_pch(${target}_tests)
            # The test helpers of the floor and of the floors it uses.
            set(test_folders "")
            foreach(seen ${ARG_FLOORS})
                if((seen STREQUAL floor OR seen IN_LIST below_${key}) AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${seen}/tests)
                    list(APPEND test_folders ${module_folder}/${seen}/tests)
                endif()
            endforeach()
            stv_headers(${target}_tests PRIVATE ${test_folders})
            list(APPEND test_targets ${target}_tests)
        endif()

        list(APPEND declared ${floor})
        list(APPEND floor_targets ${target})
    endforeach()

    stv_check_floor_sources(${CMAKE_CURRENT_SOURCE_DIR} FLOORS ${ARG_FLOORS} TOP ${ARG_SOURCES})

    set(sources ${ARG_SOURCES})
    if(load_only)
        stv_load_only_source(${name} interface)
        list(APPEND sources ${interface})
    endif()
    if(NOT sources MATCHES "\\.cpp(;|$)")
        message(FATAL_ERROR "stv_floors(${name}): no interface source in SOURCES, and not LOAD_ONLY")
    endif()
    stv_module(${name} SOURCES ${sources} LINKS ${ARG_LINKS})
    target_link_libraries(${name} PRIVATE ${floor_targets})
    if(test_targets AND take_objects)
        stv_test(${prefix}_tests LINKS ${name}_objects ${floor_targets} ${test_targets})
    elseif(test_targets)
        stv_test(${prefix}_tests LINKS ${name} ${test_targets})
    endif()
    if(library_tests)
        stv_test(${prefix}_library_tests SOURCES ${library_tests} LINKS ${name})
    endif()
endfunction()

# stv_check_floor_sources(<module folder> FLOORS <floor>... [TOP <file>...]): stops on a .cpp or .h
# of the module's folder that lies outside every floor folder and its tests/, outside bench/, and
# is none of the TOP files (paths relative to the module's folder).
function(stv_check_floor_sources dir)
    cmake_parse_arguments(ARG "" "" "FLOORS;TOP" ${ARGN})
    if(CMAKE_SCRIPT_MODE_FILE)
        file(GLOB_RECURSE files RELATIVE ${dir} ${dir}/*.cpp ${dir}/*.h)
    else()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.cpp ${dir}/*.h)
    endif()
    set(stray "")
    foreach(file ${files})
        get_filename_component(folder ${file} DIRECTORY)
        string(REGEX REPLACE "/tests$" "" owner "${folder}")
        if(NOT file IN_LIST ARG_TOP AND NOT owner IN_LIST ARG_FLOORS AND NOT file MATCHES "(^|/)bench/")
            list(APPEND stray ${file})
        endif()
    endforeach()
    if(stray)
        list(JOIN stray "\n  " stray)
        list(JOIN ARG_FLOORS " " floors)
        message(FATAL_ERROR "These files of ${dir} lie outside every floor (${floors}) and would be "
            "left out of the build: move each into a floor or its tests/, or name it among the "
            "module's SOURCES:\n  ${stray}")
    endif()
endfunction()

# stv_check_library_tests(<module folder> FLOORS <floor>... TESTS <file>...): stops on a library
# test that is no existing .cpp in the tests/ of one of the floors (paths relative to the module's
# folder).
function(stv_check_library_tests dir)
    cmake_parse_arguments(ARG "" "" "FLOORS;TESTS" ${ARGN})
    foreach(file ${ARG_TESTS})
        get_filename_component(folder ${file} DIRECTORY)
        string(REGEX REPLACE "/tests$" "" owner "${folder}")
        if(NOT folder MATCHES "/tests$" OR NOT owner IN_LIST ARG_FLOORS OR NOT file MATCHES "\\.cpp$"
           OR NOT EXISTS ${dir}/${file})
            list(JOIN ARG_FLOORS " " floors)
            message(FATAL_ERROR "The library test ${file} of ${dir} is no source in the tests/ of a "
                "floor (${floors})")
        endif()
    endforeach()
endfunction()

# stv_check_engine_includes(<floor folder>): stops on a source or header of an engine floor that
# includes a header from a ui folder: the platform's windows ("ui/"), the dialog controls
# ("uicontrols/"), the graphics context ("gfxcontext/") or a module's ui floor (".../ui/").
function(stv_check_engine_includes dir)
    file(GLOB files ${dir}/*.cpp ${dir}/*.h)
    set(found "")
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*/)?(ui|uicontrols|gfxcontext)/")
        foreach(line ${lines})
            string(STRIP "${line}" line)
            list(APPEND found "${file}: ${line}")
        endforeach()
    endforeach()
    if(found)
        list(JOIN found "\n  " found)
        message(FATAL_ERROR "The engine floor ${dir} is headless, yet includes headers of a ui "
            "folder: move the code that needs them into a ui floor:\n  ${found}")
    endif()
endfunction()
