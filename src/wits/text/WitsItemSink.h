// wits/text: received WITS text item by item (codes, parser, NaN values), and typed numbers.
#pragma once

#include <string>

// What takes the items of a received WITS text: every accepted item, then one end-of-text step.
class WitsItemSink {
public:
    virtual ~WitsItemSink() = default;
    // code: four characters; value: at most 13 characters, a line feed after a cut value.
    virtual void TakeWitsItem(const char* code, const char* value, bool marker) = 0;
    virtual void FinishWitsText() = 0;
};

// Parses one received text (zero-terminated) into the sink and then runs its end step. The
// caller's buffer is emptied before the text is examined, so no buffer is parsed twice.
void ParseWitsItems(char* text, WitsItemSink& sink);

// The custom link's parser: the whole text is examined, every hole depth reaches the sink, and
// item 1984 is taken with no value of its own. The text is emptied first.
void ParseCustomWitsItems(std::string& text, WitsItemSink& sink);
