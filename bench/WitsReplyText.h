#pragma once

#include <string>

#include "wellfile/records/FormatText.h"

// Drilling items with a few "NAN" values, as a rig system sends them, cut to the driver's
// 1,000-byte buffer by the first "!".
inline std::string ThousandByteReply()
{
    std::string text = "&&\r\n";
    for (int item = 0; text.size() < 990; ++item) {
        const int code = 108 + item % 40;
        text += item % 7 == 3 ? FormatText("%04dNAN\r\n", code)
                              : FormatText("%04d%.3f\r\n", code, 1000.0 + item);
    }
    return text + "!!\r\n";
}
