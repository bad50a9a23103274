// The fields of the four settings records as the round-trip tests see them:
// where each lies, what kind of value it holds, which values its control
// shows, and what an unedited store does to it on purpose. The same table
// names the fields in failure messages, builds the test records and predicts
// the record that a window stores.
#pragma once

#include "PagerDataFile.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace roundtrip {

enum class Editor { Q3, Q3R, Q3RHidden, Q4, Q6, Q7 };

pagerfile::Family familyOf(Editor editor);
const char* editorName(Editor editor);
// Test parameters print as their names.
void PrintTo(Editor editor, std::ostream* out);

enum class Kind {
    Flag,      // a check box: 0 or 1
    Code,      // a list: the codes lo..hi are shown
    Capcode,   // int32, 8 to 2097151
    Number,    // a number shown as it is (a label or a number box): lo..hi
    Text,      // fixed-width characters
    Frequency, // "###.####"
    Password,  // 4 digits
    Band,      // set from the frequency text
    Internal,  // no control shows it
};

// What Load does to a data file's field: a record holds only what a pager can hold.
enum class Load {
    Keep,      // a value the windows check before Write and Save, the band and what the encoder computes
    OneBit,    // the image keeps one bit: any byte but 0 loads as 1
    OnlyOne,   // a Q6/Q7 capcode's enable and private bytes: any byte but 1 loads as 0
    LowBits,   // the low `bits` bits of the byte (plus `imageBias`) that the image keeps
    AlwaysOne, // the private flag of Q6/Q7 rows 1 to 3, which every pager keeps private
    Text,      // a character the image does not keep loads as a blank; NULs and blanks stay
    Frequency, // the "." in the fourth place; an unfilled digit place (blank, NUL, "_") "0"
    Password,  // while the record does not ask for it: the password the pager gives back
    Capcode,   // while its row is disabled: the 21 bits of a capcode
    Band,      // the Q2/Q3 band: the band of the frequency, which the full view shows
    IFMultiplier, // the Q2/Q3 IF multiplier: the frequency's, which the encoder stores
};

// What an unedited store does to the field's byte on purpose.
enum class Store {
    Keep,
    Always,           // always `value`
    Convert,          // `convert`(the byte)
    FirstAfterSwitch, // `value` on the first store after the switch to the full view
    ReducedVariant,   // `value` in the Q3R window's reduced variant
};

struct Field {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 1;
    Kind kind = Kind::Internal;
    int bits = 8;      // bits the pager image keeps (0: the image does not carry it)
    int lo = 0;        // codes and numbers the control shows
    int hi = 1;
    Store store = Store::Keep;
    int value = 0;
    std::uint8_t (*convert)(std::uint8_t) = nullptr;
    const char* why = nullptr;
    bool simpleView = false; // the capcode control of the simple view stores it too
    Load load = Load::Keep;
    int imageBias = 0; // the image keeps value + imageBias
};

// The one of four values that belongs to the family.
template <class T>
const T& perFamily(pagerfile::Family family, const T& q3, const T& q4, const T& q6, const T& q7)
{
    switch (family) {
    case pagerfile::Family::Q3:
        return q3;
    case pagerfile::Family::Q4:
        return q4;
    case pagerfile::Family::Q6:
        return q6;
    case pagerfile::Family::Q7:
        break;
    }
    return q7;
}

const std::vector<Field>& fieldsOf(pagerfile::Family family);
const Field& fieldNamed(pagerfile::Family family, const std::string& name);
std::size_t recordLength(pagerfile::Family family);

// Where a store happens.
struct StoreContext {
    Editor editor = Editor::Q6;
    bool fullView = true;
    bool firstAfterSwitch = false;
};

// The band code that goes with the record's frequency as a frequency box shows it (a text
// that does not fit the box shows nothing, whose band is 0).
std::uint8_t frequencyBand(pagerfile::Family family, std::span<const std::byte> record);

// The record that Load makes of a data file's `record`.
std::vector<std::byte> expectedLoad(pagerfile::Family family, std::span<const std::byte> record);

// The record an unedited store gives for `record`: every field kept except
// those the table changes on purpose, texts with their NULs as blanks and
// unfilled frequency places as zeros.
std::vector<std::byte> expectedStore(pagerfile::Family family, std::span<const std::byte> record,
                                     const StoreContext& context);

// The fields whose bytes differ, with both values ("frequency: "148.33__" -> "148.3300"") and
// the reason of a field whose load or store changes it on purpose.
std::vector<std::string> fieldDifferences(pagerfile::Family family, std::span<const std::byte> before,
                                          std::span<const std::byte> after);

// A field's value as text (numbers in decimal, texts quoted with escapes).
std::string showValue(const Field& field, std::span<const std::byte> record);

}  // namespace roundtrip
