// The message tables as data: one row per error, English and French, written in
// UTF-8 and converted to code page 1252 once, at the first lookup of each table.
#include "kernel/error_texts.h"

#include "platform/codepage.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace textes {
namespace {

struct Ligne {
    int numero;
    std::string_view anglais;
    std::string_view francais;
};

// clang-format off
constexpr Ligne Lignes_Execution[] = {
    {24, "Not correct expression : error in parameter number", "Expression incorrecte : Erreur dans le Nombre de Paramètres"},
    {25, "\"=\" is missing", "Il manque \"=\""},
    {26, "\"TO\" is missing", "Il manque \"TO\""},
    {27, "Illegal variable name", "Nom de variable illégal"},
    {28, "Not defined variable (DIM)", "Variable non définie (DIM)"},
    {29, "Not correct arithmetic expression : ", "Expression arithmétique incorrecte : "},
    {30, "Array index overflow or underflow", "Indice de tableau trop grand ou trop petit"},
    {31, "Not correct expression in variable index of array", "Expression incorrecte dans l'indice de la variable tableau"},
    {32, "Illegal statement", "Instruction illégale"},
    {33, "Not correct logical expression : ", "Expression logique incorrecte : "},
    {34, "No corresponding END_IF found", "Aucun END_IF correspondant trouvé"},
    {35, "Name already defined", "Nom déjà défini"},
    {36, "Too many dimensions in array variable", "Trop de dimensions dans la variable tableau"},
    {37, "Used name is a function name", "Le nom utilisé est un nom de fonction"},
    {38, "Not correct array size", "Taille de tableau incorrecte"},
    {39, "Allowed capacity of array is exceeded", "La capacité autorisée du tableau est dépassée"},
    {40, "More variables than allowed number", "Plus de variables que le nombre autorisé"},
    {41, "Loop FOR/NEXT : variable must be simple integer or simple real", "Boucle FOR/NEXT : la variable doit être un entier simple ou un réel simple"},
    {42, "Loop FOR/NEXT : not correct START expression : ", "Boucle FOR/NEXT : expression START incorrecte : "},
    {43, "Error in loop FOR/NEXT", "Erreur dans la boucle FOR/NEXT"},
    {44, "Loop FOR/NEXT : not correct END expression : ", "Boucle FOR/NEXT : expression END incorrecte : "},
    {45, "Loop FOR/NEXT : not correct STEP expression : ", "Boucle FOR/NEXT : expression STEP incorrecte : "},
    {46, "Not correct expression in OBJECT number : ", "Expression incorrecte dans le numéro d'OBJET : "},
    {47, "OBJECT number out of range", "Numéro d'OBJET hors limites"},
    {48, "Not correct expression", "Expression incorrecte"},
    {49, "System not able to PLAY a sound", "Le système ne peut pas jouer un son (PLAY)"},
    {50, "Not successful command for this kind of OBJECT", "Commande non applicable pour ce type d'OBJET"},
    {51, "OBJECT does not exist (Not Created)", "L'OBJET n'existe pas (pas créé)"},
    {52, "Not correct string expression : ", "Expression string incorrecte : "},
    {53, "Not correct expression in 3D OBJECT number : ", "Expression incorrecte dans le numéro d'OBJET 3D : "},
    {54, "Not correct expression in SPRITE number : ", "Expression incorrecte dans le numéro de SPRITE : "},
    {55, "Not correct expression in FILE number : ", "Expression incorrecte dans le numéro de FICHIER : "},
    {56, "Not a legal label", "Label non valide"},
    {57, "WAIT value must be between 1 and 30000", "La valeur de WAIT doit être comprise entre 1 et 30000"},
    {58, "Loop FOR/NEXT : error in the structure", "Boucle FOR/NEXT : erreur dans la structure"},
    {59, "No DATA found", "Aucune DATA trouvée"},
    {60, "Out of data", "Données épuisées"},
    {61, "STOP", "STOP"},
    {62, "OBJECT already defined", "OBJET déjà défini"},
    {63, "File error", "Erreur de fichier"},
    {64, "Error in SELECT / END_SELECT structure", "Erreur dans la structure SELECT / END_SELECT"},
    {65, "No Corresponding END_IF found", "Aucun END_IF correspondant trouvé"},
    {66, "No Corresponding END_WHILE found", "Aucun END_WHILE correspondant trouvé"},
    {67, "No Corresponding REPEAT found", "Aucun REPEAT correspondant trouvé"},
    {68, "Label defined twice", "Label défini deux fois"},
    {69, "More LABELS than allowed number", "Plus de LABELS que le nombre autorisé"},
    {70, "Label not defined (LABEL)", "Label non défini (LABEL)"},
    {71, "More GOSUB than allowed number", "Plus de GOSUB que le nombre autorisé"},
    {72, "Value must be between 1 and 2000", "La valeur doit être comprise entre 1 et 2000"},
    {73, "Value must be greater than 1", "La valeur doit être comprise entre 1 et 30"},
    {74, "Value must be between 1 and 20", "La valeur doit être comprise entre 1 et 20"},
    {75, "Value must be between 0 and 255", "La valeur doit être comprise entre 0 et 255"},
    {76, "3D OBJECT number out of range", "Numéro d'OBJET 3D hors limites"},
    {77, "SPRITE number out of range", "Numéro de SPRITE hors limites"},
    {78, "FILE number out of range", "Numéro de FICHIER hors limites"},
    {79, "Zero or negative value", "Valeur nulle ou négative"},
    {80, "No SCENE3D to receive this 3D OBJECT", "Aucune SCENE3D pour recevoir cet OBJET 3D"},
    {81, "No SCENE3D is created", "Aucune SCENE3D n'est créée"},
    {82, "3D OBJECT already defined", "OBJET 3D déjà défini"},
    {83, "RETURN without GOSUB", "RETURN sans GOSUB"},
    {84, "FORM0 cannot be deleted", "FORM0 ne peut pas être supprimé"},
    {85, "OBJECT is a 2D TARGET and cannot be deleted", "L'OBJET est une CIBLE 2D et ne peut pas être supprimé"},
    {86, "OBJECT is a COMMAND TARGET and cannot be deleted", "L'OBJET est une CIBLE COMMAND et ne peut pas être supprimé"},
    {87, "OBJECT is a PRINT TARGET and cannot be deleted", "L'OBJET est une CIBLE PRINT et ne peut pas être supprimé"},
    {88, "An OBJECT cannot be father of itself", "Un OBJET ne peut pas être son propre père"},
    {89, "Impossible to link", "Liaison impossible"},
    {90, "No SCENE2D to receive this SPRITE", "Aucune SCENE2D pour recevoir ce SPRITE"},
    {91, "SPRITE number already defined", "Numéro de SPRITE déjà défini"},
    {92, "3D OBJECT does not exist (not created)", "L'OBJET 3D n'existe pas (pas créé)"},
    {93, "FILE does not exist (not created)", "Le FICHIER n'existe pas (pas créé)"},
    {94, "No loop FOR / NEXT", "Pas de boucle FOR / NEXT"},
    {95, "No loop WHILE / END_WHILE", "Pas de boucle WHILE / END_WHILE"},
    {96, "No loop REPEAT / UNTIL", "Pas de boucle REPEAT / UNTIL"},
    {97, "Impossible to execute", "Exécution impossible"},
    {98, "Not successful command for this kind of 3D OBJECT", "Commande non applicable pour ce type d'OBJET 3D"},
    {99, "Impossible to load the FILE", "Impossible de charger le FICHIER"},
    {100, "A 3D OBJECT cannot be chained to itself", "Un OBJET 3D ne peut pas être chaîné à lui-même"},
    {101, "3D OBJECT is already chained", "L'OBJET 3D est déjà chaîné"},
    {102, "Impossible to create directory", "Impossible de créer le répertoire"},
    {103, "FILE number not used for reading", "Numéro de FICHIER non utilisé en lecture"},
    {104, "3D OBJECT cannot be deleted : it has one or several children", "L'OBJET 3D ne peut pas être supprimé : il a un ou plusieurs enfants"},
    {105, "Impossible to save to the FILE", "Impossible d'enregistrer dans le FICHIER"},
    {106, "No corresponding WHILE found", "Aucun WHILE correspondant trouvé"},
    {107, "Excel not running", "Excel n'est pas lancé"},
    {108, "FILE number not defined", "Numéro de FICHIER non défini"},
    {109, "FILE number not used for writing", "Numéro de FICHIER non utilisé en écriture"},
    {110, "Excel already running", "Excel est déjà lancé"},
    {111, "Impossible to run Excel", "Impossible de lancer Excel"},
    {112, "No FILE opened", "Aucun FICHIER ouvert"},
    {113, "FILE already exists", "Le FICHIER existe déjà"},
    {114, "SPRITE does not exist (not created)", "Le SPRITE n'existe pas (pas créé)"},
    {115, "Parallel port is already ON", "Le port parallèle est déjà ON"},
    {116, "Inpout32.dll is not ready", "Inpout32.dll n'est pas prêt"},
    {117, "Only chain variable can be used", "Seule une variable chaîne peut être utilisée"},
    {118, "Parallel port is not ON", "Le port parallèle n'est pas ON"},
    {119, "Parallel port is already OFF", "Le port parallèle est déjà OFF"},
    {120, "PORT number out of range", "Numéro de PORT hors limites"},
    {121, "Value must be greater than 0 and less than 200", "La valeur doit être supérieure à 0 et inférieure à 200"},
    {122, "FILE already used", "FICHIER déjà utilisé"},
    {123, "A 3D OBJECT cannot point itself", "Un OBJET 3D ne peut pas se pointer lui-même"},
    {124, "3D OBJECT has no father or not this father", "L'OBJET 3D n'a pas de père ou pas ce père"},
    {125, "Negative value", "Valeur négative"},
    {126, "No valid mail address", "Adresse mail non valide"},
    {127, "Impossible to send mail", "Impossible d'envoyer le mail"},
    {128, "Not correct file format : ", "Format de fichier incorrect : "},
    {129, "Value must be between 1 and 32", "La valeur doit être comprise entre 1 et 32"},
    {130, "Value must be between 1 and 127", "La valeur doit être comprise entre 1 et 127"},
    {131, "MIDI output is not ON", "La sortie MIDI n'est pas ON"},
    {132, "MIDI output is already ON", "La sortie MIDI est déjà ON"},
    {133, "Not possible to use MIDI output", "Impossible d'utiliser la sortie MIDI"},
    {134, "MIDI note out of range", "Note MIDI hors limites"},
    {135, "MIDI note type out of range", "Type de note MIDI hors limites"},
    {136, "Impossible to load DLL", "Impossible de charger la DLL"},
    {137, "No DLL in use", "Aucune DLL utilisée"},
    {138, "A DLL is already used", "Une DLL est déjà utilisée"},
    {139, "Impossible to remove directory (not empty or protected)", "Impossible de supprimer le répertoire (non vide ou protégé)"},
    {140, "File extension is not correct", "L'extension du fichier est incorrecte"},
    {141, "Value must be between -128 and 127", "La valeur doit être comprise entre -128 et 127"},
    {142, "A root key is already used", "Une clé racine est déjà utilisée"},
    {143, "Root key does not exist", "La clé racine n'existe pas"},
    {144, "No root key in use", "Aucune clé racine utilisée"},
    {145, "Only 1 index integer array variable can be used", "Seule une variable tableau d'entiers à 1 indice peut être utilisée"},
    {146, "TRACE already running", "TRACE déjà en cours"},
    {147, "TRACE not running", "TRACE n'est pas en cours"},
    {148, "Variable is array", "La variable est un tableau"},
    {149, "LABEL found several times", "LABEL trouvé plusieurs fois"},
    {150, "Not correct SUB name", "Nom de SUB incorrect"},
    {151, "SUB name is already used", "Nom de SUB déjà utilisé"},
    {152, "END_SUB without call", "END_SUB sans appel"},
    {153, "DIM_LOCAL without SUB or FNC", "DIM_LOCAL sans SUB ni FNC"},
    {154, "Variable already declared as parameter", "Variable déjà déclarée comme paramètre"},
    {155, "Not correct SUB parameter", "Paramètre de SUB incorrect"},
    {156, "Not correct parameter number in SUB call", "Nombre de paramètres incorrect dans un appel de SUB"},
    {157, "Call of unknown SUB", "Appel d'une SUB inconnue"},
    {158, "Value greater than object size", "Valeur supérieure à la taille de l'objet"},
    {159, "GRID with only fixed cells", "GRID avec uniquement des cellules fixes"},
    {160, "Not possible to insert", "Insertion impossible"},
    {161, "Unknown directory", "Répertoire inconnu"},
    {162, "First frame greater than or equal to last frame", "Première image supérieure ou égale à la dernière image"},
    {163, "Value greater than total number of frames", "Valeur supérieure au nombre total d'images"},
    {164, "Only for SPRITE_ANIMATED", "Uniquement pour SPRITE_ANIMATED"},
    {165, "Negative value for coordinate", "Valeur négative pour une coordonnée"},
    {166, "VIEW rectangle outside background loaded picture", "Rectangle VIEW en dehors de l'image de fond chargée"},
    {167, "PARITY must be 0, 1, 2", "PARITY doit valoir 0, 1, 2"},
    {168, "PORT number must be between 1 and 10", "Le numéro de PORT doit être compris entre 1 et 10"},
    {169, "RATE allowed : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200", "RATE autorisé : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200"},
    {170, "DATA BITS must be 5, 6, 7, 8", "DATA BITS doit valoir 5, 6, 7, 8"},
    {171, "STOP BITS must be 1, 1.5, 2", "STOP BITS doit valoir 1, 1.5, 2"},
    {172, "No active ON_CLICK for this object", "Aucun ON_CLICK actif pour cet objet"},
    {173, "ORIENTATION_ON already executed", "ORIENTATION_ON déjà exécuté"},
    {174, "ORIENTATION_ON never executed", "ORIENTATION_ON jamais exécuté"},
    {175, "ORIENTATION_ON not accepted on the device", "ORIENTATION_ON non accepté sur l'appareil"},
    {176, "Negative value", "Valeur négative"},
    {177, "LIBRARY number out of range", "Numéro de LIBRARY hors limites"},
    {178, "LIBRARY already defined", "LIBRARY déjà définie"},
    {179, "LIBRARY number is unknown", "Numéro de LIBRARY inconnu"},
    {180, "COMMAND already declared", "COMMAND déjà déclarée"},
    {181, "COMMAND number out of range", "Numéro de COMMAND hors limites"},
    {182, "Too many parameters", "Trop de paramètres"},
    {183, "Command or function not found in library", "Commande ou fonction introuvable dans la bibliothèque"},
    {184, "Error in calling convention", "Erreur dans la convention d'appel"},
    {185, "FUNCTION number out of range", "Numéro de FUNCTION hors limites"},
    {186, "Value must be between 1 and 20", "La valeur doit être comprise entre 1 et 100"},
    {187, "Only one MAIN_MENU or one MAIN_MENU_POP per FORM", "Un seul MAIN_MENU ou un seul MAIN_MENU_POP par FORM"},
    {188, "LOCATION_ON already executed", "LOCATION_ON déjà exécuté"},
    {189, "LOCATION_ON never executed", "LOCATION_ON jamais exécuté"},
    {190, "LOCATION_ON not accepted on the device", "LOCATION_ON non accepté sur l'appareil"},
    {191, "Value must be positive", "La valeur doit être positive"},
    {192, "Not successful function for this kind of OBJECT", "Fonction non applicable pour ce type d'OBJET"},
    {193, "Error in function", "Erreur dans la fonction"},
    {194, "More SPRITES than Allowed Number", "Plus de SPRITES que le Nombre Autorisé"},
    {195, "Number not between -1 and 1", "Nombre non compris entre -1 et 1"},
    {196, "LOG(number<=0) is not possible", "LOG(nombre<=0) est impossible"},
    {197, "LOG10(number<=0) is not possible", "LOG10(nombre<=0) est impossible"},
    {198, "LOG2(number<=0) is not possible", "LOG2(nombre<=0) est impossible"},
    {199, "Function call with negative or zero value", "Appel de fonction avec une valeur négative ou nulle"},
    {200, "Function call with negative value", "Appel de fonction avec une valeur négative"},
    {201, "No DLL loaded", "Aucune DLL chargée"},
    {202, "Function call with value greater than 200", "Appel de fonction avec une valeur supérieure à 200"},
    {203, "Function call with invalid character", "Appel de fonction avec un caractère non valide"},
    {204, "Function call with value greater than 255", "Appel de fonction avec une valeur supérieure à 255"},
    {205, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$", "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$"},
    {206, "Size of object overflow", "Dépassement de la taille de l'objet"},
    {207, "Impossible action on the command target OBJECT", "Action impossible sur l'OBJET cible des commandes"},
    {208, "No active ON_KEY_UP for this object", "Aucun ON_KEY_UP actif pour cet objet"},
    {209, "No active ON_KEY_DOWN for this object", "Aucun ON_KEY_DOWN actif pour cet objet"},
    {210, "ELSE without corresponding IF", "ELSE sans IF correspondant"},
    {211, "END_IF without corresponding IF", "END_IF sans IF correspondant"},
    {212, "Impossible for this kind of LABEL", "Impossible pour ce type de LABEL"},
    {213, "Structure error using LABEL", "Erreur de structure dans l'utilisation de LABEL"},
    {214, "Not correct function parameter", "Paramètre de fonction incorrect"},
    {215, "Not correct function name", "Nom de fonction incorrect"},
    {216, "Function name is already used", "Nom de fonction déjà utilisé"},
    {217, "END_FNC found without function call", "END_FNC (ou EXIT_FNC) rencontré sans appel de fonction en cours"},
    {218, "Not correct parameter number in function call", "Nombre de paramètres incorrect dans un appel de fonction"},
    {219, "RESULT found outside a function", "RESULT trouvé en dehors d'une fonction"},
    {220, "Value must be between 0 and 65535", "La valeur doit être comprise entre 0 et 65535"},
    {221, "Value must be between 0 and 4294967295", "La valeur doit être comprise entre 0 et 4294967295"},
    {222, "Value must be between 0 and 26", "La valeur doit être comprise entre 0 et 26"},
    {223, "An OBJECT cannot be copied on itself", "Un OBJET ne peut pas être copié sur lui-même"},
    {224, "Impossible to copy on the object", "Copie impossible sur l'objet"},
    {225, "Position must be greater than or equal to 1", "La position doit être supérieure ou égale à 1"},
    {226, "FUNCTION already declared", "FUNCTION déjà déclarée"},
    {227, "Overflow in ITEM number", "Dépassement du numéro d'ITEM"},
    {228, "Value is out of range", "Valeur hors limites"},
    {229, "", ""},
};

constexpr Ligne Lignes_Structure[] = {
    {2, "More IF than allowed number", "Plus de IF que le nombre autorisé"},
    {3, "More ELSE than allowed number", "Plus de ELSE que le nombre autorisé"},
    {4, "More END_IF than allowed number", "Plus de END_IF que le nombre autorisé"},
    {5, "More END_IF than IF", "Plus de END_IF que de IF"},
    {6, "More IF than END_IF", "Plus de IF que de END_IF"},
    {7, "More ELSE than IF", "Plus de ELSE que de IF"},
    {8, "More ELSE than END_IF", "Plus de ELSE que de END_IF"},
    {9, "More NEXT than FOR", "Plus de NEXT que de FOR"},
    {10, "More FOR than NEXT", "Plus de FOR que de NEXT"},
    {11, "More loops FOR/NEXT than allowed number", "Plus de boucles FOR/NEXT que le nombre autorisé"},
    {12, "More END_WHILE than WHILE", "Plus de END_WHILE que de WHILE"},
    {13, "More WHILE than END_WHILE", "Plus de WHILE que de END_WHILE"},
    {14, "More loops WHILE/END_WHILE than allowed number", "Plus de boucles WHILE/END_WHILE que le nombre autorisé"},
    {15, "More loops REPEAT/UNTIL than allowed number", "Plus de boucles REPEAT/UNTIL que le nombre autorisé"},
    {16, "More UNTIL than REPEAT", "Plus de UNTIL que de REPEAT"},
    {17, "More REPEAT than UNTIL", "Plus de REPEAT que de UNTIL"},
    {18, "More END_SELECT than SELECT", "Plus de END_SELECT que de SELECT"},
    {19, "More SELECT than END_SELECT", "Plus de SELECT que de END_SELECT"},
    {20, "More structures SELECT/END_SELECT than allowed number", "Plus de structures SELECT/END_SELECT que le nombre autorisé"},
    {21, "More CASE than allowed number", "Plus de CASE que le nombre autorisé"},
    {22, "Error in Value after CASE", "Erreur dans la valeur après CASE"},
    {23, "Two CASE with the Same value", "Deux CASE avec la même valeur"},
    {24, "More SUB than allowed number", "Plus de SUB que le nombre autorisé"},
    {25, "More END_SUB than SUB", "Plus de END_SUB que de SUB"},
    {26, "More SUB than END_SUB", "Plus de SUB que de END_SUB"},
    {27, "Too much nested GOSUB or EVENTS (more than 1000)", "Trop de GOSUB ou d'EVENEMENTS imbriqués (plus de 1000)"},
    {28, "More FNC than allowed number", "Plus de FNC que le nombre autorisé"},
    {29, "More END_FNC than FNC", "Plus de END_FNC que de FNC"},
    {30, "More FNC than END_FNC", "Plus de FNC que de END_FNC"},
    {31, "END_SUB not found", "END_SUB non trouvé"},
    {32, "END_FNC not found", "END_FNC non trouvé"},
    {33, "", ""},
    {34, "", ""},
    {35, "", ""},
    {36, "", ""},
    {37, "", ""},
    {38, "", ""},
    {39, "", ""},
    {61, "STOP at Line", "STOP à la Ligne"},
};

constexpr Ligne Lignes_Fixes[] = {
    {static_cast<int>(Fixe::Chaine_Non_Fermee), "Not correct string expression. Line : ", "Expression string incorrecte. Ligne : "},
    {static_cast<int>(Fixe::IF_Sans_END_IF), "IF without corresponding END_IF", "IF sans END_IF correspondant"},
    {static_cast<int>(Fixe::Trop_Objets), "(1) More OBJECTS than Allowed Number", "(1) Plus d' OBJETS que le Nombre Autorisé"},
};
// clang-format on

// A row number given twice would silently hide a text: the rows must ascend strictly.
constexpr bool Croissante(std::span<const Ligne> lignes) {
    for (std::size_t i = 1; i < lignes.size(); ++i)
        if (lignes[i].numero <= lignes[i - 1].numero) return false;
    return true;
}
static_assert(Croissante(Lignes_Execution));
static_assert(Croissante(Lignes_Structure));
static_assert(Croissante(Lignes_Fixes));

// The converted texts of one table, indexed by number minus the first number; the
// numbers between rows (40 to 60 of the structure table) hold empty texts.
class Table {
  public:
    explicit Table(std::span<const Ligne> lignes) : premier_(lignes.front().numero) {
        const auto taille = static_cast<std::size_t>(lignes.back().numero - premier_ + 1);
        for (auto& colonne : colonnes_) colonne.resize(taille);
        for (const Ligne& ligne : lignes) {
            const auto indice = static_cast<std::size_t>(ligne.numero - premier_);
            colonnes_[0][indice] = cp1252::Depuis_Utf8(ligne.anglais);
            colonnes_[1][indice] = cp1252::Depuis_Utf8(ligne.francais);
        }
    }

    // Any language but French reads the English column.
    const std::string& Texte(int numero, int langue) const {
        static const std::string vide;
        const auto& colonne = colonnes_[langue == Francais ? 1 : 0];
        if (numero < premier_ || numero - premier_ >= static_cast<int>(colonne.size())) return vide;
        return colonne[static_cast<std::size_t>(numero - premier_)];
    }

  private:
    int premier_;
    std::array<std::vector<std::string>, 2> colonnes_;
};

// Each table is converted at its first lookup and kept for the life of the process.
template <const auto& Lignes> const Table& Convertie() {
    static const Table table(Lignes);
    return table;
}

} // namespace

const std::string& Erreur_Execution(int numero, int langue) {
    return Convertie<Lignes_Execution>().Texte(numero, langue);
}

const std::string& Erreur_Structure(int numero, int langue) {
    return Convertie<Lignes_Structure>().Texte(numero, langue);
}

bool Prend_Detail(int numero) {
    return Erreur_Execution(numero, Anglais).ends_with(" : ");
}

const std::string& Texte_Fixe(Fixe quel, int langue) {
    return Convertie<Lignes_Fixes>().Texte(static_cast<int>(quel), langue);
}

} // namespace textes
