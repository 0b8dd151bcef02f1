/*
 * Moves whole files between disk and memory with POSIX calls, going on after a read or write that
 * a signal interrupted. A new file gets its final name only once its content is complete.
 */
#include "packager/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"

namespace packager {

bool Lit_Fichier(const std::string& nom, std::string& octets, std::string& erreur) {
    octets.clear();
    const int fd = ::open(cp1252::Chemin(nom).c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0;
    char tampon[1 << 16];
    while (ok) {
        const ssize_t lu = ::read(fd, tampon, sizeof tampon);
        if (lu < 0 && errno == EINTR) continue;
        if (lu <= 0) {
            // 0 is the end of the file and a success, even for an empty file; a negative count is
            // an error.
            ok = lu == 0;
            break;
        }
        octets.append(tampon, static_cast<size_t>(lu));
    }
    // Saved at once, since close may change errno before the message is made.
    const int cause = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) erreur = "Cannot open file \"" + nom + "\". " + std::strerror(cause);
    return ok;
}

bool Ecrit_Executable(const std::string& nom, const std::string& octets) {
    const std::string chemin = cp1252::Chemin(nom);
    std::string temporaire = chemin + ".XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0755) == 0;
    // A write may take only part: if 60 of 100 bytes go, the next turn offers the 40 from offset
    // 60.
    for (size_t fait = 0; ok && fait < octets.size();) {
        const ssize_t ecrit = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (ecrit < 0 && errno == EINTR) continue;
        ok = ecrit > 0;
        if (ok) fait += static_cast<size_t>(ecrit);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the test so that the descriptor is released even after an earlier
    // failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ok) ::unlink(temporaire.c_str());
    return ok;
}

} // namespace packager
