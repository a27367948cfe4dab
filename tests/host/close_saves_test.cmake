# cmake -DGAME=path -DDATA=folder -P close_saves_test.cmake
# Closing the window saves the game before the program ends: the game is started in a virtual
# screen, asked to close as the desktop asks (SIGTERM arrives as SDL's quit event), and a
# headless run over the same data then resumes the save under the pause.
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND xvfb-run -a -s "-screen 0 1024x768x24" bash -c "
    '${GAME}' --data-dir '${DATA}' --new-game & game=$!
    # Once the database exists the game is running; give it a moment in play.
    for i in $(seq 600); do [ -e '${DATA}/twinnel.db' ] && break; sleep 0.1; done
    sleep 1
    kill -TERM $game
    wait $game"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the windowed game ended with status ${status}:\n${errors}")
endif()

execute_process(
  COMMAND ${GAME} --headless --data-dir ${DATA} --frames 1 --dump-state ${DATA}/dump.json
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the next run ended with status ${status}:\n${errors}")
endif()
file(READ ${DATA}/dump.json dump)
string(JSON saves GET "${dump}" store savedGames saves)
if(saves STREQUAL "{}")
  message(FATAL_ERROR "closing the window left no save")
endif()
string(JSON topMenu GET "${dump}" store gameMenus openMenus 0 menuId)
if(NOT topMenu STREQUAL "hold")
  message(FATAL_ERROR "the next run did not resume under the pause but under ${topMenu}")
endif()
