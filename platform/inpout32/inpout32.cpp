// The parallel-port library that PARALLEL_ON loads by the name inpout32.dll:
// Inp32 reads and Out32 writes one byte of the I/O port space through
// /dev/port, which needs the right to reach raw I/O (root or CAP_SYS_RAWIO).
// Without it a read gives 255, as an idle bus does, and a write does nothing;
// the first refusal is said once on standard error.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Port() {
    static const int descripteur = [] {
        const int d = ::open("/dev/port", O_RDWR | O_CLOEXEC);
        if (d < 0) std::fprintf(stderr, "inpout32: /dev/port: %s\n", std::strerror(errno));
        return d;
    }();
    return descripteur;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t Inp32(int32_t port) {
    unsigned char octet = 0xFF;
    if (port >= 0 && port <= 0xFFFF && Port() >= 0) {
        if (::pread(Port(), &octet, 1, off_t(port)) != 1) octet = 0xFF;
    }
    return octet;
}

__attribute__((visibility("default"))) void Out32(int32_t port, int32_t valeur) {
    const unsigned char octet = (unsigned char)valeur;
    if (port >= 0 && port <= 0xFFFF && Port() >= 0) {
        if (::pwrite(Port(), &octet, 1, off_t(port)) != 1) {
            // the port refused the byte: nothing more to do
        }
    }
}
}
