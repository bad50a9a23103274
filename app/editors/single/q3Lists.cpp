/*
 * Holds one table of the 28 drop-down lists of the Q3 windows, each with its control name, the
 * record byte behind it and its items. It also converts between a record code and a list position.
 * The table is built on first use and is reached through q3Lists for the whole set and through
 * q3List for one list by name. The mapping code shows a code through q3ListPosition and stores a
 * chosen position through q3ListCode. For most lists the two numbers are equal; for the two minute
 * lists the code is one higher.
 */
#include "q3Lists.h"

#include "toolkit.h"

#include <array>

namespace {

using kestrix::Q3Record;

// Builds "1 minute", "2 minutes" and so on up to count: 15 gives fifteen items, and any count
// under 2 gives only the first.
QStringList minuteItems(int count)
{
    QStringList items{QStringLiteral("1 minute")};
    for (int m = 2; m <= count; ++m)
        items << QStringLiteral("%1 minutes").arg(m);
    return items;
}

const QStringList functionItems{QStringLiteral("Tone A"), QStringLiteral("Tone B"), QStringLiteral("Tone C"),
                                QStringLiteral("Tone D")};

// Each entry's field is a captureless lambda, which converts to the plain function pointer that
// Q3ListInfo holds. It returns a reference so that storeListIndex can write the byte it names.
#define Q3_FIELD(f) [](Q3Record& r) -> std::uint8_t& { return r.f; }

// A function-local static, built on the first call and shared by every later one.
const std::array<Q3ListInfo, 28>& lists()
{
    static const std::array<Q3ListInfo, 28> table{{
        {"cbUrgentAddr", Q3_FIELD(urgentAddr), {"All", "Address 1", "Address 2", "Address 3", "Address 4"}, false},
        {"cbUrgentFunc", Q3_FIELD(urgentFunc), {"All", "Function A", "Function B", "Function C", "Function D"}, false},
        {"cbBaud", Q3_FIELD(baud), {"512bps", "1200bps", "2400bps"}, false},
        {"cbPOCSAGPolarity", Q3_FIELD(pocsagPolarity), {"Standard", "Inverted"}, false},
        {"cbToneType", Q3_FIELD(toneType), {"ABCD+Music 1-8", "Tone+Music 1-8"}, false},
        {"cbVibrateAlertPattern", Q3_FIELD(vibrateAlertPattern), {"Pulsate", "Synchronise", "Continuous"}, false},
        {"cbVisibleAlertMode", Q3_FIELD(visibleAlertMode),
         {"T/V/T+V/M", "V/T/T+V/M", "T/V/T+V", "V/T/T+V", "T/M", "V/M", "T only", "V only", "T+V"}, false},
        {"cbAlertTime", Q3_FIELD(alertTime), {"8 seconds", "16 seconds"}, false},
        {"cbDateFormat", Q3_FIELD(dateFormat), {"DD/MM/YY", "MM/DD/YY"}, false},
        {"cbMessageOrder", Q3_FIELD(messageOrder),
         {"Assign oldest message to slot 1", "Assign newest message to slot 1"}, false},
        {"cbShowOutOfRange", Q3_FIELD(showOutOfRange), {"in range", "out of range"}, false},
        {"cbOutOfRangeDetectTime", Q3_FIELD(outOfRangeDetectTime), minuteItems(15), true},
        {"cbDuplicateCheckTone", Q3_FIELD(duplicateCheckTone), {"Short", "Long"}, false},
        {"cbDuplicateCheckDetectTime", Q3_FIELD(duplicateCheckDetectTime), minuteItems(6), true},
        {"cbReminderDetectTime", Q3_FIELD(reminderDetectTime),
         {"Two reminders", "Remind until messages have been read"}, false},
        {"cbCannedStyle", Q3_FIELD(cannedStyle), {"Tone only canned message", "Normal canned message"}, false},
        {"cbCannedPrefix", Q3_FIELD(cannedPrefix), {"--", "[[", "]]"}, false},
        {"cbLCDPhase", Q3_FIELD(lcdPhase), {"Normal", "Option 1", "Option 2"}, false},
        {"cbPLLDevice", Q3_FIELD(pllDevice), {"npc5170", "npc5166"}, false},
        {"cbIFFreq", Q3_FIELD(ifFreq), {"21.4MHz", "17.0MHz", "0 MHz"}, false},
        {"cbChargeCycle", Q3_FIELD(chargeCycle), {"1", "4", "16", "32"}, false},
        {"cbLCDDispMode", Q3_FIELD(lcdDispMode), {"Yes", "No"}, false},
        {"cbFunctionA", Q3_FIELD(functions[0]), functionItems, false},
        {"cbFunctionB", Q3_FIELD(functions[1]), functionItems, false},
        {"cbFunctionC", Q3_FIELD(functions[2]), functionItems, false},
        {"cbFunctionD", Q3_FIELD(functions[3]), functionItems, false},
        {"cbBSLevel", Q3_FIELD(bsLevel), {"Standard", "Inverted"}, false},
        {"cbQuickCharge", Q3_FIELD(quickCharge), {"High", "Low"}, false},
    }};
    return table;
}

#undef Q3_FIELD

} // namespace

std::span<const Q3ListInfo> q3Lists()
{
    return lists();
}

// A linear search by name; the first entry whose name matches is returned.
const Q3ListInfo& q3List(const QString& name)
{
    for (const Q3ListInfo& list : lists())
        if (name == QLatin1String(list.name))
            return list;
    throw tk::ProgrammingError("no Q3 list named " + name.toStdString());
}

// For cbOutOfRangeDetectTime, code 3 gives position 2 and code 0 gives -1, a position no item has.
// For cbDuplicateCheckDetectTime, codes 0 and 1 both give position 0.
int q3ListPosition(const Q3ListInfo& list, std::uint8_t code)
{
    if (!list.minutes)
        return code;
    // The duplicate-check list shows a time of 0 as its first entry.
    if (code == 0 && QLatin1String(list.name) == QLatin1String("cbDuplicateCheckDetectTime"))
        return 0;
    return code - 1;
}

// The inverse of q3ListPosition except for the duplicate-check case: position 0 of a minute list
// always gives code 1, so a code 0 shown there is written back as 1.
std::uint8_t q3ListCode(const Q3ListInfo& list, int position)
{
    return static_cast<std::uint8_t>(list.minutes ? position + 1 : position);
}
