#pragma once

#include <string>

#include "platform/ui/dialogs/Dialog.h"

class QWidget;

// "Drevano Save As Image": the image type, colour mode, compression and 300-dpi switch of a log
// image. Opens with "tif", colour and compression chosen and the 300-dpi box clear; only TIFF
// can be compressed.
class ImageDlg final : public ui::Dialog {
public:
    static constexpr int kResourceId = 61;
    static constexpr int kTypeList = 101;
    static constexpr int kColourGroup = 102;
    static constexpr int kColour = 103;
    static constexpr int kGreyScale = 104;
    static constexpr int kScale300Dpi = 105;
    static constexpr int kCompressionGroup = 106;
    static constexpr int kCompressed = 107;
    static constexpr int kUncompressed = 108;
    static constexpr int kResolutionGroup = 109;
    static constexpr int kHalfScale = 110;
    static constexpr int kFullScale = 111;
    static constexpr int kBlackAndWhite = 112;

    // On OK: typeName the chosen extension, type its index (0 BMP .. 4 GIF), colourMode 1 colour,
    // 2 grey scale, 3 black and white, compression 1 or 0, and scale300Dpi the box's state.
    ImageDlg(QWidget* parent, bool& scale300Dpi, std::string& typeName, int& type,
             int& colourMode, int& compression);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void TypeChanged();

    bool& scale300Dpi_;
    std::string& typeName_;
    int& type_;
    int& colourMode_;
    int& compression_;
};
