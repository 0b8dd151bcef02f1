REM Sprites: balls bouncing in a 2D scene, and a text that follows them.
REM The ball is drawn on a PICTURE (black is transparent), copied into an
REM IMAGE and loaded into five sprites; a timer moves them.
REM   build/bin/qm-editor examples/sprites.bas
DIM I%, X%(5), Y%(5), DX%(5), DY%(5)
LABEL MOVE
WIDTH 0, 420
HEIGHT 0, 340
SCENE2D 1
WIDTH 1, 400
HEIGHT 1, 300
COLOR 1, 0, 0, 80

REM The ball: a yellow disc on black.
PICTURE 2
WIDTH 2, 32
HEIGHT 2, 32
COLOR 2, 0, 0, 0
2D_TARGET_IS 2
2D_PEN_COLOR 255, 200, 0
2D_FILL_COLOR 255, 200, 0
2D_CIRCLE 16, 16, 14
IMAGE 3
2D_IMAGE_COPY 3, 0, 0, 32, 32
2D_TARGET_IS 0
DELETE 2

FOR I% = 1 TO 5
  SPRITE I%
  SPRITE_IMAGE_LOAD I%, 3
  X%(I%) = I% * 60
  Y%(I%) = I% * 40
  DX%(I%) = 2 + I%
  DY%(I%) = 6 - I%
NEXT I%
SPRITE_SCALE 5, 1.5, 1.5

REM A text sprite in the scene's font and font colour.
FONT_COLOR 1, 255, 255, 255
FONT_SIZE 1, 16
SPRITE 6
SPRITE_TEXT 6, "quillmark"

TIMER 4
TIMER_INTERVAL 4, 30
ON_TIMER 4, MOVE
TIMER_ON 4
END

MOVE:
FOR I% = 1 TO 5
  X%(I%) = X%(I%) + DX%(I%)
  Y%(I%) = Y%(I%) + DY%(I%)
  IF X%(I%) < 0 OR X%(I%) > 368 THEN DX%(I%) = 0 - DX%(I%)
  IF Y%(I%) < 0 OR Y%(I%) > 268 THEN DY%(I%) = 0 - DY%(I%)
  SPRITE_POSITION I%, X%(I%), Y%(I%)
NEXT I%
SPRITE_POSITION 6, X%(1), Y%(1) + 34
RETURN
