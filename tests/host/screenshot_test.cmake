# cmake -DGAME=path -DSCREENSHOT=file.png -DDATA=folder -P screenshot_test.cmake
# Runs the game in a virtual screen for a few frames and checks the screenshot it saves.
file(REMOVE ${SCREENSHOT})
execute_process(
  COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${GAME} --frames 5 --screenshot ${SCREENSHOT} --data-dir ${DATA} --new-game
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the game ended with status ${status}:\n${errors}")
endif()
if(NOT EXISTS ${SCREENSHOT})
  message(FATAL_ERROR "no screenshot was written")
endif()

# A PNG starts with its 8-byte signature, then the IHDR chunk's length and tag (8 bytes), then
# the width and height as big-endian 32-bit numbers: 800 x 600 is 0x320 x 0x258.
file(READ ${SCREENSHOT} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
string(SUBSTRING "${header}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG")
endif()
if(NOT size STREQUAL "0000032000000258")
  message(FATAL_ERROR "the screenshot is not 800 x 600 (width and height: ${size})")
endif()
