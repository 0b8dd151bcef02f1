# Debian packages installed by scripts/install-deps.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test SerialPort)
find_package(GTest REQUIRED)
find_package(JPEG REQUIRED)
include(GoogleTest)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFI REQUIRED IMPORTED_TARGET libffi) # PkgConfig::FFI
