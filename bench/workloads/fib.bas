REM fib(25) by GOSUB, its arguments and partial sums on a stack of arrays.
DIM N%, R%, P%, PILE_N%(30), PILE_R%(30)
LABEL FIB
N% = 25
GOSUB FIB
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, R%
FILE_CLOSE 1
TERMINATE
FIB:
IF N% < 2
R% = N%
RETURN
END_IF
P% = P% + 1
PILE_N%(P%) = N%
N% = N% - 1
GOSUB FIB
PILE_R%(P%) = R%
N% = PILE_N%(P%) - 2
GOSUB FIB
R% = R% + PILE_R%(P%)
P% = P% - 1
RETURN
