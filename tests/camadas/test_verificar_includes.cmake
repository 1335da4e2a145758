# The include check of the build (cmake/verificar_includes.cmake) on a small tree of its own:
# each case writes one file with one include, the list the build writes for a target, runs the
# check and compares its result and message with the case's.
# Run as: cmake -DVERIFICAR=<cmake/verificar_includes.cmake> -DPASTA=<scratch folder> -P <this>
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PASTA}")
set(RAIZ "${PASTA}/arvore")
# The folders of src/ and their headers; a Qt Gui and a Qt Widgets folder for bare <QWidget>.
foreach(_h platform/cp1252.h platform/mensagens.h platform/ficheiros.h common/premios.h
           common/grelha.h statistics/EMform1.h generator/gerador.h generator/sistemas.h)
  file(WRITE "${RAIZ}/src/${_h}" "#pragma once\n")
endforeach()
# Qt installs each class header twice: by class name and as the lower-case file it includes.
foreach(_h QtWidgets/QWidget QtWidgets/qwidget.h QtGui/QColor QtGui/qpainter.h)
  file(WRITE "${PASTA}/qt/${_h}" "")
endforeach()
set(_qt_gui "${PASTA}/qt/QtGui;${PASTA}/qt/QtWidgets")
set(_nucleo_platform platform/cp1252 platform/ficheiros)
# The Qt Core only libraries of the tree: the layer's, common's and the generator's logic.
set(_nucleo ${_nucleo_platform} common/premios generator/gerador)

# Each case: name | target | rule (NUCLEO_PLATFORM, NUCLEO, SEM_GUI or -) | folders it sees
# (comma-separated) | file | its include | "ok" or the message the check must give.
set(_casos
  "Qt Widgets in the layer's Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|<QtWidgets/QWidget>|'QtWidgets/QWidget' is Qt Gui or Widgets: platform_core links Qt Core only"
  "bare Qt Widgets header in the layer's Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|<QWidget>|'QWidget' is Qt Gui or Widgets: platform_core links Qt Core only"
  "Qt Gui header in the layer's Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/ficheiros.cpp|<QtGui/QColor>|'QtGui/QColor' is Qt Gui or Widgets: platform_core links Qt Core only"
  "window header of the layer in its Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|\"platform/mensagens.h\"|'platform/mensagens.h' needs Qt Widgets: platform_core links Qt Core only \\(of platform/ it may include cp1252, ficheiros\\)"
  "same header without its folder|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|\"mensagens.h\"|'platform/mensagens.h' needs Qt Widgets: platform_core links Qt Core only"
  "Qt Core header in the layer's Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|<QString>|ok"
  "Qt Core header of the layer in its Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/ficheiros.cpp|\"platform/cp1252.h\"|ok"
  "window header of the layer in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|\"platform/mensagens.h\"|'platform/mensagens.h' needs Qt Widgets: common_core links Qt Core only"
  "window header of common in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|\"common/grelha.h\"|'common/grelha.h' needs Qt Widgets: common_core links Qt Core only \\(of common/ it may include premios\\)"
  "Qt Widgets in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|<QtWidgets/QWidget>|'QtWidgets/QWidget' is Qt Gui or Widgets: common_core links Qt Core only"
  "Qt Core header of the layer in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|\"platform/cp1252.h\"|ok"
  "lower-case Qt Widgets header in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|<qwidget.h>|'qwidget.h' is Qt Gui or Widgets: common_core links Qt Core only"
  "lower-case Qt Gui header in the layer's Qt Core library|platform_core|NUCLEO_PLATFORM|platform|src/platform/cp1252.cpp|<qpainter.h>|'qpainter.h' is Qt Gui or Widgets: platform_core links Qt Core only"
  "Qt Widgets folder under another folder|common_core|NUCLEO|common,platform|src/common/premios.cpp|<qt6/QtWidgets/qwidget.h>|'qt6/QtWidgets/qwidget.h' is Qt Gui or Widgets: common_core links Qt Core only"
  "lower-case Qt Core header in common_core|common_core|NUCLEO|common,platform|src/common/premios.cpp|<qstring.h>|ok"
  "lower-case Qt Gui header in a module's logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|<qpainter.h>|'qpainter.h' is Qt Gui or Widgets: generator_core links Qt Core only"
  "window header of its own module in a module's logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|\"generator/sistemas.h\"|'generator/sistemas.h' needs Qt Widgets: generator_core links Qt Core only \\(of generator/ it may include gerador\\)"
  "same header without its folder in a module's logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|\"sistemas.h\"|'generator/sistemas.h' needs Qt Widgets: generator_core links Qt Core only"
  "window header of common in a module's logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|\"common/grelha.h\"|'common/grelha.h' needs Qt Widgets: generator_core links Qt Core only"
  "logic header of its own module and of common in a module's logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|\"common/premios.h\"|ok"
  "module's logic header in its logic|generator_core|NUCLEO|generator,platform,common|src/generator/gerador.cpp|\"generator/gerador.h\"|ok"
  "window header of the module in its windows|generator|SEM_GUI|generator,platform,common|src/generator/sistemas.cpp|\"generator/gerador.h\"|ok"
  "window header of the layer in common|common|SEM_GUI|common,platform|src/common/grelha.cpp|\"platform/mensagens.h\"|ok"
  "Qt Widgets in the layer's windows|platform|-|platform|src/platform/mensagens.cpp|<QtWidgets/QWidget>|ok"
  "Qt Widgets in a module|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|<QtWidgets/QWidget>|'QtWidgets/QWidget' is Qt Gui or Widgets: only src/platform/ reaches Qt's windows"
  "bare Qt Gui header in a module|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|<QColor>|'QColor' is Qt Gui or Widgets: only src/platform/ reaches Qt's windows"
  "lower-case Qt Widgets header in a module|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|<qwidget.h>|'qwidget.h' is Qt Gui or Widgets: only src/platform/ reaches Qt's windows"
  "lower-case Qt Widgets header in the layer's windows|platform|-|platform|src/platform/mensagens.cpp|<qwidget.h>|ok"
  "undeclared module|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|\"generator/gerador.h\"|statistics includes 'generator/gerador.h' but does not declare generator"
  "path that climbs out|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|\"../generator/gerador.h\"|'../generator/gerador.h' climbs out of its folder"
  "path that climbs out inside a folder|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|\"common/../generator/gerador.h\"|climbs out of its folder"
  "absolute path|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|\"/usr/include/stdio.h\"|is an absolute path"
  "declared module and the windows of the layer|statistics|SEM_GUI|statistics,platform,common,history_filters|src/statistics/EMform1.cpp|\"platform/mensagens.h\"|ok"
)

