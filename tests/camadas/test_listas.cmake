# The folder lists of the build (cmake/listas.cmake) on a small tree of their own: a list that
# matches its folder gives each layer its files; a file the list does not name, a name the
# folder lacks, a name under both layers and a name under none each stop with their message.
# Run as: cmake -DLISTAS=<cmake/listas.cmake> -DPASTA=<scratch folder> -P <this>
cmake_minimum_required(VERSION 3.25)
include(${LISTAS})

file(REMOVE_RECURSE "${PASTA}")
foreach(_f logica.h logica.cpp janela.h janela.cpp so_cabecalho.h recursos.qrc CMakeLists.txt)
  file(WRITE "${PASTA}/src/m/${_f}" "")
endforeach()
set(_falhas 0)

function(conferir nome esperado_erro esperado_nucleo esperado_janelas)
  lumevanta_listar(${PASTA} m _erro ${ARGN})
  set(_n "")
  foreach(_f IN LISTS LUMEVANTA_LISTA_NUCLEO)
    get_filename_component(_x ${_f} NAME)
    list(APPEND _n ${_x})
  endforeach()
  set(_j "")
  foreach(_f IN LISTS LUMEVANTA_LISTA_JANELAS)
    get_filename_component(_x ${_f} NAME)
    list(APPEND _j ${_x})
  endforeach()
  list(SORT _n)
  list(SORT _j)
  set(_certo TRUE)
  if(esperado_erro STREQUAL "ok")
    if(_erro)
      set(_certo FALSE)
    endif()
    if(NOT "${_n}" STREQUAL "${esperado_nucleo}" OR NOT "${_j}" STREQUAL "${esperado_janelas}")
      set(_certo FALSE)
    endif()
  elseif(NOT _erro MATCHES "${esperado_erro}")
    set(_certo FALSE)
  endif()
  if(NOT _certo)
    message(SEND_ERROR "${nome}: error [${_erro}], NUCLEO [${_n}], JANELAS [${_j}]")
  endif()
endfunction()

conferir("every file listed" "ok" "logica.cpp;logica.h" "janela.cpp;janela.h;recursos.qrc;so_cabecalho.h"
         NUCLEO logica JANELAS janela so_cabecalho recursos)
conferir("a file in no layer" "src/m/so_cabecalho.h is in no layer: add 'so_cabecalho' to NUCLEO" "" ""
         NUCLEO logica JANELAS janela recursos)
conferir("a new file beside listed ones" "src/m/recursos.qrc is in no layer" "" ""
         NUCLEO logica JANELAS janela so_cabecalho)
conferir("a name the folder lacks" "'antiga' is listed but src/m has no file of that name" "" ""
         NUCLEO logica antiga JANELAS janela so_cabecalho recursos)
conferir("a name under both layers" "'logica' is listed under both NUCLEO and JANELAS" "" ""
         NUCLEO logica JANELAS logica janela so_cabecalho recursos)
conferir("names under no layer" "'solta' stands under no layer" "" ""
         solta NUCLEO logica JANELAS janela so_cabecalho recursos)
conferir("the list's own file named in the message" "^src/m/CMakeLists.txt:" "" "" NUCLEO logica)
