# What every target shares. The build folder is laid out as the installed tree is:
# bin/, lib/tuvalyn/ (the runtime and chapters/) and share/tuvalyn/.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tuvalyn)
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib/tuvalyn")

# A unique symbol would pin its module in memory. GCC 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -fno-gnu-unique)

option(TUVALYN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TUVALYN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizers look for their options in the program itself.
    add_library(tuvalyn_sanitizer_options INTERFACE)
    target_sources(tuvalyn_sanitizer_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp>)
    link_libraries(tuvalyn_sanitizer_options)
endif()

# For the tests of what runs on more than one thread: the bundled server and its clients.
option(TUVALYN_SANITIZE_THREAD "Build with the thread sanitizer" OFF)
if(TUVALYN_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_link_options(-fsanitize=thread)
    add_library(tuvalyn_thread_sanitizer_options INTERFACE)
    target_sources(tuvalyn_thread_sanitizer_options INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/ThreadSanitizerOptions.cpp>)
    link_libraries(tuvalyn_thread_sanitizer_options)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

# Lets a target and its users include "<folder>/..." and nothing else of the tree, so that an
# include against the direction of the layers does not compile.
function(tuvalyn_expose target folder)
    set(link ${PROJECT_BINARY_DIR}/include/${target}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})
endfunction()

# Makes a library of all the sources in and below the current folder.
function(tuvalyn_add_library target type)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} ${type} ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    tuvalyn_expose(${target} ${folder})
endfunction()

# clang-tidy reads build/tidy/compile_commands.json, which the build keeps free of GCC's own flags.
add_custom_target(tidy-database ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_BINARY_DIR}/compile_commands.json
        -DTO=${PROJECT_BINARY_DIR}/tidy/compile_commands.json -P ${CMAKE_CURRENT_LIST_DIR}/TidyDatabase.cmake
    COMMENT "Writing the compile database for clang-tidy" VERBATIM)
