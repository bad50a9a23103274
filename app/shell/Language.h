// The user-interface texts in English, Spanish and German, and the current
// language. Rows are numbered 0 to 139 and cited by number everywhere.
#pragma once

#include <QString>

#include <cstdint>

enum : int32_t {
    languageEnglish = 0,
    languageSpanish = 1,
    languageGerman = 2,
    languageRowCount = 140
};

void setLanguage(int32_t language);
int32_t getLanguage();

// The row's text in the current language; empty for any row outside 0 to 139
// or any language outside 0 to 2.
QString getLanguageText(int32_t row);

// Stores a row's three texts (rows 0 to 140; others are ignored).
void setLanguageText(int32_t row, const QString& english, const QString& spanish, const QString& german);

// True in English (and in any language other than Spanish and German) for
// every type; in Spanish and German only for type 2.
bool isPagerTypeOffered(int32_t pagerType);

// Stores rows 0 to 3, 5 and 12 to 139.
void loadLanguageTexts();

// Stores the model names (rows 6 to 11) and the programmer's name (row 4),
// in the letter scheme ("Q2", "Q3", ...) or the numeric one ("5310", ...).
void loadModelNames(bool letterScheme);
