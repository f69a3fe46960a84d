# The layering of the code, checked against the sources and the compiler:
#
#  1. No source of the GL-free library (tumbleford_rules) pulls in a GL,
#     GLEW, GLFW or OpenAL header, directly or through other headers. The
#     compiler is asked, with each source's own flags from the build's
#     compile_commands.json, which headers the source reads.
#  2. Outside platform/ no file includes a GLFW header or calls a GLFW
#     function. (platform/Glfw2.h itself pulls in GLFW 3 for the key and
#     button constants its includers name; that is allowed.)
#  3. In board/, only the GL library's classes, the ones whose .cpp
#     board/CMakeLists.txt adds to tumbleford_core (Level, LevelList, Square,
#     Token), include a GL header or call GL; every other file there, the
#     rules and their plain data, does neither.
#  4. Outside a folder named audio/ no file includes OpenAL (AL/al.h,
#     AL/alc.h): the audio module owns the sound device.
#
#   cmake -DSOURCE_DIR=<repository> -DBUILD_DIR=<build folder> -P CheckLayering.cmake
#
# Prints every breach with the file and line (or the chain of includes that
# brought the header in) and fails when there is one.
cmake_minimum_required(VERSION 3.19)

foreach(variable SOURCE_DIR BUILD_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -P CheckLayering.cmake")
    endif()
endforeach()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
set(compile_commands "${BUILD_DIR}/compile_commands.json")
if(NOT EXISTS "${compile_commands}")
    message(FATAL_ERROR "${compile_commands} is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON")
endif()

# Headers of the GL, GLES, EGL, GLFW and OpenAL APIs live in folders named after them.
set(platform_header_regex "/(GL|GLES[0-9]*|EGL|GLFW|AL)/[^/]+$")
set(gl_call_regex "(^|[^A-Za-z0-9_])(gl|glew)[A-Z][A-Za-z0-9_]*[ \t]*\\(|(^|[^A-Za-z0-9_])GL_[A-Z0-9_]+")
set(gl_include_regex "#[ \t]*include[ \t]*[<\"](GL|GLES[0-9]*|EGL)/")
set(glfw_regex "#[ \t]*include[ \t]*[<\"]GLFW/|(^|[^A-Za-z0-9_])glfw[A-Z][A-Za-z0-9_]*[ \t]*\\(")
set(openal_include_regex "#[ \t]*include[ \t]*[<\"]AL/")

set(breaches 0)
macro(breach text)
    message("  ${text}")
    math(EXPR breaches "${breaches} + 1")
endmacro()

function(relative out path)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
    set(${out} "${rel}" PARENT_SCOPE)
endfunction()

# Reports each line of SOURCE (shown as NAME) that matches REGEX once line
# comments are cut off.
function(report_lines source name regex)
    file(STRINGS "${source}" candidates REGEX "${regex}")
    foreach(line IN LISTS candidates)
        string(REGEX REPLACE "//.*$" "" code "${line}")
        if(code MATCHES "${regex}")
            string(STRIP "${line}" line)
            breach("${name}: ${line}")
        endif()
    endforeach()
    set(breaches ${breaches} PARENT_SCOPE)
endfunction()

# The project's C and C++ files, outside any build folder.
file(GLOB top_entries LIST_DIRECTORIES true "${SOURCE_DIR}/*")
set(sources)
foreach(entry IN LISTS top_entries)
    get_filename_component(name "${entry}" NAME)
    if(NOT IS_DIRECTORY "${entry}" OR name MATCHES "^(build|\\.)" OR EXISTS "${entry}/CMakeCache.txt"
       OR entry STREQUAL BUILD_DIR)
        continue()
    endif()
    file(GLOB_RECURSE found "${entry}/*.cpp" "${entry}/*.cc" "${entry}/*.c" "${entry}/*.h" "${entry}/*.hpp")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)

