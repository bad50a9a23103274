/*
 * Keeps one process-wide table of user-interface texts: rows indexed by a text number, columns by
 * language, plus the current language. loadLanguageTexts fills the fixed rows from fixedRows.
 * loadModelNames fills row 4 and rows 6 to 11 according to the naming scheme. Each of these writes
 * through setLanguageText. getLanguageText reads a row in the current language, and
 * isPagerTypeOffered uses the same language to limit the pager types. Reading before loading gives
 * empty texts, and the two loaders touch disjoint rows, so either may run first.
 */
#include "Language.h"

#include <array>

namespace {

// The language constants index this dimension directly, so they must stay below 4.
constexpr int32_t tableLanguages = 4; // column 3 is never filled
// Rows 0 to 139 are the text numbers; setLanguageText accepts any row below this.
constexpr int32_t tableRows = 141;    // row 140 is never filled

// A single table for the program; currentLanguage selects the outer array in getLanguageText.
struct TableState {
    int32_t currentLanguage = languageEnglish;
    // Default-constructed strings, so a row that was never set reads back as empty.
    std::array<std::array<QString, tableRows>, tableLanguages> texts;
};

TableState& state()
{
    // Function-local static: built on first use and shared by every caller.
    static TableState table;
    return table;
}

// One row's three translations; row is the text number written by setLanguageText.
struct RowTexts {
    int32_t row;
    const char16_t* english;
    const char16_t* spanish;
    const char16_t* german;
};

// Rows 0 to 3, 5 and 12 to 139; the model names come from loadModelNames.
constexpr RowTexts fixedRows[] = {
    {0, u"Programmer", u"Programador", u"Programmierstation"},
    {1, u"Kestrix - ", u"Lunetra USB - ", u"Ostravel 880 - "},
    {2, u"Step1: Select the Programming Hardware", u"Paso 1: Seleccionar hardware", u"Schritt 1: Programmierung mittels"},
    {3, u"<Configure Offline>", u"<Configurar fuera de línea>", u"<Offline arbeiten>"},
    {5, u"Step 2: Confirm the Pager Type", u"Paso 2: Tipo de Pager", u"Schritt 2: DME auswaehlen"},
    {12, u"Step 3: Configure the Pager", u"Paso 3: Configurar Pager", u"Schritt 3: zur Programmierung"},
    {13, u"Configure", u"Configurar", u"Programmierung starten"},
    {14, u"General", u"General", u"Allgemein"},
    {15, u"Capcodes", u"Números de Pager", u"RICs"},
    {16, u"Number", u"Número", u"Nummer"},
    {17, u"Private", u"Privado", u"Privat"},
    {18, u"Enable", u"Activar", u"einschalten"},
    {19, u"Capcode", u"Pager N°", u"RIC"},
    {20, u"Auto Increment", u"Inc. Automático", u"Auto Increment"},
    {21, u"Frame", u"Marco", u"Frame"},
    {22, u"Serial Number", u"Número de Serie", u"Seriennummer"},
    {23, u"Don't write Serial Number", u"No escribir Número de Serie", u"Seriennummer nicht schreiben"},
    {24, u"Frequency", u"Frecuencia", u"Frequenz"},
    {25, u"Frequency", u"Frecuencia", u"Frequenz"},
    {26, u"Baud Rate", u"Velocidad (Baudios)", u"Baudrate"},
    {27, u"POCSAG Polarity", u"Polaridad POCSAG", u"POCSAG-Polarität"},
    {28, u"Capcode Management", u"Admin. Número de Pager", u"RIC Management"},
    {29, u"Manually Increment", u"Inc. Manual", u"Manuelle Incrementierung"},
    {30, u" Advanced Settings Password ", u" Clave de Configuración Avanzada ", u" Advanced Settings Password "},
    {31, u"OK", u"OK", u"OK"},
    {32, u"Display", u"Pantalla", u"Anzeige"},
    {33, u"Display Options", u"Opciones de Pantalla", u"Anzeigeoptionen"},
    {34, u"Startup Text", u"Texto Inicial", u"Einschalt-Meldung"},
    {35, u"Options", u"Opciones", u"Optionen"},
    {36, u"Enable message preview mode", u"Activar modo de vista previa de mensajes", u"Vorschaumodus für Nachrichten einschalten"},
    {37, u"Remove all reference to time on pager", u"Quitar toda referencia a la hora en el pager", u"Alle Zeitangaben am DME entfernen"},
    {38, u"Disable the message status", u"Desactivar el estado de los mensajes", u"Nachrichtenstatus ausschalten"},
    {39, u"Time stamp messages", u"Mensajes con fecha y hora", u"Nachrichten mit Zeitstempel"},
    {40, u"Report alert when max msgs reached", u"Alertar al llegar al máximo de mensajes", u"Alarm bei maximaler Nachrichtenzahl"},
    {41, u"Battery", u"Batería", u"Batterie"},
    {42, u"Enable Low Battery Alarm", u"Activar Alarma de Batería Baja", u"Batteriewarnung einschalten"},
    {43, u"Low Battery Alarm Timeout", u"Tiempo de Alarma de Batería Baja", u"Zeitlimit der Batteriewarnung"},
    {44, u"Special Low Battery Alarm", u"Alarma Especial de Batería Baja", u"Spezielle Batteriewarnung"},
    {45, u"Messages", u"Mensajes", u"Nachrichten"},
    {46, u"Maximum number of stored messages", u"Número máximo de mensajes guardados", u"Maximale Anzahl gespeicherter Nachrichten"},
    {47, u"Message number display format", u"Formato del número de mensaje", u"Anzeigeformat der Nachrichtennummer"},
    {48, u"LCD", u"LCD", u"LCD"},
    {49, u"Display Time", u"Tiempo de Pantalla", u"Anzeigedauer"},
    {50, u"Contrast", u"Contraste", u"Kontrast"},
    {51, u"Alerting", u"Alertas", u"Alarmierung"},
    {52, u"Alerting options", u"Opciones de alerta", u"Alarmierungsoptionen"},
    {53, u"Allow user to select tone", u"Permitir al usuario elegir el tono", u"Tonauswahl durch den Benutzer erlauben"},
    {54, u"Vibrate alert pattern", u"Patrón de alerta por vibración", u"Vibrationsmuster"},
    {55, u"Visible alert modes", u"Modos de alerta visibles", u"Sichtbare Alarmarten"},
    {56, u"Alert length", u"Duración de la alerta", u"Alarmdauer"},
    {57, u"T=Tone, V=Vibrate, M=Mute", u"T=Tono, V=Vibración, M=Mudo", u"T=Ton, V=Vibration, M=Stumm"},
    {58, u"Text replacement for tone only messages", u"Texto para mensajes de solo tono", u"Ersatztext für Nur-Ton-Meldungen"},
    {59, u"Replace tone only messages with user text", u"Reemplazar mensajes de solo tono por texto propio", u"Nur-Ton-Meldungen durch eigenen Text ersetzen"},
    {60, u"Tone A", u"Tono A", u"Ton A"},
    {61, u"Tone B", u"Tono B", u"Ton B"},
    {62, u"Tone C", u"Tono C", u"Ton C"},
    {63, u"Tone D", u"Tono D", u"Ton D"},
    {64, u"Beep Code Management", u"Admin. Códigos de Tono", u"Beep-Code Management"},
    {65, u"Misc", u"Varios", u"Sonstiges"},
    {66, u"Miscellaneous", u"Opciones varias", u"Verschiedenes"},
    {67, u"Message slot number order", u"Orden de los números de mensaje", u"Reihenfolge der Nachrichtenplätze"},
    {68, u"Date format", u"Formato de fecha", u"Datumsformat"},
    {69, u"Ability to protect messages from deletion", u"Permitir proteger mensajes contra borrado", u"Nachrichten vor dem Löschen schützen können"},
    {70, u"Show daily alarm in menu", u"Mostrar alarma diaria en el menú", u"Tageswecker im Menü anzeigen"},
    {71, u"Disable ability to turn pager off", u"Impedir que se apague el pager", u"Ausschalten des DME sperren"},
    {72, u"Ability to delete messages", u"Permitir borrar mensajes", u"Nachrichten löschen können"},
    {73, u"Ability to access the telephone directory", u"Permitir acceso a la agenda telefónica", u"Zugriff auf das Telefonbuch"},
    {74, u"Select language", u"Seleccionar idioma", u"Sprache auswählen"},
    {75, u"Number of keys", u"Número de teclas", u"Anzahl der Tasten"},
    {76, u"Backlight Control", u"Control de Retroiluminación", u"Hintergrundbeleuchtung"},
    {77, u"Reminders", u"Recordatorios", u"Erinnerungen"},
    {78, u"Unread message reminder", u"Recordatorio de mensajes no leídos", u"Erinnerung an ungelesene Nachrichten"},
    {79, u"Reminder beep every 15 minutes", u"Pitido de recordatorio cada 15 minutos", u"Erinnerungston alle 15 Minuten"},
    {80, u"Number of reminder beeps", u"Número de pitidos de recordatorio", u"Anzahl der Erinnerungstöne"},
    {81, u"Unread message indication", u"Indicación de mensajes no leídos", u"Anzeige ungelesener Nachrichten"},
    {82, u"Duplicate messages", u"Mensajes duplicados", u"Doppelte Nachrichten"},
    {83, u"Duplicate message checking", u"Control de mensajes duplicados", u"Prüfung auf doppelte Nachrichten"},
    {84, u"Enable", u"Activar", u"einschalten"},
    {85, u"Display duplicate message icon", u"Mostrar icono de mensaje duplicado", u"Symbol für doppelte Nachricht anzeigen"},
    {86, u"Detect time", u"Tiempo de detección", u"Erkennungszeit"},
    {87, u"Repeat message tone pattern", u"Tono de mensaje repetido", u"Tonfolge bei wiederholter Nachricht"},
    {88, u"Folders", u"Carpetas", u"Ordner"},
    {89, u"Number", u"Número", u"Nummer"},
    {90, u"Enable", u"Activar", u"einschalten"},
    {91, u"Name", u"Nombre", u"Name"},
    {92, u"Alert", u"Alerta", u"Alarm"},
    {93, u"Out of Range", u"Fuera de Cobertura", u"Außer Reichweite"},
    {94, u"Out of range", u"Fuera de cobertura", u"Außer Reichweite"},
    {95, u"Enable", u"Activar", u"einschalten"},
    {96, u"Enable warning message when out of range", u"Activar aviso al quedar fuera de cobertura", u"Warnmeldung außer Reichweite einschalten"},
    {97, u"Enable vibrate when out of range", u"Activar vibración al quedar fuera de cobertura", u"Vibration außer Reichweite einschalten"},
    {98, u"Show icon when", u"Mostrar icono cuando", u"Symbol anzeigen, wenn"},
    {99, u"Detect time", u"Tiempo de detección", u"Erkennungszeit"},
    {100, u"Over The Air", u"Vía Radio", u"Über Funk"},
    {101, u"Over the air options", u"Opciones de programación vía radio", u"Optionen der Funkprogrammierung"},
    {102, u"Allow setting of time", u"Permitir ajustar la hora", u"Stellen der Uhrzeit erlauben"},
    {103, u"Allow pager to be turned off", u"Permitir apagar el pager", u"Ausschalten des DME erlauben"},
    {104, u"Allow messages to be deleted", u"Permitir borrar mensajes", u"Löschen von Nachrichten erlauben"},
    {105, u"Allow alert mode to be changed", u"Permitir cambiar el modo de alerta", u"Ändern der Alarmart erlauben"},
    {106, u"Allow cap code to be changed", u"Permitir cambiar el número de pager", u"Ändern des RIC erlauben"},
    {107, u"Allow Capcodes/Beepcodes to be enabled or disabled", u"Permitir activar o desactivar Números de Pager/Códigos de Tono", u"Ein- und Ausschalten von RICs/Beep-Codes erlauben"},
    {108, u"Allow custom OTA commands for the following", u"Permitir comandos OTA propios para lo siguiente", u"Eigene OTA-Befehle für Folgendes erlauben"},
    {109, u"Command to turn pager off", u"Comando para apagar el pager", u"Befehl zum Ausschalten des DME"},
    {110, u"Command to delete all mesages", u"Comando para borrar todos los mensajes", u"Befehl zum Löschen aller Nachrichten"},
    {111, u"Hand Program", u"Prog. Manual", u"Handprogrammierung"},
    {112, u"Hand programming", u"Programación manual", u"Programmierung am DME"},
    {113, u"Enable", u"Activar", u"einschalten"},
    {114, u"Require password", u"Solicitar clave", u"Passwort verlangen"},
    {115, u"Password", u"Clave", u"Passwort"},
    {116, u"Tones", u"Tonos", u"Töne"},
    {117, u"Priority", u"Prioridad", u"Priorität"},
    {118, u"Decoding", u"Decodificación", u"Dekodierung"},
    {119, u"Names", u"Nombres", u"Namen"},
    {120, u"Display Text for Cap Codes and Beep Codes", u"Texto en Pantalla para Números de Pager y Códigos de Tono", u"Anzeigetext für RICs und Beep-Codes"},
    {121, u"Cap Code Names", u"Nombres de Números de Pager", u"RIC-Namen"},
    {122, u"Cap Code 1 Description", u"Descripción Pager N° 1", u"Beschreibung RIC 1"},
    {123, u"Cap Code 2 Description", u"Descripción Pager N° 2", u"Beschreibung RIC 2"},
    {124, u"Cap Code 3 Description", u"Descripción Pager N° 3", u"Beschreibung RIC 3"},
    {125, u"Cap Code 4 Description", u"Descripción Pager N° 4", u"Beschreibung RIC 4"},
    {126, u"Beep Code Names", u"Nombres de Códigos de Tono", u"Beep-Code-Namen"},
    {127, u"Beep Code A Description", u"Descripción Código de Tono A", u"Beschreibung Beep-Code A"},
    {128, u"Beep Code B Description", u"Descripción Código de Tono B", u"Beschreibung Beep-Code B"},
    {129, u"Beep Code C Description", u"Descripción Código de Tono C", u"Beschreibung Beep-Code C"},
    {130, u"Beep Code D Description", u"Descripción Código de Tono D", u"Beschreibung Beep-Code D"},
    {131, u"Print", u"Imprimir", u"DRUCKEN"},
    {132, u"Save", u"Grabar", u"SPEICHERN"},
    {133, u"Load", u"Cargar", u"LADEN"},
    {134, u"Write", u"Escribir", u"SCHREIBEN"},
    {135, u"Read", u"Leer", u"LESEN"},
    {136, u"Error deduction", u"Detección de errores", u"Fehlererkennung"},
    {137, u"Battery alarm on", u"Alarma de batería activada", u"Batteriealarm ein"},
    {138, u"Battery alarm with tone", u"Alarma de batería con tono", u"Batteriealarm mit Ton"},
    {139, u"Battery alarm display icon on", u"Icono de alarma de batería activado", u"Batteriealarm-Symbol ein"},
};

// Rows 0 to 3, row 5 and rows 12 to 139 give 4 + 1 + 128 = 133 entries, so the build fails if a
// row is added to or dropped from the table.
static_assert(std::size(fixedRows) == 133);

// One pager model's names for row 6 to 11. English and Spanish show the numeric or the letter
// name, depending on the scheme loadModelNames is given. German uses its own column in both
// schemes, and only row 10, pager type 2, has a real name there. This matches isPagerTypeOffered,
// which offers only type 2 in German.
struct ModelName {
    int32_t row;
    const char16_t* numeric; // English and Spanish
    const char16_t* letters; // English and Spanish
    const char16_t* german;  // both schemes
};

// Rows 6 to 11 are indexed by pager type 0, 1, 4, 3, 2, 5.
constexpr ModelName modelNames[] = {
    {6, u"5310", u"Q2", u"ILLEGAL"},
    {7, u"5320", u"Q3", u"ILLEGAL"},
    {8, u"5330", u"Q3R", u"ILLEGAL"},
    {9, u"Dravimo", u"Q4", u"ILLEGAL"},
    {10, u"5360", u"Q6+", u"Ostravel 880"},
    {11, u"5390", u"Q7", u"ILLEGAL"},
};

} // namespace

