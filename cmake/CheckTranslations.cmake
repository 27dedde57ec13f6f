# SPDX-License-Identifier: GPL-3.0-or-later
# Updates copies of the translations from the sources, as a translator does, and checks the
# copies: a text of the sources that a translation lacks comes back unfinished, and one that it
# holds but the sources no longer do comes back vanished.
# -DLUPDATE=... -DSOURCES_FILE=... -DOPTIONS_FILE=... -DTS_DIR=... -DWORK=... -DCHECKER=...
include(${OPTIONS_FILE})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB translations ${TS_DIR}/jotwell_*.ts)
if(NOT translations)
    message(FATAL_ERROR "No translation in ${TS_DIR}")
endif()
file(COPY ${translations} DESTINATION ${WORK})
file(GLOB copies ${WORK}/jotwell_*.ts)
execute_process(COMMAND ${LUPDATE} @${SOURCES_FILE} ${LUPDATE_OPTIONS} -ts ${copies}
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env JOTWELL_TS_DIR=${WORK} ${CHECKER}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "A translation lacks a text of the sources, or holds one they lost: "
        "run the jotwell_lupdate target and translate what it marks unfinished")
endif()
