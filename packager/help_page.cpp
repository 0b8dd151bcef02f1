/*
 * Builds a help page as a list of HTML lines, strictly from top to bottom. Page_HTML chooses the
 * fields of one record, and a Page object appends them with their surrounding tags to a list that
 * it hands over at the end. The order of the calls is therefore the order of the document. The
 * language is fixed when the Page is built and selects both the titles and the fields.
 */
#include "packager/help_page.h"

#include <initializer_list>

namespace packager {

namespace {

// A text in each language; the page takes one of them.
struct Traduit {
    const char* anglais;
    const char* francais;
};

// Unlike the other titles, this one leaves its paragraph, bold and two font elements open: the
// first syntax line is to follow it, and Page_HTML closes all four afterwards.
constexpr Traduit Titre_Syntaxe = {"<p><font size=\"4\"><b>SYNTAX : <font color=\"#FF0000\">",
                                   "<p><font size=\"4\"><b>SYNTAXE : <font color=\"#FF0000\">"};
constexpr Traduit Titre_Usage = {"<p><b><font size=\"4\">USE</font></b></p>",
                                 "<p><b><font size=\"4\">UTILISATION</font></b></p>"};
constexpr Traduit Titre_Erreur = {"<p><b><font size=\"4\">ERROR</font></b></p>",
                                  "<p><b><font size=\"4\">ERREUR</font></b></p>"};
constexpr Traduit Titre_Exemple = {"<p><b><font size=\"4\">EXAMPLE</font></b></p>",
                                   "<p><b><font size=\"4\">EXEMPLE</font></b></p>"};
constexpr Traduit Titre_En_Rapport = {"<p><b><font size=\"4\">SEE ALSO</font></b></p>",
                                      "<p><b><font size=\"4\">EN RAPPORT</font></b></p>"};

// Gathers the lines of one page. It holds a reference to the record, not a copy, so the record
// must outlive it; the temporary that Page_HTML_Mot_Cle passes does, since it lives until
// Page_HTML has returned.
class Page {
  public:
    Page(const Fiche& fiche, bool anglais) : fiche_(fiche), anglais_(anglais) {}

    // Each view is copied into a string of its own, so the texts passed need to live only for the
    // call.
    void Ajoute_Lignes(std::initializer_list<std::string_view> lignes) {
        for (std::string_view ligne : lignes) lignes_.emplace_back(ligne);
    }
    void Ajoute_Titre(const Traduit& texte) {
        Ajoute_Lignes({anglais_ ? texte.anglais : texte.francais});
    }
    void Ajoute(const std::string& ligne) { lignes_.push_back(ligne); }

    // The field of this page's language.
    const Lignes& Selon_Langue(Champ anglais, Champ francais) const {
        // A reference into the record, valid as long as the record is; no lines are copied.
        return fiche_[anglais_ ? anglais : francais];
    }
    // The first line of a field (empty when the field is).
    static std::string Premiere(const Lignes& champ) {
        // An empty field still gives a line, an empty one, so the tags written around it stay in
        // place.
        return champ.empty() ? std::string() : champ.front();
    }
    std::string Premiere(Champ champ) const { return Premiere(fiche_[champ]); }
    // Each line between the lines before and after it.
    void Entoure(const Lignes& lignes, std::initializer_list<std::string_view> avant,
                 std::initializer_list<std::string_view> apres, size_t depuis = 0) {
        for (size_t i = depuis; i < lignes.size(); ++i) {
            Ajoute_Lignes(avant);
            Ajoute(lignes[i]);
            Ajoute_Lignes(apres);
        }
    }

    // A titled list: one item per line of the field.
    void Liste(const Traduit& titre, Champ anglais, Champ francais) {
        // The title and the list's own tags are written even when the field is empty.
        Ajoute_Titre(titre);
        Ajoute_Lignes({"<ul>"});
        Entoure(Selon_Langue(anglais, francais), {"<li>"}, {"</li>"});
        Ajoute_Lignes({"</ul>"});
    }

    // Callable only on an object being given up, as in std::move(page).Fin(): the lines are moved
    // out, not copied, so the page must not be used afterwards.
    Lignes Fin() && { return std::move(lignes_); }

  private:
    const Fiche& fiche_;
    bool anglais_;
    Lignes lignes_;
};

} // namespace

Lignes Page_HTML(const Fiche& fiche, bool anglais) {
    Page page(fiche, anglais);
    page.Ajoute_Lignes(
        {"<html>", "<head>", "<title>Untitled Document</title>",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">", "</head>",
         "<body bgcolor=\"#CCFFFF\">"});
    page.Ajoute("<p align=\"center\"><b><font color=\"#990000\" size=\"6\">QUILLMARK : " +
                page.Premiere(Mot) + "</font></b></p>");
    page.Ajoute_Lignes({"<hr>", "<p align=\"center\"><b><font size=\"5\">"});
    page.Ajoute(page.Premiere(Syntaxe));
    page.Ajoute_Lignes({"</font></b></p>", "<p align=\"center\"><b><font size=\"4\">"});
    page.Ajoute(page.Premiere(anglais ? Resume_Anglais : Resume_Francais));
    page.Ajoute_Lignes({"</font></b></p>", "<div align=\"center\">", "<ul>"});
    page.Entoure(page.Selon_Langue(Genre_Anglais, Genre_Francais),
                 {"<li>", "<div align=\"left\"><b><font size=\"3\">"},
                 {"</font></b></div>", "</li>"});
    page.Ajoute_Lignes({"</ul>", "</div>", "<hr>"});

    page.Ajoute_Lignes(
        {"<p><font size=\"4\"><b>ACTION</b></font></p>", "<blockquote>", "<blockquote>"});
    page.Entoure(page.Selon_Langue(Action_Anglais, Action_Francais), {"<p>"}, {"</p>"});
    page.Ajoute_Lignes({"</blockquote>", "</blockquote>"});

    // The first line of this field completes the open title and the others become list items,
    // hence the start at 1 below. A field of a single line gives an empty list.
    const Lignes& syntaxe = page.Selon_Langue(Syntaxe_Anglais, Syntaxe_Francais);
    page.Ajoute_Titre(Titre_Syntaxe);
    page.Ajoute(Page::Premiere(syntaxe));
    page.Ajoute_Lignes({"</font></b></font></p>", "<ul>"});
    page.Entoure(syntaxe, {"<li>"}, {"</li>"}, 1);
    page.Ajoute_Lignes({"</ul>"});

    page.Liste(Titre_Usage, Usage_Anglais, Usage_Francais);
    page.Liste(Titre_Erreur, Erreur_Anglais, Erreur_Francais);

    // The two closing lines of this section match no opening line: the page has them so.
    page.Ajoute_Titre(Titre_Exemple);
    page.Entoure(page.Selon_Langue(Exemple_Anglais, Exemple_Francais), {"<p>"}, {"</p>"});
    page.Ajoute_Lignes({"</ul>", "</blockquote>"});

    page.Ajoute_Titre(Titre_En_Rapport);
    // This field has no separate English and French versions, so the same one is passed for both.
    page.Entoure(page.Selon_Langue(En_Rapport, En_Rapport), {"<p>"}, {"</p>"});
    page.Ajoute_Lignes({"</body>", "</html>"});
    return std::move(page).Fin();
}

Lignes Page_HTML_Mot_Cle(const Lignes& reference, int ordinal, bool anglais) {
    // An ordinal outside the records makes Lit_Fiche throw std::out_of_range, through its checked
    // access to the list of records.
    return Page_HTML(Lit_Fiche(reference, ordinal), anglais);
}

} // namespace packager
