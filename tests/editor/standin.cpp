// The editor stand-in: a listener thread records notifications while the caller
// starts the interpreter and sends it messages.
#include "tests/editor/standin.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/messages.h"

// Plays the editor's side of a message exchange with a child process. The constructor opens the
// listening window and starts a thread that records matching notifications and answers the frames
// it can read. Demarre then forks the interpreter and waits for its window, after which the
// Envoie_ methods can reach it. The notification list is shared between threads under verrou, with
// arrivee waking the waiters; pid, vivant and code belong to the calling thread and have no lock.
// Questions about the child's life go through Recolte, which keeps the exit code once the child is
// reaped.
extern char** environ;

namespace editeur {

namespace {

using Horloge = std::chrono::steady_clock;

const std::string Nom_Editeur = "QUILLMARK EDITOR";
const std::string Nom_Notification = "Message pour erreur dans le source";
constexpr uint32_t Copydata_Source = 40;
constexpr int Delai_Trame_Ms = 2000;
constexpr auto Pas_Ecoute = std::chrono::milliseconds(50);
constexpr auto Pas_Attente = std::chrono::milliseconds(10);
constexpr auto Delai_Demarrage = std::chrono::seconds(20);

// This process's environment with `ajouts` replacing or adding variables.
std::vector<std::string> Environnement(const std::map<std::string, std::string>& ajouts) {
    std::vector<std::string> resultat;
    for (char** v = environ; *v; ++v) {
        std::string entree = *v;
        // Names are compared up to the first '=', and a replaced variable is dropped here so that
        // the child does not receive it twice.
        if (!ajouts.contains(entree.substr(0, entree.find('=')))) resultat.push_back(entree);
    }
    for (const auto& [nom, valeur] : ajouts) resultat.push_back(nom + "=" + valeur);
    return resultat;
}

// Builds the null-terminated array that execve expects. The pointers borrow the strings' storage,
// so textes must outlive them and stay unchanged.
std::vector<char*> Pointeurs(std::vector<std::string>& textes) {
    std::vector<char*> pointeurs;
    for (auto& texte : textes) pointeurs.push_back(texte.data());
    pointeurs.push_back(nullptr);
    return pointeurs;
}

} // namespace

struct Substitut::Etat {
    messages::Ecoute ecoute;
    bool ecoute_ok = false;
    std::atomic<bool> arret{false};
    std::thread fil;

    std::mutex verrou;
    std::condition_variable arrivee;
    std::vector<std::string> notifications;

    pid_t pid = -1;
    bool vivant = false; // started and not reaped yet
    int code = 0;

    void Ecoute_Boucle() {
        while (!arret) {
            // The wait is bounded so that the loop comes back to look at arret; the destructor's
            // join depends on it.
            messages::Descripteur_Unique fd = ecoute.Accepte(int(Pas_Ecoute.count()));
            if (!fd) continue;
            messages::Trame trame;
            if (messages::Lit_Trame(fd.Valeur(), trame, Delai_Trame_Ms)) {
                std::string nom, charge;
                if (messages::Lit_Enregistre(trame, nom, charge) && nom == Nom_Notification) {
                    // Recorded before the reply: once the sender goes on, the text is here.
                    std::lock_guard garde(verrou);
                    notifications.push_back(charge);
                    arrivee.notify_all();
                }
                // Any frame that was read gets its reply, even one that is not a notification, and
                // the lock is already released by then.
                messages::Ecrit_Reponse(fd.Valeur(), 0);
            }
        }
    }

    // Reaps the child when it has ended (options 0: waits for it); true when it has.
    bool Recolte(int options) {
        // Once reaped, the pid may be given to another process, so it is not waited for again.
        // This is also true before any start, which is why callers test pid too.
        if (!vivant) return true;
        int statut = 0;
        pid_t r;
        do r = waitpid(pid, &statut, options);
        while (r < 0 && errno == EINTR);
        if (r == 0) return false;
        vivant = false;
        // An exit with 3 gives 3, a death by SIGKILL (9) gives 137, and -1 means that waitpid
        // itself failed.
        if (r < 0)
            code = -1;
        else if (WIFEXITED(statut))
            code = WEXITSTATUS(statut);
        else
            code = 128 + WTERMSIG(statut); // as shells report a signal
        return true;
    }
};

Substitut::Substitut() : etat_(std::make_unique<Etat>()) {
    std::string pourquoi;
    etat_->ecoute_ok = etat_->ecoute.Ouvre(Nom_Editeur, pourquoi);
    if (!etat_->ecoute_ok) {
        std::fprintf(stderr, "editor stand-in: %s\n", pourquoi.c_str());
        return;
    }
    // The thread holds the address of the Etat, which stays put behind the unique_ptr until the
    // destructor has joined the thread.
    etat_->fil = std::thread([etat = etat_.get()] { etat->Ecoute_Boucle(); });
}

// The interpreter is killed while the listener still answers. The join must come before etat_ is
// freed, and destroying a joinable std::thread would end the process. Without a window no thread
// was started, hence the joinable test.
Substitut::~Substitut() {
    Tue();
    etat_->arret = true;
    if (etat_->fil.joinable()) etat_->fil.join();
}

bool Substitut::Ecoute() const {
    return etat_->ecoute_ok;
}

bool Substitut::Demarre(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environnement,
                        const std::string& dossier) {
    if (En_Cours()) return false; // one interpreter at a time
    std::vector<std::string> args{executable};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = Environnement(environnement);
    // Built before the fork, since allocating memory in the child would not be async-signal-safe.
    std::vector<char*> argv = Pointeurs(args), envp = Pointeurs(env);

    // The child reports a failed chdir or exec through this pipe; it closes on exec.
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) {
        close(tube[0]);
        close(tube[1]);
        return false;
    }
    if (pid == 0) {
        // Only async-signal-safe calls here: the parent has other threads.
        if (dossier.empty() || chdir(dossier.c_str()) == 0)
            execve(argv[0], argv.data(), envp.data());
        // Saved before write can change it; it holds the error of chdir when that failed,
        // otherwise that of execve.
        int erreur = errno;
        ssize_t ignore = write(tube[1], &erreur, sizeof(erreur));
        (void)ignore;
        // _exit skips the exit handlers and the stdio buffers inherited from the parent, which
        // would otherwise be flushed twice.
        _exit(127);
    }
    // The parent's own copy of the write end must go, or the read below would never see the end of
    // the pipe after a successful exec.
    close(tube[1]);
    int erreur = 0;
    ssize_t lu;
    do lu = read(tube[0], &erreur, sizeof(erreur));
    while (lu < 0 && errno == EINTR);
    close(tube[0]);

