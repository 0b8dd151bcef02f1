// embedded-media-probe NAME [TYPE]: writes the bytes of the medium NAME that this
// executable carries (the type by the name's extension unless TYPE is given) to
// standard output; exit code 1 when it carries none.
#include <cstdio>

#include "kernel/embedded_media.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const auto media =
        argc == 3 ? medias::Media_Embarque(argv[1], argv[2]) : medias::Media_Embarque(argv[1]);
    if (!media) return 1;
    std::fwrite(media->data(), 1, media->size(), stdout);
    return 0;
}
