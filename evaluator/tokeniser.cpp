// The tokeniser: one pass over the characters, at most one token open at a time.
#include <cstring>

#include "evaluator/preparation.h"
#include "kernel/function_names.h"
#include "platform/strings.h"

namespace {

enum class Ouvert { Rien, Nombre, Nom, Texte, Comparaison };

bool Est_Signe(char c) {
    // strchr also finds the null that ends its list, so a null byte has to be refused apart.
    return std::strchr("*+-/(),", c) != nullptr && c != 0;
}
// Digits are left out: Caractere lets them continue a name but not start one, so A1 is one name
// while 1A is a number and then a name.
bool Est_Lettre_Nom(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '$' || c == '%' || c == '_' ||
           c == '\xA7';
}
bool Est_Chiffre(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}
bool Est_Comparaison(char c) {
    return c == '<' || c == '=' || c == '>';
}

// Caractere takes the characters one by one and extends the open token, or closes it and starts
// another. Emet and Ferme append a letter to Motif and a token to Jetons together, so that both
// keep the same indexes.
class Decoupeur {
  public:
    explicit Decoupeur(Expression_Preparee& e) : e_(e) {}

    bool Decoupe(std::string_view texte) {
        for (size_t i = 0; i < texte.size(); ++i) {
            const char c = texte[i];
            const bool suivant_exposant =
                i + 1 < texte.size() && ((texte[i + 1] >= '0' && texte[i + 1] <= '9') ||
                                         texte[i + 1] == '+' || texte[i + 1] == '-');
            if (!Caractere(c, suivant_exposant)) return false;
            if (c != ' ') dernier_ = c;
        }
        if (ouvert_ != Ouvert::Rien && !attente_.empty()) Ferme();
        return true;
    }

  private:
    bool Caractere(char c, bool suivant_exposant) {
        // Tested first, because blanks, signs and digits between quotes are plain text up to the
        // next quote.
        if (ouvert_ == Ouvert::Texte) {
            attente_ += c;
            if (c == '"') Ferme();
            return true;
        }
        if (c == ' ') {
            if (ouvert_ != Ouvert::Rien) Ferme();
            return true;
        }
        if (Est_Signe(c)) {
            // A minus opens a number only at the start or after one of the listed characters: 3*-2
            // gives N*N with -2 as one literal, while 3-2 gives N-N. In 3 -2 the blank has already
            // closed the number, and it is dernier_, still the 3 here, that keeps the minus an
            // operator.
            const bool ouvre_nombre = c == '-' &&
                                      (ouvert_ == Ouvert::Rien || ouvert_ == Ouvert::Comparaison) &&
                                      (dernier_ == 0 || std::strchr("(*+-/<=>", dernier_));
            if (ouvre_nombre) return Ouvre(Ouvert::Nombre, c);
            // In 1E+5 the sign belongs to the exponent; in 1E5-2 the digit has already cleared
            // exposant_, so the minus is an operator.
            if (ouvert_ == Ouvert::Nombre && exposant_ && (c == '+' || c == '-')) {
                attente_ += c;
                exposant_ = false;
                return true;
            }
            if (ouvert_ != Ouvert::Rien) Ferme();
            Emet(c);
            return true;
        }
        if (Est_Lettre_Nom(c)) {
            if (ouvert_ == Ouvert::Nom) {
                attente_ += c;
                return true;
            }
            // E is an exponent only when a digit or a sign follows: 2E5 is one number, 2EX is the
            // number 2 and the name EX.
            if (ouvert_ == Ouvert::Nombre && c == 'E' && suivant_exposant) {
                attente_ += c;
                exposant_ = true;
                return true;
            }
            return Ouvre(Ouvert::Nom, c);
        }
        if (Est_Chiffre(c)) {
            if (ouvert_ == Ouvert::Nombre || ouvert_ == Ouvert::Nom) {
                attente_ += c;
                exposant_ = false;
                return true;
            }
            return Ouvre(Ouvert::Nombre, c);
        }
        if (c == '"') return Ouvre(Ouvert::Texte, c);
        if (Est_Comparaison(c)) {
            if (ouvert_ == Ouvert::Comparaison) {
                attente_ += c;
                return true;
            }
            return Ouvre(Ouvert::Comparaison, c);
        }
        return false; // a character that belongs to no token
    }