    // Set before lu is tested, so that Recolte can reap a child whose exec failed.
    etat_->pid = pid;
    etat_->vivant = true;
    if (lu > 0) {
        etat_->Recolte(0);
        return false;
    }
    const std::string fenetre = messages::Nom_Interpreteur(pid);
    const auto fin = Horloge::now() + Delai_Demarrage;
    while (Horloge::now() < fin) {
        if (messages::Fenetre_Existe(fenetre)) return true;
        // A child that ends before opening its window is noticed here instead of using up the 20
        // seconds.
        if (etat_->Recolte(WNOHANG)) return false;
        std::this_thread::sleep_for(Pas_Attente);
    }
    Tue(); // started but never listened: not left behind
    return false;
}

long Substitut::Pid() const {
    return etat_->pid;
}

bool Substitut::Envoie_Programme(const std::string& texte_cp1252) {
    return Envoie_Copydata(Copydata_Source, texte_cp1252);
}

bool Substitut::Envoie_Copydata(uint32_t dwData, const std::string& octets) {
    if (!En_Cours()) return false;
    return messages::Envoie(messages::Nom_Interpreteur(etat_->pid),
                            messages::Copydata(dwData, octets));
}

bool Substitut::Envoie_User_Event(int32_t wParam, int32_t lParam) {
    if (!En_Cours()) return false;
    messages::Trame trame;
    trame.message = messages::WM_USER_EVENT;
    trame.wParam = wParam;
    trame.lParam = lParam;
    return messages::Envoie(messages::Nom_Interpreteur(etat_->pid), trame);
}

std::vector<std::string> Substitut::Notifications() const {
    std::lock_guard garde(etat_->verrou);
    return etat_->notifications;
}

bool Substitut::Attend_Notification(const std::function<bool(const std::string&)>& test,
                                    std::chrono::milliseconds delai) {
    const auto fin = Horloge::now() + delai;
    // Starting from zero, each call also tests the notifications recorded before it, so one that
    // came early is not missed.
    size_t vues = 0;
    for (;;) {
        std::vector<std::string> nouvelles;
        {
            std::unique_lock verrou(etat_->verrou);
            etat_->arrivee.wait_until(verrou, fin,
                                      [&] { return etat_->notifications.size() > vues; });
            // Entries are only ever appended, so the index stays valid: with vues at 2 and 5
            // recorded, entries 2 to 4 are copied and vues becomes 5.
            nouvelles.assign(etat_->notifications.begin() + long(vues), etat_->notifications.end());
            vues = etat_->notifications.size();
        }
        // Tested outside the lock: the test may itself call Notifications().
        for (const auto& texte : nouvelles)
            if (test(texte)) return true;
        // Checked after the batch, so even a zero delay tests what is already recorded.
        if (Horloge::now() >= fin) return false;
    }
}

// Polls Recolte at least once, even with a zero delay. The kept code makes repeated calls after
// the end give the same answer; false also means that nothing was ever started.
bool Substitut::Attend_Fin(std::chrono::milliseconds delai, int* code) {
    if (etat_->pid < 0) return false;
    const auto fin = Horloge::now() + delai;
    while (!etat_->Recolte(WNOHANG)) {
        if (Horloge::now() >= fin) return false;
        std::this_thread::sleep_for(Pas_Attente);
    }
    if (code) *code = etat_->code;
    return true;
}

// Although const, this may reap the child and store its exit code in the Etat.
bool Substitut::En_Cours() const {
    return etat_->pid >= 0 && !etat_->Recolte(WNOHANG);
}

bool Substitut::Signale(int numero) {
    return En_Cours() && kill(etat_->pid, numero) == 0;
}

// The blocking Recolte leaves no zombie behind. An interpreter that had already ended keeps its
// own exit code.
void Substitut::Tue() {
    if (!En_Cours()) return;
    kill(etat_->pid, SIGKILL);
    etat_->Recolte(0);
}

} // namespace editeur
