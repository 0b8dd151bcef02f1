// The spreadsheet application over UNO: a spreadsheet office process of its own
// (private profile under the run-time folder, a pipe named after our process), in a
// process group of its own so that stopping it leaves nothing behind. Every call
// goes through `Protege`, which turns the bridge's exceptions into false and ends
// an application that stops answering.
#include "platform/spreadsheet/spreadsheet.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/ustring.hxx>

#include "platform/messages.h"

extern char** environ;

using namespace com::sun::star;
using rtl::OString;
using rtl::OUString;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace {

// Demarre looks for soffice here, and the path it puts in URE_BOOTSTRAP names the same folder, so
// the two have to change together.
constexpr const char* Installation = "/usr/lib/libreoffice/program";
// The most cells one write fills: a range beyond it is refused, not looped over.
constexpr long Cellules_Maximales = 1000000;

// The length is passed along, so a zero byte inside the text does not end it. `S` does the same on
// the way back.
OUString U(const std::string& texte) {
    return OStringToOUString(OString(texte.data(), sal_Int32(texte.size())), RTL_TEXTENCODING_UTF8);
}
std::string S(const OUString& texte) {
    const OString o = OUStringToOString(texte, RTL_TEXTENCODING_UTF8);
    return std::string(o.getStr(), size_t(o.getLength()));
}

beans::PropertyValue Propriete(const char* nom, const uno::Any& valeur) {
    beans::PropertyValue p;
    p.Name = OUString::createFromAscii(nom);
    p.Value = valeur;
    return p;
}

OUString Url_Fichier(const std::string& chemin) {
    std::error_code e;
    const std::filesystem::path absolu = std::filesystem::absolute(chemin, e);
    std::string url = "file://";
    // The byte must be unsigned: a negative char would be out of range for isalnum and would print
    // as more than two hexadecimal digits, while `h` has room for "%", two digits and the final
    // zero.
    for (unsigned char c : (e ? chemin : absolu.string())) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            url += char(c);
        } else {
            char h[4];
            std::snprintf(h, sizeof h, "%%%02X", c);
            url += h;
        }
    }
    return U(url);
}

// The filter a workbook is saved with, from its file name's extension.
const char* Filtre(const std::string& chemin) {
    // Letter case does not count: "Bilan.XLS" gives ".xls" and so "MS Excel 97". A name with an
    // unknown extension, or with none, falls through to the .xlsx filter.
    std::string ext = std::filesystem::path(chemin).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".xls") return "MS Excel 97";
    if (ext == ".ods") return "calc8";
    if (ext == ".csv") return "Text - txt - csv (StarCalc)";
    return "Calc MS Excel 2007 XML";
}

// A number as text: the shortest form that keeps 15 significant digits.
std::string Texte_Nombre(double v) {
    char tampon[40];
    // 0.1 + 0.2 gives "0.3" and 1e20 gives "1E+20". The sign, 15 digits, the point and a
    // three-digit exponent fit well within the buffer.
    std::snprintf(tampon, sizeof tampon, "%.15G", v);
    return tampon;
}

