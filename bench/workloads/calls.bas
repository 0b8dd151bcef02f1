REM Calls: 1 million calls of a function.
DIM I%, X%
FOR I% = 1 TO 1000000
X% = F%(I%)
NEXT I%
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, X%
FILE_CLOSE 1
TERMINATE
FNC F%(A%)
RESULT A% + 1
END_FNC
