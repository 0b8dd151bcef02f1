// Frames per second of a 640 x 480 scene in which 200 sprites of 32 x 32 pixels
// each move one step per frame, 100 frames: per frame the 200 SPRITE_POSITION
// statements run through the interpreter, then the composed scene is put on the
// screen. Not a test: it prints one line, and fails below 60 frames per second.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/sprites.h"

namespace {

constexpr int Sprites = 200, Images = 100;

// Runs prepared statements as the run loop does.
void Execute(const std::vector<std::string>& programme) {
    Contexte_Interpreteur& f = Contexte;
    f.Programme_Prepare = programme;
    f.Numeros_Lignes_Source.assign(programme.size(), "1");
    f.Derniere_Ligne = int32_t(programme.size()) - 1;
    f.Numero_Ligne = 0;
    f.Ligne_Courante = programme.front();
    Programme_Arrete = false;
    Execute_Programme();
}

} // namespace

int main(int argc, char** argv) {
    // The X display when there is one: the screen copies are real.
    if (!std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("sprites_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    std::filesystem::current_path(dossier);
    QApplication application(argc, argv);
    TForm1 fenetre;
    Prepare_Hote(fenetre, (dossier / "boxes.log").string());
    fenetre.show();

    // A ball: a disc on a transparent (black) square.
    QImage balle(32, 32, QImage::Format_RGB32);
    balle.fill(Qt::black);
    {
        QPainter p(&balle);
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(1, 1, 30, 30);
    }
    balle.save("ball.bmp", "BMP");

    std::vector<std::string> mise_en_place = {"WIDTH 0,660", "HEIGHT 0,500", "SCENE2D 1",
                                              "WIDTH 1,640", "HEIGHT 1,480", "COLOR 1,0,0,128"};
    for (int i = 1; i <= Sprites; ++i) {
        mise_en_place.push_back("SPRITE " + std::to_string(i));
        mise_en_place.push_back("SPRITE_FILE_LOAD " + std::to_string(i) + ",\"ball.bmp\"");
    }
    Execute(mise_en_place);
    application.processEvents();
    auto* scene = static_cast<Objet_SCENE2D*>(Table_Objets[1].Composant);

    // The statements of each frame, made before the clock starts.
    std::vector<std::vector<std::string>> images(Images);
    for (int k = 0; k < Images; ++k)
        for (int i = 1; i <= Sprites; ++i)
            images[size_t(k)].push_back("SPRITE_POSITION " + std::to_string(i) + "," +
                                        std::to_string((i % 20) * 32 + k) + "," +
                                        std::to_string((i / 20) * 44 + k / 2));

    const auto debut = std::chrono::steady_clock::now();
    for (const auto& image : images) {
        Execute(image);
        scene->repaint(); // the frame on the screen, composed
        application.processEvents();
    }
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const bool correct = Numero_Erreur == 0 && Nombre_Sprites == Sprites &&
                         Objets_SPRITE[Sprites]->SLeft() == (Sprites % 20) * 32 + Images - 1;
    const double images_seconde = Images / secondes;
    std::printf("%d sprites moved in a 640x480 scene %12.1f frames/s%s\n", Sprites, images_seconde,
                correct ? "" : "  (the run failed)");
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dossier);
    return correct && images_seconde >= 60 ? 0 : 1;
}
