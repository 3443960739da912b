# Includes that the link graph forbids must fail to build. A probe is an object library that
# links only one target and includes, one source each, a header of every target that is not
# below it; its test builds it and passes when the compiler finds none of those headers.
set(STV_PROBE_DIR ${CMAKE_BINARY_DIR}/include_probes)
file(REMOVE_RECURSE ${STV_PROBE_DIR})
# stv_probe_sources(<name> <header>...): the probe's object library, a source for each header,
# and the test that builds it.
function(stv_probe_sources name)
    set(probe include_probe_${name})
    set(sources "")
    set(index 0)
    foreach(header ${ARGN})
        set(source ${STV_PROBE_DIR}/${name}/${index}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
        math(EXPR index "${index} + 1")
    endforeach()
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${sources})
    string(REPLACE ";" "," headers "${ARGN}")
    add_test(NAME ${probe} COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=${probe}
        "-DHEADERS=${headers}" -P ${CMAKE_SOURCE_DIR}/cmake/IncludeProbeRun.cmake)
    # One build at a time in the build folder.
    set_tests_properties(${probe} PROPERTIES RESOURCE_LOCK stv_build_folder)
endfunction()
# stv_include_probe(<name> <target> <header>...): the headers out of reach of what links the target.
function(stv_include_probe name target)
    stv_probe_sources(${name} ${ARGN})
    target_link_libraries(include_probe_${name} PRIVATE ${target})
endfunction()
# stv_test_include_probe(<name> <test target> <header>...): the headers out of reach of the test
# target's sources, which see its include folders and those of all it links.
function(stv_test_include_probe name test)
    stv_probe_sources(${name} ${ARGN})
    target_include_directories(include_probe_${name} PRIVATE $<TARGET_PROPERTY:${test},INCLUDE_DIRECTORIES>)
endfunction()

# The modules a target links, and those they link, down to the platform.
function(stv_modules_below target out)
    set(below "")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(TARGET ${link} AND NOT link IN_LIST below)
            list(APPEND below ${link})
            stv_modules_below(${link} more)
            list(APPEND below ${more})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES below)
    set(${out} ${below} PARENT_SCOPE)
endfunction()

