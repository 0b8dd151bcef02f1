// The editor stand-in: what an outside editor does with the interpreter, for tests
// and for trying programs by hand. It listens as the window "QUILLMARK EDITOR",
// starts build/bin/quillmark, sends it programs by WM_COPYDATA (dwData 40) and
// records every notification it receives ("Message pour erreur dans le source").
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace editeur {

class Substitut {
  public:
    // Listens at once as "QUILLMARK EDITOR" in the message folder of this process's
    // environment (QUILLMARK_RUNTIME_DIR or its defaults).
    Substitut();
    ~Substitut(); // kills a still-running interpreter and stops listening
    Substitut(const Substitut&) = delete;
    Substitut& operator=(const Substitut&) = delete;

    bool Ecoute() const; // false when the folder was refused or the socket taken

    // Starts the interpreter (arguments and extra environment variables given) with
    // its working folder `dossier` (empty: the current one) and waits, at most
    // 20 s, until its window listens. False when it could not start or never listened.
    bool Demarre(const std::string& executable, const std::vector<std::string>& arguments = {},
                 const std::map<std::string, std::string>& environnement = {},
                 const std::string& dossier = {});
    long Pid() const;

    // Messages to the interpreter's window; false when it is not there or gave no reply.
    bool Envoie_Programme(const std::string& texte_cp1252);
    bool Envoie_Copydata(uint32_t dwData, const std::string& octets);
    bool Envoie_User_Event(int32_t wParam, int32_t lParam);

    // The notifications received so far, in order (texts in code page 1252).
    std::vector<std::string> Notifications() const;
    // Waits until a notification satisfies the test (true) or the delay passes.
    bool Attend_Notification(const std::function<bool(const std::string&)>& test,
                             std::chrono::milliseconds delai);

    // Waits until the interpreter ends: true with its exit code, false after the delay.
    bool Attend_Fin(std::chrono::milliseconds delai, int* code = nullptr);
    bool En_Cours() const;    // the interpreter process still runs
    bool Signale(int numero); // sends it a signal; false when it is not running
    void Tue();               // kills it (SIGKILL) and reaps it

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace editeur
