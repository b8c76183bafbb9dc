# The browser build's font: scripts/web-font.py cuts one face of the CJK
# collection down to the characters the game shows (see the script). The tests
# run the same script, so both need a python3 that has fontTools; Debian's
# python3-fonttools belongs to the system's python3, which another python3
# earlier on the PATH may hide.
set(RAVELWICK_WEB_FONT_SCRIPT "${CMAKE_SOURCE_DIR}/scripts/web-font.py")

function(ravel_has_fonttools result candidate)
  execute_process(COMMAND "${candidate}" -c "import fontTools.subset" RESULT_VARIABLE status OUTPUT_QUIET
                  ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(RAVELWICK_FONTTOOLS_PYTHON NAMES python3 VALIDATOR ravel_has_fonttools
             DOC "A python3 with fontTools (Debian: python3-fonttools), which makes the browser's font")

# The web build: target ravel_web_font makes the font file RAVELWICK_WEB_FONT_FILE,
# again whenever a language file, a source file (their string literals are
# texts too), the script or the source font changes.
function(ravel_add_web_font)
  if(NOT RAVELWICK_FONTTOOLS_PYTHON)
    message(FATAL_ERROR "The browser's font needs python3 with fontTools (Debian: python3-fonttools)")
  endif()
  set(RAVELWICK_WEB_FONT_SOURCE "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
      CACHE FILEPATH "The font collection the browser's font is cut from (fonts-noto-cjk)")
  set(RAVELWICK_WEB_FONT_FILE "${CMAKE_BINARY_DIR}/fonts/ravelwick.otf")
  set(RAVELWICK_WEB_FONT_FILE "${RAVELWICK_WEB_FONT_FILE}" PARENT_SCOPE)
  file(GLOB language_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/qzo_*.xml")
  file(GLOB_RECURSE source_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
  add_custom_command(
    OUTPUT "${RAVELWICK_WEB_FONT_FILE}"
    COMMAND "${RAVELWICK_FONTTOOLS_PYTHON}" "${RAVELWICK_WEB_FONT_SCRIPT}" make --font "${RAVELWICK_WEB_FONT_SOURCE}"
            --out "${RAVELWICK_WEB_FONT_FILE}" --assets "${CMAKE_SOURCE_DIR}/assets" --src "${CMAKE_SOURCE_DIR}/src"
    DEPENDS "${RAVELWICK_WEB_FONT_SCRIPT}" "${RAVELWICK_WEB_FONT_SOURCE}" ${language_files} ${source_files}
    COMMENT "The browser's font: every character the game shows"
    VERBATIM)
  add_custom_target(ravel_web_font DEPENDS "${RAVELWICK_WEB_FONT_FILE}")
endfunction()
