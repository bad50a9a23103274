/*
 * Returns the library's record lengths; the static_asserts stop the build whenever a record
 * struct's size differs from the length the library's functions are given.
 */
#include "RecordLengths.h"

#include <kestrix/kestrix.h>
#include <kestrix/records.h>

static_assert(sizeof(kestrix::Q3Record) == KESTRIX_Q3_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q4Record) == KESTRIX_Q4_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q6Record) == KESTRIX_Q6_RECORD_LENGTH);
static_assert(sizeof(kestrix::Q7Record) == KESTRIX_Q7_RECORD_LENGTH);

int32_t getQ3RecordLength()
{
    return KESTRIX_Q3_RECORD_LENGTH;
}

int32_t getQ4RecordLength()
{
    return KESTRIX_Q4_RECORD_LENGTH;
}

int32_t getQ6RecordLength()
{
    return KESTRIX_Q6_RECORD_LENGTH;
}

int32_t getQ7RecordLength()
{
    return KESTRIX_Q7_RECORD_LENGTH;
}