void setLanguage(int32_t language)
{
    // No range check: a value outside English to German makes getLanguageText give empty texts and
    // isPagerTypeOffered offer every type.
    state().currentLanguage = language;
}

int32_t getLanguage()
{
    return state().currentLanguage;
}

QString getLanguageText(int32_t row)
{
    const TableState& table = state();
    // Only the three filled columns are read, so column 3 and any other value give an empty text.
    if (table.currentLanguage < languageEnglish || table.currentLanguage > languageGerman) {
        return {};
    }
    // Rows are bounded here by languageRowCount, while setLanguageText bounds them by tableRows.
    if (row < 0 || row >= languageRowCount) {
        return {};
    }
    // Empty for a row that was never set, for example before loadLanguageTexts or loadModelNames
    // has run.
    return table.texts[static_cast<std::size_t>(table.currentLanguage)][static_cast<std::size_t>(row)];
}

void setLanguageText(int32_t row, const QString& english, const QString& spanish, const QString& german)
{
    // A row outside the table is ignored without notice.
    if (row < 0 || row >= tableRows) {
        return;
    }
    auto& texts = state().texts;
    const auto index = static_cast<std::size_t>(row);
    // The language constants serve as the column indices, so the languageEnglish column is what
    // getLanguageText reads while English is current.
    texts[languageEnglish][index] = english;
    texts[languageSpanish][index] = spanish;
    texts[languageGerman][index] = german;
}

