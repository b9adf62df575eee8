# cmake -DPROGRAM=... -DOUT=page.N.gz -P ManPage.cmake: the program's --man-page, compressed as
# Debian keeps manual pages (gzip -9n: no name, no time, so the file is the same every build).
execute_process(COMMAND ${PROGRAM} --man-page OUTPUT_VARIABLE page RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --man-page failed: ${failed}")
endif()
string(REGEX REPLACE "\\.gz$" "" plain "${OUT}")
file(WRITE ${plain} "${page}")
execute_process(COMMAND gzip -9nf ${plain} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip ${plain} failed")
endif()
