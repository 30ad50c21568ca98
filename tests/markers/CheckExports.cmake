execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" exported "${symbols}")

file(READ ${HEADER} header)
string(REGEX MATCHALL "om_[a-z_]+" declared "${header}")

list(SORT exported)
list(SORT declared)
if(NOT exported STREQUAL declared)
    message(FATAL_ERROR "The library exports\n${exported}\nbut its header declares\n${declared}")
endif()