# The compile commands: the GL-free library's sources with their flags, and
# which board/ classes the GL library builds.
file(READ "${compile_commands}" commands_json)
string(JSON command_count LENGTH "${commands_json}")
math(EXPR last_command "${command_count} - 1")
set(rules_sources 0)
set(gl_board_classes)
set(rule1_breaches)
message("1. Sources of tumbleford_rules read no GL, GLEW, GLFW or OpenAL header:")
foreach(index RANGE ${last_command})
    string(JSON command GET "${commands_json}" ${index} command)
    string(JSON directory GET "${commands_json}" ${index} directory)
    string(JSON source GET "${commands_json}" ${index} file)
    if(command MATCHES "/tumbleford_core\\.dir/board/")
        get_filename_component(class "${source}" NAME_WE)
        list(APPEND gl_board_classes "${class}")
    endif()
    if(NOT command MATCHES "/tumbleford_rules\\.dir/")
        continue()
    endif()
    math(EXPR rules_sources "${rules_sources} + 1")
    # The source's own command, told to list the headers it reads (-H, as a
    # tree on stderr) instead of compiling.
    separate_arguments(arguments UNIX_COMMAND "${command}")
    set(dependency_arguments)
    set(skip_next FALSE)
    foreach(argument IN LISTS arguments)
        if(skip_next)
            set(skip_next FALSE)
        elseif(argument STREQUAL "-o")
            set(skip_next TRUE)
        elseif(NOT argument STREQUAL "-c")
            list(APPEND dependency_arguments "${argument}")
        endif()
    endforeach()
    execute_process(COMMAND ${dependency_arguments} -M -MF /dev/null -H
        WORKING_DIRECTORY "${directory}" RESULT_VARIABLE status ERROR_VARIABLE tree OUTPUT_QUIET)
    relative(source_name "${source}")
    if(NOT status EQUAL 0)
        breach("${source_name}: the compiler could not list its headers:\n${tree}")
        continue()
    endif()
    string(REPLACE "\n" ";" tree_lines "${tree}")
    # The chain of includes down to the first forbidden header: each header
    # is read by the nearest line above it one level less deep.
    set(chain)
    foreach(line IN LISTS tree_lines)
        if(NOT line MATCHES "^(\\.+) (.*)$")
            continue()
        endif()
        string(LENGTH "${CMAKE_MATCH_1}" depth)
        set(header "${CMAKE_MATCH_2}")
        math(EXPR keep "${depth} - 1")
        list(LENGTH chain chain_length)
        if(chain_length GREATER keep)
            list(SUBLIST chain 0 ${keep} chain)
        endif()
        string(REPLACE "${SOURCE_DIR}/" "" header_name "${header}")
        list(APPEND chain "${header_name}")
        if(header MATCHES "${platform_header_regex}")
            list(JOIN chain " -> " chain_text)
            breach("${source_name} -> ${chain_text}")
            break()
        endif()
    endforeach()
endforeach()
if(rules_sources EQUAL 0)
    breach("no source of tumbleford_rules in ${compile_commands}")
endif()
message("   (${rules_sources} sources asked)")

message("2. Only platform/ includes or calls GLFW:")
foreach(source IN LISTS sources)
    relative(name "${source}")
    if(name MATCHES "^platform/")
        continue()
    endif()
    report_lines("${source}" "${name}" "${glfw_regex}")
endforeach()

list(JOIN gl_board_classes ", " gl_board_list)
message("3. In board/, only ${gl_board_list} include or call GL:")
if(NOT gl_board_classes)
    breach("no board/ source of tumbleford_core in ${compile_commands}")
endif()
foreach(source IN LISTS sources)
    relative(name "${source}")
    get_filename_component(folder "${name}" DIRECTORY)
    get_filename_component(class "${name}" NAME_WE)
    if(NOT folder STREQUAL "board" OR class IN_LIST gl_board_classes)
        continue()
    endif()
    report_lines("${source}" "${name}" "${gl_include_regex}|${gl_call_regex}")
endforeach()

message("4. Only an audio/ folder includes OpenAL:")
foreach(source IN LISTS sources)
    relative(name "${source}")
    if(name MATCHES "(^|/)audio/")
        continue()
    endif()
    report_lines("${source}" "${name}" "${openal_include_regex}")
endforeach()

list(LENGTH sources source_count)
if(breaches GREATER 0)
    message(FATAL_ERROR "layering: ${breaches} breach(es) above")
endif()
message("layering: 4 rules kept by ${source_count} files")
