// The command line: which action each set of parameters asks for, or the message
// that refuses it.
#include <gtest/gtest.h>

#include "packager/command_line.h"

using packager::Analyse_Parametres;
using packager::Commande;

namespace {

// One command line and what it must give. The message stays empty unless a row sets it, so
// accepted commands are also checked for leaving no message behind.
struct Cas {
    std::vector<std::string> parametres;
    Commande::Genre genre;
    std::string message = {};
};

TEST(LigneDeCommande, ChaqueNombreDeParametres) {
    // The rows go by parameter count: none opens the menu, one must be -L, two must be -E or -A
    // with a .bas name, three must be -K with 0 or 1 and a keyword, and four or more give Rien
    // without a message. Option letters match in either case and with blanks around them.
    const std::vector<Cas> cas = {
        {{}, Commande::Menu},
        {{"-L"}, Commande::Liste},
        {{" -l\t"}, Commande::Liste},
        {{"-X"}, Commande::Refus, "Bad option"},
        {{"-E"}, Commande::Refus, "Bad option"},
        {{"-E", "prog.bas"}, Commande::Executable},
        {{"-e", "prog.bas"}, Commande::Executable},
        {{"-A", "Prog.BAS"}, Commande::Application},
        {{" -a ", " x.bas "}, Commande::Application},
        {{"-E", ".bas"}, Commande::Refus, "Bad parameters"},
        {{"-E", "prog.bas.txt"}, Commande::Refus, "Bad parameters"},
        {{"-L", "prog.bas"}, Commande::Refus, "Bad parameters"},
        {{"-K", "PRINT"}, Commande::Refus, "Bad parameters"},
        {{"-K", "0", "PRINT"}, Commande::Page},
        {{"-k", " 1 ", "PRINT"}, Commande::Page},
        {{"-K", "2", "PRINT"}, Commande::Refus, "Bad option"},
        {{"-E", "0", "PRINT"}, Commande::Refus, "Bad option"},
        {{"-E", "2", "PRINT"}, Commande::Refus, "Bad option"},
        {{"-K", "0", "PRINT", "x"}, Commande::Rien},
        {{"-E", "a.bas", "b", "c", "d"}, Commande::Rien},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.parametres));
        const Commande commande = Analyse_Parametres(c.parametres);
        EXPECT_EQ(commande.genre, c.genre);
        EXPECT_EQ(commande.message, c.message);
    }
}

TEST(LigneDeCommande, LesArgumentsSontGardesTelsQuEcrits) {
    // Only the outer blanks go, the CR LF included; the folder and the letter case inside stay.
    const Commande build = Analyse_Parametres({"-a", "  Dir/Prog.Bas\r\n"});
    EXPECT_EQ(build.fichier, "Dir/Prog.Bas");

    // The keyword is trimmed but not put in upper case.
    const Commande francais = Analyse_Parametres({"-K", "1", " print "});
    EXPECT_FALSE(francais.anglais);
    EXPECT_EQ(francais.mot_cle, "print");
    EXPECT_TRUE(Analyse_Parametres({"-K", "0", "PRINT"}).anglais);
}

} // namespace
