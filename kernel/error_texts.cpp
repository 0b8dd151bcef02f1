// The message tables as data: one row per error or detail, English and French,
// written in UTF-8 and converted to code page 1252 once, at the first lookup of
// each table.
#include "kernel/error_texts.h"

#include "platform/codepage.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace textes {
namespace {

// One row: the name of the error (or detail, or fixed text) and its two texts.
template <typename Cle> struct Ligne {
    // The enumerator does two jobs: its value fixes the row's place, since the rows must ascend by
    // it, and Table subtracts the first row's value from it to get the slot of the texts.
    // Renumbering an enumerator may therefore force its row to move.
    Cle numero;
    // A view on a string literal, so a row owns nothing and the whole table can be constexpr and
    // be checked by the compiler. Prend_Detail reads this column whatever the language in use, so
    // a trailing " : " here is more than punctuation.
    std::string_view anglais;
    // A literal with accents is longer in UTF-8 than on screen: "définie" takes 8 bytes for 7
    // characters and becomes 7 bytes in code page 1252. A length taken here does not hold for the
    // converted text.
    std::string_view francais;
};

// clang-format off
constexpr Ligne<Erreur> Lignes_Execution[] = {
    {Erreur::Nombre_Parametres, "Not correct expression : error in parameter number", "Expression incorrecte : Erreur dans le Nombre de Paramètres"},
    {Erreur::Egal_Manquant, "\"=\" is missing", "Il manque \"=\""},
    {Erreur::TO_Manquant, "\"TO\" is missing", "Il manque \"TO\""},
    {Erreur::Nom_Variable_Illegal, "Illegal variable name", "Nom de variable illégal"},
    {Erreur::Variable_Non_Definie, "Not defined variable (DIM)", "Variable non définie (DIM)"},
    {Erreur::Expression_Arithmetique, "Not correct arithmetic expression : ", "Expression arithmétique incorrecte : "},
    {Erreur::Indice_Hors_Limites, "Array index overflow or underflow", "Indice de tableau trop grand ou trop petit"},
    {Erreur::Expression_Indice, "Not correct expression in variable index of array", "Expression incorrecte dans l'indice de la variable tableau"},
    {Erreur::Instruction_Illegale, "Illegal statement", "Instruction illégale"},
    {Erreur::Expression_Logique, "Not correct logical expression : ", "Expression logique incorrecte : "},
    {Erreur::END_IF_Manquant, "No corresponding END_IF found", "Aucun END_IF correspondant trouvé"},
    {Erreur::Nom_Deja_Defini, "Name already defined", "Nom déjà défini"},
    {Erreur::Trop_Dimensions, "Too many dimensions in array variable", "Trop de dimensions dans la variable tableau"},
    {Erreur::Nom_De_Fonction, "Used name is a function name", "Le nom utilisé est un nom de fonction"},
    {Erreur::Taille_Tableau, "Not correct array size", "Taille de tableau incorrecte"},
    {Erreur::Capacite_Tableau, "Allowed capacity of array is exceeded", "La capacité autorisée du tableau est dépassée"},
    {Erreur::Trop_Variables, "More variables than allowed number", "Plus de variables que le nombre autorisé"},
    {Erreur::FOR_Variable, "Loop FOR/NEXT : variable must be simple integer or simple real", "Boucle FOR/NEXT : la variable doit être un entier simple ou un réel simple"},
    {Erreur::FOR_Debut, "Loop FOR/NEXT : not correct START expression : ", "Boucle FOR/NEXT : expression START incorrecte : "},
    {Erreur::FOR_Erreur, "Error in loop FOR/NEXT", "Erreur dans la boucle FOR/NEXT"},
    {Erreur::FOR_Fin, "Loop FOR/NEXT : not correct END expression : ", "Boucle FOR/NEXT : expression END incorrecte : "},
    {Erreur::FOR_Pas, "Loop FOR/NEXT : not correct STEP expression : ", "Boucle FOR/NEXT : expression STEP incorrecte : "},
    {Erreur::Expression_Objet, "Not correct expression in OBJECT number : ", "Expression incorrecte dans le numéro d'OBJET : "},
    {Erreur::Objet_Hors_Limites, "OBJECT number out of range", "Numéro d'OBJET hors limites"},
    {Erreur::Expression_Incorrecte, "Not correct expression", "Expression incorrecte"},
    {Erreur::Son_Impossible, "System not able to PLAY a sound", "Le système ne peut pas jouer un son (PLAY)"},
    {Erreur::Genre_Refuse, "Not successful command for this kind of OBJECT", "Commande non applicable pour ce type d'OBJET"},
    {Erreur::Objet_Inexistant, "OBJECT does not exist (Not Created)", "L'OBJET n'existe pas (pas créé)"},
    {Erreur::Expression_Chaine, "Not correct string expression : ", "Expression string incorrecte : "},
    {Erreur::Expression_Objet_3D, "Not correct expression in 3D OBJECT number : ", "Expression incorrecte dans le numéro d'OBJET 3D : "},
    {Erreur::Expression_Sprite, "Not correct expression in SPRITE number : ", "Expression incorrecte dans le numéro de SPRITE : "},
    {Erreur::Expression_Fichier, "Not correct expression in FILE number : ", "Expression incorrecte dans le numéro de FICHIER : "},
    {Erreur::Label_Illegal, "Not a legal label", "Label non valide"},
    {Erreur::Duree_WAIT, "WAIT value must be between 1 and 30000", "La valeur de WAIT doit être comprise entre 1 et 30000"},
    {Erreur::FOR_Structure, "Loop FOR/NEXT : error in the structure", "Boucle FOR/NEXT : erreur dans la structure"},
    {Erreur::DATA_Absente, "No DATA found", "Aucune DATA trouvée"},
    {Erreur::DATA_Epuisee, "Out of data", "Données épuisées"},
    {Erreur::STOP, "STOP", "STOP"},
    {Erreur::Objet_Deja_Defini, "OBJECT already defined", "OBJET déjà défini"},
    {Erreur::Erreur_Fichier, "File error", "Erreur de fichier"},
    {Erreur::Structure_SELECT, "Error in SELECT / END_SELECT structure", "Erreur dans la structure SELECT / END_SELECT"},
    {Erreur::END_IF_Absent, "No Corresponding END_IF found", "Aucun END_IF correspondant trouvé"},
    {Erreur::END_WHILE_Absent, "No Corresponding END_WHILE found", "Aucun END_WHILE correspondant trouvé"},
    {Erreur::REPEAT_Absent, "No Corresponding REPEAT found", "Aucun REPEAT correspondant trouvé"},
    {Erreur::Label_Double, "Label defined twice", "Label défini deux fois"},
    {Erreur::Trop_Labels, "More LABELS than allowed number", "Plus de LABELS que le nombre autorisé"},
    {Erreur::Label_Non_Defini, "Label not defined (LABEL)", "Label non défini (LABEL)"},
    {Erreur::Trop_GOSUB, "More GOSUB than allowed number", "Plus de GOSUB que le nombre autorisé"},
    {Erreur::Hors_1_2000, "Value must be between 1 and 2000", "La valeur doit être comprise entre 1 et 2000"},
    {Erreur::Inferieure_A_1, "Value must be greater than 1", "La valeur doit être comprise entre 1 et 30"},
    {Erreur::Hors_1_20, "Value must be between 1 and 20", "La valeur doit être comprise entre 1 et 20"},
    {Erreur::Hors_0_255, "Value must be between 0 and 255", "La valeur doit être comprise entre 0 et 255"},
    {Erreur::Objet_3D_Hors_Limites, "3D OBJECT number out of range", "Numéro d'OBJET 3D hors limites"},
    {Erreur::Sprite_Hors_Limites, "SPRITE number out of range", "Numéro de SPRITE hors limites"},
    {Erreur::Fichier_Hors_Limites, "FILE number out of range", "Numéro de FICHIER hors limites"},
    {Erreur::Valeur_Nulle_Ou_Negative, "Zero or negative value", "Valeur nulle ou négative"},
    {Erreur::Sans_Scene3D_Receveuse, "No SCENE3D to receive this 3D OBJECT", "Aucune SCENE3D pour recevoir cet OBJET 3D"},
    {Erreur::Sans_Scene3D, "No SCENE3D is created", "Aucune SCENE3D n'est créée"},
    {Erreur::Objet_3D_Deja_Defini, "3D OBJECT already defined", "OBJET 3D déjà défini"},
    {Erreur::RETURN_Sans_GOSUB, "RETURN without GOSUB", "RETURN sans GOSUB"},
    {Erreur::FORM0_Indelebile, "FORM0 cannot be deleted", "FORM0 ne peut pas être supprimé"},
    {Erreur::Cible_2D_Indelebile, "OBJECT is a 2D TARGET and cannot be deleted", "L'OBJET est une CIBLE 2D et ne peut pas être supprimé"},
    {Erreur::Cible_COMMAND_Indelebile, "OBJECT is a COMMAND TARGET and cannot be deleted", "L'OBJET est une CIBLE COMMAND et ne peut pas être supprimé"},
    {Erreur::Cible_PRINT_Indelebile, "OBJECT is a PRINT TARGET and cannot be deleted", "L'OBJET est une CIBLE PRINT et ne peut pas être supprimé"},
    {Erreur::Pere_De_Lui_Meme, "An OBJECT cannot be father of itself", "Un OBJET ne peut pas être son propre père"},
    {Erreur::Liaison_Impossible, "Impossible to link", "Liaison impossible"},
    {Erreur::Sans_Scene2D_Receveuse, "No SCENE2D to receive this SPRITE", "Aucune SCENE2D pour recevoir ce SPRITE"},
    {Erreur::Sprite_Deja_Defini, "SPRITE number already defined", "Numéro de SPRITE déjà défini"},
    {Erreur::Objet_3D_Inexistant, "3D OBJECT does not exist (not created)", "L'OBJET 3D n'existe pas (pas créé)"},
    {Erreur::Fichier_Inexistant, "FILE does not exist (not created)", "Le FICHIER n'existe pas (pas créé)"},
    {Erreur::Sans_Boucle_FOR, "No loop FOR / NEXT", "Pas de boucle FOR / NEXT"},
    {Erreur::Sans_Boucle_WHILE, "No loop WHILE / END_WHILE", "Pas de boucle WHILE / END_WHILE"},
    {Erreur::Sans_Boucle_REPEAT, "No loop REPEAT / UNTIL", "Pas de boucle REPEAT / UNTIL"},
    {Erreur::Execution_Impossible, "Impossible to execute", "Exécution impossible"},
    {Erreur::Genre_3D_Refuse, "Not successful command for this kind of 3D OBJECT", "Commande non applicable pour ce type d'OBJET 3D"},
    {Erreur::Chargement_Impossible, "Impossible to load the FILE", "Impossible de charger le FICHIER"},
    {Erreur::Chaine_3D_Sur_Lui_Meme, "A 3D OBJECT cannot be chained to itself", "Un OBJET 3D ne peut pas être chaîné à lui-même"},
    {Erreur::Objet_3D_Deja_Chaine, "3D OBJECT is already chained", "L'OBJET 3D est déjà chaîné"},
    {Erreur::Creation_Dossier, "Impossible to create directory", "Impossible de créer le répertoire"},
    {Erreur::Fichier_Non_Lecture, "FILE number not used for reading", "Numéro de FICHIER non utilisé en lecture"},
    {Erreur::Objet_3D_Avec_Enfants, "3D OBJECT cannot be deleted : it has one or several children", "L'OBJET 3D ne peut pas être supprimé : il a un ou plusieurs enfants"},
    {Erreur::Enregistrement_Impossible, "Impossible to save to the FILE", "Impossible d'enregistrer dans le FICHIER"},
    {Erreur::WHILE_Absent, "No corresponding WHILE found", "Aucun WHILE correspondant trouvé"},
    {Erreur::Tableur_Absent, "Excel not running", "Excel n'est pas lancé"},
    {Erreur::Fichier_Non_Defini, "FILE number not defined", "Numéro de FICHIER non défini"},
    {Erreur::Fichier_Non_Ecriture, "FILE number not used for writing", "Numéro de FICHIER non utilisé en écriture"},
    {Erreur::Tableur_Deja_Lance, "Excel already running", "Excel est déjà lancé"},
    {Erreur::Tableur_Impossible, "Impossible to run Excel", "Impossible de lancer Excel"},
    {Erreur::Aucun_Fichier_Ouvert, "No FILE opened", "Aucun FICHIER ouvert"},
    {Erreur::Fichier_Existant, "FILE already exists", "Le FICHIER existe déjà"},
    {Erreur::Sprite_Inexistant, "SPRITE does not exist (not created)", "Le SPRITE n'existe pas (pas créé)"},
    {Erreur::Port_Parallele_Deja_ON, "Parallel port is already ON", "Le port parallèle est déjà ON"},
    {Erreur::Pilote_Port_Absent, "Inpout32.dll is not ready", "Inpout32.dll n'est pas prêt"},
    {Erreur::Variable_Chaine_Seule, "Only chain variable can be used", "Seule une variable chaîne peut être utilisée"},
    {Erreur::Port_Parallele_Non_ON, "Parallel port is not ON", "Le port parallèle n'est pas ON"},
    {Erreur::Port_Parallele_Deja_OFF, "Parallel port is already OFF", "Le port parallèle est déjà OFF"},
    {Erreur::Port_Hors_Limites, "PORT number out of range", "Numéro de PORT hors limites"},
    {Erreur::Hors_0_200, "Value must be greater than 0 and less than 200", "La valeur doit être supérieure à 0 et inférieure à 200"},
    {Erreur::Fichier_Utilise, "FILE already used", "FICHIER déjà utilisé"},
    {Erreur::Objet_3D_Pointe_Lui_Meme, "A 3D OBJECT cannot point itself", "Un OBJET 3D ne peut pas se pointer lui-même"},
    {Erreur::Objet_3D_Sans_Ce_Pere, "3D OBJECT has no father or not this father", "L'OBJET 3D n'a pas de père ou pas ce père"},
    {Erreur::Valeur_Negative, "Negative value", "Valeur négative"},
    {Erreur::Adresse_Mail, "No valid mail address", "Adresse mail non valide"},
    {Erreur::Envoi_Mail, "Impossible to send mail", "Impossible d'envoyer le mail"},
    {Erreur::Format_Fichier, "Not correct file format : ", "Format de fichier incorrect : "},
    {Erreur::Hors_1_32, "Value must be between 1 and 32", "La valeur doit être comprise entre 1 et 32"},
    {Erreur::Hors_1_127, "Value must be between 1 and 127", "La valeur doit être comprise entre 1 et 127"},
    {Erreur::MIDI_Non_ON, "MIDI output is not ON", "La sortie MIDI n'est pas ON"},
    {Erreur::MIDI_Deja_ON, "MIDI output is already ON", "La sortie MIDI est déjà ON"},
    {Erreur::MIDI_Impossible, "Not possible to use MIDI output", "Impossible d'utiliser la sortie MIDI"},
    {Erreur::Note_MIDI, "MIDI note out of range", "Note MIDI hors limites"},
    {Erreur::Type_Note_MIDI, "MIDI note type out of range", "Type de note MIDI hors limites"},
    {Erreur::Chargement_DLL, "Impossible to load DLL", "Impossible de charger la DLL"},
    {Erreur::Aucune_DLL, "No DLL in use", "Aucune DLL utilisée"},
    {Erreur::DLL_Deja_Utilisee, "A DLL is already used", "Une DLL est déjà utilisée"},
    {Erreur::Suppression_Dossier, "Impossible to remove directory (not empty or protected)", "Impossible de supprimer le répertoire (non vide ou protégé)"},
    {Erreur::Extension_Fichier, "File extension is not correct", "L'extension du fichier est incorrecte"},
    {Erreur::Hors_Moins_128_127, "Value must be between -128 and 127", "La valeur doit être comprise entre -128 et 127"},
    {Erreur::Cle_Racine_Deja_Utilisee, "A root key is already used", "Une clé racine est déjà utilisée"},
    {Erreur::Cle_Racine_Inexistante, "Root key does not exist", "La clé racine n'existe pas"},
    {Erreur::Aucune_Cle_Racine, "No root key in use", "Aucune clé racine utilisée"},
    {Erreur::Tableau_Entier_Seul, "Only 1 index integer array variable can be used", "Seule une variable tableau d'entiers à 1 indice peut être utilisée"},
    {Erreur::TRACE_Deja_Active, "TRACE already running", "TRACE déjà en cours"},
    {Erreur::TRACE_Inactive, "TRACE not running", "TRACE n'est pas en cours"},
    {Erreur::Variable_Tableau, "Variable is array", "La variable est un tableau"},
    {Erreur::Label_Multiple, "LABEL found several times", "LABEL trouvé plusieurs fois"},
    {Erreur::Nom_SUB_Incorrect, "Not correct SUB name", "Nom de SUB incorrect"},
    {Erreur::Nom_SUB_Utilise, "SUB name is already used", "Nom de SUB déjà utilisé"},
    {Erreur::END_SUB_Sans_Appel, "END_SUB without call", "END_SUB sans appel"},
    {Erreur::DIM_LOCAL_Hors_Procedure, "DIM_LOCAL without SUB or FNC", "DIM_LOCAL sans SUB ni FNC"},
    {Erreur::Deja_Parametre, "Variable already declared as parameter", "Variable déjà déclarée comme paramètre"},
    {Erreur::Parametre_SUB, "Not correct SUB parameter", "Paramètre de SUB incorrect"},
    {Erreur::Nombre_Parametres_SUB, "Not correct parameter number in SUB call", "Nombre de paramètres incorrect dans un appel de SUB"},
    {Erreur::SUB_Inconnue, "Call of unknown SUB", "Appel d'une SUB inconnue"},
    {Erreur::Au_Dela_Taille_Objet, "Value greater than object size", "Valeur supérieure à la taille de l'objet"},
    {Erreur::GRID_Toute_Fixe, "GRID with only fixed cells", "GRID avec uniquement des cellules fixes"},
    {Erreur::Insertion_Impossible, "Not possible to insert", "Insertion impossible"},
    {Erreur::Dossier_Inconnu, "Unknown directory", "Répertoire inconnu"},
    {Erreur::Premiere_Image_Apres_Derniere, "First frame greater than or equal to last frame", "Première image supérieure ou égale à la dernière image"},
    {Erreur::Au_Dela_Nombre_Images, "Value greater than total number of frames", "Valeur supérieure au nombre total d'images"},
    {Erreur::Sprite_Anime_Seul, "Only for SPRITE_ANIMATED", "Uniquement pour SPRITE_ANIMATED"},
    {Erreur::Coordonnee_Negative, "Negative value for coordinate", "Valeur négative pour une coordonnée"},
    {Erreur::VIEW_Hors_Image, "VIEW rectangle outside background loaded picture", "Rectangle VIEW en dehors de l'image de fond chargée"},
    {Erreur::PARITY_Incorrecte, "PARITY must be 0, 1, 2", "PARITY doit valoir 0, 1, 2"},
    {Erreur::Port_Serie_Hors_Limites, "PORT number must be between 1 and 10", "Le numéro de PORT doit être compris entre 1 et 10"},
    {Erreur::RATE_Incorrect, "RATE allowed : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200", "RATE autorisé : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200"},
    {Erreur::DATA_BITS_Incorrect, "DATA BITS must be 5, 6, 7, 8", "DATA BITS doit valoir 5, 6, 7, 8"},
    {Erreur::STOP_BITS_Incorrect, "STOP BITS must be 1, 1.5, 2", "STOP BITS doit valoir 1, 1.5, 2"},
    {Erreur::Sans_ON_CLICK, "No active ON_CLICK for this object", "Aucun ON_CLICK actif pour cet objet"},
    {Erreur::ORIENTATION_Deja_ON, "ORIENTATION_ON already executed", "ORIENTATION_ON déjà exécuté"},
    {Erreur::ORIENTATION_Jamais_ON, "ORIENTATION_ON never executed", "ORIENTATION_ON jamais exécuté"},
    {Erreur::ORIENTATION_Refusee, "ORIENTATION_ON not accepted on the device", "ORIENTATION_ON non accepté sur l'appareil"},
    {Erreur::Nombre_Fixes_Negatif, "Negative value", "Valeur négative"},
    {Erreur::LIBRARY_Hors_Limites, "LIBRARY number out of range", "Numéro de LIBRARY hors limites"},
    {Erreur::LIBRARY_Deja_Definie, "LIBRARY already defined", "LIBRARY déjà définie"},
    {Erreur::LIBRARY_Inconnue, "LIBRARY number is unknown", "Numéro de LIBRARY inconnu"},
    {Erreur::COMMAND_Deja_Declaree, "COMMAND already declared", "COMMAND déjà déclarée"},
    {Erreur::COMMAND_Hors_Limites, "COMMAND number out of range", "Numéro de COMMAND hors limites"},
    {Erreur::Trop_Parametres, "Too many parameters", "Trop de paramètres"},
    {Erreur::Introuvable_Bibliotheque, "Command or function not found in library", "Commande ou fonction introuvable dans la bibliothèque"},
    {Erreur::Convention_Appel, "Error in calling convention", "Erreur dans la convention d'appel"},
    {Erreur::FUNCTION_Hors_Limites, "FUNCTION number out of range", "Numéro de FUNCTION hors limites"},
    {Erreur::Hors_1_100, "Value must be between 1 and 20", "La valeur doit être comprise entre 1 et 100"},
    {Erreur::Un_Seul_Menu_Principal, "Only one MAIN_MENU or one MAIN_MENU_POP per FORM", "Un seul MAIN_MENU ou un seul MAIN_MENU_POP par FORM"},
    {Erreur::LOCATION_Deja_ON, "LOCATION_ON already executed", "LOCATION_ON déjà exécuté"},
    {Erreur::LOCATION_Jamais_ON, "LOCATION_ON never executed", "LOCATION_ON jamais exécuté"},
    {Erreur::LOCATION_Refusee, "LOCATION_ON not accepted on the device", "LOCATION_ON non accepté sur l'appareil"},
    {Erreur::Valeur_Non_Positive, "Value must be positive", "La valeur doit être positive"},
    {Erreur::Genre_Refuse_Fonction, "Not successful function for this kind of OBJECT", "Fonction non applicable pour ce type d'OBJET"},
    {Erreur::Erreur_Fonction, "Error in function", "Erreur dans la fonction"},
    {Erreur::Trop_Sprites, "More SPRITES than Allowed Number", "Plus de SPRITES que le Nombre Autorisé"},
    {Erreur::Hors_Moins_1_1, "Number not between -1 and 1", "Nombre non compris entre -1 et 1"},
    {Erreur::LOG_Impossible, "LOG(number<=0) is not possible", "LOG(nombre<=0) est impossible"},
    {Erreur::LOG10_Impossible, "LOG10(number<=0) is not possible", "LOG10(nombre<=0) est impossible"},
    {Erreur::LOG2_Impossible, "LOG2(number<=0) is not possible", "LOG2(nombre<=0) est impossible"},
    {Erreur::Appel_Negatif_Ou_Nul, "Function call with negative or zero value", "Appel de fonction avec une valeur négative ou nulle"},
    {Erreur::Appel_Negatif, "Function call with negative value", "Appel de fonction avec une valeur négative"},
    {Erreur::Aucune_DLL_Chargee, "No DLL loaded", "Aucune DLL chargée"},
    {Erreur::Appel_Au_Dela_200, "Function call with value greater than 200", "Appel de fonction avec une valeur supérieure à 200"},
    {Erreur::Appel_Caractere_Invalide, "Function call with invalid character", "Appel de fonction avec un caractère non valide"},
    {Erreur::Appel_Au_Dela_255, "Function call with value greater than 255", "Appel de fonction avec une valeur supérieure à 255"},
    {Erreur::FILE_FIND_FIRST_Avant, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$", "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$"},
    {Erreur::Taille_Objet_Depassee, "Size of object overflow", "Dépassement de la taille de l'objet"},
    {Erreur::Cible_Commandes_Refusee, "Impossible action on the command target OBJECT", "Action impossible sur l'OBJET cible des commandes"},
    {Erreur::Sans_ON_KEY_UP, "No active ON_KEY_UP for this object", "Aucun ON_KEY_UP actif pour cet objet"},
    {Erreur::Sans_ON_KEY_DOWN, "No active ON_KEY_DOWN for this object", "Aucun ON_KEY_DOWN actif pour cet objet"},
    {Erreur::ELSE_Sans_IF, "ELSE without corresponding IF", "ELSE sans IF correspondant"},
    {Erreur::END_IF_Sans_IF, "END_IF without corresponding IF", "END_IF sans IF correspondant"},
    {Erreur::Genre_Label_Refuse, "Impossible for this kind of LABEL", "Impossible pour ce type de LABEL"},
    {Erreur::Structure_LABEL, "Structure error using LABEL", "Erreur de structure dans l'utilisation de LABEL"},
    {Erreur::Parametre_Fonction, "Not correct function parameter", "Paramètre de fonction incorrect"},
    {Erreur::Nom_Fonction_Incorrect, "Not correct function name", "Nom de fonction incorrect"},
    {Erreur::Nom_Fonction_Utilise, "Function name is already used", "Nom de fonction déjà utilisé"},
    {Erreur::END_FNC_Sans_Appel, "END_FNC found without function call", "END_FNC (ou EXIT_FNC) rencontré sans appel de fonction en cours"},
    {Erreur::Nombre_Parametres_Fonction, "Not correct parameter number in function call", "Nombre de paramètres incorrect dans un appel de fonction"},
    {Erreur::RESULT_Hors_Fonction, "RESULT found outside a function", "RESULT trouvé en dehors d'une fonction"},
    {Erreur::Hors_0_65535, "Value must be between 0 and 65535", "La valeur doit être comprise entre 0 et 65535"},
    {Erreur::Hors_0_4294967295, "Value must be between 0 and 4294967295", "La valeur doit être comprise entre 0 et 4294967295"},
    {Erreur::Hors_0_26, "Value must be between 0 and 26", "La valeur doit être comprise entre 0 et 26"},
    {Erreur::Copie_Sur_Lui_Meme, "An OBJECT cannot be copied on itself", "Un OBJET ne peut pas être copié sur lui-même"},
    {Erreur::Copie_Impossible, "Impossible to copy on the object", "Copie impossible sur l'objet"},
    {Erreur::Position_Minimale, "Position must be greater than or equal to 1", "La position doit être supérieure ou égale à 1"},
    {Erreur::FUNCTION_Deja_Declaree, "FUNCTION already declared", "FUNCTION déjà déclarée"},
    {Erreur::Numero_ITEM_Depasse, "Overflow in ITEM number", "Dépassement du numéro d'ITEM"},
    {Erreur::Valeur_Hors_Limites, "Value is out of range", "Valeur hors limites"},
    {Erreur::Sans_Texte, "", ""},
};

// The Reserve rows carry empty texts, and a lookup answers for them just as for a number without a
// row. A new row goes at the place its number gives. The last row decides the size of the
// converted columns, so a far number costs one empty slot per language for each number skipped.
constexpr Ligne<Structure> Lignes_Structure[] = {
    {Structure::Trop_IF, "More IF than allowed number", "Plus de IF que le nombre autorisé"},
    {Structure::Trop_ELSE, "More ELSE than allowed number", "Plus de ELSE que le nombre autorisé"},
    {Structure::Trop_END_IF, "More END_IF than allowed number", "Plus de END_IF que le nombre autorisé"},
    {Structure::END_IF_Sans_IF, "More END_IF than IF", "Plus de END_IF que de IF"},
    {Structure::IF_Sans_END_IF, "More IF than END_IF", "Plus de IF que de END_IF"},
    {Structure::ELSE_Sans_IF, "More ELSE than IF", "Plus de ELSE que de IF"},
    {Structure::ELSE_Sans_END_IF, "More ELSE than END_IF", "Plus de ELSE que de END_IF"},
    {Structure::NEXT_Sans_FOR, "More NEXT than FOR", "Plus de NEXT que de FOR"},
    {Structure::FOR_Sans_NEXT, "More FOR than NEXT", "Plus de FOR que de NEXT"},
    {Structure::Trop_FOR, "More loops FOR/NEXT than allowed number", "Plus de boucles FOR/NEXT que le nombre autorisé"},
    {Structure::END_WHILE_Sans_WHILE, "More END_WHILE than WHILE", "Plus de END_WHILE que de WHILE"},
    {Structure::WHILE_Sans_END_WHILE, "More WHILE than END_WHILE", "Plus de WHILE que de END_WHILE"},
    {Structure::Trop_WHILE, "More loops WHILE/END_WHILE than allowed number", "Plus de boucles WHILE/END_WHILE que le nombre autorisé"},
    {Structure::Trop_REPEAT, "More loops REPEAT/UNTIL than allowed number", "Plus de boucles REPEAT/UNTIL que le nombre autorisé"},
    {Structure::UNTIL_Sans_REPEAT, "More UNTIL than REPEAT", "Plus de UNTIL que de REPEAT"},
    {Structure::REPEAT_Sans_UNTIL, "More REPEAT than UNTIL", "Plus de REPEAT que de UNTIL"},
    {Structure::END_SELECT_Sans_SELECT, "More END_SELECT than SELECT", "Plus de END_SELECT que de SELECT"},
    {Structure::SELECT_Sans_END_SELECT, "More SELECT than END_SELECT", "Plus de SELECT que de END_SELECT"},
    {Structure::Trop_SELECT, "More structures SELECT/END_SELECT than allowed number", "Plus de structures SELECT/END_SELECT que le nombre autorisé"},
    {Structure::Trop_CASE, "More CASE than allowed number", "Plus de CASE que le nombre autorisé"},
    {Structure::Valeur_CASE, "Error in Value after CASE", "Erreur dans la valeur après CASE"},
    {Structure::CASE_Double, "Two CASE with the Same value", "Deux CASE avec la même valeur"},
    {Structure::Trop_SUB, "More SUB than allowed number", "Plus de SUB que le nombre autorisé"},
    {Structure::END_SUB_Sans_SUB, "More END_SUB than SUB", "Plus de END_SUB que de SUB"},
    {Structure::SUB_Sans_END_SUB, "More SUB than END_SUB", "Plus de SUB que de END_SUB"},
    {Structure::Trop_Imbrications, "Too much nested GOSUB or EVENTS (more than 1000)", "Trop de GOSUB ou d'EVENEMENTS imbriqués (plus de 1000)"},
    {Structure::Trop_FNC, "More FNC than allowed number", "Plus de FNC que le nombre autorisé"},
    {Structure::END_FNC_Sans_FNC, "More END_FNC than FNC", "Plus de END_FNC que de FNC"},
    {Structure::FNC_Sans_END_FNC, "More FNC than END_FNC", "Plus de FNC que de END_FNC"},
    {Structure::END_SUB_Absent, "END_SUB not found", "END_SUB non trouvé"},
    {Structure::END_FNC_Absent, "END_FNC not found", "END_FNC non trouvé"},
    {Structure::Reserve_33, "", ""},
    {Structure::Reserve_34, "", ""},
    {Structure::Reserve_35, "", ""},
    {Structure::Reserve_36, "", ""},
    {Structure::Reserve_37, "", ""},
    {Structure::Reserve_38, "", ""},
    {Structure::Reserve_39, "", ""},
    {Structure::STOP, "STOP at Line", "STOP à la Ligne"},
};

// These texts have their own enumeration and so their own numbering, which may overlap that of the
// other tables without harm because each table is converted into a Table of its own. The first
// text ends in a colon and a space in both languages; nothing here adds or trims a space, so the
// rows must hold the exact spacing to be shown.
constexpr Ligne<Fixe> Lignes_Fixes[] = {
    {Fixe::Chaine_Non_Fermee, "Not correct string expression. Line : ", "Expression string incorrecte. Ligne : "},
    {Fixe::IF_Sans_END_IF, "IF without corresponding END_IF", "IF sans END_IF correspondant"},
    {Fixe::Trop_Objets, "(1) More OBJECTS than Allowed Number", "(1) Plus d' OBJETS que le Nombre Autorisé"},
};

// The details a failed evaluation leaves pending, in the order of their names.
constexpr Ligne<Detail> Lignes_Details[] = {
    {Detail::Vide, "", ""},
    {Detail::Division, "Error when dividing", "Erreur pendant la division"},
    {Detail::Sequence, "Sequence error, bad character", "Erreur dans la séquence, mauvais caractère"},
    {Detail::Depassement_Indice, "Index overflow", "Dépassement d'indice"},
    {Detail::Entier_Attendu, "Whole number expected", "Nombre entier attendu"},
    {Detail::Erreur_Fonction, "Error in function", "Erreur dans une fonction"},
    {Detail::Valeur_Negative, "Function call with negative value", "Appel interdit d'une fonction avec valeur négative"},
    {Detail::Valeur_Negative_Ou_Nulle, "Function call with negative or zero value", "Appel interdit d'une fonction avec valeur négative ou nulle"},
    {Detail::Au_Dela_255, "Function call with value greater than 255", "Appel interdit d'une fonction avec valeur supérieure à 255"},
    {Detail::Au_Dela_10000, "Function call with value greater than 10000", "Appel interdit d'une fonction avec valeur supérieure à 10000"},
    {Detail::Caractere_Invalide, "Function call with invalid character", "Appel d'une fonction avec caractère invalide"},
    {Detail::Hors_Moins_1_1, "Number not between -1 and 1", "Nombre non compris entre -1 et 1"},
    {Detail::LOG_Impossible, "LOG(number<=0) is not possible", "LOG(nombre<=0) n'est pas possible"},
    {Detail::LOG10_Impossible, "LOG10(number<=0) is not possible", "LOG10(nombre<=0) n'est pas possible"},
    {Detail::LOG2_Impossible, "LOG2(number<=0) is not possible", "LOG2(nombre<=0) n'est pas possible"},
    {Detail::Hors_1_2000, "Value must be between 1 and 2000", "La valeur doit être comprise entre 1 et 2000"},
    {Detail::Variable_Non_Declaree, "Not defined variable (DIM)", "Variable non déclarée (DIM)"},
    {Detail::Fichier_Hors_Limites, "FILE number out of range", "Numéro de FICHIER hors limites"},
    {Detail::Fichier_Non_Defini, "FILE number not defined", "Numéro de FICHIER non défini"},
    {Detail::Fichier_Non_Lecture, "FILE number not used for reading", "Numéro de FICHIER non utilisé en lecture"},
    {Detail::Erreur_Fichier, "File error", "Erreur de fichier"},
    {Detail::Objet_Hors_Limites, "OBJECT number out of range", "Numéro d'OBJET hors limites"},
    {Detail::Objet_Non_Cree, "OBJECT does not exist (not created)", "L'OBJET n'existe pas (pas créé)"},
    {Detail::Genre_Non_Servi, "Not successful function for this kind of OBJECT", "Fonction non applicable pour ce type d'OBJET"},
    {Detail::Sprite_Hors_Limites, "SPRITE number out of range", "Numéro de SPRITE hors limites"},
    {Detail::Sprite_Non_Cree, "SPRITE does not exist (not created)", "Le SPRITE n'existe pas (pas créé)"},
    {Detail::Trop_Sprites, "More SPRITES than Allowed Number", "Plus de SPRITES que le Nombre Autorisé"},
    {Detail::Position_Minimale, "Position must be greater than or equal to 1", "La position doit être supérieure ou égale à 1"},
    {Detail::FILE_FIND_FIRST_Avant, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$", "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$"},
    {Detail::Sans_Evenement_Utilisateur, "No active user event treatment", "Pas de traitement utilisateur actif"},
    {Detail::Nom_Variable_Incorrect, "Illegal variable name", "Nom de variable incorrect"},
    {Detail::Indice_Incorrect, "Not correct expression in variable index of array", "Expression incorrecte dans une variable indexant un tableau"},
    {Detail::Indice_Hors_Limites, "Array index overflow or underflow", "Indice de tableau hors limites"},
    {Detail::Expression_Indice, "Not correct expression : ", "Expression incorrecte : "},
    {Detail::Tableur_Absent, "Excel not running", "Excel non démarré"},
    {Detail::Aucun_Classeur, "No FILE opened", "Aucun FICHIER ouvert"},
    {Detail::Port_Parallele_Non_ON, "Parallel port is not ON", "Le port parallèle n'est pas ouvert"},
    {Detail::Port_Hors_Limites, "PORT number out of range", "Numéro de PORT hors limites"},
    {Detail::Aucune_DLL_Chargee, "No DLL loaded", "Pas de DLL chargée"},
    {Detail::Objet_3D_Hors_Limites, "3D OBJECT number out of range", "Numéro d'OBJET 3D hors limites"},
    {Detail::Objet_3D_Non_Cree, "3D OBJECT does not exist (not created)", "L'OBJET 3D n'existe pas (pas créé)"},
};
// clang-format on

// A row number given twice would silently hide a text: the rows must ascend strictly.
template <typename Cle> constexpr bool Croissante(std::span<const Ligne<Cle>> lignes) {
    // Starts at 1 so that each row has a predecessor to be compared with; a table of one row has
    // no pair and passes. Comparing neighbours is enough, since their order gives the order of the
    // whole table. Equal numbers fail as well as falling ones: 4, 7, 7 stops at i = 2 because 7 <=
    // 7, while 4, 7, 12 passes, gaps being allowed.
    for (std::size_t i = 1; i < lignes.size(); ++i)
        if (lignes[i].numero <= lignes[i - 1].numero) return false;
    return true;
}
// The key type is written out because it cannot be deduced from an array: the parameter is a span,
// and an array converts to it only once the type is known. The check proves order alone: an
// enumerator without a row still compiles and reads as an empty text.
static_assert(Croissante<Erreur>(Lignes_Execution));
static_assert(Croissante<Structure>(Lignes_Structure));
// Even a short table needs the check: with rows numbered 3, 2, 1 the size computed in Table, last
// minus first plus one, would be 1 - 3 + 1 = -1, which becomes enormous once cast to an unsigned
// size.
static_assert(Croissante<Fixe>(Lignes_Fixes));
// Vide comes first, so its number is the offset of this table. The rows are checked by number
// only; that a text fits its detail is left to whoever edits the row.
static_assert(Croissante<Detail>(Lignes_Details));

// The converted texts of one table, indexed by number minus the first number; the
// numbers between rows (40 to 60 of the structure table) hold empty texts.
class Table {
  public:
    // Builds both language columns in three steps: the first row gives the offset, the last one
    // the size, and each row then writes its two converted texts into its slot. It relies on
    // ascending rows, which the static_asserts above establish, and on at least one row, since
    // front and back of an empty span are undefined. Cle and N are deduced from the span, so one
    // constructor serves the four tables although their keys belong to different enumerations.
    template <typename Cle, std::size_t N>
    explicit Table(std::span<const Ligne<Cle>, N> lignes)
        : premier_(static_cast<int>(lignes.front().numero)) {
        // Counts the numbers from the first row to the last, both included, and not the rows. Rows
        // numbered 5, 6 and 9 give 9 - 5 + 1 = 5 slots for 3 rows. Without the + 1 the last row
        // would be written past the end. The outer cast cannot wrap, since the last number is not
        // below the first.
        const auto taille =
            static_cast<std::size_t>(static_cast<int>(lignes.back().numero) - premier_ + 1);
        // Must run before the rows are written: the loop below assigns through operator[], which
        // neither grows a vector nor checks the index. Resizing fills the slots with empty
        // strings, and those of the skipped numbers stay so. Both columns get the same size, so
        // one range test serves both languages.
        for (auto& colonne : colonnes_) colonne.resize(taille);
        for (const Ligne<Cle>& ligne : lignes) {
            // Subtracts the offset just as Texte does; the two must stay alike, or a lookup would
            // answer the text of another number. With a first row of 5, row 5 goes to slot 0 and
            // row 9 to slot 4, the last of the five.
            const auto indice = static_cast<std::size_t>(static_cast<int>(ligne.numero) - premier_);
            // Column 0 is the one Texte falls back on. The English rows are plain ASCII, whose
            // bytes are the same in UTF-8 and in code page 1252, so a trailing " : " comes through
            // for Prend_Detail to find.
            colonnes_[0][indice] = cp1252::Depuis_Utf8(ligne.anglais);
            // Here the conversion matters: "é" is the two bytes C3 A9 in UTF-8 and the single byte
            // E9 in code page 1252. Unconverted text would show two wrong characters for it
            // wherever code page 1252 is expected.
            colonnes_[1][indice] = cp1252::Depuis_Utf8(ligne.francais);
        }
    }

    // Any language but French reads the English column.
    template <typename Cle> const std::string& Texte(Cle cle, int langue) const {
        // The method returns a reference, so the answer for a number outside the table must be an
        // object that outlives the call; an ordinary local string would leave the caller with a
        // dangling reference.
        static const std::string vide;
        const int numero = static_cast<int>(cle);
        // The test names French alone, so an unexpected language value gives readable English
        // instead of an index outside the array of two. The 1 and the 0 must match the columns
        // that the constructor fills.
        const auto& colonne = colonnes_[langue == Francais ? 1 : 0];
        // The first test keeps a negative difference from reaching the cast below, where it would
        // turn into a huge index; the second stops numbers after the last row. With a first number
        // of 5 and 5 slots, 4 fails the first test, 10 fails the second since 10 - 5 = 5 is not
        // below 5, and 9 passes with 4. The size is cast to int so that signed values are
        // compared.
        if (numero < premier_ || numero - premier_ >= static_cast<int>(colonne.size())) return vide;
        // A number inside the range but without a row gets the empty string of its slot, so a
        // caller sees the same as for a number outside the range. The reference goes straight into
        // the vector; it stays valid because the columns are not changed after construction.
        return colonne[static_cast<std::size_t>(numero - premier_)];
    }

  private:
    // The number of the first row, thanks to which a table need not start at 0. It is set in the
    // initialiser list, before the constructor's body needs it for the size and the indices, and
    // does not change afterwards.
    int premier_;
    std::array<std::vector<std::string>, 2> colonnes_;
};

// Each table is converted at its first lookup and kept for the life of the process.
template <const auto& Lignes> const Table& Convertie() {
    // A function template has one static per instantiation, so each row table named as the
    // argument gets its own Table. The first call converts all its rows in both languages; the
    // language guarantees that this happens once even when several threads arrive together. The
    // argument is a reference to the array, which a template accepts because the arrays have
    // static storage, and std::span then carries the array's length in its type for the
    // constructor to deduce.
    static const Table table{std::span(Lignes)};
    return table;
}

} // namespace

// Looks a text up and does nothing else: the call with a number alone, as in
// kernel/dll_libraries.cpp, is the one that reports an error. For DATA_Epuisee in English the
// answer is "Out of data". A number outside the table yields an empty text, so a caller that must
// show something has to test for it.
const std::string& Erreur_Execution(Erreur numero, int langue) {
    // The template argument chooses the table and the type of numero must fit it: Table keeps no
    // trace of the enumeration it was built from, so it would not notice a Detail looked up among
    // the errors. The pairing is made here and in the three similar functions below.
    return Convertie<Lignes_Execution>().Texte(numero, langue);
}

// The structure errors have numbers of their own, and the same number may mean something else
// among the execution errors. STOP appears in both tables, as "STOP" there and as "STOP at Line"
// here, so the two functions are not interchangeable.
const std::string& Erreur_Structure(Structure numero, int langue) {
    // Neither the Reserve rows nor the gap before STOP needs a special case: the former have rows
    // with empty texts, the latter has slots that no row filled.
    return Convertie<Lignes_Structure>().Texte(numero, langue);
}

// Reads the answer from the message itself, so there is no second list to keep in step with the
// table. Expression_Arithmetique, "Not correct arithmetic expression : ", answers true.
// Nombre_Parametres, "Not correct expression : error in parameter number", answers false, since
// its colon stands in the middle. Changing the end of an English text therefore changes the answer
// for that error.
bool Prend_Detail(Erreur numero) {
    // Asks for English whatever language is in use, so the answer does not depend on that choice.
    // The French rows must follow by hand: where the English text ends in " : ", the French one
    // has to as well. All three characters count, the last space included. An unknown number or
    // Sans_Texte gives an empty text, which is shorter than the suffix, hence false.
    return Erreur_Execution(numero, Anglais).ends_with(" : ");
}

// Several details repeat the English wording of an execution error while the French differs: for
// an undeclared variable this table has "Variable non déclarée (DIM)" and the other "Variable non
// définie (DIM)". Reading one table in place of the other would change the French messages without
// a trace in English.
const std::string& Texte_Detail(Detail quel, int langue) {
    // Vide needs no test here: its row has empty texts, so the absence of a detail gives an empty
    // string, which can be appended to a message without changing it.
    return Convertie<Lignes_Details>().Texte(quel, langue);
}

// The texts are returned as written, the "(1)" of Trop_Objets and the closing "Line : " of
// Chaine_Non_Fermee included. A caller that wants a line number after the latter appends it to a
// copy, since the answer is a const reference to the shared string.
const std::string& Texte_Fixe(Fixe quel, int langue) {
    return Convertie<Lignes_Fixes>().Texte(quel, langue);
}

} // namespace textes
