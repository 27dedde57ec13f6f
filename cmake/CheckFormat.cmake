# SPDX-License-Identifier: GPL-3.0-or-later
# The check-format target: runs CLANG_FORMAT over the sources listed in SOURCES_FILE, one a line,
# and names those that are not formatted as .clang-format says, relative to ROOT. Silent when
# every one is.
file(STRINGS "${SOURCES_FILE}" sources)
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${sources}
    RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
if(result EQUAL 0)
    return()
endif()
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error" places "${report}")
set(files)
foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error$" "" file "${place}")
    file(RELATIVE_PATH file "${ROOT}" "${file}")
    list(APPEND files "${file}")
endforeach()
list(REMOVE_DUPLICATES files)
if(NOT files)
    message(FATAL_ERROR "clang-format failed:\n${report}")
endif()
list(LENGTH files count)
list(JOIN files "\n  " named)
message(FATAL_ERROR "${count} files not formatted (the format target formats them):\n  ${named}")
