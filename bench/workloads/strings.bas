REM Strings: 1 million MID$, concatenations and INSTR.
DIM I%, N%, S$, T$
S$ = "abcdefghij"
FOR I% = 1 TO 1000000
T$ = MID$(S$, 3, 4) + "xy"
N% = N% + INSTR(T$, "xy")
NEXT I%
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, N%
FILE_CLOSE 1
TERMINATE
