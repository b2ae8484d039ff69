# The fuzz targets, one for each reader of bytes from outside the program. Each is <name>.cpp here,
# whose LLVMFuzzerTestOneInput calls the program's own entry point, with its seed inputs and every
# input that once failed in corpus/<name>/. `command` makes one target of a name, the libraries it
# calls into and the program sources it compiles itself (those that live in a library of widgets
# and the web engine, too heavy for a target that needs only them): fuzz/ makes libFuzzer
# programs of them, tests/fuzz_replay/ the replay of each corpus in the normal test run.
find_package(ZLIB REQUIRED)
set(VELBRIN_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src)
function(velbrin_each_fuzz_target command)
  cmake_language(CALL ${command} profile_text LIBRARIES velbrin_core)
  cmake_language(CALL ${command} profile_file LIBRARIES velbrin_core)
  cmake_language(CALL ${command} gbk_codec LIBRARIES velbrin_core)
  cmake_language(CALL ${command} link_list LIBRARIES velbrin_core
    SOURCES ${VELBRIN_SOURCE_DIR}/app/link_list.cpp)
  cmake_language(CALL ${command} favorites_load LIBRARIES velbrin_favorites_core)
  cmake_language(CALL ${command} reminder_load LIBRARIES velbrin_reminders_core)
  cmake_language(CALL ${command} note_index LIBRARIES velbrin_notes_core)
  cmake_language(CALL ${command} reply_text LIBRARIES velbrin_translate_core)
  cmake_language(CALL ${command} version_text LIBRARIES velbrin_update_core)
  cmake_language(CALL ${command} skin_file LIBRARIES velbrin_core Qt6::Gui
    SOURCES ${VELBRIN_SOURCE_DIR}/platform/skin_file.cpp)
  cmake_language(CALL ${command} http_content LIBRARIES velbrin_core ZLIB::ZLIB
    SOURCES ${VELBRIN_SOURCE_DIR}/platform/http_content_decoder.cpp)
endfunction()
