REM A 3D scene: a lit red cube, a teapot, a torus and a text turning under a
REM timer, the camera aimed at the cube, fog far away and a head-up text. Run it
REM as a stand-alone program:
REM   build/bin/packager -E examples/scene3d.bas
REM   examples/scene3d.exe
DIM A
LABEL TURN
SCENE3D 1
WIDTH 1,600
HEIGHT 1,480
3D_CUBE 1,1
3D_COLOR 1,200,0,0
3D_TEAPOT 2
3D_POSITION 2,-2,0,0
3D_TORUS 3,0.6,0.2
3D_POSITION 3,2,0,0
3D_TEXT 4,"quillmark"
3D_POSITION 4,-2.2,1.5,0
3D_COLOR 4,0,0,160
LIGHT_POSITION 3,4,6
CAM_POSITION 0,1,7
FOG_ON
FOG_DISTANCE_MIN 5
FOG_DISTANCE_MAX 40
PRINT_TARGET_IS 1
PRINT "Close the window to end."
TIMER 2
TIMER_INTERVAL 2,40
ON_TIMER 2,TURN
TIMER_ON 2
END

TURN:
A = A + 3
3D_ROTATE 1,A,A/2,0
3D_Y_ROTATE 2,A
3D_X_ROTATE 3,A
RETURN
