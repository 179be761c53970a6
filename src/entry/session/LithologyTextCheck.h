#pragma once

#include <string>

// The check of a typed lithology text before the entry stores it: the shares must add up to 100
// percent, no rock may be named twice and no blank may stand between a share and its code.
enum class LithologyTextFault { None, Percent, Duplicate, Space };

// Removes trailing blanks, full stops and commas from the text (the entry stores it so), then
// checks what is left.
LithologyTextFault CheckLithologyText(std::string& text);

// Shows the message of a fault; nothing for None.
void ShowLithologyTextFault(LithologyTextFault fault);
