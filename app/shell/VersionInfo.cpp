/*
 * Formats version numbers, either given or taken from tk::appVersion, as for example "Version :
 * 1.4.0".
 */
#include "VersionInfo.h"

#include "toolkit.h"

QString getVersionText(int32_t major, int32_t minor, int32_t revision)
{
    return QStringLiteral("Version : %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString getVersionText()
{
    const tk::Version version = tk::appVersion();
    return getVersionText(version.major, version.minor, version.revision);
}
