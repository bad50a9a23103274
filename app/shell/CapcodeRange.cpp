/*
 * Range checks for capcodes: checkCapcodeRange parses the text first and shows the limits message
 * on failure, while the others take numbers.
 */
#include "CapcodeRange.h"

#include "NumberText.h"

#include "toolkit.h"

bool checkCapcodeRange(const QString& capcode)
{
    // Text that cannot be read as a 32-bit number gives no value and reaches the message just like
    // an out-of-range number.
    const std::optional<int32_t> value = textToInt32(capcode);
    if (value && isCapcodeInRange(*value)) {
        return true;
    }
    tk::msgBox(QStringLiteral("CapCode value must be between ") + QString::number(lowestCapcode)
                      + QStringLiteral(" and ") + QString::number(highestCapcode));
    return false;
}

bool isCapcodeInRange(int64_t capcode)
{
    return capcode >= lowestCapcode && capcode <= highestCapcode;
}

int32_t validCapcodeOrZero(int64_t value)
{
    // The cast runs only on values already in range; 2097152 gives 0.
    return isCapcodeInRange(value) ? static_cast<int32_t>(value) : 0;
}

void showCapcodeLimitsMessage()
{
    tk::msgBox(QStringLiteral("CapCode value MUST lie within the range 8 through 2097151"));
}
