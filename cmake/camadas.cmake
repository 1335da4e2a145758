# The layering of src/, as the build enforces it.
#
# Each target sees only the folders it declares: its include path is one folder of the build
# tree, vistas/<target>/, holding links to its own source folder and to the folders of the
# targets it links (platform, common and the modules whose windows it opens), so that
# "common/x.h" resolves there and an undeclared "statistics/x.h" is a compile error. A step
# of the build (verificar_includes.cmake) reads the includes of the target's files in both
# forms against the same folders, which also stops what an include path cannot: a path that
# climbs out ("../statistics/x.h"), outside platform/, Qt Gui and Widgets headers (<QWidget>,
# <QtWidgets/QWidget>, <qwidget.h>), and in a library linked with Qt Core only (platform_core,
# common_core, each module's <module>_core and their tests), Qt Gui and Widgets headers and
# the headers of platform/, common/ and the module that are not themselves Qt Core only.

# Every folder of src/: the names an include may not reach undeclared.
file(GLOB _pastas LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
set(LUMEVANTA_PASTAS "")
foreach(_p IN LISTS _pastas)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${_p})
    list(APPEND LUMEVANTA_PASTAS ${_p})
  endif()
endforeach()

# Qt's Gui and Widgets header folders, where a bare <QIcon> or <QWidget> is found.
set(LUMEVANTA_QT_GUI "")
foreach(_alvo Qt6::Gui Qt6::Widgets)
  get_target_property(_dirs ${_alvo} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(_d IN LISTS _dirs)
    if(_d MATCHES "/Qt(Gui|Widgets)$")
      list(APPEND LUMEVANTA_QT_GUI ${_d})
    endif()
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/listas.cmake)

# The files of src/<pasta> by layer, as its CMakeLists.txt lists them (lumevanta_listar):
# LUMEVANTA_LISTA_NUCLEO and LUMEVANTA_LISTA_JANELAS in the caller; a list that does not
# match the folder stops the configure.
function(lumevanta_camadas pasta)
  lumevanta_listar(${CMAKE_SOURCE_DIR} ${pasta} _erro ${ARGN})
  if(_erro)
    message(FATAL_ERROR "${_erro}")
  endif()
  set(LUMEVANTA_LISTA_NUCLEO ${LUMEVANTA_LISTA_NUCLEO} PARENT_SCOPE)
  set(LUMEVANTA_LISTA_JANELAS ${LUMEVANTA_LISTA_JANELAS} PARENT_SCOPE)
endfunction()

# The include path of `alvo`: links to the folders it may include ("support" is
# tests/support, the others folders of src/).
function(lumevanta_vista alvo)
  set(_vista ${CMAKE_BINARY_DIR}/vistas/${alvo})
  file(REMOVE_RECURSE ${_vista})
  file(MAKE_DIRECTORY ${_vista})
  foreach(_p IN LISTS ARGN)
    if(_p STREQUAL "support")
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/support ${_vista}/support SYMBOLIC)
    else()
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${_p} ${_vista}/${_p} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${alvo} PRIVATE ${_vista})
endfunction()

