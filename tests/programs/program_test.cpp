#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace fs = std::filesystem;

void ProgrammeTest::SetUp() {
    // Process id and counter together keep folders apart: the second test of process 1234 gets
    // qm-p1234-2, and a test process running beside it has another id.
    static int numero = 0;
    dossier_ = (fs::temp_directory_path() /
                ("qm-p" + std::to_string(::getpid()) + "-" + std::to_string(++numero)))
                   .string();
    // A process id can come round again, so leftovers under the same name go first.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ + "/run");
    fs::permissions(dossier_ + "/run", fs::perms::owner_all, fs::perm_options::replace);
    // The stand-in listens in the folder this process names.
    ::setenv("QUILLMARK_RUNTIME_DIR", (dossier_ + "/run").c_str(), 1);
    editeur_ = std::make_unique<editeur::Substitut>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so tests may use editeur_
    // without checking it.
    ASSERT_TRUE(editeur_->Ecoute());
}

void ProgrammeTest::TearDown() {
    editeur_.reset();
    fs::remove_all(dossier_);
}

std::map<std::string, std::string> ProgrammeTest::Environnement() const {
    std::map<std::string, std::string> env = {
        {"QUILLMARK_RUNTIME_DIR", dossier_ + "/run"},
        {"QUILLMARK_BOX_LOG", dossier_ + "/boxes.log"},
    };
    if (!std::getenv("DISPLAY")) env["QT_QPA_PLATFORM"] = "offscreen";
    return env;
}

std::string ProgrammeTest::Interpreteur() const {
    return Outil("quillmark");
}
std::string ProgrammeTest::Outil(const std::string& nom) const {
    return std::string(QUILLMARK_BIN_DIR) + "/" + nom;
}

bool ProgrammeTest::Nouvel_Editeur() {
    editeur_.reset();
    editeur_ = std::make_unique<editeur::Substitut>();
    return editeur_->Ecoute();
}

bool ProgrammeTest::Demarre_Editeur() {
    return editeur_->Demarre(Interpreteur(), {}, Environnement(), dossier_);
}

// An interpreter the test has already started is reused. When none can be started the answer is an
// empty list, which looks like a run without notifications, so the recorded failure is what tells
// them apart.
Lignes ProgrammeTest::Execute(const std::string& programme, std::chrono::milliseconds delai) {
    if (!editeur_->En_Cours() && !Demarre_Editeur()) {
        ADD_FAILURE() << "the interpreter did not start";
        return {};
    }
    EXPECT_TRUE(editeur_->Envoie_Programme(programme));
    // Starts at -1 so that a code left unset also fails the check for 0.
    int code = -1;
    EXPECT_TRUE(editeur_->Attend_Fin(delai, &code)) << "the interpreter did not end";
    EXPECT_EQ(code, 0);
    return editeur_->Notifications();
}

std::string ProgrammeTest::Autonome(const std::string& programme, bool type_numerique) {
    const std::string source = dossier_ + "/prog.bas", sortie = dossier_ + "/prog";
    std::ofstream(source, std::ios::binary) << programme;
    std::string commande = "'" + Outil("make-standalone") + "' '" + Interpreteur() + "' '" +
                           source + "' '" + sortie + "'";
    if (type_numerique) commande += " --numeric-type";
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
    return sortie;
}

std::vector<std::string> ProgrammeTest::Boites() const {
    return Lit_Journal_Boites(dossier_ + "/boxes.log");
}

// The last line gets its CR LF too: {"a", "b"} gives "a\r\nb\r\n", and an empty list gives an
// empty text. The same form serves for programs and for the expected out.txt.
std::string ProgrammeTest::Joint(const Lignes& lignes) {
    std::string texte;
    for (const auto& ligne : lignes) texte += ligne + "\r\n";
    return texte;
}

void ProgrammeTest::Verifie_Sorties(const std::vector<Cas_Sortie>& cas) {
    for (const Cas_Sortie& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Nouvel_Editeur());
        std::remove((dossier_ + "/out.txt").c_str());
        Lignes programme = {"FILE_OPEN_WRITE 1, \"out.txt\""};
        programme.insert(programme.end(), c.corps.begin(), c.corps.end());
        // TERMINATE stands before suite, so execution does not run on into the procedures placed
        // there.
        programme.insert(programme.end(), {"FILE_CLOSE 1", "TERMINATE"});
        programme.insert(programme.end(), c.suite.begin(), c.suite.end());
        EXPECT_EQ(Execute(Joint(programme)), c.notifications);
        EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), Joint(c.sortie));
        EXPECT_TRUE(Boites().empty());
    }
}

