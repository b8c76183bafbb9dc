# One interop check of the save file, run by CTest in script mode:
#   cmake -DCHECK=... -DRECORD=default|full|odd -DSOURCE=Ravelwick.cs -DEXE=Ravelwick.exe
#         -DTOOL=save_interop_tool -DWORK=dir -P SaveInterop.cmake
# CHECK:
#   compile         builds Ravelwick.exe from Ravelwick.cs with mcs
#   SameBytes       both sides write the record: the same bytes, the same JSON
#   TheirsReadByUs  their file read by us gives their JSON; rewritten by us, the
#                   bytes they write back themselves
#   OursReadByThem  our file read by them gives our JSON; rewritten by them, our
#                   bytes again
#   Random          both sides write the same COUNT random records (RECORD is the
#                   seed): the same bytes, the same JSON, and ours read back by us
#   Played          the built-in player plays COUNT streets with seed RECORD
#                   (-DGAME=ravelwick); the save it leaves, read by them, gives
#                   the JSON we read, and rewritten by them is the same file
#   Edited          the game starts from our record RECORD (as
#                   `save_interop_tool write` names them), runs COUNT frames
#                   headless, and the save it leaves is checked as for Played

find_program(MONO mono)
if(NOT MONO)
  message(FATAL_ERROR "mono is not installed: the save interop checks need the Debian packages "
                      "mono-runtime and mono-mcs (scripts/install-deps.sh test installs them)")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    message(FATAL_ERROR "failed (${rc}): ${line}\n${out}${err}")
  endif()
endfunction()

function(expect_same expected actual what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    if(expected MATCHES "\\.json$")
      execute_process(COMMAND diff -u ${expected} ${actual} OUTPUT_VARIABLE detail)
    else()
      execute_process(COMMAND cmp ${expected} ${actual} OUTPUT_VARIABLE detail ERROR_VARIABLE detail)
    endif()
    message(FATAL_ERROR "${what}\n  expected: ${expected}\n  actual:   ${actual}\n${detail}")
  endif()
endfunction()

if(CHECK STREQUAL "compile")
  find_program(MCS mcs)
  if(NOT MCS)
    message(FATAL_ERROR "mcs is not installed: the save interop checks need the Debian packages "
                        "mono-mcs and mono-runtime (scripts/install-deps.sh test installs them)")
  endif()
  file(MAKE_DIRECTORY ${WORK})
  run(${MCS} -nologo -warnaserror -r:System.Numerics.dll -out:${EXE} ${SOURCE})
  return()
endif()

if(NOT EXISTS ${EXE})
  message(FATAL_ERROR "${EXE} is missing: SaveInterop.CompileFormatterProgram builds it")
endif()
string(REPLACE ":" "_" record_name ${RECORD})
set(dir ${WORK}/${record_name}-${CHECK})
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

if(CHECK STREQUAL "SameBytes")
  run(${MONO} ${EXE} write ${RECORD} ${dir}/theirs.bin ${dir}/theirs.json)
  run(${TOOL} write ${RECORD} ${dir}/ours.bin ${dir}/ours.json)
  expect_same(${dir}/theirs.json ${dir}/ours.json "the two sides build different '${RECORD}' records")
  expect_same(${dir}/theirs.bin ${dir}/ours.bin "our file of the '${RECORD}' record is not the serializer's")
elseif(CHECK STREQUAL "TheirsReadByUs")
  run(${MONO} ${EXE} write ${RECORD} ${dir}/theirs.bin ${dir}/theirs.json)
  run(${TOOL} json ${dir}/theirs.bin ${dir}/read-by-us.json)
  expect_same(${dir}/theirs.json ${dir}/read-by-us.json "their '${RECORD}' file read by us differs from what they wrote")
  run(${MONO} ${EXE} rewrite ${dir}/theirs.bin ${dir}/rewritten-by-them.bin)
  run(${TOOL} rewrite ${dir}/theirs.bin ${dir}/rewritten-by-us.bin)
  expect_same(${dir}/rewritten-by-them.bin ${dir}/rewritten-by-us.bin
              "their '${RECORD}' file rewritten by us differs from their own rewrite")
elseif(CHECK STREQUAL "OursReadByThem")
  run(${TOOL} write ${RECORD} ${dir}/ours.bin ${dir}/ours.json)
  run(${MONO} ${EXE} json ${dir}/ours.bin ${dir}/read-by-them.json)
  expect_same(${dir}/ours.json ${dir}/read-by-them.json "our '${RECORD}' file read by them differs from what we wrote")
  run(${MONO} ${EXE} rewrite ${dir}/ours.bin ${dir}/rewritten-by-them.bin)
  expect_same(${dir}/ours.bin ${dir}/rewritten-by-them.bin "our '${RECORD}' file rewritten by them is not our file")
elseif(CHECK STREQUAL "Random")
  file(MAKE_DIRECTORY ${dir}/theirs ${dir}/ours)
  run(${MONO} ${EXE} write-random ${RECORD} ${COUNT} ${dir}/theirs)
  run(${TOOL} write-random ${RECORD} ${COUNT} ${dir}/ours)
  math(EXPR last "${COUNT} - 1")
  foreach(i RANGE ${last})
    set(name random-${i})
    expect_same(${dir}/theirs/${name}.json ${dir}/ours/${name}.json "the two sides build different records (${name})")
    expect_same(${dir}/theirs/${name}.bin ${dir}/ours/${name}.bin "our file of ${name} is not the serializer's")
    run(${TOOL} json ${dir}/theirs/${name}.bin ${dir}/ours/${name}.read.json)
    expect_same(${dir}/theirs/${name}.json ${dir}/ours/${name}.read.json "their ${name} read by us differs")
  endforeach()
elseif(CHECK STREQUAL "Played" OR CHECK STREQUAL "Edited")
  set(save ${dir}/data/coresaverRawFinal23d694295797zz.gd)
  if(CHECK STREQUAL "Played")
    run(${GAME} --headless --autoplay --streets ${COUNT} --seed ${RECORD} --data-dir ${dir}/data)
  else()
    file(MAKE_DIRECTORY ${dir}/data)
    run(${TOOL} write ${RECORD} ${save} ${dir}/edited.json)
    run(${GAME} --headless --frames ${COUNT} --data-dir ${dir}/data)
  endif()
  if(NOT EXISTS ${save})
    message(FATAL_ERROR "the played game left no save file at ${save}")
  endif()
  run(${TOOL} json ${save} ${dir}/read-by-us.json)
  run(${MONO} ${EXE} json ${save} ${dir}/read-by-them.json)
  expect_same(${dir}/read-by-us.json ${dir}/read-by-them.json "the played save reads differently on the two sides")
  run(${MONO} ${EXE} rewrite ${save} ${dir}/rewritten-by-them.bin)
  expect_same(${save} ${dir}/rewritten-by-them.bin "the played save rewritten by them is not the same file")
else()
  message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()