# A header that stands for a module: the first in its folder that no types library hands out
# below it.
set(stv_handed_below "")
foreach(types SettingsTypes EntityStoreTypes)
    get_target_property(roots ${types} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(root ${roots})
        file(GLOB_RECURSE handed RELATIVE ${root} FOLLOW_SYMLINKS ${root}/*.h)
        list(APPEND stv_handed_below ${handed})
    endforeach()
endforeach()
set(stv_probe_modules "")
foreach(name folder IN ZIP_LISTS STV_MODULE_NAMES STV_MODULE_FOLDERS)
    file(GLOB headers RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(REMOVE_ITEM headers ${stv_handed_below})
    if(name STREQUAL GeometryZVX)
        set(headers geometryzvx/primitives/Tacka.h)
    endif()
    if(headers)
        list(SORT headers)
        list(GET headers 0 header)
        set(stv_probe_header_${name} ${header})
        list(APPEND stv_probe_modules ${name})
    endif()
endforeach()

# Every module against every module not below it, and the platform against every module.
foreach(name stvplatform ${STV_MODULE_NAMES})
    stv_modules_below(${name} below)
    set(forbidden "")
    foreach(other ${stv_probe_modules})
        if(NOT other STREQUAL name AND NOT other IN_LIST below AND NOT ${other}_objects IN_LIST below)
            list(APPEND forbidden ${stv_probe_header_${other}})
        endif()
    endforeach()
    if(forbidden)
        stv_include_probe(${name} ${name} ${forbidden})
    endif()
endforeach()

# A floor of a module (stv_floors) sees no floor of its module that it does not use; an engine
# floor sees none of the dialog controls and the graphics context either. A floor is stood for by
# the first header in its folder; a floor that has none yet is not probed for.
get_property(stv_floor_targets GLOBAL PROPERTY STV_FLOOR_TARGETS)
foreach(floor ${stv_floor_targets})
    get_target_property(folder ${floor} STV_FLOOR_FOLDER)
    file(GLOB headers RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    if(headers)
        list(SORT headers)
        list(GET headers 0 stv_probe_header_${floor})
    endif()
endforeach()
foreach(floor ${stv_floor_targets})
    get_target_property(module ${floor} STV_FLOOR_MODULE)
    get_target_property(kind ${floor} STV_FLOOR_KIND)
    get_target_property(below ${floor} STV_FLOOR_BELOW)
    set(forbidden "")
    foreach(other ${stv_floor_targets})
        get_target_property(other_module ${other} STV_FLOOR_MODULE)
        if(other_module STREQUAL module AND NOT other STREQUAL floor AND NOT other IN_LIST below
           AND DEFINED stv_probe_header_${other})
            list(APPEND forbidden ${stv_probe_header_${other}})
        endif()
    endforeach()
    if(kind STREQUAL "engine")
        list(APPEND forbidden ${stv_probe_header_UiControls})
        # EntityStore hands the graphics context on to its users: an engine floor that uses it
        # reaches the headers of GfxContext, and only the configuration's check of its includes
        # (stv_check_engine_includes) holds it off them.
        stv_modules_below(${floor} reach)
        if(NOT GfxContext IN_LIST reach AND NOT GfxContext_objects IN_LIST reach)
            list(APPEND forbidden ${stv_probe_header_GfxContext})
        endif()
    endif()
    if(forbidden)
        stv_include_probe(floor_${floor} ${floor} ${forbidden})
    endif()
endforeach()

# A module does not see the loader; the dialog controls see a few value types of the settings,
# not the module's own headers; a test sees no module's test folder, only the test kit; the flat
# paths of geometry and command headers from before their layer and floor folders name nothing.
stv_include_probe(module_loader Settings stavrix7/ModuleLoader.h)
stv_include_probe(uicontrols_settings UiControls settings/ConfigList.h)
stv_include_probe(test_folders CmdBarSeries testkit/ArmaturaFixture.h entitystore/tests/CrtezTest.h)
stv_include_probe(flat_geometry_path GeometryZVX geometryzvx/Tacka.h)
stv_include_probe(flat_command_path CmdBarSeries command/PoplOblastiSer.h command/DlgBazaPozicija.h command/Ads.h
    command/dialogs/DlgBazaPozicija.h command/jigs/UgaoJig.h)

# Every test target (a test program, a part of one built apart, the test kit) sees the test
# folders of its own module and no other module's: each against a header of every test folder
# outside its module's folder. Helpers that test programs of several modules share are in the
# test kit.
set(stv_test_folder_headers "")
file(GLOB stv_top_folders LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/*)
foreach(top ${stv_top_folders})
    # The build's own tests of cmake/ are configurations, not test helpers.
    if(NOT IS_DIRECTORY ${top} OR top STREQUAL CMAKE_BINARY_DIR OR top MATCHES "/(\\.|cmake$)")
        continue()
    endif()
    file(GLOB_RECURSE helpers RELATIVE ${CMAKE_SOURCE_DIR} ${top}/*/tests/*.h ${top}/tests/*.h)
    list(SORT helpers)
    foreach(helper ${helpers})
        get_filename_component(folder ${helper} DIRECTORY)
        if(NOT DEFINED stv_test_folder_${folder})
            set(stv_test_folder_${folder} ${helper})
            list(APPEND stv_test_folder_headers ${helper})
        endif()
    endforeach()
endforeach()
get_property(stv_test_targets GLOBAL PROPERTY STV_TEST_TARGETS)
list(REMOVE_DUPLICATES stv_test_targets)
foreach(test ${stv_test_targets})
    get_target_property(dir ${test} SOURCE_DIR)
    file(RELATIVE_PATH module ${CMAKE_SOURCE_DIR} ${dir})
    set(forbidden "")
    foreach(helper ${stv_test_folder_headers})
        string(FIND "${helper}" "${module}/" at)
        if(NOT at EQUAL 0)
            list(APPEND forbidden ${helper})
        endif()
    endforeach()
    if(forbidden)
        stv_test_include_probe(test_folders_${test} ${test} ${forbidden})
    endif()
endforeach()

# Two headers that answer to one include path stop the configuration.
add_test(NAME include_probe_two_headers_one_name
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR}/cmake/tests/header_names
        -B ${CMAKE_BINARY_DIR}/include_probes/header_names -DSTV_CMAKE_DIR=${CMAKE_SOURCE_DIR}/cmake)
set_tests_properties(include_probe_two_headers_one_name PROPERTIES
    PASS_REGULAR_EXPRESSION "Two headers answer to \"shared/Same\\.h\"")

# stv_case_tests(<prefix> CASES <case>:<kind>... PATTERNS <kind> <pattern>... COMMAND <arg>...):
# a ctest row <prefix>_<case> for each case, which runs COMMAND with @CASE@ standing for the case
# and passes when the output matches the pattern of the case's kind.
function(stv_case_tests prefix)
    cmake_parse_arguments(ARG "" "" "CASES;PATTERNS;COMMAND" ${ARGN})
    foreach(row ${ARG_CASES})
        string(REPLACE ":" ";" row ${row})
        list(GET row 0 case)
        list(GET row 1 kind)
        list(FIND ARG_PATTERNS ${kind} at)
        math(EXPR at "${at} + 1")
        list(GET ARG_PATTERNS ${at} pattern)
        string(REPLACE "@CASE@" ${case} command "${ARG_COMMAND}")
        add_test(NAME ${prefix}_${case} COMMAND ${command})
        set_tests_properties(${prefix}_${case} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}")
    endforeach()
endfunction()

# A source compiled into two targets stops the configuration; a fixture built apart on purpose,
# and objects taken by a library and a test program, do not. The message may break lines anywhere
# between its words.
stv_case_tests(compiled_once
    CASES module_in_tests:twice module_in_library:twice module_in_harness:twice apart:once objects:once
    PATTERNS once "Each source compiled once"
        twice "Module\\.cpp\"[ \n]+is[ \n]+compiled[ \n]+into[ \n]+two[ \n]+targets"
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR}/cmake/tests/compiled_once
        -B ${CMAKE_BINARY_DIR}/include_probes/compiled_once_@CASE@ -DCASE=@CASE@
        -DSTV_CMAKE_DIR=${CMAKE_SOURCE_DIR}/cmake -G Ninja)

# A source outside every floor of a module, an engine floor that includes a header of a ui
# folder, and a library test that is no test source of a floor stop the configuration; the sound
# fixture passes (cmake/tests/floors). The files of the message stand on lines of their own.
stv_case_tests(include_probe_floors
    CASES sound:sound top_source:stray top_tests:stray folder_outside:stray floor_subfolder:stray
        test_subfolder:stray engine_ui:engine engine_uicontrols:engine engine_gfxcontext:engine
        engine_module_ui:engine library_test_missing:library library_test_outside:library
        library_test_helper:library
    PATTERNS sound "Floors sound"
        library "library[ \n]+test[ \n]+(model/tests/NemaTest\\.cpp|bench/BibliotekaTest\\.cpp|model/tests/ModelFixture\\.h)[ \n]"
        stray "outside[ \n]+every[ \n]+floor.*\n    (Pomoc\\.cpp|tests/ModulTest\\.cpp|misc/Pomoc\\.h|model/detail/Deo\\.cpp|model/tests/fixtures/Pomoc\\.cpp)\n"
        engine "is[ \n]+headless.*\n    [^\n]*/(model|tables)/[A-Za-z]+\\.(cpp|h): #[ ]*include [<\"](ui|uicontrols|gfxcontext|modul/ui)/"
    COMMAND ${CMAKE_COMMAND} -DCASE=@CASE@ -DDIR=${STV_PROBE_DIR}/floors_@CASE@
        -P ${CMAKE_SOURCE_DIR}/cmake/tests/floors/CheckFloors.cmake)
