// The tests' stand-in for the parallel-port library: 1001 registers in memory,
// each holding its own port number's low byte until Out32 writes it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

std::array<int32_t, 1001> Registres = [] {
    std::array<int32_t, 1001> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = int32_t(i & 0xFF);
    return r;
}();

} // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t Inp32(int32_t port) {
    return port >= 0 && port <= 1000 ? Registres[std::size_t(port)] : -1;
}

__attribute__((visibility("default"))) void Out32(int32_t port, int32_t valeur) {
    if (port >= 0 && port <= 1000) Registres[std::size_t(port)] = valeur & 0xFF;
}
}