    // Closes what is open and opens a token of that kind with `c`.
    bool Ouvre(Ouvert quoi, char c) {
        if (ouvert_ != Ouvert::Rien) Ferme();
        ouvert_ = quoi;
        attente_.assign(1, c);
        exposant_ = false;
        return true;
    }

    // Needs nothing open, or the sign would land before the token that precedes it in the text.
    void Emet(char c) {
        e_.Motif += c;
        Jeton& jeton = e_.Jetons.emplace_back();
        jeton.Lettre = c;
        jeton.Texte.assign(1, c);
    }

    void Ferme() {
        Jeton jeton;
        jeton.Texte = attente_;
        switch (ouvert_) {
        // A constant that does not read as a number, such as 1.2.3, still becomes an N token, with
        // Lisible false; the tokenising goes on.
        case Ouvert::Nombre:
            jeton.Lettre = 'N';
            jeton.Litteral = true;
            // Constants of the program text always read with ".".
            jeton.Lisible = Lit_Nombre(jeton.Texte, '.', jeton.Valeur);
            break;
        case Ouvert::Nom:
            if (Est_Fonction_F(jeton.Texte)) {
                jeton.Lettre = 'F';
            } else if (Est_Fonction_W(jeton.Texte)) {
                jeton.Lettre = 'W';
            } else {
                jeton.Lettre = 'V';
                // The slot is the index of the entry pushed just below. Names are not merged: in
                // A+A the two tokens get slots 0 and 1.
                jeton.Slot = int32_t(e_.Noms.size());
                e_.Noms.push_back(Nom_Prepare{Majuscules(jeton.Texte)});
            }
            break;
        case Ouvert::Texte:
            jeton.Lettre = 'T';
            // A literal loses its quotes; a text left open keeps its opening one.
            if (jeton.Texte.size() >= 2 && jeton.Texte.front() == '"' && jeton.Texte.back() == '"')
                jeton.Texte = jeton.Texte.substr(1, jeton.Texte.size() - 2);
            break;
        case Ouvert::Comparaison: jeton.Lettre = 'C'; break;
        case Ouvert::Rien: return;
        }
        e_.Motif += jeton.Lettre;
        e_.Jetons.push_back(std::move(jeton));
        ouvert_ = Ouvert::Rien;
        attente_.clear();
        exposant_ = false;
    }

    Expression_Preparee& e_;
    Ouvert ouvert_ = Ouvert::Rien;
    std::string attente_;
    bool exposant_ = false;
    char dernier_ = 0; // the last character that is not a blank
};

} // namespace

// Adds to the expression without emptying it first, and on false leaves in it the tokens closed
// before the refused character.
bool Decoupe_Expression(std::string_view texte, Expression_Preparee& expression) {
    if (!Decoupeur(expression).Decoupe(texte)) return false;
    // The arguments of ADR, ADR1, ADR2 and ADR3 may be names handed over as texts.
    const auto& m = expression.Motif;
    // i is the place just after "F(": for ADR(X), with the pattern F(V), it is 2.
    for (size_t i = 2; i < m.size(); ++i) {
        if (m[i - 2] != 'F' || m[i - 1] != '(') continue;
        const std::string nom = Majuscules(expression.Jetons[i - 2].Texte);
        if (nom == "ADR" || nom == "ADR1" || nom == "ADR2" || nom == "ADR3")
            expression.Arguments_ADR.push_back(uint32_t(i));
    }
    return true;
}
