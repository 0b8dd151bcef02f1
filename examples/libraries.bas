REM Calls into shared libraries: the C library, reached three ways.
REM Run it with the editor stand-in:
REM   build/bin/qm-editor examples/libraries.bas
DIM N, S$
PRINT "Calls into the C library (libc.so.6)"
PRINT

REM DLL_ON opens one library for DLL_CALL0 to DLL_CALL6 (whole-number arguments).
DLL_ON "libc.so.6"
N = DLL_CALL0("getpid")
PRINT "DLL_CALL0(getpid): this interpreter is process "; N
N = DLL_CALL1("abs", 0 - 42)
PRINT "DLL_CALL1(abs, -42) = "; N
S$ = "quillmark"
N = DLL_CALL1("strlen", ADR(S$))
PRINT "DLL_CALL1(strlen, ADR(S$)) = "; N; " letters in "; S$
DLL_OFF
PRINT

REM LIBRARY numbers a library; FUNCTION and COMMAND declare its entries under
REM names of the program's own.
LIBRARY 1, "libc.so.6"
FUNCTION "UPPER_CODE", "toupper", 1, "I", "CDECL"
FUNCTION "RANDOM", "rand", 1, "", "CDECL"
COMMAND "SEED", "srand", 1, "I", "CDECL"
PRINT "UPPER_CODE(97) = "; UPPER_CODE(97); ", the code of "; CHR$(UPPER_CODE(97))
PRINT "ABS(UPPER_CODE(98) - 100) = "; ABS(UPPER_CODE(98) - 100)
SEED 7
N = RANDOM()
PRINT "After SEED 7: RANDOM() = "; N; ", then "; RANDOM()
SEED 7
PRINT "After SEED 7 again: RANDOM() = "; RANDOM(); ", the same again"
PRINT
PRINT "Close the window to end."
END
