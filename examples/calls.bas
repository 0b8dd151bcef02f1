REM Calls: a million FNC calls, then a SUB with a local of its own called a
REM hundred thousand times, each timed in milliseconds.
REM   build/bin/qm-editor examples/calls.bas
DIM I%, X%, T%, S
T% = NUMBER_TICKS
FOR I% = 1 TO 1000000
X% = SUIVANT%(I%)
NEXT I%
T% = NUMBER_TICKS - T%
PRINT "1,000,000 FNC calls: X% = "; X%
PRINT "in "; T%; " ms"
T% = NUMBER_TICKS
FOR I% = 1 TO 100000
AJOUTE(I%)
NEXT I%
T% = NUMBER_TICKS - T%
PRINT "100,000 SUB calls with a local: S = "; S
PRINT "in "; T%; " ms"
PRINT
PRINT "Close the window to end."
END
FNC SUIVANT%(A%)
RESULT A% + 1
END_FNC
SUB AJOUTE(N%)
DIM_LOCAL DOUBLE
DOUBLE = N% * 2
S = S + DOUBLE
END_SUB
