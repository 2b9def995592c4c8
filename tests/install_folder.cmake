# Installs the build into a fresh folder, as a user does with `cmake --install build --prefix DIR`,
# and checks the program's folder: the executable and the program's own files, nothing else. A second
# install over it keeps a settings file the program has rewritten.
#   cmake -DBUILD=<build dir> -DDEST=<empty folder> -DASSETS=<source assets> -P install_folder.cmake
file(REMOVE_RECURSE "${DEST}")

function(install_into dest)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${dest}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
  endif()
endfunction()

install_into("${DEST}")
file(GLOB_RECURSE got LIST_DIRECTORIES true RELATIVE "${DEST}" "${DEST}/*")
file(GLOB want RELATIVE "${ASSETS}" "${ASSETS}/*")
list(APPEND want vantry)
list(TRANSFORM want PREPEND "OmbrelsVantry/")
list(APPEND want OmbrelsVantry)
list(SORT got)
list(SORT want)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "installed:\n  ${got}\nexpected:\n  ${want}")
endif()

set(settings "${DEST}/OmbrelsVantry/Quorrel.sys")
file(WRITE "${settings}" "mine")
install_into("${DEST}")
file(READ "${settings}" kept)
if(NOT kept STREQUAL "mine")
  message(FATAL_ERROR "a second install replaced the settings file: ${kept}")
endif()
file(REMOVE_RECURSE "${DEST}")
