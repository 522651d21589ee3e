# A text reworded in the code keeps its old translation, marked for the
# translator, when lupdate runs with the game's options, and the translation
# checks name both the old wording and the new.
#
#   cmake -DLUPDATE=lupdate -DOPTIONS=... -DSCRATCH=... -P check-rewording.cmake
include(${CMAKE_CURRENT_LIST_DIR}/marked-messages.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
# The brackets and the ";" are there for the naming, which splits lists.
file(WRITE ${SCRATCH}/remarks.cpp
     "const GameWords kRemark = Words(\"Remarks\", \"Cops [all] over; run\");\n"
     "const GameWords kKept = Words(\"Remarks\", \"What is weed?\");\n")
file(WRITE ${SCRATCH}/brevix_it.ts [=[<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Remarks</name>
    <message>
        <source>Cops [everywhere]; run</source>
        <translation>Sbirri [dappertutto]; scappa</translation>
    </message>
    <message>
        <source>What is weed?</source>
        <translation>Cos&apos;è l&apos;erba?</translation>
    </message>
</context>
</TS>
]=])
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SCRATCH}/remarks.cpp -ts ${SCRATCH}/brevix_it.ts
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
file(READ ${SCRATCH}/brevix_it.ts updated)
string(CONCAT kept "<source>Cops \\[everywhere\\]; run</source>\n *"
       "<translation type=\"vanished\">Sbirri \\[dappertutto\\]; scappa</translation>")
if(NOT updated MATCHES "${kept}")
  message(FATAL_ERROR "the old wording's translation was not kept as vanished:\n${updated}")
endif()
if(NOT updated MATCHES "<translation>Cos&apos;è l&apos;erba\\?</translation>")
  message(FATAL_ERROR "a text the code still has lost its translation:\n${updated}")
endif()
marked_messages(${SCRATCH}/brevix_it.ts named)
string(CONCAT expected "  Remarks: \"Cops [everywhere]; run\" (vanished)\n"
       "  Remarks: \"Cops [all] over; run\" (unfinished)")
if(NOT named STREQUAL expected)
  message(FATAL_ERROR "named for the translator:\n${named}\ninstead of:\n${expected}")
endif()
