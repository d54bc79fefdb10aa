# Makes the loadable module <folder>/<name>.so, the target `module-<name>`, of the given sources and
# the current folder's assets. EMBED takes further files as NAME=PATH.
function(tuvalyn_add_module name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;EMBED")
    set(target module-${name})
    add_library(${target} MODULE ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${folder})
    # With the entry point as its only export, closing a module really unloads it.
    target_link_options(${target} PRIVATE
        LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map LINKER:--no-undefined)
    target_link_libraries(${target} PRIVATE tuvalyn_runtime)
    tuvalyn_embed_assets(${target} moduleFiles ${arg_EMBED})
endfunction()

# Makes the current folder a built-in chapter.
function(tuvalyn_add_chapter name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    tuvalyn_add_module(${name} ${PROJECT_BINARY_DIR}/lib/tuvalyn/chapters SOURCES ${sources})
    tuvalyn_expose(module-${name} chapters/${name})
    target_link_libraries(module-${name} PRIVATE tuvalyn_contract $<TARGET_NAME_IF_EXISTS:tuvalyn_kit>)
    add_dependencies(game module-${name})
    install(TARGETS module-${name} LIBRARY DESTINATION lib/tuvalyn/chapters)
endfunction()
