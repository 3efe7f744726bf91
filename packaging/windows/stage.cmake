# Lays out the Windows programs and what they load in one folder, as the zip
# and the installer ship it, and writes the installer's file lists.
#   cmake -DSTAGE=DIR -DPROGRAMS=a.exe;b.exe -DDLLS=... -DPLUGINS=group/x.dll;...
#         -DPLUGIN_DIR=DIR -DCATALOGUES=... -DQT_CATALOGUES=... -DEXTRA=...
#         -DSTRIP=strip -DFILES_NSH=FILE -DUNINSTALL_NSH=FILE -P stage.cmake
# The folder is made afresh each time, so a file dropped from the lists does
# not linger in the packages.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")

function(stage destination)
  file(MAKE_DIRECTORY "${STAGE}/${destination}")
  foreach(file ${ARGN})
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "missing for the Windows package: ${file}")
    endif()
    file(COPY "${file}" DESTINATION "${STAGE}/${destination}")
  endforeach()
endfunction()

stage(. ${PROGRAMS} ${DLLS} ${EXTRA})
# The programs without their debugging information.
if(STRIP)
  foreach(program ${PROGRAMS})
    get_filename_component(name "${program}" NAME)
    execute_process(COMMAND ${STRIP} --strip-debug "${STAGE}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
foreach(plugin ${PLUGINS})
  get_filename_component(group "${plugin}" DIRECTORY)
  stage("${group}" "${PLUGIN_DIR}/${plugin}")
endforeach()
stage(Languages ${CATALOGUES})
stage(translations ${QT_CATALOGUES})

# Qt finds its own catalogues beside the programs; its plugins it finds
# there by itself.
file(WRITE "${STAGE}/qt.conf" "[Paths]\nPrefix = .\nTranslations = translations\nPlugins = .\n")

# The installer installs exactly these files and its uninstaller removes
# exactly these, folder by folder, so nothing the user put there goes.
file(GLOB_RECURSE staged RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT staged)
set(install "")
set(uninstall "")
set(folders "")
set(previous "-")
foreach(file ${staged})
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "\\" winfile "${file}")
  string(REPLACE "/" "\\" winfolder "${folder}")
  if(NOT folder IN_LIST folders)
    list(APPEND folders "${folder}")
  endif()
  # Sorted names interleave the folders (platforms/..., qt.conf, styles/...):
  # the output folder follows each file's own.
  if(NOT folder STREQUAL previous)
    set(previous "${folder}")
    if(folder STREQUAL "")
      string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install "SetOutPath \"$INSTDIR\\${winfolder}\"\n")
    endif()
  endif()
  string(APPEND install "File \"${STAGE}/${file}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${winfile}\"\n")
endforeach()
# Deepest folders first; the program folder itself last, by the script.
list(REMOVE_ITEM folders "")
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  string(REPLACE "/" "\\" winfolder "${folder}")
  string(APPEND uninstall "RMDir \"$INSTDIR\\${winfolder}\"\n")
endforeach()
file(WRITE "${FILES_NSH}" "${install}")
file(WRITE "${UNINSTALL_NSH}" "${uninstall}")
