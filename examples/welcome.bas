REM Welcome to quillmark: a program sent to the interpreter by the editor stand-in.
DIM I%
PRINT "Welcome to quillmark"
PRINT
FOR I% = 1 TO 5
  PRINT "Line "; I%; ": the square of "; I%; " is "; I% * I%
NEXT I%
PRINT
PRINT "Close the window to end."
END
