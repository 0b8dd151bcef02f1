// Numeric functions, angle units and the message language in running programs:
// each result written as its number text, failures as the editor receives them.
#include "tests/programs/program_test.h"

#include "tests/support/program_files.h"

namespace {

// Checks numeric functions through the text a program writes or the error it sends. The successful
// expressions share one program and one output file, so a setting changed by one row holds for the
// rows after it. The failing ones each need a program of their own, since an error ends the run.
class FonctionsNumeriques : public ProgrammeTest {};

// Each expression's number text, one line each, with the settings written before it.
const struct {
    // Stays in force for later rows: ACOS(0-1) gives 180 because DEGREES was run one row earlier.
    // Moving rows can therefore change their results.
    const char* instruction; // a statement run before, or nullptr
    // Some rows weight two results so that one number shows both: BIN_AND(12,10) is 8 and
    // BIN_OR(12,10) is 14, hence 8+1400=1408.
    const char* expression;
    // At most 15 significant digits, without trailing zeros: ASIN(1) rounds to 1.57079632679490
    // and is written 1.5707963267949.
    const char* texte;
} resultats[] = {
    {nullptr, "ABS(0-2.5)", "2.5"},
    {nullptr, "SGN(0-0.1)", "-1"},
    {nullptr, "ASIN(1)", "1.5707963267949"},
    {nullptr, "DEGREE_TO_RADIAN(180)", "3.14159265358979"},
    {nullptr, "LOG10(1000)+LOG2(8)", "6"},
    {nullptr, "EXP(1)", "2.71828182845905"},
    {nullptr, "INT(0-2)", "-2"},
    {nullptr, "INT(0-2.7)", "-3"},
    {nullptr, "FRAC(0-2.75)", "-0.75"},
    {nullptr, "WRAP_VALUE(0-30)", "330"},
    {nullptr, "EVEN(4)+ODD(0-3)*10", "11"},
    {nullptr, "SQR(16)", "4"},
    {nullptr, "BIN_AND(12,10)+BIN_OR(12,10)*100", "1408"},
    {nullptr, "BIN_OR(2147483648,0)", "-2147483648"},
    {nullptr, "MAX(2.5,2)+MIN(2.5,2)", "4.5"},
    {nullptr, "MOD(0-7,3)", "-1"},
    {nullptr, "POWER(0-2,3)", "-8"},
    {nullptr, "CURVE_ANGLE(8,4,2)", "6"},
    {nullptr, "1/3", "0.333333333333333"},
    {"DEGREES", "SIN(30)", "0.5"},
    {nullptr, "ACOS(0-1)", "180"},
    {"RADIANS", "RADIAN_TO_DEGREE(DEGREE_TO_RADIAN(180))", "180"},
    {"SEPARATOR_IS_COMMA", "3/2", "1,5"},
    {"SEPARATOR_IS_POINT", "3/2", "1.5"},
};

TEST_F(FonctionsNumeriques, Resultats) {
    Lignes programme = {"FILE_OPEN_WRITE 1,\"out.txt\""};
    std::string attendu;
    for (const auto& r : resultats) {
        if (r.instruction) programme.push_back(r.instruction);
        programme.push_back(std::string("FILE_WRITELN 1,STR$(") + r.expression + ")");
        // Built in step with the program, so output line n belongs to row n.
        attendu += std::string(r.texte) + "\r\n";
    }
    programme.push_back("FILE_CLOSE 1");
    programme.push_back("TERMINATE");
    EXPECT_EQ(Execute(Joint(programme)), Lignes{});
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), attendu);
}

TEST_F(FonctionsNumeriques, EchecsEnAnglaisEtEnFrancais) {
    const struct {
        const char* programme;
        const char* notification;
    } cas[] = {
        {"DIM X\r\nX = LOG(0)",
         "2/(29) Not correct arithmetic expression : LOG(number<=0) is not possible"},
        {"DIM X\r\nERROR_FRENCH\r\nX = LOG(0)",
         "3/(29) Expression arithm\xE9tique incorrecte : LOG(nombre<=0) n'est pas possible"},
        {"DIM X\r\nX = SQR(0-4)",
         "2/(29) Not correct arithmetic expression : Function call with negative or zero value"},
        {"DIM X\r\nERROR_FRENCH\r\nERROR_ENGLISH\r\nX = MOD(1,0)",
         "4/(29) Not correct arithmetic expression : Error in function"},
        {"DIM X\r\nX = EVEN(5/2)", "2/(29) Not correct arithmetic expression : Error in function"},
        {"DIM X\r\nX = ACOS(2)",
         "2/(29) Not correct arithmetic expression : Number not between -1 and 1"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        // The previous case ended its interpreter with an error, so each case starts a new one.
        ASSERT_TRUE(Nouvel_Editeur());
        EXPECT_EQ(Execute(c.programme), Lignes{c.notification});
    }
}

} // namespace
