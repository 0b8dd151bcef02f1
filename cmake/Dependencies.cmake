# Debian packages installed by scripts/install-deps.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test SerialPort Multimedia OpenGL
             OpenGLWidgets PrintSupport Charts)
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

# QScintilla for Qt 6: Debian ships neither a CMake config nor a .pc file.
find_path(QSCI_INCLUDE_DIR Qsci/qsciscintilla.h
          HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}" PATH_SUFFIXES qt6 REQUIRED)
find_library(QSCI_LIBRARY NAMES qscintilla2_qt6 REQUIRED)
add_library(QScintilla::QScintilla SHARED IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES
  IMPORTED_LOCATION "${QSCI_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${QSCI_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")
