REM The parallel port of the usual address 888 (0x378): writes a pattern on the
REM data lines and reads the status lines, through the library inpout32.dll.
DIM I%
PARALLEL_ON
FOR I% = 0 TO 7
  PARALLEL_OUT 888, POWER(2, I%)
  PAUSE 100
NEXT I%
PARALLEL_OUT 888, 0
PRINT "Status lines: "; PARALLEL_INP(889)
PARALLEL_OFF
END