bool isPagerTypeOffered(int32_t pagerType)
{
    const int32_t language = state().currentLanguage;
    // In Spanish or German only pager type 2 is offered; in English, or with any other language
    // value, every type is.
    return (language != languageSpanish && language != languageGerman) || pagerType == 2;
}

void loadLanguageTexts()
{
    // Fills only the rows listed in fixedRows, so calling it again restores them without touching
    // rows 4 and 6 to 11.
    for (const RowTexts& row : fixedRows) {
        setLanguageText(row.row, QString::fromUtf16(row.english), QString::fromUtf16(row.spanish),
                        QString::fromUtf16(row.german));
    }
}

void loadModelNames(bool letterScheme)
{
    for (const ModelName& name : modelNames) {
        // English and Spanish get the same model name, the one for the chosen scheme; German takes
        // its own column.
        const QString shown = QString::fromUtf16(letterScheme ? name.letters : name.numeric);
        setLanguageText(name.row, shown, shown, QString::fromUtf16(name.german));
    }
    // Row 4 is set here rather than in modelNames because its Spanish and German texts differ from
    // its English one. Calling again with the other scheme overwrites rows 4 and 6 to 11.
    if (letterScheme) {
        setLanguageText(4, QStringLiteral("Q6"), QStringLiteral("Programador-Q6"), QStringLiteral("Ostravel USB-Station"));
    } else {
        setLanguageText(4, QStringLiteral("ZR6"), QStringLiteral("Programador-ZR6"), QStringLiteral("Ostravel USB-Station"));
    }
}
