REM Hello: a stand-alone program. Build it with the packager, then run it:
REM   build/bin/packager -E examples/hello.bas
REM   examples/hello.exe
LABEL GREET
PRINT "Hello from quillmark!"
PRINT
PRINT "This window is a program of its own: hello.exe carries"
PRINT "the interpreter and this source."
PRINT
PRINT "Click in the window to be greeted again; close it to end."
ON_CLICK 0, GREET
END

GREET:
PRINT "Hello again!"
RETURN
