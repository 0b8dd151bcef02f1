REM Welcome to quillmark.
REM This program is sent to the interpreter by the editor stand-in;
REM the interpreter prepares it and shows its window, FORM0.
REM Close the window to end.
