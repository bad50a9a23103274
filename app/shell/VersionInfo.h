// The version text of the start-up window.
#pragma once

#include <QString>

#include <cstdint>

// "Version : " followed by major, minor and revision joined by ".".
QString getVersionText();
QString getVersionText(int32_t major, int32_t minor, int32_t revision);
