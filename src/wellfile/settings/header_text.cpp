#include "wellfile/settings/HeaderText.h"

#include <cstdlib>
#include <string>

double DigitsAndPointsValue(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.')
            kept += c;
    }
    return std::strtod(kept.c_str(), nullptr);
}

int WholeNumberValue(std::string_view text)
{
    return std::atoi(std::string(text).c_str());
}
