/*
 * Defines the four families' global records, zero-initialised, which editorFamilyOf hands to the
 * editor frame for reading, writing and showing. Compile-time checks confirm that each record's
 * size equals the library's record length. They also confirm that the gap members and their
 * neighbours sit at the offsets the data-file layout relies on.
 */
#include "EditorRecords.h"

#include "PagerDataFile.h"

#include <kestrix/kestrix.h>

namespace Q3Globals {
kestrix::Q3Record record{};
}
namespace Q4Globals {
kestrix::Q4Record record{};
}
namespace Q6Globals {
kestrix::Q6Record record{};
}
namespace Q7Globals {
kestrix::Q7Record record{};
}

// The data files leave out exactly the gap members of the records.
static_assert(sizeof(kestrix::Q3Record) == KESTRIX_Q3_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q4Record) == KESTRIX_Q4_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q6Record) == KESTRIX_Q6_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q7Record) == KESTRIX_Q7_RECORD_LENGTH);
// A reordered, resized or padded member fails the build here instead of silently shifting the
// bytes exchanged with the library and the data files.
static_assert(offsetof(kestrix::Q3Record, gap6) == 6 && offsetof(kestrix::Q3Record, gap14) == 14
              && offsetof(kestrix::Q3Record, gap22) == 22 && offsetof(kestrix::Q3Record, frequency) == 30);
static_assert(offsetof(kestrix::Q4Record, gap43) == 43 && offsetof(kestrix::Q4Record, pagerNumber) == 44
              && offsetof(kestrix::Q4Record, timeBar) == 48 && offsetof(kestrix::Q4Record, gap49) == 49);
static_assert(offsetof(kestrix::Q7Record, gap369) == 369 && offsetof(kestrix::Q7Record, synthDivider) == 372);
static_assert(offsetof(kestrix::Q6Record, synthDivider) == 368);
