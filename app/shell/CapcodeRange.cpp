#include "CapcodeRange.h"

#include "NumberText.h"

#include "toolkit.h"

bool checkCapcodeRange(const QString& capcode)
{
    const std::optional<int32_t> value = textToInt32(capcode);
    if (value && *value >= lowestCapcode && *value <= highestCapcode) {
        return true;
    }
    tk::msgBox(QStringLiteral("CapCode value must be between ") + QString::number(lowestCapcode)
                      + QStringLiteral(" and ") + QString::number(highestCapcode));
    return false;
}