// Ends the application's processes when one call to it outlasts its delay: the
// bridge then fails that call, so a hung application never freezes the program.
class Chien_De_Garde {
  public:
    // The lock is released before the join, because Veille needs the mutex to see `fin_` and leave
    // its loop.
    ~Chien_De_Garde() {
        {
            std::lock_guard verrou(m_);
            fin_ = true;
        }
        cv_.notify_all();
        if (fil_.joinable()) fil_.join();
    }
    // Sets the deadline of the call about to start. The thread is created at the first use and
    // then kept; the notification makes it drop whatever wait it is in and take up the new
    // deadline. The steady clock keeps the delay right when the system time is changed.
    void Arme(pid_t groupe, int delai_ms) {
        std::lock_guard verrou(m_);
        if (!fil_.joinable()) fil_ = std::thread([this] { Veille(); });
        groupe_ = groupe;
        echeance_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms);
        arme_ = true;
        cv_.notify_all();
    }
    // No notification is needed: a thread still waiting on the old deadline wakes when it passes,
    // finds `arme_` false and goes back to waiting for the next Arme.
    void Desarme() {
        std::lock_guard verrou(m_);
        arme_ = false;
    }

  private:
    // The thread's loop: it sleeps without limit while disarmed and until the deadline while
    // armed. The mutex is held except during the waits, so Desarme cannot slip in between the
    // decision to kill and the kill itself.
    void Veille() {
        std::unique_lock verrou(m_);
        while (!fin_) {
            if (!arme_) {
                // Any wake-up, spurious ones included, only leads back to the tests at the top of
                // the loop.
                cv_.wait(verrou);
            } else if (cv_.wait_until(verrou, echeance_) == std::cv_status::timeout && arme_ &&
                       std::chrono::steady_clock::now() >= echeance_) {
                // The negative number addresses the whole group, so the office process dies with
                // its launcher. The clock is read again just above because Arme may have moved the
                // deadline between the time-out and the return of the lock. A group of 0 means
                // that nothing runs, and kill(0) would hit our own group.
                if (groupe_ > 0) kill(-groupe_, SIGKILL);
                arme_ = false;
            }
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::thread fil_;
    std::chrono::steady_clock::time_point echeance_;
    pid_t groupe_ = 0;
    bool arme_ = false, fin_ = false;
};

// The longest one call to the application may take.
constexpr int Delai_Appel_ms = 60000;

} // namespace

// All that belongs to one running application. Process numbers are 0 when there is no process, and
// `bureau` is set only while Tableur counts as started. Classeur, Feuille and Plage throw on a bad
// argument, so they are to be called inside Protege.
struct Tableur::Etat {
    pid_t processus = 0, groupe = 0; // the launcher, and its process group
    pid_t gardien = 0;               // ends the group when this process is gone
    int fil_gardien = -1;            // the guardian's pipe, written by nobody
    std::string profil, tube;
    bool visible = false;
    // `contexte` is the application's own component context, reached through the pipe, and
    // `bureau` is the desktop made from it. Relie sets both, and both are cleared before Tue ends
    // the processes.
    Reference<uno::XComponentContext> contexte;
    Reference<frame::XDesktop2> bureau;
    std::map<int, Reference<sheet::XSpreadsheetDocument>> classeurs;
    // It only grows, even across a stop and a new start, so the handle of a closed workbook does
    // not come to mean another one.
    int prochain = 1;
    Chien_De_Garde garde;

    // Starts the application under a new pipe and profile; false when it cannot be.
    bool Lance(const std::string& soffice, const std::string& dossier);

    // One call to the application: the bridge's exceptions become false; with a
    // delay, a call that outlasts it ends the application.
    template <typename F> bool Protege(F&& action, int delai_ms = Delai_Appel_ms) {
        // The delay covers the whole action, not each remote call within it. There is one deadline
        // for all, so one Protege must not run inside another: the inner Desarme would switch off
        // the outer limit.
        if (delai_ms > 0) garde.Arme(groupe, delai_ms);
        bool reussi = false;
        try {
            reussi = action();
        } catch (const uno::Exception&) {
        } catch (const std::exception&) {
        }
        garde.Desarme();
        return reussi;
    }

