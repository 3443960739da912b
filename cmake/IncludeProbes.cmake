# Includes that the link graph forbids must fail to build: each test builds a one-line source
# that includes <header> in a target that links only <target>, and passes when the compiler
# cannot find the header.
function(stv_include_probe name target header)
    set(probe include_probe_${name})
    set(source ${CMAKE_BINARY_DIR}/include_probes/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${probe} PRIVATE ${target})
    add_test(NAME ${probe} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${probe})
    # The words of g++ and of clang.
    string(REPLACE "." "\\." pattern "${header}'?:? (No such file or directory|file not found)")
    # One build at a time in the build folder.
    set_tests_properties(${probe} PROPERTIES PASS_REGULAR_EXPRESSION "${pattern}" RESOURCE_LOCK stv_build_folder)
endfunction()

# A module does not see the modules above it, nor the loader; the platform sees no module.
stv_include_probe(coresvc_above CoreSvc settings/ConfigList.h)
stv_include_probe(module_loader Settings stavrix7/ModuleLoader.h)
stv_include_probe(platform_module stvplatform coresvc/Path.h)
# The dialog controls see a few value types of the settings, not the module's own headers.
stv_include_probe(uicontrols_settings UiControls settings/ConfigList.h)
# A geometry layer does not see the layers above it.
stv_include_probe(primitives_above geometryzvx_primitives geometryzvx/contours/PoliLinija2d.h)
stv_include_probe(contours_above geometryzvx_contours geometryzvx/areas/Povrsina2d.h)
stv_include_probe(areas_above geometryzvx_areas geometryzvx/bars/GeometrijaSipke.h)
stv_include_probe(bars_above geometryzvx_bars geometryzvx/dimensions/GeometrijaKote.h)
stv_include_probe(dimensions_above geometryzvx_dimensions geometryzvx/series/LinijaSerije.h)
# The flat paths of geometry headers from before the layer folders name nothing.
stv_include_probe(flat_geometry_path GeometryZVX geometryzvx/Tacka.h)

# Two headers that answer to one include path stop the configuration.
add_test(NAME include_probe_two_headers_one_name
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR}/cmake/tests/header_names
        -B ${CMAKE_BINARY_DIR}/include_probes/header_names -DSTV_CMAKE_DIR=${CMAKE_SOURCE_DIR}/cmake)
set_tests_properties(include_probe_two_headers_one_name PROPERTIES
    PASS_REGULAR_EXPRESSION "Two headers answer to \"shared/Same\\.h\"")
