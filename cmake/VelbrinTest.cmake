# velbrin_add_test(NAME SOURCES file... LIBRARIES lib...)
# One Qt Test executable run by CTest under the offscreen platform, in its own temporary folders.
function(velbrin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velbrin_testsupport ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --disable-background-networking --no-first-run;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()
