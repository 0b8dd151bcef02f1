REM MIDI: a scale on the piano, then the same notes softer on a flute. The notes
REM go to the first ALSA synthesizer port, else to the built-in synthesizer.
DIM I%
MIDI_ON
FOR I% = 60 TO 72
  MIDI_PLAY I%, 8
NEXT I%
MIDI_INSTRUMENT 74
MIDI_VOLUME 60
FOR I% = 72 TO 60 STEP -1
  MIDI_PLAY I%, 10
NEXT I%
MIDI_OFF
PRINT "Scale played."
END
