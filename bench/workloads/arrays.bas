REM Arrays: fill and sum 1 million elements, then a bubble sort of 3000.
DIM A%(1000000), B%(3000), I%, J%, T%, S
FOR I% = 0 TO 1000000
A%(I%) = I% * 3
NEXT I%
FOR I% = 0 TO 1000000
S = S + A%(I%)
NEXT I%
FOR I% = 0 TO 2999
B%(I%) = 3000 - I%
NEXT I%
FOR I% = 0 TO 2998
FOR J% = 0 TO 2998 - I%
IF B%(J%) > B%(J% + 1)
T% = B%(J%)
B%(J%) = B%(J% + 1)
B%(J% + 1) = T%
END_IF
NEXT J%
NEXT I%
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, S
FILE_WRITELN 1, B%(0)
FILE_WRITELN 1, B%(2999)
FILE_CLOSE 1
TERMINATE
