// gasmon/analysis: analysis cycle, elution learning, ratios, lagged foot, gas file, chart samples.
#pragma once

class Acquisition;

// A new analysis steps the drilling monitor's hold count while the bit is off bottom or the
// hole circulates: down by one, and back to 0 when it stands above its reload value.
void StepHoldCount(Acquisition& acq);
