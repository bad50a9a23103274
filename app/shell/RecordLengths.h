// The byte length the library's record functions expect with each record.
#pragma once

#include <cstdint>

int32_t getQ3RecordLength();
int32_t getQ4RecordLength();
int32_t getQ6RecordLength();
int32_t getQ7RecordLength();
