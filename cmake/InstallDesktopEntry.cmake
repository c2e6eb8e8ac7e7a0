# Run by `cmake --install`. The menu entry names the installed program by its full path: a bin folder that the install
# has just made, such as a first ~/.local/bin, is not on PATH until the next login.
set(program "${CMAKE_INSTALL_PREFIX}/bin/grelvash")
cmake_path(ABSOLUTE_PATH program NORMALIZE)
file(READ "${CMAKE_CURRENT_LIST_DIR}/grelvash.desktop" entry)
# Other characters would need the entry's own escapes; such a prefix keeps the search of PATH.
if(program MATCHES "^[A-Za-z0-9/._+ -]+$")
  if(program MATCHES " ")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "\nExec=grelvash\n" "\nExec=${program}\n" entry "${entry}")
endif()
set(staged "${GRELVASH_BINARY_DIR}/desktop-entry/grelvash.desktop")
file(WRITE "${staged}" "${entry}")
file(INSTALL "${staged}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
