# SPDX-License-Identifier: MIT
# TORNELA_SOURCE_DATE_EPOCH: the time, in seconds since 1970, that every file in the packages and
# the packages themselves carry, so that two builds of one commit pack the same bytes, wherever
# and whenever they run. Unless it is given, it is SOURCE_DATE_EPOCH from the environment, else the
# time of the checkout's last commit, else (an unpacked source tarball, whose files all carry that
# commit's time) the time of this file.
set(TORNELA_SOURCE_DATE_EPOCH "" CACHE STRING
  "Time of the packed files, in seconds since 1970 (empty: SOURCE_DATE_EPOCH, else the last commit's)")
if(TORNELA_SOURCE_DATE_EPOCH STREQUAL "")
  find_package(Git QUIET)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TORNELA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  elseif(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE TORNELA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(TIMESTAMP ${CMAKE_CURRENT_LIST_FILE} TORNELA_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
if(NOT TORNELA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The time of the packed files, '${TORNELA_SOURCE_DATE_EPOCH}', is no number of seconds")
endif()
