#include "ViewChecks.h"

#include "FrequencyBands.h"
#include "NumberText.h"
#include "SynthesizerGrid.h"
#include "TextBytes.h"
#include "simpleCapcodeControl.h"
#include "toolkit.h"

#include <algorithm>

bool runViewChecks(std::vector<ViewCheck> checks, const tk::Control* focused)
{
    auto first = std::find_if(checks.begin(), checks.end(),
                              [focused](const ViewCheck& check) { return check.control == focused; });
    if (first != checks.end())
        std::iter_swap(checks.begin(), first);
    for (const ViewCheck& check : checks) {
        bool cancel = false;
        check.validate(cancel);
        if (cancel) {
            tk::TabControl::showTabsOf(*check.control);
            check.control->setFocus();
            return false;
        }
    }
    return true;
}

std::vector<ViewCheck> capcodeControlChecks(simpleCapcodeControl& control,
                                            const std::function<void(tk::TextBox& box, bool& cancel)>& checkCapcodeBox)
{
    std::vector<ViewCheck> checks;
    for (int row = 0; row < control.count(); ++row) {
        if (!control.chkEnCapcode[row].ticked())
            continue;
        tk::TextBox& box = control.txtCapcode[row];
        checks.push_back({&box, [&box, checkCapcodeBox](bool& cancel) { checkCapcodeBox(box, cancel); }});
    }
    return checks;
}

QString frequencyWithZeros(const tk::MaskedEdit& box)
{
    return replaceCharWithZero(box.text(), QString(box.promptChar()));
}

void checkPassword(const tk::TextBox& box, bool& cancel)
{
    const QString password = box.text();
    if (!box.enabled() || (password.size() == 4 && !password.contains(QLatin1Char(' '))))
        return;
    tk::msgBox(QStringLiteral("Password MUST be 4 digits"));
    cancel = true;
}

void checkFrequency(const QString& frequency, bool& cancel, bool windowAccepts)
{
    const bool valid = windowAccepts && getFrequencyBand(frequency) != 0 && isFrequencySynthesizable(valText(frequency));
    if (!valid) {
        tk::msgBox(QStringLiteral("Frequency is Invalid, please try again"));
        cancel = true;
    }
}
