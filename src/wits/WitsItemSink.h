#pragma once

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