    // This lookup also stands in for a test that the application runs: Arrete empties the map, so
    // an old handle throws here before any remote call is made.
    Reference<sheet::XSpreadsheetDocument> Classeur(int n) const {
        const auto i = classeurs.find(n);
        if (i == classeurs.end()) throw uno::RuntimeException("no such workbook");
        return i->second;
    }
    static Reference<sheet::XSpreadsheet> Feuille(const Reference<sheet::XSpreadsheetDocument>& d,
                                                  int n) {
        Reference<container::XIndexAccess> feuilles(d->getSheets(), UNO_QUERY_THROW);
        // Sheets count from 1 for callers and from 0 for UNO: in a workbook of three, 3 reads
        // index 2, while 0 and 4 throw.
        if (n < 1 || n > feuilles->getCount()) throw uno::RuntimeException("no such sheet");
        return Reference<sheet::XSpreadsheet>(feuilles->getByIndex(n - 1), UNO_QUERY_THROW);
    }
    static Reference<table::XCellRange> Plage(const Reference<sheet::XSpreadsheet>& f,
                                              const Cellule& c) {
        Reference<table::XCellRange> feuille(f, UNO_QUERY_THROW);
        // A reference wins over the row and column, which are then not looked at.
        if (!c.reference.empty()) return feuille->getCellRangeByName(U(c.reference));
        if (c.ligne < 1 || c.colonne < 1) throw uno::RuntimeException("no such cell");
        // UNO takes the column before the row, both from 0: row 4, column 3 becomes position (2,
        // 3), which is C4. The same pair given twice makes a range of a single cell.
        return feuille->getCellRangeByPosition(c.colonne - 1, c.ligne - 1, c.colonne - 1,
                                               c.ligne - 1);
    }
    // The formula parser with the English names, "," separators and A1 references.
    static Reference<sheet::XFormulaParser>
    Analyseur(const Reference<sheet::XSpreadsheetDocument>& d) {
        // The parser comes from the document's own factory, not from the application's, so that it
        // knows this workbook's sheets and names. Ecrit and Lit both use it, which keeps a formula
        // read back in the syntax it was written in.
        Reference<lang::XMultiServiceFactory> fabrique(d, UNO_QUERY_THROW);
        Reference<sheet::XFormulaParser> analyseur(
            fabrique->createInstance("com.sun.star.sheet.FormulaParser"), UNO_QUERY_THROW);
        Reference<sheet::XFormulaOpCodeMapper> table(
            fabrique->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"), UNO_QUERY_THROW);
        Reference<beans::XPropertySet> p(analyseur, UNO_QUERY_THROW);
        p->setPropertyValue("CompileEnglish", uno::Any(true));
        p->setPropertyValue("FormulaConvention", uno::Any(sheet::AddressConvention::XL_A1));
        p->setPropertyValue("OpCodeMap", uno::Any(table->getAvailableMappings(
                                             sheet::FormulaLanguage::XL_ENGLISH,
                                             sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL)));
        return analyseur;
    }
    // Charge loads each workbook hidden, and this shows its window once it is ready. It is called
    // before the workbook gets its handle.
    void Montre(const Reference<sheet::XSpreadsheetDocument>& d) const {
        if (!visible) return;
        Reference<frame::XModel> modele(d, UNO_QUERY_THROW);
        modele->getCurrentController()->getFrame()->getContainerWindow()->setVisible(true);
    }
    int Garde(const Reference<sheet::XSpreadsheetDocument>& d) {
        const int n = prochain++;
        classeurs[n] = d;
        return n;
    }
    Reference<sheet::XSpreadsheetDocument> Charge(const OUString& url) {
        uno::Sequence<beans::PropertyValue> options(1);
        options.getArray()[0] = Propriete("Hidden", uno::Any(true));
        Reference<frame::XComponentLoader> chargeur(bureau, UNO_QUERY_THROW);
        // The query throws when the loaded document is no spreadsheet, a text document for
        // instance, so Ouvre_Classeur answers false for it.
        return Reference<sheet::XSpreadsheetDocument>(
            chargeur->loadComponentFromURL(url, "_blank", 0, options), UNO_QUERY_THROW);
    }
    // Polls every 50 ms until the launcher has exited or the delay is over. Once it is reaped its
    // number may be given to another process, hence the reset to 0; after a time-out `processus`
    // keeps its value and Tue goes on from there.
    void Attend_Fin(int delai_ms) {
        if (processus <= 0) return;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms);
        while (std::chrono::steady_clock::now() < fin) {
            if (waitpid(processus, nullptr, WNOHANG) == processus) {
                processus = 0;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The whole process group: the launcher and the office it starts, which may
    // outlive the launcher for a moment.
    // A guardian process that ends the application's group as soon as this
    // process is gone (killed, crashed), when its pipe's only writer closes: an
    // application never outlives the program that started it. It keeps no other
    // file open, and calls only what a child of a threaded process may.
    void Garde(pid_t groupe_office) {
        int fils[2];
        // The close-on-exec flag keeps the writing end out of programs started later. A copy held
        // by one of them would keep the pipe open after this process is gone, and the guardian
        // would go on waiting. Without a pipe or a fork the application simply runs unguarded.
        if (pipe2(fils, O_CLOEXEC) != 0) return;
        const pid_t enfant = fork();
        if (enfant == 0) {
            const int lu = fils[0];
            // The two ranges cover every descriptor but `lu`: with 7 they are 0 to 6 and 8 upward.
            // They include the child's own copy of the writing end, which would otherwise hide the
            // end of the pipe from it.
            if (lu > 0) close_range(0, unsigned(lu) - 1, 0);
            close_range(unsigned(lu) + 1, ~0U, 0);
            char c;
            // Nothing is written, so read blocks until the last writer closes and then returns 0.
            // Only an interruption by a signal starts it again.
            while (read(lu, &c, 1) < 0 && errno == EINTR) {
            }
            kill(-groupe_office, SIGKILL);
            // _exit skips the exit handlers and buffered output inherited from the parent, which
            // are not the child's to run.
            _exit(0);
        }
        close(fils[0]);
        if (enfant < 0) {
            close(fils[1]);
            return;
        }
        gardien = enfant;
        fil_gardien = fils[1];
    }
    // The guardian ends the group (still there: it is reaped after) and goes.
    void Renvoie_Gardien() {
        if (fil_gardien < 0) return;
        // Closing the only writer wakes the guardian just as the death of this process would. The
        // waitpid after it collects the child, so that no zombie stays behind.
        close(fil_gardien);
        fil_gardien = -1;
        waitpid(gardien, nullptr, 0);
        gardien = 0;
    }

    // Ends whatever is left of a start: guardian, then process group, then profile folder. Each
    // part is skipped when its number or name is unset, so Demarre can call it after a failed try
    // and Arrete on an application that was not started.
    void Tue() {
        Renvoie_Gardien();
        if (groupe > 0) {
            if (processus > 0) {
                kill(-groupe, SIGTERM);
                Attend_Fin(3000);
            }
            // Signal 0 only asks whether the group still has a member. Processes other than the
            // launcher are not our children and cannot be waited for, so they are probed: 20
            // rounds of 50 ms with SIGTERM, about one second, then up to as long with SIGKILL.
            for (int essai = 0; essai < 40 && kill(-groupe, 0) == 0; ++essai) {
                kill(-groupe, essai < 20 ? SIGTERM : SIGKILL);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            if (processus > 0) waitpid(processus, nullptr, 0);
            processus = groupe = 0;
        }
        if (!profil.empty()) {
            std::error_code e;
            // The profile goes after the processes, since an office still running would write into
            // it. A failure to remove it is ignored.
            std::filesystem::remove_all(profil, e);
            profil.clear();
        }
    }
};

Tableur& Tableur::Instance() {
    static Tableur tableur;
    return tableur;
}

Tableur::Tableur() : etat(std::make_unique<Etat>()) {}
Tableur::~Tableur() {
    Arrete();
}

// Looks only at the connection Relie made; nothing is asked of the application.
bool Tableur::Lance() const {
    return etat->bureau.is();
}

// How a start ends: connected, the application gone before it answered (it may
// lose a race with other programs of the display at start-up), or no answer in
// time.
enum class Reponse { Reliee, Partie, Muette };

bool Tableur::Etat::Lance(const std::string& soffice, const std::string& dossier) {
    // A pipe and a profile of their own at each start: an application just stopped
    // may still hold the previous ones for a moment.
    static int demarrages = 0;
    // In process 4321 the first start gives "4321_1", hence the profile folder "office-4321_1" and
    // the pipe "quillmark_office_4321_1"; a second start ends in "_2".
    const std::string nom = std::to_string(getpid()) + "_" + std::to_string(++demarrages);
    profil = dossier + "/office-" + nom;
    tube = "quillmark_office_" + nom;
    std::vector<std::string> arguments{soffice,
                                       "--norestore",
                                       "--nologo",
                                       "--nodefault",
                                       "--nolockcheck",
                                       "--invisible",
                                       "--accept=pipe,name=" + tube +
                                           ";urp;StarOffice.ComponentContext",
                                       "-env:UserInstallation=" + S(Url_Fichier(profil))};
    if (!visible) arguments.push_back("--headless");
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must not change or grow from here
    // until the spawn. The same holds for `envp` and `variables`.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributs;
    posix_spawnattr_init(&attributs);
    posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose number is its own process number;
    // that is why `groupe` can be copied from `processus` below.
    posix_spawnattr_setpgroup(&attributs, 0);
    // The application runs in English whatever the user's locale, so that typed
    // numbers and formulas read the same everywhere.
    std::vector<std::string> variables{"LC_ALL=en_US.UTF-8", "LANG=en_US.UTF-8", "LANGUAGE=en_US"};
    // The four letters "LANG" cover LANGUAGE too. The user's entries are left out, not just
    // preceded by ours, so that no name appears twice with different values.
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "LC_", 3) != 0 && std::strncmp(*v, "LANG", 4) != 0)
            variables.emplace_back(*v);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    // Its standard streams are not the program's: an application left running
    // would otherwise hold the pipes of whoever reads the program's output.
    posix_spawn_file_actions_t flux;
    posix_spawn_file_actions_init(&flux);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&flux, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    const int refus =
        posix_spawn(&processus, soffice.c_str(), &flux, &attributs, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&flux);
    posix_spawnattr_destroy(&attributs);
    if (refus == 0) Garde(processus);
    groupe = processus;
    // After a failed spawn the process number has no defined value, and a later kill must not use
    // it.
    if (refus != 0) processus = groupe = 0;
    return refus == 0;
}

namespace {

// Tries the pipe every 100 ms until the application listens, has exited, or the delay is over. Any
// exception other than NoConnectException leaves through Protege and keeps the answer at Muette.
Reponse Relie(Tableur::Etat& e, int delai_ms) {
    Reponse reponse = Reponse::Muette;
    e.Protege(
        [&] {
            // Our own side of the bridge, created once and shared by all later starts.
            static Reference<uno::XComponentContext> local =
                cppu::defaultBootstrap_InitialComponentContext();
            Reference<bridge::XUnoUrlResolver> resolveur = bridge::UnoUrlResolver::create(local);
            const OUString adresse =
                U("uno:pipe,name=" + e.tube + ";urp;StarOffice.ComponentContext");
            const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delai_ms);
            while (std::chrono::steady_clock::now() < fin) {
                try {
                    e.contexte.set(resolveur->resolve(adresse), UNO_QUERY_THROW);
                    e.bureau = frame::Desktop::create(e.contexte);
                    reponse = Reponse::Reliee;
                    return true;
                } catch (const connection::NoConnectException&) {
                    // A refused connection means either "not listening yet" or "already gone", and
                    // waitpid without blocking tells which. The exited launcher is reaped here, so
                    // its number is cleared for Tue.
                    if (waitpid(e.processus, nullptr, WNOHANG) == e.processus) {
                        e.processus = 0;
                        reponse = Reponse::Partie;
                        return false;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
            return false;
        },
        delai_ms + 5000);
    return reponse;
}

} // namespace

bool Tableur::Demarre(bool visible, int delai_ms, std::string& raison) {
    Etat& e = *etat;
    // When already connected, the call succeeds at once and the `visible` of the first start stays
    // in force.
    if (e.bureau.is()) return true;
    const std::string soffice = std::string(Installation) + "/soffice";
    if (access(soffice.c_str(), X_OK) != 0) {
        raison = "no spreadsheet application is installed";
        return false;
    }
    std::string dossier, pourquoi;
    if (!messages::Dossier_Messages(dossier, pourquoi)) {
        raison = pourquoi;
        return false;
    }
    e.visible = visible && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
    // This must be set before Relie creates the local component context. The final 0 keeps a value
    // already in the environment.
    setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:/usr/lib/libreoffice/program/fundamentalrc", 0);
    // An application gone at start-up is started again, four times at most: its
    // display connection dies when a window of another program it inspects at
    // start-up goes meanwhile, which happens while many programs open windows.
    for (int essai = 0; essai < 5; ++essai) {
        if (!e.Lance(soffice, dossier)) {
            raison = "the spreadsheet application cannot be started";
            return false;
        }
        const Reponse reponse = Relie(e, delai_ms);
        if (reponse == Reponse::Reliee) return true;
        e.contexte.clear();
        e.bureau.clear();
        e.Tue();
        // Only an early exit is worth another try; after silence, each further try could take the
        // full delay again.
        if (reponse == Reponse::Muette) break;
    }
    raison = "the spreadsheet application did not answer";
    return false;
}

void Tableur::Arrete() {
    Etat& e = *etat;
    if (e.bureau.is()) {
        // Each workbook has its own Protege, so one that refuses to close does not keep the others
        // from being closed.
        for (auto& [n, classeur] : e.classeurs)
            e.Protege([&] {
                Reference<util::XCloseable>(classeur, UNO_QUERY_THROW)->close(true);
                return true;
            });
        // A normal exit is asked for first, with a shorter limit of 10 s, and given 5 s to
        // complete; Tue below then deals with whatever remains.
        e.Protege([&] { return e.bureau->terminate(); }, 10000);
        e.Attend_Fin(5000);
    }
    e.classeurs.clear();
    e.bureau.clear();
    e.contexte.clear();
    e.Tue();
}

bool Tableur::Nouveau_Classeur(int& classeur) {
    Etat& e = *etat;
    return e.bureau.is() && e.Protege([&] {
        Reference<sheet::XSpreadsheetDocument> d = e.Charge("private:factory/scalc");
        // Three worksheets, as a new workbook of the other spreadsheets has.
        Reference<sheet::XSpreadsheets> feuilles = d->getSheets();
        Reference<container::XIndexAccess> index(feuilles, UNO_QUERY_THROW);
        // With one sheet present, the loop inserts "Sheet2" at position 1 and "Sheet3" at position
        // 2. With three or more it adds nothing.
        for (sal_Int16 i = sal_Int16(index->getCount()); i < 3; ++i)
            feuilles->insertNewByName("Sheet" + OUString::number(i + 1), i);
        e.Montre(d);
        classeur = e.Garde(d);
        return true;
    });
}

bool Tableur::Ouvre_Classeur(const std::string& chemin, int& classeur) {
    Etat& e = *etat;
    std::error_code erreur;
    if (!e.bureau.is() || !std::filesystem::is_regular_file(chemin, erreur)) return false;
    return e.Protege([&] {
        Reference<sheet::XSpreadsheetDocument> d = e.Charge(Url_Fichier(chemin));
        e.Montre(d);
        classeur = e.Garde(d);
        return true;
    });
}

bool Tableur::Ferme_Classeur(int classeur) {
    Etat& e = *etat;
    const auto i = e.classeurs.find(classeur);
    if (i == e.classeurs.end()) return false;
    const Reference<sheet::XSpreadsheetDocument> d = i->second;
    // The reference is copied first because erasing destroys the map's own. The handle is gone
    // even when the close then fails.
    e.classeurs.erase(i);
    return e.Protege([&] {
        Reference<util::XCloseable>(d, UNO_QUERY_THROW)->close(true);
        return true;
    });
}

bool Tableur::Enregistre_Classeur(int classeur, const std::string& chemin) {
    Etat& e = *etat;
    return e.Protege([&] {
        Reference<frame::XStorable> stockage(e.Classeur(classeur), UNO_QUERY_THROW);
        uno::Sequence<beans::PropertyValue> options(2);
        options.getArray()[0] =
            Propriete("FilterName", uno::Any(OUString::createFromAscii(Filtre(chemin))));
        options.getArray()[1] = Propriete("Overwrite", uno::Any(true));
        // storeToURL writes a copy: the open workbook keeps its own location and format, whatever
        // the extension given here.
        stockage->storeToURL(Url_Fichier(chemin), options);
        return true;
    });
}

bool Tableur::Choisit_Feuille(int classeur, int feuille) {
    Etat& e = *etat;
    return e.Protege([&] {
        const Reference<sheet::XSpreadsheetDocument> d = e.Classeur(classeur);
        const Reference<sheet::XSpreadsheet> f = Etat::Feuille(d, feuille);
        Reference<frame::XModel> modele(d, UNO_QUERY_THROW);
        Reference<sheet::XSpreadsheetView> vue(modele->getCurrentController(), UNO_QUERY);
        // Feuille has already thrown for a missing sheet. A workbook whose controller offers no
        // spreadsheet view has no sheet to bring forward, and the call still succeeds.
        if (vue.is()) vue->setActiveSheet(f);
        return true;
    });
}

bool Tableur::Ecrit(int classeur, int feuille, const Cellule& cellule, const std::string& texte) {
    Etat& e = *etat;
    return e.Protege([&] {
        const Reference<sheet::XSpreadsheetDocument> d = e.Classeur(classeur);
        const Reference<table::XCellRange> plage = Etat::Plage(Etat::Feuille(d, feuille), cellule);
        const table::CellRangeAddress a =
            Reference<sheet::XCellRangeAddressable>(plage, UNO_QUERY_THROW)->getRangeAddress();
        // Both ends are included: B2:C4 has columns 1 to 2 and rows 1 to 3, so it is 2 wide and 3
        // high, six cells. The size is tested before the first write, so a refused range is left
        // untouched.
        const long largeur = long(a.EndColumn) - a.StartColumn + 1;
        const long hauteur = long(a.EndRow) - a.StartRow + 1;
        if (largeur * hauteur > Cellules_Maximales) return false;
        const bool calcule = !texte.empty() && texte[0] == '=';
        Reference<sheet::XFormulaParser> analyseur;
        if (calcule) analyseur = Etat::Analyseur(d);
        for (long r = 0; r < hauteur; ++r)
            for (long k = 0; k < largeur; ++k) {
                Reference<table::XCell> c = plage->getCellByPosition(sal_Int32(k), sal_Int32(r));
                if (!calcule) {
                    // setFormula reads the text as typed input: "12.5" becomes a number, and what
                    // is no number stays text.
                    c->setFormula(U(texte));
                    continue;
                }
                // Tokens hold relative references as distances from their cell, so the formula is
                // parsed anew at each position. "=A1" written over B2:C4 thus points to A1 from
                // all six cells.
                const table::CellAddress ici(a.Sheet, sal_Int32(a.StartColumn + k),
                                             sal_Int32(a.StartRow + r));
                Reference<sheet::XFormulaTokens>(c, UNO_QUERY_THROW)
                    ->setTokens(analyseur->parseFormula(U(texte.substr(1)), ici));
            }
        return true;
    });
}

bool Tableur::Lit(int classeur, int feuille, const Cellule& cellule, bool formule,
                  std::string& texte) {
    Etat& e = *etat;
    return e.Protege([&] {
        const Reference<sheet::XSpreadsheetDocument> d = e.Classeur(classeur);
        const Reference<table::XCellRange> plage = Etat::Plage(Etat::Feuille(d, feuille), cellule);
        // Position (0, 0) counts from the corner of the range, not of the sheet: B2:C4 reads B2.
        const Reference<table::XCell> c = plage->getCellByPosition(0, 0);
        const table::CellContentType genre = c->getType();
        if (genre == table::CellContentType_EMPTY) {
            texte.clear();
        } else if (genre == table::CellContentType_FORMULA && formule) {
            const table::CellRangeAddress a =
                Reference<sheet::XCellRangeAddressable>(plage, UNO_QUERY_THROW)->getRangeAddress();
            const table::CellAddress ici(a.Sheet, a.StartColumn, a.StartRow);
            // The tokens are printed from the position of the cell that holds them, or relative
            // references would come out shifted. The parser works without the "=", which Ecrit
            // strips and this line puts back.
            texte =
                "=" + S(Etat::Analyseur(d)->printFormula(
                          Reference<sheet::XFormulaTokens>(c, UNO_QUERY_THROW)->getTokens(), ici));
        } else if (formule) {
            texte = S(c->getFormula());
        } else if (genre == table::CellContentType_VALUE ||
                   (genre == table::CellContentType_FORMULA &&
                    Reference<beans::XPropertySet>(c, UNO_QUERY_THROW)
                            ->getPropertyValue("FormulaResultType2")
                            .get<sal_Int32>() == sheet::FormulaResult::VALUE)) {
            texte = Texte_Nombre(c->getValue());
        } else {
            texte = S(Reference<text::XText>(c, UNO_QUERY_THROW)->getString());
        }
        return true;
    });
}
