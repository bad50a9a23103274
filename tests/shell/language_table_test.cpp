/*
 * Tests the language table: the fixed texts of chosen rows in English, Spanish and German,
 * non-blank Latin-1 text in every row of every language, empty reads outside the table, the letter
 * scheme for model names, and which pager types each language offers. The fixture loads the
 * English texts before each test and selects English again afterwards. textIn selects a language
 * and then reads a row, and that language stays selected after the call, so the order of calls
 * decides which language a later read uses.
 */
#include "Language.h"
#include "english_texts.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class LanguageTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
    }
    // Selecting English again keeps a language chosen by one test from carrying into the next.
    void TearDown() override { setLanguage(languageEnglish); }

    // The language passed stays selected after return; tests rely on each call replacing the
    // previous choice.
    static QString textIn(int32_t language, int32_t row)
    {
        setLanguage(language);
        return getLanguageText(row);
    }
};

// Expected texts for one row. A null Spanish pointer means only the English text is checked, and
// then the German goes unchecked as well.
struct GivenRow {
    int32_t row;
    const char16_t* english;
    const char16_t* spanish;
    const char16_t* german;
};

// Rows whose three texts are fixed, blanks at the ends included.
const GivenRow givenRows[] = {
    {0, u"Programmer", u"Programador", u"Programmierstation"},
    {1, u"Kestrix - ", u"Lunetra USB - ", u"Ostravel 880 - "},
    {2, u"Step1: Select the Programming Hardware", u"Paso 1: Seleccionar hardware", u"Schritt 1: Programmierung mittels"},
    {3, u"<Configure Offline>", u"<Configurar fuera de línea>", u"<Offline arbeiten>"},
    {4, u"ZR6", u"Programador-ZR6", u"Ostravel USB-Station"},
    {5, u"Step 2: Confirm the Pager Type", u"Paso 2: Tipo de Pager", u"Schritt 2: DME auswaehlen"},
    {6, u"5310", u"5310", u"ILLEGAL"},
    {7, u"5320", u"5320", u"ILLEGAL"},
    {8, u"5330", u"5330", u"ILLEGAL"},
    {9, u"Dravimo", u"Dravimo", u"ILLEGAL"},
    {10, u"5360", u"5360", u"Ostravel 880"},
    {11, u"5390", u"5390", u"ILLEGAL"},
    {12, u"Step 3: Configure the Pager", u"Paso 3: Configurar Pager", u"Schritt 3: zur Programmierung"},
    {13, u"Configure", u"Configurar", u"Programmierung starten"},
    {16, u"Number", u"Número", u"Nummer"},
    {18, u"Enable", u"Activar", u"einschalten"},
    {19, u"Capcode", u"Pager N°", u"RIC"},
    {20, u"Auto Increment", u"Inc. Automático", u"Auto Increment"},
    {21, u"Frame", u"Marco", u"Frame"},
    {24, u"Frequency", nullptr, nullptr},
    {25, u"Frequency", nullptr, nullptr},
    {28, u"Capcode Management", u"Admin. Número de Pager", u"RIC Management"},
    {29, u"Manually Increment", u"Inc. Manual", u"Manuelle Incrementierung"},
    {30, u" Advanced Settings Password ", u" Clave de Configuración Avanzada ", u" Advanced Settings Password "},
    {31, u"OK", u"OK", u"OK"},
    {34, u"Startup Text", u"Texto Inicial", u"Einschalt-Meldung"},
    {57, u"T=Tone, V=Vibrate, M=Mute", nullptr, nullptr},
    {110, u"Command to delete all mesages", nullptr, nullptr},
    {131, u"Print", u"Imprimir", u"DRUCKEN"},
    {132, u"Save", u"Grabar", u"SPEICHERN"},
    {133, u"Load", u"Cargar", u"LADEN"},
    {134, u"Write", u"Escribir", u"SCHREIBEN"},
    {135, u"Read", u"Leer", u"LESEN"},
    {136, u"Error deduction", nullptr, nullptr},
    {139, u"Battery alarm display icon on", nullptr, nullptr},
};

