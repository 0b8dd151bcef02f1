// Grids: their shape and its bounds, cells kept whatever the size shown, rows
// and columns deleted and inserted, grid files.
#include <gtest/gtest.h>

#include <QBrush>
#include <QElapsedTimer>
#include <QHeaderView>
#include <fstream>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

class Grilles : public NoyauTest {
  protected:
    static Objet_GRID& G(int32_t n) {
        return *static_cast<Objet_GRID*>(Table_Objets[size_t(n)].Composant);
    }
    // What the view shows of the cell at row l and column c (from 0).
    static QVariant Vu(int32_t n, int l, int c, int role = Qt::DisplayRole) {
        return G(n).model()->index(l, c).data(role);
    }
    // Column 1 of every row, or row 1 of every column.
    static std::vector<QString> Premiers(int32_t n, bool lignes = true) {
        std::vector<QString> textes;
        const int nombre = lignes ? G(n).rowCount() : G(n).columnCount();
        for (int i = 0; i < nombre; ++i)
            textes.push_back((lignes ? Vu(n, i, 0) : Vu(n, 0, i)).toString());
        return textes;
    }
};

TEST_F(Grilles, Forme) {
    Execute_Etapes({{"GRID 1", 0},
                    {"GRID_ROW 1,0", 79},
                    {"GRID_ROW 1,0.5", 0},
                    {"GRID_ROW 1,5", 0},
                    {"GRID_ROW_FIXED 1,5", 159},
                    {"GRID_ROW_FIXED 1,4", 0},
                    {"GRID_ROW_FIXED 1,-1", 176},
                    {"GRID_ROW_DELETE 1,6", 158},
                    {"BUTTON 2", 0},
                    {"GRID_ROW 2,3", 50},
                    {"GRID_FIXED_COLOR 1,256,0,0", 75},
                    {"GRID_FIXED_COLOR 1,255,0,0", 0},
                    {"GRID_COLUMN_WIDTH 1,80", 0}});
    EXPECT_EQ(G(1).rowCount(), 5);
    EXPECT_EQ(G(1).Lignes_Fixes, 4);
    EXPECT_EQ(Vu(1, 0, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_FALSE(Vu(1, 4, 1, Qt::BackgroundRole).isValid());
    EXPECT_EQ(G(1).columnWidth(2), 80);
    Execute_Etapes({{"GRID_ROW 1,2", 0}});
    EXPECT_EQ(G(1).Lignes_Fixes, 1); // fixed rows stay below the rows
    Execute_Etapes({{"GRID_ROW_SIZING_ON 1", 0},
                    {"GRID_COLUMN_SIZING_ON 1", 0},
                    {"GRID_ROW_SIZING_OFF 1", 0}});
    EXPECT_EQ(G(1).horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

TEST_F(Grilles, LignesSupprimeesEtInserees) {
    Execute_Etapes({{"GRID 1", 0},
                    {"GRID_ROW 1,3", 0},
                    {"GRID_WRITE 1,1,1,\"a\"", 0},
                    {"GRID_WRITE 1,2,1,\"b\"", 0},
                    {"GRID_WRITE 1,3,1,\"c\"", 0},
                    {"GRID_ROW_INSERT 1,2", 0}});
    EXPECT_EQ(Premiers(1), (std::vector<QString>{"a", "", "b", "c"}));
    Execute_Etapes({{"GRID_ROW_DELETE 1,2", 0}, {"GRID_ROW_DELETE 1,2", 0}});
    EXPECT_EQ(Premiers(1), (std::vector<QString>{"a", "c"}));
    Execute_Etapes(
        {{"GRID_ROW_INSERT 1,3", 0}, {"GRID_ROW_INSERT 1,5", 160}, {"GRID_WRITE 1,0,1,\"x\"", 79}});
    EXPECT_EQ(G(1).rowCount(), 3);
}

// Columns move like rows; the first one outside the grid comes in on a delete
// and keeps its text.
TEST_F(Grilles, ColonnesSupprimeesEtInserees) {
    Execute_Etapes({{"GRID 1", 0},
                    {"GRID_COLUMN 1,3", 0},
                    {"GRID_WRITE 1,1,1,\"a\"", 0},
                    {"GRID_WRITE 1,1,2,\"b\"", 0},
                    {"GRID_WRITE 1,1,3,\"c\"", 0},
                    {"GRID_WRITE 1,2,2,\"e\"", 0},
                    {"GRID_COLUMN_INSERT 1,2", 0}});
    EXPECT_EQ(Premiers(1, false), (std::vector<QString>{"a", "", "b", "c"}));
    EXPECT_EQ(G(1).Cellule(1, 2), "e");
    Execute_Etapes({{"GRID_WRITE 1,1,5,\"z\"", 0}, {"GRID_COLUMN_DELETE 1,2", 0}});
    EXPECT_EQ(Premiers(1, false), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(G(1).Cellule(0, 3), "z");
    EXPECT_EQ(G(1).Cellule(0, 4), "z");
    EXPECT_EQ(G(1).Cellule(1, 1), "e");
}

TEST_F(Grilles, FichiersDeGrille) {
    const std::string fichier = dossier_ + "/g.grd";
    Execute_Etapes({{"GRID 1", 0},
                    {"GRID_ROW 1,2", 0},
                    {"GRID_COLUMN 1,3", 0},
                    {"GRID_WRITE 1,1,1,\"r1c1\"", 0},
                    {"GRID_WRITE 1,2,3,\"r2c3\"", 0},
                    {"GRID_SAVE 1,2,3,\"" + fichier + "\"", 0}});
    EXPECT_EQ(Lit_Fichier(fichier), "2\r\n3\r\nr1c1\r\n\r\n\r\n\r\n\r\nr2c3\r\n");
    Execute_Etapes({{"GRID 2", 0},
                    {"GRID_ROW 2,1", 0},
                    {"GRID_COLUMN 2,1", 0},
                    {"GRID_LOAD 2,\"" + fichier + "\"", 0}});
    EXPECT_EQ(G(2).rowCount(), 1); // the size is not changed
    Execute_Etapes({{"GRID_ROW 2,2", 0}, {"GRID_COLUMN 2,3", 0}});
    EXPECT_EQ(Vu(2, 1, 2).toString(), "r2c3"); // kept while outside the grid
    Execute_Etapes({{"GRID_CLEAR 2,2,3", 0}});
    EXPECT_TRUE(Vu(2, 1, 2).toString().isEmpty());
}

// A size the view cannot hold is error 206 and leaves the grid as it was; a
// large grid costs only its written cells, so each step returns at once.
TEST_F(Grilles, Bornes) {
    Execute_Etapes({{"GRID 1", 0},
                    {"GRID_COLUMN 1,2147483647", 206},
                    {"GRID_ROW 1,2147483647", 206},
                    {"GRID_ROW 1,1000001", 206},
                    {"GRID_ROW_HEIGHT 1,2147483647", 206}});
    EXPECT_EQ(G(1).rowCount(), 5);
    EXPECT_EQ(G(1).columnCount(), 5);
    QElapsedTimer duree;
    duree.start();
    Execute_Etapes({{"GRID_ROW 1,1000000", 0},
                    {"GRID_WRITE 1,1000000,2,\"far\"", 0},
                    {"GRID_WRITE 1,3,1,\"near\"", 0},
                    {"GRID_ROW_INSERT 1,1", 206},
                    {"GRID_ROW_HEIGHT 1,2148", 206}, // a million rows of 2148 pixels
                    {"GRID_ROW_HEIGHT 1,2147", 0},
                    {"GRID_ONE_ROW_HEIGHT 1,1,500000", 206},
                    {"GRID_ONE_ROW_HEIGHT 1,1,2000", 0},
                    {"GRID_ROW_DELETE 1,1", 0},
                    {"GRID_ROW_INSERT 1,1", 0},
                    {"GRID_ROW_DELETE 1,1", 0},
                    {"GRID_CLEAR 1,2147483647,1", 0}});
    EXPECT_LT(duree.elapsed(), 3000);
    EXPECT_EQ(G(1).rowCount(), 999999);
    EXPECT_EQ(G(1).rowHeight(999998), 2147);
    EXPECT_EQ(Vu(1, 999998, 1).toString(), "far");
    EXPECT_TRUE(G(1).Cellule(1, 0).isEmpty()); // "near" cleared

    // A grid file telling more cells than it holds loads what it holds.
    const std::string fichier = dossier_ + "/grand.grd";
    std::ofstream(fichier, std::ios::binary) << "2147483647\r\n2147483647\r\nx\r\ny\r\n";
    duree.start();
    Execute_Etapes({{"GRID_LOAD 1,\"" + fichier + "\"", 0}});
    EXPECT_LT(duree.elapsed(), 1000);
    EXPECT_EQ(G(1).Cellule(0, 1), "y");
    EXPECT_TRUE(G(1).Cellule(999998, 1).isEmpty()); // a line the file lacks
}

} // namespace
