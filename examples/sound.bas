REM Sounds: writes a short wave file, loads it in a SOUND object and plays it,
REM first without waiting, then waiting for its end.
DIM J%, K%
FILEBIN_OPEN_WRITE 1, "beep.wav"
FILEBIN_HEXA_WRITE 1, 44, "52494646C00F000057415645666D74201000000001000100401F0000401F000001000800646174619C0F0000"
FOR J% = 1 TO 222
  FOR K% = 1 TO 9
    FILEBIN_WRITE 1, 188
  NEXT K%
  FOR K% = 1 TO 9
    FILEBIN_WRITE 1, 68
  NEXT K%
NEXT J%
FILEBIN_CLOSE 1
SOUND 1
FILE_LOAD 1, "beep.wav"
PRINT "Playing..."
PLAY_WAIT 1
PRINT "Played once, waiting for the end."
PLAY 1
PRINT "Playing again while the program goes on."
END
