# Shared helpers of the build.

# Qt headers most of our code includes; precompiled once per target kind.
set(ZQ_PCH_HEADERS
  <QtCore/QtCore>
  <QtGui/QtGui>
  <QtWidgets/QtWidgets>
  <QtNetwork/QtNetwork>
  <nlohmann/json.hpp>)

# zq_add_test(NAME SOURCES src... [LIBS lib...] [ENV VAR=VALUE...])
# A Qt Test executable run by CTest with the offscreen platform.
function(zq_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts;ZQ_TEST_BUNDLE_DIR=${ZQ_BUNDLE_DIR};${ARG_ENV}"
    TIMEOUT 300)
endfunction()
