REM Chart: bars, a line and points in one CHART; CLEAR empties all three.
REM   build/bin/qm-editor examples/chart.bas
DIM I%
LABEL EMPTY
CHART 1
FOR I% = 1 TO 6
  ITEM_ADD 1, STR$(I%) + "," + STR$(I% * I% / 4)
NEXT I%
CHART_LINE 1
FOR I% = 1 TO 6
  ITEM_ADD 1, STR$(I%) + "," + STR$(7 - I%)
NEXT I%
CHART_POINT 1
FOR I% = 1 TO 6
  ITEM_ADD 1, STR$(I%) + "." + "5," + STR$(I%)
NEXT I%
BUTTON 2
TOP 2, 430
CAPTION 2, "Clear"
ON_CLICK 2, EMPTY
END

EMPTY:
CLEAR 1
RETURN
