// The packager's window TForm5: caption "PACKAGER", a menu File with the two
// builds and an item About. Created with the command line, it runs a requested
// action at once and stays hidden.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

class QAction;
class QMenu;

class TForm5 : public QMainWindow {
    Q_OBJECT

  public:
    // `parametres`: the command line after the program's name, code page 1252.
    explicit TForm5(const std::vector<std::string>& parametres);

    // The command line asked for an action (or was refused): it has run, and the
    // program ends without showing the window.
    bool Action_Faite() const { return action_faite_; }

  private:
    void FormCreate(const std::vector<std::string>& parametres);
    void StandAloneexe1Click();
    void BuildApplicationexe1Click();
    void Help1Click();
    // A build chosen in the open dialog; the window closes once it ran.
    void Construit_Depuis_Menu(bool application);

    QMenu* File1 = nullptr;
    QAction* StandAloneexe1 = nullptr;
    QAction* BuildApplicationexe1 = nullptr;
    QAction* Help1 = nullptr;
    bool action_faite_ = false;
};
