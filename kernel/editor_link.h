// The link with the outside editor: programs arrive by WM_COPYDATA; errors, the
// closing of FORM0 and caption changes go back as notifications.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t COPYDATA_SOURCE = 40;
inline const char* const Titre_Editeur = "QUILLMARK EDITOR";
inline const char* const Nom_Message_Editeur = "Message pour erreur dans le source";

// WM_COPYDATA: takes a program text when none is waiting or running.
void OnWmCopyData(uint32_t dwData, const std::string& octets);

// Sends one notification (line part, "/", text part) to the editor window, if
// there is one; waits for the editor to handle it.
void Send_To_Editor(const std::string& texte);
