# A step of the build: reads every include of a target's files, in both forms ("a/b.h" and
# <a/b.h>), and fails on
#   - a folder of src/ the target does not declare (its own, platform, common and the modules
#     whose windows it opens),
#   - a path that climbs out of a folder ("../statistics/x.h", "common/../statistics/x.h") or
#     starts at the root, which no include path can stop,
#   - outside platform/, a header of Qt Gui or Qt Widgets, by its class name (<QWidget>), its
#     folder (<QtWidgets/QWidget>) or its file name (<qwidget.h>): only the layer reaches Qt's
#     windows,
#   - in a library linked with Qt Core only (NUCLEO lists the "folder/name" of its headers and
#     those of the other such libraries), a header of Qt Gui or Qt Widgets and, of the folders
#     NUCLEO names, any header it does not list ("platform/mensagens.h" needs the windows).
# An include in quotes without a folder ("x.h") in src/ is read as one of the file's own folder
# when a file of that name is there, as the compiler finds it.
# Run as: cmake -DLISTA=<file written by lumevanta_vista()> -P verificar_includes.cmake
cmake_minimum_required(VERSION 3.25)
include("${LISTA}")

set(_falhas "")
string(REPLACE ";" ", " _permitidas "${PASTAS}")
if(NUCLEO)
  set(_sem_gui "${ALVO} links Qt Core only")
else()
  set(_sem_gui "only src/platform/ reaches Qt's windows")
endif()
# The folders with a Qt Core only library, whose other headers need the windows.
set(_pastas_nucleo "")
foreach(_n IN LISTS NUCLEO)
  string(REGEX REPLACE "/.*" "" _p "${_n}")
  list(APPEND _pastas_nucleo "${_p}")
endforeach()
list(REMOVE_DUPLICATES _pastas_nucleo)
foreach(_f IN LISTS FICHEIROS)
  file(STRINGS "${_f}" _linhas REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH _nome "${RAIZ}" "${_f}")
  get_filename_component(_dir_f "${_f}" DIRECTORY)
  get_filename_component(_pasta_f "${_dir_f}" NAME)
  foreach(_l IN LISTS _linhas)
    if(NOT _l MATCHES "include[ \t]*([<\"])([^>\"]*)[>\"]")
      continue()
    endif()
    set(_caminho "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "\"" AND _nome MATCHES "^src/" AND NOT _caminho MATCHES "/"
       AND EXISTS "${_dir_f}/${_caminho}")
      set(_caminho "${_pasta_f}/${_caminho}")
    endif()
    set(_erro "")
    if(_caminho MATCHES "(^|/)\\.\\.(/|$)")
      set(_erro "'${_caminho}' climbs out of its folder: include it as \"folder/file.h\"")
    elseif(_caminho MATCHES "^/")
      set(_erro "'${_caminho}' is an absolute path: include it as \"folder/file.h\"")
    elseif(_caminho MATCHES "^([^/]+)/")
      set(_pasta "${CMAKE_MATCH_1}")
      if(_pasta IN_LIST MODULOS AND NOT _pasta IN_LIST PASTAS)
        set(_erro "${ALVO} includes '${_caminho}' but does not declare ${_pasta} (it may include ${_permitidas})")
      elseif(SEM_GUI AND _caminho MATCHES "(^|/)(QtGui|QtWidgets|QtOpenGL|QtOpenGLWidgets|QtPrintSupport|qpa)/")
        set(_erro "'${_caminho}' is Qt Gui or Widgets: ${_sem_gui}")
      elseif(_pasta IN_LIST _pastas_nucleo)
        get_filename_component(_n "${_caminho}" NAME_WE)
        if(NOT "${_pasta}/${_n}" IN_LIST NUCLEO)
          set(_deste "")
          foreach(_m IN LISTS NUCLEO)
            if(_m MATCHES "^${_pasta}/")
              string(REGEX REPLACE "^[^/]*/" "" _m "${_m}")
              list(APPEND _deste "${_m}")
            endif()
          endforeach()
          string(REPLACE ";" ", " _deste "${_deste}")
          set(_erro "'${_caminho}' needs Qt Widgets: ${ALVO} links Qt Core only (of ${_pasta}/ it may include ${_deste})")
        endif()
      endif()
    elseif(SEM_GUI)
      # A bare name found in Qt Gui's or Widgets' folders, in either spelling Qt installs.
      foreach(_d IN LISTS QT_GUI)
        if(EXISTS "${_d}/${_caminho}")
          set(_erro "'${_caminho}' is Qt Gui or Widgets: ${_sem_gui}")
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
