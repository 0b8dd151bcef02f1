REM Speed: a loop of a million additions, its time in milliseconds.
REM   build/bin/qm-editor examples/speed.bas
DIM I%, S, T%
T% = NUMBER_TICKS
FOR I% = 1 TO 1000000
S = S + I% * 2
NEXT I%
T% = NUMBER_TICKS - T%
PRINT "1,000,000 additions: S = "; S
PRINT "in "; T%; " ms"
PRINT
PRINT "Close the window to end."
END
