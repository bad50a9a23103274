#include "RecordLengths.h"

#include <kestrix/kestrix.h>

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
