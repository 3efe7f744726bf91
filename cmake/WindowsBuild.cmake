# The Windows build, cross-built with mingw-w64 (the windows preset) and
# tested under Wine (scripts/wine). Sources listed below talk to the Linux
# system (files, sockets, serial lines, USB, print queues, signals) and wait
# for their Windows counterparts: they are left out of their libraries.

# Source -> the Linux interfaces it uses (-> what stands in for them on
# Windows). Empty now: every source has its Windows version.
set(CORVANE_WINDOWS_PENDING
)

foreach(dir
    base grid_item
    discovery ports resources
    wlan_protocol controls
    wlan_model
    lan_ui wlan_ui
    shell cli)
  add_subdirectory(${dir})
endforeach()

# Leaves the pending sources out of the libraries built so far.
foreach(target
    corvane_base corvane_discovery corvane_ports corvane_resources corvane_wlan_protocol
    corvane_controls corvane_wlan_model corvane_lan_ui corvane_wlan_ui corvane_shell corvane_cli)
  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_sources ${target} SOURCES)
  set(_kept)
  foreach(source ${_sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${_dir} OUTPUT_VARIABLE _path)
    cmake_path(RELATIVE_PATH _path BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(NOT _path IN_LIST CORVANE_WINDOWS_PENDING)
      list(APPEND _kept ${source})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${_kept})
endforeach()
# The window is a GUI program: no console opens with it.
set_property(TARGET corvane PROPERTY WIN32_EXECUTABLE ON)
# The guides' screenshot maker runs on Linux only.
foreach(target corvane-screenshots)
  set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL ON)
endforeach()

# What the Windows programs load beside them: the mingw runtime and Qt.
set(CORVANE_MINGW_RUNTIME_DIRS
  /usr/lib/gcc/x86_64-w64-mingw32/12-posix
  /usr/x86_64-w64-mingw32/lib)
set(CORVANE_WINDOWS_DLL_DIRS ${CORVANE_QT_MINGW}/bin ${CORVANE_MINGW_RUNTIME_DIRS})

# Tests run under Wine, in its own mount and network namespaces, on the
# build tree's prefix (scripts/wine).
set(CORVANE_WINE ${PROJECT_SOURCE_DIR}/scripts/wine)
set(CORVANE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(_emulator ${CORVANE_WINE} --prefix ${CORVANE_WINE_PREFIX})
foreach(dir ${CORVANE_WINDOWS_DLL_DIRS})
  list(APPEND _emulator --dll-path ${dir})
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${_emulator} --)

add_subdirectory(tests/windows)
add_subdirectory(packaging/windows)
