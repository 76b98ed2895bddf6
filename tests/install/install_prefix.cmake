# Installs the build tree into a fresh prefix for the installed-program
# tests: cmake -DBUILD=<build dir> -DPREFIX=<prefix> -P install_prefix.cmake
if(EXISTS ${PREFIX})
  # A run that stopped early may have left the tree read-only.
  execute_process(COMMAND chmod -R u+w ${PREFIX})
  file(REMOVE_RECURSE ${PREFIX})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed: ${result}")
endif()
