#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// The library's header needs the standard types declared first.
#include <jpeglib.h>

namespace jpeg {

namespace {

struct Erreur_Bibliotheque {
    jpeg_error_mgr publique;
    std::jmp_buf retour;
};

// The library's errors come back here instead of ending the process.
void Sur_Erreur(j_common_ptr info) {
    auto* erreur = reinterpret_cast<Erreur_Bibliotheque*>(info->err);
    std::longjmp(erreur->retour, 1);
}

void Sans_Message(j_common_ptr) {}

// The decoding proper, with plain data only (the library's errors jump back
// over it): RGB rows in a buffer of the C heap; the message number on failure.
bool Decode_Brut(const unsigned char* donnees, size_t taille, unsigned char** pixels,
                 unsigned* largeur, unsigned* hauteur, int* code) {
    jpeg_decompress_struct info;
    Erreur_Bibliotheque gestion;
    std::memset(&info, 0, sizeof info);
    std::memset(&gestion, 0, sizeof gestion);
    unsigned char* volatile tampon = nullptr;
    info.err = jpeg_std_error(&gestion.publique);
    gestion.publique.error_exit = Sur_Erreur;
    gestion.publique.output_message = Sans_Message;
    if (setjmp(gestion.retour)) {
        *code = gestion.publique.msg_code;
        jpeg_destroy_decompress(&info);
        std::free(tampon);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, donnees, static_cast<unsigned long>(taille));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t pas = size_t(info.output_width) * 3;
    tampon = static_cast<unsigned char*>(std::malloc(pas * info.output_height + 1));
    while (info.output_scanline < info.output_height) {
        JSAMPROW ligne = tampon + pas * info.output_scanline;
        jpeg_read_scanlines(&info, &ligne, 1);
    }
    *largeur = info.output_width;
    *hauteur = info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    *pixels = tampon;
    return true;
}

} // namespace

bool Decode(const std::string& octets, QImage& image, std::string& erreur) {
    unsigned char* pixels = nullptr;
    unsigned largeur = 0, hauteur = 0;
    int code = 0;
    if (!Decode_Brut(reinterpret_cast<const unsigned char*>(octets.data()), octets.size(), &pixels,
                     &largeur, &hauteur, &code)) {
        erreur = "JPEG error #" + std::to_string(code);
        return false;
    }
    QImage resultat(int(largeur), int(hauteur), QImage::Format_RGB888);
    for (unsigned y = 0; y < hauteur; ++y)
        std::memcpy(resultat.scanLine(int(y)), pixels + size_t(y) * largeur * 3,
                    size_t(largeur) * 3);
    std::free(pixels);
    image = std::move(resultat);
    return true;
}

} // namespace jpeg
