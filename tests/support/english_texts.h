// The texts every window test starts from: the language tables loaded and English chosen.
#pragma once

#include "Language.h"

inline void useEnglishTexts()
{
    loadLanguageTexts();
    loadModelNames(false);
    setLanguage(languageEnglish);
}
