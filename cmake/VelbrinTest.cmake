# Under the sanitizers: what the web engine's own code does wrong (sized deletes of the wrong type,
# singletons never freed) is not the program's, and an undefined behaviour stops the test.
set(VELBRIN_ASAN_OPTIONS "new_delete_type_mismatch=0:detect_leaks=1")
set(VELBRIN_SANITIZER_ENVIRONMENT
  "ASAN_OPTIONS=${VELBRIN_ASAN_OPTIONS}"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/leaks.supp:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# velbrin_add_test(NAME SOURCES file... LIBRARIES lib... [CORE])
# One Qt Test executable run by CTest under the offscreen platform, in its own temporary folders.
# A CORE test links only the Qt Core support, so it proves its code needs no window system.
function(velbrin_add_test name)
  cmake_parse_arguments(ARG "CORE" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_CORE)
    target_link_libraries(${name} PRIVATE velbrin_coresupport ${ARG_LIBRARIES})
  else()
    target_link_libraries(${name} PRIVATE velbrin_testsupport ${ARG_LIBRARIES})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --disable-background-networking --no-first-run;LC_ALL=C.UTF-8"
    TIMEOUT 300)
  if(VELBRIN_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${VELBRIN_SANITIZER_ENVIRONMENT})
  endif()
endfunction()

# velbrin_add_test_at_scale(NAME SCALE)
# The test NAME once more as NAME_scaleSCALE, on a screen of SCALE device pixels to the pixel, where
# fonts, cells and pictures are drawn anew.
function(velbrin_add_test_at_scale name scale)
  add_test(NAME ${name}_scale${scale} COMMAND ${name})
  get_test_property(${name} ENVIRONMENT environment)
  set_tests_properties(${name}_scale${scale} PROPERTIES ENVIRONMENT "${environment};QT_SCALE_FACTOR=${scale}"
    TIMEOUT 300)
endfunction()

# velbrin_add_test_on_x(NAME TARGET FUNCTION)
# One test function of TARGET once more as NAME, on a real X server (xvfb-run), where its windows
# are windows of a desktop. Skipped where xvfb-run is missing. The X client libraries are loaded and
# unloaded at run time, so their leaks cannot even be named; the offscreen run checks for leaks.
function(velbrin_add_test_on_x name target function)
  find_program(VELBRIN_XVFB_RUN xvfb-run)
  if(NOT VELBRIN_XVFB_RUN)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${VELBRIN_XVFB_RUN} -a $<TARGET_FILE:${target}> ${function})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8" TIMEOUT 300)
  if(VELBRIN_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=${VELBRIN_ASAN_OPTIONS}:detect_leaks=0" "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  endif()
endfunction()
