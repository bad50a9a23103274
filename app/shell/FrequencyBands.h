// Frequency band codes and their texts, in the two numberings side by side:
// the Q4 codes 0 to 7 (8 = outside every band) and the codes 1 to 14
// (0 = outside every band) of the other families.
#pragma once

#include <QString>

#include <cstdint>

// A frequency text in MHz ("148.3375") as whole kHz: the number before the
// point times 1000 plus the first three decimals (a shorter decimal part is
// padded with zeros, further decimals are ignored), rounded half to even.
// Without a point the whole number times 1000. Never depends on the locale.
double frequencyTextToKHz(const QString& frequency);

uint8_t getQ4FrequencyBand(const QString& frequency);
QString getQ4FrequencyBandText(uint8_t band);

uint8_t getFrequencyBand(const QString& frequency);
QString getFrequencyBandText(uint8_t band);