TEST_F(LanguageTable, GivenRowsReadExactlyInEachLanguage)
{
    for (const GivenRow& given : givenRows) {
        SCOPED_TRACE(given.row);
        EXPECT_EQ(textIn(languageEnglish, given.row), QString::fromUtf16(given.english));
        if (given.spanish != nullptr) {
            EXPECT_EQ(textIn(languageSpanish, given.row), QString::fromUtf16(given.spanish));
            EXPECT_EQ(textIn(languageGerman, given.row), QString::fromUtf16(given.german));
        }
    }
}

TEST_F(LanguageTable, EveryRowIsFilledWithLatin1TextInEveryLanguage)
{
    for (int32_t language : {languageEnglish, languageSpanish, languageGerman}) {
        for (int32_t row = 0; row < languageRowCount; ++row) {
            SCOPED_TRACE(testing::Message() << "language " << language << " row " << row);
            const QString text = textIn(language, row);
            // Text made only of blanks counts as empty here.
            EXPECT_FALSE(text.trimmed().isEmpty());
            // If a Latin-1 round trip changes the text, the row holds a character outside Latin-1.
            EXPECT_EQ(QString::fromLatin1(text.toLatin1()), text);
        }
    }
}

TEST_F(LanguageTable, TranslatedRowsDifferFromEnglishWhereTheWordsDo)
{
    // The Q6 editor must not fall back to English on its own tabs.
    for (int32_t row : {15, 17, 22, 32, 41, 45, 51, 65, 77, 88, 93, 100, 116, 119}) {
        SCOPED_TRACE(row);
        EXPECT_NE(textIn(languageSpanish, row), textIn(languageEnglish, row));
        EXPECT_NE(textIn(languageGerman, row), textIn(languageEnglish, row));
    }
}

TEST_F(LanguageTable, RowsOrLanguagesOutsideTheTableReadEmpty)
{
    for (int32_t language : {languageEnglish, languageSpanish, languageGerman}) {
        // Row 140 is one past the last readable row; the int32 extremes must also read empty.
        for (int32_t row : {-1, 140, 141, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << "language " << language << " row " << row);
            EXPECT_TRUE(textIn(language, row).isEmpty());
        }
    }
    for (int32_t language : {3, -1, 1000}) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(textIn(language, 0).isEmpty());
        EXPECT_TRUE(textIn(language, 139).isEmpty());
        // An unknown language still becomes the selected one; only the reads come back empty.
        EXPECT_EQ(getLanguage(), language);
    }
}

TEST_F(LanguageTable, Row140IsNeverReadEvenWhenStored)
{
    // Storing row 140 succeeds, but reads stay limited to the rows below it.
    setLanguageText(140, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    EXPECT_TRUE(getLanguageText(140).isEmpty());
}

TEST_F(LanguageTable, LetterSchemeNamesTheModelsByFamily)
{
    // Under the letter scheme, English rows 4 and 6 to 11 read model family names. Spanish row 4
    // embeds the name, while the German rows checked keep their fixed texts.
    loadModelNames(true);
    const struct {
        int32_t row;
        const char* name;
    } names[] = {{6, "Q2"}, {7, "Q3"}, {8, "Q3R"}, {9, "Q4"}, {10, "Q6+"}, {11, "Q7"}, {4, "Q6"}};
    for (const auto& expected : names) {
        SCOPED_TRACE(expected.row);
        EXPECT_EQ(textIn(languageEnglish, expected.row), QString::fromLatin1(expected.name));
    }
    EXPECT_EQ(textIn(languageSpanish, 4), QStringLiteral("Programador-Q6"));
    EXPECT_EQ(textIn(languageGerman, 10), QStringLiteral("Ostravel 880"));
    EXPECT_EQ(textIn(languageGerman, 6), QStringLiteral("ILLEGAL"));
}

TEST_F(LanguageTable, SpanishAndGermanOfferOnlyTypeTwo)
{
    const struct {
        int32_t language;
        int32_t type;
        bool offered;
    } cases[] = {
        {languageEnglish, 0, true}, {languageEnglish, 2, true}, {languageEnglish, 5, true},
        {languageEnglish, 7, true}, {languageSpanish, 2, true}, {languageSpanish, 0, false},
        {languageSpanish, 7, false}, {languageGerman, 2, true}, {languageGerman, 5, false},
        {languageGerman, 7, false}, {3, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " type " << c.type);
        setLanguage(c.language);
        EXPECT_EQ(isPagerTypeOffered(c.type), c.offered);
    }
}

} // namespace
