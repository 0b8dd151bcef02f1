REM Numeric loop: 10 million additions of a product.
DIM I%, S
FOR I% = 1 TO 10000000
S = S + I% * 2
NEXT I%
FILE_OPEN_WRITE 1, "result.txt"
FILE_WRITELN 1, S
FILE_CLOSE 1
TERMINATE
