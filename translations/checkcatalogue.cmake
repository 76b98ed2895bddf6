# Runs lupdate on a copy of the catalogue and fails when the copy changes:
# a text in the code that the catalogue lacks, or an entry whose text has
# vanished from the code.
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/plova_de.ts)
file(COPY_FILE ${TS_FILE} ${copy})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK_DIR}/project.json
                        -P ${PROJECT_GENERATOR}
                COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
execute_process(COMMAND ${LUPDATE} -project ${WORK_DIR}/project.json ${options} -ts ${copy}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS_FILE} ${copy} RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${TS_FILE} ${copy})
  message(FATAL_ERROR "translations/plova_de.ts is out of date: build the target update_translations "
                      "and translate the new texts")
endif()