set(_falhas 0)
set(_n 0)
foreach(_caso IN LISTS _casos)
  string(REPLACE "|" ";" _c "${_caso}")
  list(GET _c 0 _nome)
  list(GET _c 1 _alvo)
  list(GET _c 2 _regra)
  list(GET _c 3 _pastas)
  list(GET _c 4 _ficheiro)
  list(GET _c 5 _include)
  list(GET _c 6 _esperado)
  string(REPLACE "," ";" _pastas "${_pastas}")
  math(EXPR _n "${_n} + 1")
  set(_caso_dir "${PASTA}/caso${_n}")
  # The file under check: a comment line first, so that the line number is 2.
  file(WRITE "${RAIZ}/${_ficheiro}" "// case ${_n}\n#include ${_include}\nint x;\n")
  set(_sem_gui FALSE)
  set(_lista_nucleo "")
  if(_regra STREQUAL "NUCLEO_PLATFORM")
    set(_sem_gui TRUE)
    set(_lista_nucleo ${_nucleo_platform})
  elseif(_regra STREQUAL "NUCLEO")
    set(_sem_gui TRUE)
    set(_lista_nucleo ${_nucleo})
  elseif(_regra STREQUAL "SEM_GUI")
    set(_sem_gui TRUE)
  endif()
  # The list as lumevanta_verificar() writes it.
  file(WRITE "${_caso_dir}/${_alvo}.cmake"
"set(ALVO ${_alvo})
set(RAIZ \"${RAIZ}\")
set(PASTAS ${_pastas})
set(MODULOS platform common statistics generator history_filters)
set(SEM_GUI ${_sem_gui})
set(NUCLEO ${_lista_nucleo})
set(QT_GUI \"${_qt_gui}\")
set(CARIMBO \"${_caso_dir}/${_alvo}.ok\")
set(FICHEIROS
  ${RAIZ}/${_ficheiro})
")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLISTA=${_caso_dir}/${_alvo}.cmake -P ${VERIFICAR}
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _saida ERROR_VARIABLE _saida)
  file(REMOVE "${RAIZ}/${_ficheiro}")
  if(_esperado STREQUAL "ok")
    if(NOT _rc EQUAL 0 OR NOT EXISTS "${_caso_dir}/${_alvo}.ok")
      message(NOTICE "FAIL ${_nome}: ${_include} in ${_ficheiro} (${_alvo}) was refused:\n${_saida}")
      math(EXPR _falhas "${_falhas} + 1")
    endif()
  else()
    if(_rc EQUAL 0 OR EXISTS "${_caso_dir}/${_alvo}.ok")
      message(NOTICE "FAIL ${_nome}: ${_include} in ${_ficheiro} (${_alvo}) passed")
      math(EXPR _falhas "${_falhas} + 1")
    elseif(NOT _saida MATCHES "${_ficheiro}:2: error: [^\n]*${_esperado}")
      message(NOTICE "FAIL ${_nome}: the message for ${_include} in ${_ficheiro} is not\n  ${_ficheiro}:2: error: ...${_esperado}\nbut:\n${_saida}")
      math(EXPR _falhas "${_falhas} + 1")
    elseif(NOT _saida MATCHES "${_alvo}: includes outside the declared layering")
      message(NOTICE "FAIL ${_nome}: no layering message:\n${_saida}")
      math(EXPR _falhas "${_falhas} + 1")
    endif()
  endif()
endforeach()

if(_falhas GREATER 0)
  message(FATAL_ERROR "${_falhas} of ${_n} include checks went wrong")
endif()
message(STATUS "${_n} include checks as expected")
