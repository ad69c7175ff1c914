# Checks that the README and the build files name only paths the tree has:
#   - every folder in the first column of the README's layout table;
#   - every header path in double quotes on a comment line of a CMakeLists.txt or a cmake/*.cmake file
#     (in the source tree, or in the build tree for generated headers).
# Run by ctest: cmake -DSOURCE_DIR=<root> -DBINARY_DIR=<build> -P paths_named_exist.cmake
# Fails with the list of every path that is not there.

set(missing "")

file(STRINGS "${SOURCE_DIR}/README.md" readme_rows REGEX "^\\| `[^`]+/` \\|")
foreach(row IN LISTS readme_rows)
  string(REGEX MATCH "^\\| `([^`]+/)` \\|" _ "${row}")
  set(folder "${CMAKE_MATCH_1}")
  # Placeholders such as tests/<subsystem>/ name a pattern, not a folder: check what comes before.
  string(REGEX REPLACE "<[^>]*>.*$" "" folder "${folder}")
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    list(APPEND missing "README.md: ${folder}")
  endif()
endforeach()

file(GLOB_RECURSE build_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/*/CMakeLists.txt"
     "${SOURCE_DIR}/cmake/*.cmake")
list(FILTER build_files EXCLUDE REGEX "^build")
foreach(build_file IN LISTS build_files)
  file(STRINGS "${SOURCE_DIR}/${build_file}" comments REGEX "^[ \t]*#.*\"[A-Za-z0-9_./-]+\\.h\"")
  foreach(comment IN LISTS comments)
    string(REGEX MATCHALL "\"[A-Za-z0-9_./-]+\\.h\"" headers "${comment}")
    foreach(quoted IN LISTS headers)
      string(REPLACE "\"" "" header "${quoted}")
      if(NOT EXISTS "${SOURCE_DIR}/${header}" AND NOT EXISTS "${BINARY_DIR}/${header}")
        list(APPEND missing "${build_file}: ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "Paths named but not in the tree:\n  ${text}")
endif()
