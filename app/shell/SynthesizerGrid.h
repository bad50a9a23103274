// Whether a receive frequency can be programmed: the local oscillator
// (21.4 MHz below the frequency) must fall on the channel step and give a
// divider word N within 1056 to 131071. Each check works in three ranges:
// below 200 MHz, 200 to below 900 MHz, and 900 MHz and up.
#pragma once

bool isOnSynthesizerGrid6250(double frequencyMHz);
bool isOnSynthesizerGrid3125(double frequencyMHz);
bool isOnSynthesizerGrid2500(double frequencyMHz);
bool isOnSynthesizerGrid2000(double frequencyMHz);

// True as soon as one of the four checks is, tried in the order above.
bool isFrequencySynthesizable(double frequencyMHz);
