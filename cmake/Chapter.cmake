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

# Writes the text record that a module holds until the hub hands over its own: the chapter's record
# from the localization files, with the current folder's default-record.xml, if any, laid over it.
function(tuvalyn_default_record name out)
    file(GLOB languages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/localization/*.xml)
    file(GLOB wording CONFIGURE_DEPENDS default-record.xml)
    add_custom_command(OUTPUT ${out}
        COMMAND tuvalyn-record ${name} ${PROJECT_SOURCE_DIR}/localization ${out} ${wording}
        DEPENDS tuvalyn-record ${languages} ${wording}
        COMMENT "Making the default record of ${name}" VERBATIM)
endfunction()

# Makes the current folder a chapter. A built-in one is installed with the game; a DOWNLOADABLE one
# goes to downloadable/ in the build folder, to be signed and served.
function(tuvalyn_add_chapter name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DOWNLOADABLE" "" "")
    set(folder lib/tuvalyn/chapters)
    if(arg_DOWNLOADABLE)
        set(folder downloadable)
    endif()
    set(record ${CMAKE_CURRENT_BINARY_DIR}/default-record.xml)
    tuvalyn_default_record(${name} ${record})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    tuvalyn_add_module(${name} ${PROJECT_BINARY_DIR}/${folder}
        SOURCES ${sources} EMBED default-record.xml=${record})
    tuvalyn_expose(module-${name} chapters/${name})
    target_link_libraries(module-${name} PRIVATE tuvalyn_kit)
    add_dependencies(game module-${name})
    if(NOT arg_DOWNLOADABLE)
        set_property(GLOBAL APPEND PROPERTY TUVALYN_BUILT_IN_CHAPTERS ${name})
        install(TARGETS module-${name} LIBRARY DESTINATION ${folder})
    endif()
endfunction()