# The step of the build that checks the includes of `alvo`'s FICHEIROS against PASTAS;
# SEM_GUI forbids Qt Gui and Widgets headers; NUCLEO (Qt Core only) forbids them too and,
# of the folders that have a Qt Core only library, every header but those of that library
# (the global LUMEVANTA_NUCLEO, "folder/name" of each of their files). `alvo` is built only
# once its includes pass.
function(lumevanta_verificar alvo)
  cmake_parse_arguments(A "SEM_GUI;NUCLEO" "" "FICHEIROS;PASTAS" ${ARGN})
  set(_nucleo "")
  if(A_NUCLEO)
    set(A_SEM_GUI TRUE)
    get_property(_nucleo GLOBAL PROPERTY LUMEVANTA_NUCLEO)
    list(REMOVE_DUPLICATES _nucleo)
  endif()
  set(_dir ${CMAKE_BINARY_DIR}/camadas)
  string(JOIN "\n  " _ficheiros ${A_FICHEIROS})
  # Written only when it changes, so that a new configure does not rerun every check.
  file(CONFIGURE OUTPUT ${_dir}/${alvo}.cmake @ONLY CONTENT
"set(ALVO ${alvo})
set(RAIZ \"${CMAKE_SOURCE_DIR}\")
set(PASTAS ${A_PASTAS})
set(MODULOS ${LUMEVANTA_PASTAS})
set(SEM_GUI ${A_SEM_GUI})
set(NUCLEO ${_nucleo})
set(QT_GUI \"${LUMEVANTA_QT_GUI}\")
set(CARIMBO \"${_dir}/${alvo}.ok\")
set(FICHEIROS
  ${_ficheiros})
")
  add_custom_command(
    OUTPUT ${_dir}/${alvo}.ok
    COMMAND ${CMAKE_COMMAND} -DLISTA=${_dir}/${alvo}.cmake -P ${CMAKE_SOURCE_DIR}/cmake/verificar_includes.cmake
    DEPENDS ${A_FICHEIROS} ${_dir}/${alvo}.cmake ${CMAKE_SOURCE_DIR}/cmake/verificar_includes.cmake
    COMMENT "Checking the includes of ${alvo}"
    VERBATIM)
  add_custom_target(camadas_${alvo} DEPENDS ${_dir}/${alvo}.ok)
  add_dependencies(${alvo} camadas_${alvo})
endfunction()

# A static library of the FICHEIROS of src/<PASTA> that sees PASTA and VE,
# links LIGA privately and PUBLICO publicly (the layer's own parts and Qt, whose headers
# the layer's headers include). The folders it sees are kept on the target for its tests.
# NUCLEO: a library linked with Qt Core only, whose files may include only Qt Core and the
# headers of the other NUCLEO libraries (declared before it, as they are linked).
function(lumevanta_biblioteca alvo)
  cmake_parse_arguments(A "NUCLEO" "PASTA" "FICHEIROS;VE;LIGA;PUBLICO" ${ARGN})
  if(NOT A_FICHEIROS)
    message(FATAL_ERROR "${alvo}: a library of no files (src/${A_PASTA}/CMakeLists.txt lists none for it)")
  endif()
  set(_regra "")
  if(A_NUCLEO)
    foreach(_f IN LISTS A_FICHEIROS)
      get_filename_component(_n ${_f} NAME_WE)
      set_property(GLOBAL APPEND PROPERTY LUMEVANTA_NUCLEO ${A_PASTA}/${_n})
    endforeach()
    set(_regra NUCLEO)
  elseif(NOT A_PASTA STREQUAL "platform")
    set(_regra SEM_GUI)
  endif()
  set(_ve ${A_PASTA} ${A_VE})
  list(REMOVE_DUPLICATES _ve)
  add_library(${alvo} STATIC ${A_FICHEIROS})
  target_link_libraries(${alvo} PUBLIC ${A_PUBLICO} PRIVATE ${A_LIGA})
  if(LUMEVANTA_STRICT)
    target_compile_options(${alvo} PRIVATE ${LUMEVANTA_AVISOS_ESTRITOS})
  endif()
  lumevanta_vista(${alvo} ${_ve})
  lumevanta_verificar(${alvo} ${_regra} FICHEIROS ${A_FICHEIROS} PASTAS ${_ve})
  set_target_properties(${alvo} PROPERTIES LUMEVANTA_VE "${_ve}")
  set_property(GLOBAL APPEND PROPERTY LUMEVANTA_MODULOS ${alvo})
endfunction()

# A module of windows: src/<nome>, called from its own src/<nome>/CMakeLists.txt, seeing and
# linking platform, common and the modules whose windows it opens (its doors, the arguments
# before NUCLEO), and nothing else. Its files are listed by layer (lumevanta_listar): those
# after NUCLEO are its logic, the pure work beside the windows, built into <nome>_core, which
# sees and links only platform_core, common_core and itself and whose files the include check
# holds to Qt Core (NUCLEO of lumevanta_biblioteca); those after JANELAS build into <nome>,
# the windows' library, which links <nome>_core.
function(lumevanta_modulo nome)
  cmake_parse_arguments(A "" "" "NUCLEO;JANELAS" ${ARGN})
  set(_portas ${A_UNPARSED_ARGUMENTS})
  lumevanta_camadas(${nome} NUCLEO ${A_NUCLEO} JANELAS ${A_JANELAS})
  if(LUMEVANTA_LISTA_NUCLEO)
    lumevanta_biblioteca(${nome}_core NUCLEO PASTA ${nome} FICHEIROS ${LUMEVANTA_LISTA_NUCLEO} VE platform common
                         PUBLICO common_core)
    lumevanta_biblioteca(${nome} PASTA ${nome} FICHEIROS ${LUMEVANTA_LISTA_JANELAS} VE platform common ${_portas}
                         LIGA platform common ${_portas} PUBLICO ${nome}_core)
  else()
    lumevanta_biblioteca(${nome} PASTA ${nome} FICHEIROS ${LUMEVANTA_LISTA_JANELAS} VE platform common ${_portas}
                         LIGA platform common ${_portas})
  endif()
endfunction()
