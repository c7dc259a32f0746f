# Run by CPack on the staged files, before it packs them: strips the program the way Debian's
# dh_strip does, debugging symbols and the sections a program does not need at run time
# (.comment holds the compiler's version, .note the toolchain's notes) included.
find_program(ziru_strip NAMES strip REQUIRED)
file(GLOB_RECURSE ziru_dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
foreach(datei IN LISTS ziru_dateien)
  file(READ "${datei}" kopf LIMIT 4 HEX)
  if(kopf STREQUAL "7f454c46") # ELF
    execute_process(COMMAND "${ziru_strip}" --remove-section=.comment --remove-section=.note
                            "${datei}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
