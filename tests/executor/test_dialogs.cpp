// Questions asked by expressions: the button that closes a message box, and the
// input box's answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>

#include "evaluator/evaluator.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Evaluating a MESSAGE_ function blocks until its box closes, so each test must schedule the
// answer before it evaluates. The timer then fires inside the box's own event loop.
class Dialogues : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        ::unsetenv("QUILLMARK_BOX_LOG"); // the boxes are shown and answered here
    }
    // Once the box is open: `action` on it.
    template <typename F> static void Quand_Ouverte(F action) {
        // The timer fires once and so serves a single box; each question needs its own call.
        QTimer::singleShot(50, [action] {
            if (QWidget* boite = QApplication::activeModalWidget()) action(boite);
        });
    }
    static void Clique(const QString& bouton) {
        Quand_Ouverte([bouton](QWidget* boite) {
            // The text is compared whole, including the & that marks the shortcut key, so "No"
            // would not match "&No".
            for (auto* b : boite->findChildren<QAbstractButton*>())
                if (b->text() == bouton) b->click();
        });
    }
};

TEST_F(Dialogues, LeBoutonQuiFermeLaBoite) {
    // The result is the button's number from 1, or 0 when the box is closed without a button. The
    // second case shows that names may be in lower case and that the result is a number: 1 * 10
    // gives 10.
    const struct {
        const char* expression;
        const char* bouton; // null: closed another way
        const char* resultat;
    } cas[] = {
        {"MESSAGE_WARNING_YES_NO(\"?\")", "&No", "2"},
        {"message_confirmation_yes_no(\"?\")*10", "&Yes", "10"},
        {"MESSAGE_INFORMATION_OK(\"!\")", "OK", "1"},
        {"MESSAGE_WARNING_YES_NO(\"?\")", nullptr, "0"},
    };
    for (const auto& c : cas) {
        if (c.bouton)
            Clique(c.bouton);
        else
            Quand_Ouverte([](QWidget* boite) { boite->close(); });
        EXPECT_EQ(Evalue_Expression_Chaine(c.expression), c.resultat) << c.expression;
        EXPECT_FALSE(Erreur_Expression) << c.expression;
    }
}

TEST_F(Dialogues, LaBoiteDeSaisie) {
    Quand_Ouverte([](QWidget* boite) {
        auto* saisie = static_cast<QInputDialog*>(boite);
        saisie->setTextValue("abc");
        saisie->accept();
    });
    EXPECT_EQ(Evalue_Expression_Chaine("MESSAGE_INPUT(\"T\",\"P\",\"v\")"), "1");
    // MESSAGE_INPUT itself answers only 1 or 0; the text typed is left in the context.
    EXPECT_EQ(Contexte.Texte_MESSAGE, "abc");
    Quand_Ouverte([](QWidget* boite) { static_cast<QDialog*>(boite)->reject(); });
    EXPECT_EQ(Evalue_Expression_Chaine("MESSAGE_INPUT(\"T\",\"P\",\"v\")"), "0");
    // Cancelling puts the default "v" in place of the "abc" left by the previous box.
    EXPECT_EQ(Contexte.Texte_MESSAGE, "v");
    Quand_Ouverte([](QWidget* boite) { static_cast<QDialog*>(boite)->reject(); });
    // The $ form returns the text itself, which after a cancel is the default.
    EXPECT_EQ(Evalue_Expression_Chaine("MESSAGE_INPUT$(\"T\",\"P\",\"v\")"), "v");
}

} // namespace
