REM Files: 200,000 lines written, then read back.
DIM I%, N%, L$
FILE_OPEN_WRITE 1, "lines.txt"
FOR I% = 1 TO 200000
FILE_WRITELN 1, "line " + STR$(I%)
NEXT I%
FILE_CLOSE 1
FILE_OPEN_READ 1, "lines.txt"
WHILE FILE_EOF(1) = 0
FILE_READLN 1, L$
N% = N% + 1
END_WHILE
FILE_CLOSE 1
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, N%
FILE_WRITELN 1, L$
FILE_CLOSE 1
TERMINATE
