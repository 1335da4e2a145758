# A step of the build: reads every include of a target's files, in both forms ("a/b.h" and
# <a/b.h>), and fails on
#   - a folder of src/ the target does not declare (its own, platform, common and the modules
#     whose windows it opens),
#   - a path that climbs out of a folder ("../statistics/x.h", "common/../statistics/x.h") or
#     starts at the root, which no include path can stop,
#   - outside platform/, a header of Qt Gui or Qt Widgets (only the layer reaches Qt's windows).
# Run as: cmake -DLISTA=<file written by lumevanta_vista()> -P verificar_includes.cmake
cmake_minimum_required(VERSION 3.25)
include("${LISTA}")

set(_falhas "")
string(REPLACE ";" ", " _permitidas "${PASTAS}")
foreach(_f IN LISTS FICHEIROS)
  file(STRINGS "${_f}" _linhas REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH _nome "${RAIZ}" "${_f}")
  foreach(_l IN LISTS _linhas)
    if(NOT _l MATCHES "include[ \t]*([<\"])([^>\"]*)[>\"]")
      continue()
    endif()
    set(_caminho "${CMAKE_MATCH_2}")
    set(_erro "")
    if(_caminho MATCHES "(^|/)\\.\\.(/|$)")
      set(_erro "'${_caminho}' climbs out of its folder: include it as \"folder/file.h\"")
    elseif(_caminho MATCHES "^/")
      set(_erro "'${_caminho}' is an absolute path: include it as \"folder/file.h\"")
    elseif(_caminho MATCHES "^([^/]+)/")
      set(_pasta "${CMAKE_MATCH_1}")
      if(_pasta IN_LIST MODULOS AND NOT _pasta IN_LIST PASTAS)
        set(_erro "${ALVO} includes '${_caminho}' but does not declare ${_pasta} (it may include ${_permitidas})")
      elseif(SEM_GUI AND _pasta MATCHES "^(QtGui|QtWidgets|QtOpenGL|QtOpenGLWidgets|QtPrintSupport|qpa)$")
        set(_erro "'${_caminho}' is Qt Gui or Widgets: only src/platform/ reaches Qt's windows")
      endif()
    elseif(SEM_GUI AND _caminho MATCHES "^Q")
      foreach(_d IN LISTS QT_GUI)
        if(EXISTS "${_d}/${_caminho}")
          set(_erro "'${_caminho}' is Qt Gui or Widgets: only src/platform/ reaches Qt's windows")
          break()
        endif()
      endforeach()
    endif()
    if(_erro)
      # The line number, for editors that jump to it.
      file(READ "${_f}" _texto)
      string(FIND "${_texto}" "${_l}" _pos)
      string(SUBSTRING "${_texto}" 0 ${_pos} _antes)
      string(REGEX REPLACE "[^\n]" "" _quebras "${_antes}")
      string(LENGTH "${_quebras}" _i)
      math(EXPR _i "${_i} + 1")
      string(APPEND _falhas "${_nome}:${_i}: error: ${_erro}\n")
    endif()
  endforeach()
endforeach()

if(_falhas)
  message(NOTICE "${_falhas}")
  message(FATAL_ERROR "${ALVO}: includes outside the declared layering")
endif()
file(TOUCH "${CARIMBO}")
