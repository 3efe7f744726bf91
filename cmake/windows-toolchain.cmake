# The project's Windows cross-build: the mingw-w64 compilers and the Qt that
# scripts/windows-qt built for them. CORVANE_QT_MINGW (a cache entry or the
# environment) names another Qt prefix; by default the script says where its
# cache is, which it can tell without building anything.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-posix.cmake)

if(NOT CORVANE_QT_MINGW AND DEFINED ENV{CORVANE_QT_MINGW})
  set(CORVANE_QT_MINGW $ENV{CORVANE_QT_MINGW})
endif()
if(NOT CORVANE_QT_MINGW)
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-qt --prefix
    OUTPUT_VARIABLE CORVANE_QT_MINGW OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${CORVANE_QT_MINGW}/.corvane-complete)
  message(FATAL_ERROR "No complete Qt for mingw-w64 in ${CORVANE_QT_MINGW}: run scripts/windows-qt")
endif()
set(CORVANE_QT_MINGW ${CORVANE_QT_MINGW} CACHE PATH "Qt built for mingw-w64 (scripts/windows-qt)")
# try_compile projects see the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CORVANE_QT_MINGW)

# pkg-config of the mingw sysroot, never the host's .pc files.
set(PKG_CONFIG_EXECUTABLE x86_64-w64-mingw32-pkg-config CACHE FILEPATH "pkg-config for the target")

list(APPEND CMAKE_FIND_ROOT_PATH ${CORVANE_QT_MINGW})
list(APPEND CMAKE_PREFIX_PATH ${CORVANE_QT_MINGW})
# Qt's build tools (moc, rcc, uic, lrelease) are the host's, Debian's Qt of
# the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
