# The fuzz targets, one for each reader of bytes from outside the program. Each is <name>.cpp here,
# whose LLVMFuzzerTestOneInput calls the program's own entry point, with its seed inputs and every
# input that once failed in corpus/<name>/. `command` makes one target of a name and the libraries
# it calls into, each a library without widgets or the web engine: fuzz/ makes libFuzzer programs
# of them, tests/fuzz_replay/ the replay of each corpus in the normal test run.
function(velbrin_each_fuzz_target command)
  cmake_language(CALL ${command} profile_text LIBRARIES velbrin_core)
  cmake_language(CALL ${command} profile_file LIBRARIES velbrin_core)
  cmake_language(CALL ${command} gbk_codec LIBRARIES velbrin_core)
  cmake_language(CALL ${command} link_list LIBRARIES velbrin_app_core)
  cmake_language(CALL ${command} favorites_load LIBRARIES velbrin_favorites_core)
  cmake_language(CALL ${command} bookmark_html LIBRARIES velbrin_favorites_core)
  cmake_language(CALL ${command} chromium_bookmarks LIBRARIES velbrin_favorites_core)
  cmake_language(CALL ${command} reminder_load LIBRARIES velbrin_reminders_core)
  cmake_language(CALL ${command} note_index LIBRARIES velbrin_notes_core)
  cmake_language(CALL ${command} reply_text LIBRARIES velbrin_translate_core)
  cmake_language(CALL ${command} version_text LIBRARIES velbrin_update_core)
  cmake_language(CALL ${command} skin_file LIBRARIES velbrin_skin_file)
  cmake_language(CALL ${command} http_content LIBRARIES velbrin_platform_core)
endfunction()
