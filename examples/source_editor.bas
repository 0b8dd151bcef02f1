REM Source editor: a SYNEDIT shows a program with its keywords, strings and
REM comments in colour; the buttons find a word and recolour the keywords.
REM   build/bin/qm-editor examples/source_editor.bas
DIM Q$, P
LABEL FIND_NEXT, RED_KEYWORDS
Q$ = CHR$(34)
SYNEDIT 1
TEXT 1, "' A small program" + CHR$(13) + CHR$(10) + "DIM I%" + CHR$(13) + CHR$(10) + "FOR I% = 1 TO 3" + CHR$(13) + CHR$(10) + "  PRINT " + Q$ + "Line " + Q$ + "; I%" + CHR$(13) + CHR$(10) + "NEXT I%"
BUTTON 2
TOP 2, 220
CAPTION 2, "Find I%"
ON_CLICK 2, FIND_NEXT
BUTTON 3
TOP 3, 220
LEFT 3, 90
CAPTION 3, "Red keywords"
ON_CLICK 3, RED_KEYWORDS
P = 1
END

FIND_NEXT:
P = FIND("I%", 1, P)
IF P = -1 THEN P = 1
RETURN

RED_KEYWORDS:
SYNEDIT_TARGET_IS_KEYWORD
FONT_COLOR 1, 255, 0, 0
FONT_BOLD 1
RETURN
