/*
 * Turns a frequency text into whole kHz and finds the first band that holds it in one of two
 * tables. The Q4 functions give the table index (0 to 7, 8 for none). The others give index plus
 * one (1 to 14, 0 for none). The text functions map a code back, giving "invalid" outside the
 * table. Both lookups share frequencyTextToKHz and the same bound rule in inBand.
 */
#include "FrequencyBands.h"

#include "NumberText.h"

#include <array>

namespace {

struct Band {
    double lowKHz;
    double highKHz;
    bool lowIncluded;
    const char* text;
};

// Within each group the first band includes both ends, every later band
// only its upper end.
constexpr std::array<Band, 8> q4Bands{{
    {135000, 143000, true, "135 MHz - 143 MHz"},
    {143000, 151000, false, "143 MHz - 151 MHz"},
    {151000, 159000, false, "151 MHz - 159 MHz"},
    {159000, 167000, false, "159 MHz - 167 MHz"},
    {167000, 175000, false, "167 MHz - 175 MHz"},
    {446000, 454000, true, "446 MHz - 454 MHz"},
    {454000, 462000, false, "454 MHz - 462 MHz"},
    {462000, 470000, false, "462 MHz - 470 MHz"},
}};

// Codes 1 to 14 in order.
constexpr std::array<Band, 14> bands{{
    {135000, 143000, true, "135 MHz - 143 MHz"},
    {143000, 151000, false, "143 MHz - 151 MHz"},
    {151000, 159000, false, "151 MHz - 159 MHz"},
    {159000, 167000, false, "159 MHz - 167 MHz"},
    {167000, 175000, false, "167 MHz - 175 MHz"},
    {276000, 284000, true, "276 MHz - 284 MHz"},
    {406000, 414000, true, "406 MHz - 414 MHz"},
    {421000, 427000, true, "421 MHz - 427 MHz"},
    {429000, 437000, true, "429 MHz - 437 MHz"},
    {439000, 446000, true, "439 MHz - 446 MHz"},
    {446000, 454000, false, "446 MHz - 454 MHz"},
    {454000, 462000, false, "454 MHz - 462 MHz"},
    {462000, 470000, false, "462 MHz - 470 MHz"},
    {929000, 932000, true, "929 MHz - 932 MHz"},
}};

// With 143000 kHz, the 135-143 band holds it because its upper end is included, and the 143-151
// band does not because its lower end is excluded.
bool inBand(const Band& band, double kHz)
{
    const bool aboveLow = band.lowIncluded ? kHz >= band.lowKHz : kHz > band.lowKHz;
    return aboveLow && kHz <= band.highKHz;
}

// Index of the first band holding the frequency, or the table's size.
template <std::size_t N>
std::size_t findBand(const std::array<Band, N>& table, const QString& frequency)
{
    // The first matching band wins: in the 14-band table, 446000 falls in 439-446 (code 10) before
    // 446-454 is tried.
    const double kHz = frequencyTextToKHz(frequency);
    for (std::size_t i = 0; i < N; ++i) {
        if (inBand(table[i], kHz)) {
            return i;
        }
    }
    return N;
}

const QString invalidText = QStringLiteral("invalid");

} // namespace

double frequencyTextToKHz(const QString& frequency)
{
    const qsizetype point = frequency.indexOf(QLatin1Char('.'));
    if (point < 0) {
        return roundHalfEven(valText(frequency) * 1000.0);
    }
    // At most three decimals are taken: "148.3375" gives "337", so the kHz is 148337.
    QString decimals = frequency.mid(point + 1, 3);
    // "148.3" means 148.300 MHz, not 148.003.
    while (decimals.size() < 3) {
        decimals += QLatin1Char('0');
    }
    // "148.3" becomes 148 * 1000 + 300 = 148300; the left part keeps the point, and valText reads
    // the whole number before it.
    return roundHalfEven(valText(frequency.left(point + 1)) * 1000.0 + valText(decimals));
}

uint8_t getQ4FrequencyBand(const QString& frequency)
{
    // findBand returns at most 8 for this table, so the cast cannot truncate.
    return static_cast<uint8_t>(findBand(q4Bands, frequency));
}

QString getQ4FrequencyBandText(uint8_t band)
{
    return band < q4Bands.size() ? QString::fromLatin1(q4Bands[band].text) : invalidText;
}

uint8_t getFrequencyBand(const QString& frequency)
{
    const std::size_t index = findBand(bands, frequency);
    // "148.3" (148300 kHz) lands at index 1 and gives code 2, while getQ4FrequencyBand gives 1 for
    // the same text; "300" matches no band and gives 0 here and 8 there.
    return index < bands.size() ? static_cast<uint8_t>(index + 1) : uint8_t{0};
}

QString getFrequencyBandText(uint8_t band)
{
    // Code 0, meaning outside every band, and any code above 14 give "invalid".
    return band >= 1 && band <= bands.size() ? QString::fromLatin1(bands[band - 1].text) : invalidText;
}