void ProgrammeFichiers::Verifie_Fichiers() {
    const Cas_Fichiers& c = GetParam();
    for (const auto& [nom, contenu] : c.avant)
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << contenu;
    EXPECT_EQ(Execute(Joint(c.programme)), c.notifications);
    for (const auto& [nom, contenu] : c.apres)
        EXPECT_EQ(Lit_Fichier(dossier_ + "/" + nom), contenu) << nom;
}

bool ProgrammeTest::Affichage_X() {
    return std::getenv("DISPLAY") &&
           std::system("command -v xwininfo xprop import >/dev/null") == 0;
}

ProgrammeTest::Fenetre ProgrammeTest::Attend_Fenetre(const std::string& titre) const {
    const std::string arbre = dossier_ + "/windows.txt", proprietes = dossier_ + "/pid.txt";
    for (int essai = 0; essai < 50; ++essai) {
        std::system(("xwininfo -root -tree > '" + arbre + "'").c_str());
        std::istringstream lignes(Lit_Fichier(arbre));
        for (std::string ligne; std::getline(lignes, ligne);) {
            // The quotes make the whole title match: "Form" does not find a window called "Form
            // 2".
            if (ligne.find("\"" + titre + "\"") == std::string::npos) continue;
            std::istringstream mots(ligne);
            Fenetre f;
            mots >> f.id;
            std::system(("xprop -id " + f.id + " _NET_WM_PID > '" + proprietes + "'").c_str());
            const std::string valeur = Lit_Fichier(proprietes);
            const size_t egal = valeur.find("= ");
            // xprop prints "_NET_WM_PID(CARDINAL) = 1234", so the number starts two characters
            // after the equals sign. A window without the property has no "= " and is passed over.
            if (egal == std::string::npos ||
                std::atol(valeur.c_str() + egal + 2) != editeur_->Pid())
                continue;
            // The geometry follows the class names in parentheses: from ("q" "Q")  200x100+0+0
            // +10+20 the first word, 200x100+0+0, is kept.
            std::istringstream reste(ligne.substr(ligne.find_last_of(')') + 1));
            reste >> f.geometrie;
            return f;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

QImage ProgrammeTest::Capture(const Fenetre& fenetre) const {
    const std::string image = dossier_ + "/window.png";
    if (fenetre.id.empty() ||
        std::system(("import -window " + fenetre.id + " 'png:" + image + "'").c_str()) != 0)
        return {};
    return QImage(QString::fromStdString(image));
}

bool ProgrammeTest::Ferme(const Fenetre& fenetre) {
    if (fenetre.id.empty()) return false;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    // The 0 asks the server to create the atom if it does not exist yet. The reply belongs to the
    // caller and is freed here; free accepts null.
    const auto atome = [x](const char* nom) {
        xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, uint16_t(std::strlen(nom)), nom), nullptr);
        const xcb_atom_t a = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reponse);
        return a;
    };
    bool envoye = false;
    if (!xcb_connection_has_error(x)) {
        // WM_DELETE_WINDOW, the window manager's request when the button is pressed.
        xcb_client_message_event_t demande{};
        demande.response_type = XCB_CLIENT_MESSAGE;
        demande.format = 32;
        demande.window = xcb_window_t(std::stoul(fenetre.id, nullptr, 16));
        demande.type = atome("WM_PROTOCOLS");
        demande.data.data32[0] = atome("WM_DELETE_WINDOW");
        demande.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server sends the event to the client that created the
        // window.
        xcb_send_event(x, 0, demande.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&demande));
        // A round trip: the server has handled the request before the connection
        // goes, which could otherwise drop it.
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
        // True means the server answered, not that the window has closed.
        envoye = focus != nullptr;
        std::free(focus);
    }
    // xcb_connect returns an object even when it fails, so it is released on both paths.
    xcb_disconnect(x);
    return envoye;
}
