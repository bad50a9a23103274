// The coded settings of a Q3 record that the Q2/Q3 and Q3R windows show in
// drop-down lists: the lists' names, items and record fields, and the rule
// between a list position and the record's code.
#pragma once

#include <kestrix/records.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

struct Q3ListInfo {
    const char* name;                          // "cbBaud"
    std::uint8_t& (*field)(kestrix::Q3Record&); // the record's byte behind the list
    QStringList items;                         // position 0 first
    bool minutes;                              // code = position + 1 (the two "Detect time" lists)
};

// The 28 lists in the order in which fillCombos fills them.
std::span<const Q3ListInfo> q3Lists();
// The list of that name; a name no list has is a programming error (tk::ProgrammingError).
const Q3ListInfo& q3List(const QString& name);

// The position that shows a code; may lie outside the list (no entry can show it).
int q3ListPosition(const Q3ListInfo& list, std::uint8_t code);
// The code of a position of the list (0 or more).
std::uint8_t q3ListCode(const Q3ListInfo& list, int position);
