# Debian packages installed by scripts/install-deps.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test SerialPort Multimedia OpenGL
             OpenGLWidgets)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL) # OpenGL::GL, OpenGL::GLU
find_package(GTest REQUIRED)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(FFI REQUIRED IMPORTED_TARGET libffi) # PkgConfig::FFI
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp) # 3DS meshes
include(GoogleTest)
