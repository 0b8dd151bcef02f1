// The scenes: SCENE2D N makes a box of sprites in the command target, the first
// one also the sprite target; SPRITE_TARGET_IS chooses the scene new sprites
// go in; SNAPSHOT writes what the scene shows to a bitmap file.
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/scene2d/scene2d_commands.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

Objet_SCENE2D& Scene(int32_t n) {
    return *static_cast<Objet_SCENE2D*>(Table_Objets[size_t(n)].Composant);
}

} // namespace

void Commande_SCENE2D() {
    const int32_t n = Cree_Objet(Descripteur(SCENE2D));
    if (n > 0 && !Objet_Inexistant(n) && Contexte.Cible_SPRITE == 0) Contexte.Cible_SPRITE = n;
}

void Commande_SPRITE_TARGET_IS() {
    int32_t n;
    if (!Argument_Objet(Contexte.Parametre[1], n)) return;
    if (Type_De(n) != SCENE2D) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return;
    }
    Contexte.Cible_SPRITE = n;
}

void Commande_SNAPSHOT() {
    int32_t n;
    std::string nom;
    if (!Objet_Puis(n, Operation::Instantane,
                    [&] { return Argument_Texte(Contexte.Parametre[2], nom); }))
        return;
    // Composed as shown, then written as a bitmap whatever the name's extension.
    Objet_SCENE2D& scene = Scene(n);
    scene.Dessine_Sprites();
    const QImage& image = scene.Composition();
    if (image.isNull() || !image.save(QString::fromStdString(cp1252::Chemin(nom)), "BMP"))
        Erreur_Execution(Erreur::Enregistrement_Impossible);
}
