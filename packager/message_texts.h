// The packager's messages (code page 1252). The two about creating the executable
// are French, the others English.
#pragma once

#include <string_view>

namespace packager::textes {

constexpr std::string_view Mauvaise_Option = "Bad option";
constexpr std::string_view Mauvais_Parametres = "Bad parameters";
constexpr std::string_view Pas_Un_Source = "Not a Source file";
constexpr std::string_view Impossible_De_Creer = "Impossible de cr\xE9"
                                                 "er ";
constexpr std::string_view Fichier_Utilise = " : ce fichier est utilis\xE9";
constexpr std::string_view Interpreteur_Inutilisable = "Impossible to use QUILLMARK";
constexpr std::string_view Reference_Inutilisable = "Impossible to use KEYWORDS";
constexpr std::string_view Medias_Impossibles = "Impossible to include external files";
constexpr std::string_view Mot_Cle_Inconnu = "Unknown keyword : ";

} // namespace packager::textes
