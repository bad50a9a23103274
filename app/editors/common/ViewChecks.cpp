/*
 * Validates a window's values before Write and Save. runViewChecks runs a list of checks, stops at
 * the first one that cancels and moves the focus to that check's box. simpleViewChecks builds that
 * list for a view that shows only the capcode control: one check per ticked row, plus frequency
 * and password checks that read the record's bytes directly. The frequency helpers turn a box's
 * text or a record's field into the text that is checked, reading unfilled places as zeros.
 * checkPassword and checkFrequency show a message and set cancel when a value fails.
 */
#include "ViewChecks.h"

#include "FrequencyBands.h"
#include "NumberText.h"
#include "PagerValues.h"
#include "SynthesizerGrid.h"
#include "TextBytes.h"
#include "simpleCapcodeControl.h"
#include "toolkit.h"

#include <algorithm>
#include <array>

bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused)
{
    auto first = std::find_if(checks.begin(), checks.end(),
                              [focused](const ViewCheck& check) { return check.control == focused; });
    // iter_swap only exchanges two entries, so the check that was first takes the focused check's
    // old place; the rest keep their order.
    if (first != checks.end())
        std::iter_swap(checks.begin(), first);
    for (const ViewCheck& check : checks) {
        bool cancel = false;
        check.validate(cancel);
        if (cancel) {
            if (check.control != nullptr) {
                tk::TabControl::showTabsOf(*check.control);
                check.control->setFocus();
            }
            return false;
        }
    }
    return true;
}

std::vector<ViewCheck> simpleViewChecks(pagerfile::Family family, std::span<const std::byte> record,
                                        simpleCapcodeControl& control,
                                        const std::function<void(tk::TextBox& box, bool& cancel)>& checkCapcodeBox,
                                        const std::function<void(const QString& frequency, bool& cancel)>& checkWindowFrequency)
{
    std::vector<ViewCheck> checks;
    for (int row = 0; row < control.count(); ++row) {
        if (!control.chkEnCapcode[row].ticked())
            continue;
        tk::TextBox& box = control.txtCapcode[row];
        // The box is captured by address, so the control must outlive the returned checks.
        checks.push_back({&box, [&box, checkCapcodeBox](bool& cancel) { checkCapcodeBox(box, cancel); }});
    }
    // The span is captured, not the bytes, so the check reads the record as it is when it runs;
    // the record must stay alive until then.
    checks.push_back({nullptr, [family, record, checkWindowFrequency](bool& cancel) {
                          checkWindowFrequency(frequencyBoxValue(pagerfile::frequencyField(family, record)), cancel);
                      }});
    checks.push_back({nullptr, [family, record](bool& cancel) {
                          // The view stores the record's characters as they are.
                          if (pagerfile::passwordInUse(family, record))
                              checkPassword(family, byteArrayToString(pagerfile::passwordField(family, record)), cancel);
                      }});
    return checks;
}

QString frequencyBoxValue(const tk::MaskedEdit& box)
{
    return replaceCharWithZero(box.text(), QString(box.promptChar()));
}

namespace {

bool fitsFrequencyBox(const QString& text)
{
    // Eight places at most, as in "146.5250"; anything longer cannot be shown.
    if (text.size() > qsizetype{pagerfile::frequencyPlaces})
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Place 3 must be the point. Every other place must be a digit or an unfilled place
        // (blank, NUL or prompt). Characters above 0xFF are refused before toLatin1 can narrow
        // them.
        const bool fits = i == qsizetype{pagerfile::frequencyPointPlace}
                              ? c == QLatin1Char('.')
                              : (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                    (c.unicode() <= 0xFF && pagerfile::isUnfilledFrequencyPlace(c.toLatin1()));
        if (!fits)
            return false;
    }
    return true;
}

} // namespace

QString frequencyBoxText(std::span<const char> frequency)
{
    const QString text = fieldText(frequency);
    return fitsFrequencyBox(text) ? text : QString();
}

QString frequencyBoxValue(std::span<const char> frequency)
{
    const QByteArray shown = frequencyBoxText(frequency).toLatin1();
    // For example, a record holding "146.5___" gives "146.5000", and a field the box cannot show
    // comes back empty, which gives "000.0000".
    const auto stored = pagerfile::storedFrequency(std::span(shown.constData(), static_cast<std::size_t>(shown.size())));
    return byteArrayToString(std::span<const char>(stored));
}

void checkPassword(pagerfile::Family family, const QString& password, bool& cancel)
{
    // Stored as a record stores a box's text: one byte a character, blank-padded to four.
    std::array<char, 4> stored;
    stored.fill(' ');
    bool kept = password.size() <= qsizetype{stored.size()};
    for (qsizetype i = 0; kept && i < password.size(); ++i) {
        kept = password[i].unicode() <= 0xFF;
        stored[static_cast<std::size_t>(i)] = static_cast<char>(password[i].unicode());
    }
    // The password must come back unchanged from keptPassword. A short one is padded with blanks,
    // which come back as "0", so it fails. For Q3, "12AB" comes back as "12ab", so it fails too.
    if (kept && pagerfile::keptPassword(family, stored) == stored)
        return;
    tk::msgBox(QStringLiteral("Password MUST be 4 digits"));
    cancel = true;
}

void checkPassword(pagerfile::Family family, const tk::TextBox& box, bool& cancel)
{
    checkPassword(family, box.text(), cancel);
}

void checkFrequency(const QString& frequency, bool& cancel, bool windowAccepts)
{
    // When windowAccepts is false, the band and grid lookups are skipped.
    const bool valid = windowAccepts && getFrequencyBand(frequency) != 0 && isFrequencySynthesizable(valText(frequency));
    if (!valid) {
        tk::msgBox(QStringLiteral("Frequency is Invalid, please try again"));
        cancel = true;
    }
}
