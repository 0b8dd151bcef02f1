// System objects seen from outside: objects made in containers, moved and
// deleted, read back by the program itself.
#include "tests/programs/program_test.h"


namespace {

class ObjetsAffiches : public ProgrammeTest {};

struct Genre {
    const char* mot;
    int type, largeur, hauteur;
};
const Genre Genres[] = {
    {"BUTTON", 2, 75, 25},
    {"EDIT", 3, 121, 21},
    {"MEMO", 4, 185, 89},
    {"COMBO", 5, 145, 21},
    {"ALPHA", 6, 65, 17},
    {"LIST", 8, 121, 97},
    {"PICTURE", 9, 105, 105},
    {"CHECK", 10, 97, 17},
    {"OPTION", 11, 113, 17},
    {"MOVIE", 15, 100, 80},
    {"TRACK_BAR", 16, 150, 45},
    {"SCROLL_BAR", 19, 121, 17},
    {"PROGRESS_BAR", 20, 150, 17},
    {"SPIN", 21, 121, 22},
    {"GRID", 22, 320, 120},
    {"CONTAINER", 23, 185, 105},
    {"MEMO_RICH", 24, 185, 89},
    {"BUTTON_PICTURE", 25, 75, 25},
    {"PANEL", 29, 185, 105},
    {"CONTAINER_OPTION", 32, 185, 105},
    {"SCENE2D", 27, 200, 200},
    {"SHAPE", 35, 65, 65},
    {"HVIEWER", 36, 185, 105},
    {"CONTAINER_TAB", 42, 289, 193},
    {"LIST_VIEW", 44, 50, 50},
    {"SYNEDIT", 46, 418, 211},
    {"CHART", 47, 551, 420},
    {"FORM", 7, 320, 240},
};

// Each kind made in FORM0, a FORM, a CONTAINER, a PANEL and a TAB page, read back
// with the query functions; then containers deleted with what they hold, and an
// object moved out of one before it goes.
TEST_F(ObjetsAffiches, ChaqueGenreDansChaqueConteneur) {
    Lignes corps = {"FORM 1", "CONTAINER 2", "PANEL 3", "CONTAINER_TAB 4", "TAB 5", "PARENT 5,4"};
    Lignes sortie;
    const int conteneurs[] = {0, 1, 2, 3, 5};
    for (int c = 0; c < 5; ++c) {
        corps.push_back("COMMAND_TARGET_IS " + std::to_string(conteneurs[c]));
        for (size_t i = 0; i < std::size(Genres); ++i)
            corps.push_back(std::string(Genres[i].mot) + " " + std::to_string(100 * (c + 1) + i));
    }
    corps.push_back("COMMAND_TARGET_IS 0");
    const int total = 5 + 5 * int(std::size(Genres));
    corps.push_back("FILE_WRITELN 1,STR$(NUMBER_OBJECTS)");
    sortie.push_back(std::to_string(total));
    for (int c = 0; c < 5; ++c)
        for (size_t i = 0; i < std::size(Genres); ++i) {
            const std::string n = std::to_string(100 * (c + 1) + i);
            corps.push_back("FILE_WRITELN 1,STR$(PARENT(" + n + "))+\" \"+STR$(OBJECT_TYPE(" + n +
                            "))+\" \"+STR$(WIDTH(" + n + "))+\" \"+STR$(HEIGHT(" + n + "))");
            sortie.push_back(std::to_string(conteneurs[c]) + " " + std::to_string(Genres[i].type) +
                             " " + std::to_string(Genres[i].largeur) + " " +
                             std::to_string(Genres[i].hauteur));
        }
    // Button 300 leaves the container for the panel; deleting the container takes
    // its other objects, deleting the panel then takes the button too.
    const int dans_conteneur = int(std::size(Genres));
    corps.insert(corps.end(),
                 {"PARENT 300,3", "DELETE 2", "FILE_WRITELN 1,STR$(NUMBER_OBJECTS)",
                  "FILE_WRITELN 1,STR$(PARENT(300))+\" \"+STR$(OBJECT_EXISTS(301))", "DELETE 3",
                  "FILE_WRITELN 1,STR$(NUMBER_OBJECTS)", "FILE_WRITELN 1,STR$(OBJECT_EXISTS(300))",
                  "DELETE_ALL", "FILE_WRITELN 1,STR$(NUMBER_OBJECTS)"});
    sortie.push_back(std::to_string(total - dans_conteneur));
    sortie.push_back("3 0");
    sortie.push_back(std::to_string(total - 2 * dans_conteneur - 2));
    sortie.push_back("0");
    sortie.push_back("0");
    Verifie_Sorties({{"genres", corps, sortie}});
}

} // namespace
