# Debian packages installed by scripts/install-deps.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test SerialPort OpenGL OpenGLWidgets)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL) # OpenGL::GL, OpenGL::GLU
find_package(GTest REQUIRED)
find_package(JPEG REQUIRED)
include(GoogleTest)
