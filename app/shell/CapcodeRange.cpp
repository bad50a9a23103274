#include "CapcodeRange.h"

#include "HelperMessage.h"
#include "NumberText.h"

bool checkCapcodeRange(const QString& capcode)
{
    const std::optional<int32_t> value = textToInt32(capcode);
    if (value && *value >= lowestCapcode && *value <= highestCapcode) {
        return true;
    }
    showHelperMessage(QStringLiteral("CapCode value must be between ") + QString::number(lowestCapcode)
                      + QStringLiteral(" and ") + QString::number(highestCapcode));
    return false;
}
