#pragma once

#include <cstdint>

// What Send File asks of the parts still in the window that write files the package carries:
// the well's LAS file and the header's stamp of the depth and date.
class SendFileParts {
public:
    // Writes the well's LAS file into the data folder, as Send File names it.
    virtual void WriteLasFile() = 0;
    // The header stamp option the user ticked since the opening, kept with the opened settings.
    virtual void KeepHeaderStampOption(uint8_t option) = 0;
    // Stamps the well's current depth and today's date into its header.
    virtual void StampHeaderDepthAndDate() = 0;

protected:
    ~SendFileParts() = default;
};
