#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "wellfile/records/FormatText.h"

// The value of curve column c (2 on: the first after the depth) on the line of a depth.
using LasValue = std::function<double(int column, double depth)>;

// A LAS 2.0 text whose data lines run from strt by step while they have not passed stop; the
// first curve is the depth, then one curve per mnemonic.
inline std::string MakeLas(double strt, double stop, double step,
                           const std::vector<std::string>& mnemonics, const LasValue& value)
{
    std::string text = "~Version\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~Well\r\n";
    text += FormatText(" STRT.F %.1f :\r\n STOP.F %.1f :\r\n STEP.F %.1f :\r\n", strt, stop, step);
    text += " NULL. -999.25 :\r\n EKB.F 20.0 :\r\n~Curve\r\n DEPT.F : DEPTH\r\n";
    for (const std::string& mnemonic : mnemonics)
        text += " " + mnemonic + ". : CURVE\r\n";
    text += "~A\r\n";
    const double lines = std::floor((stop - strt) / step + 1e-9);
    for (int k = 0; k <= static_cast<int>(lines); ++k) {
        const double depth = strt + k * step;
        text += FormatText("%.2f", depth);
        for (std::size_t c = 0; c < mnemonics.size(); ++c)
            text += FormatText(" %.4f", value(static_cast<int>(c) + 2, depth));
        text += "\r\n";
    }
    return text;
}
