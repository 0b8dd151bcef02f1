REM Texts as the edit-like objects count them: a memo's line end is CR LF, two
REM characters, in every position; its lines are the lines the program put there.
DIM P%, L$
L$ = CHR$(13) + CHR$(10)
MEMO 1
TOP 1, 10 : LEFT 1, 10 : WIDTH 1, 300 : HEIGHT 1, 120
TEXT 1, "first line" + L$ + "second line" + L$ + "third line"
PRINT_TARGET_IS 1
PRINT
ALPHA 2
TOP 2, 140 : LEFT 2, 10 : WIDTH 2, 560
P% = FIND("SECOND", 1, 1)
CAPTION 2, "FIND gives " + STR$(P%) + ", the selection starts at " + STR$(CARET_POSITION(1)) + ", the memo holds " + STR$(COUNT(1)) + " lines"
COMBO 3
TOP 3, 170 : LEFT 3, 10
TEXT 3, "typed"
ITEM_ADD 3, "an item"
ALPHA 4
TOP 4, 200 : LEFT 4, 10 : WIDTH 4, 560
CAPTION 4, "The combo still shows: " + TEXT$(3)
END
