// The window's colour table: the renderer sets it up from the well's files, the window writes the
// files the set-up found missing or repaired and gives the e-log curves their gamma item.
#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "paint/layout/ColourFileNames.h"
#include "services/LiveShareCopy.h"

int LogWindow::InitColourTable(int reset)
{
    const ColourFileWrites writes = SetUpColourTable(reset);
    if (writes.lineFill && WellStore::MaySaveUnasked(LineFillFilePath()))
        (void)WriteLineFillFile(*writes.lineFill);
    if (writes.colours && WellStore::MaySaveUnasked(ColourFilePath()))
        (void)WriteColourFile(*writes.colours);
    if (curves && !Printing())
        curves->UseGammaColourItem(colourTable[colour_item::kGamma]);
    return 1;
}

std::string LogWindow::ColourFilePath() const
{
    return ViewFilePath(WellColourName(wellBaseName));
}

std::string LogWindow::LineFillFilePath() const
{
    return ViewFilePath(LineFillName(wellBaseName, operatorPresetA));
}

int LogWindow::WriteColourFile(const ColourTable& table)
{
    if (wellBaseName.empty())
        return 0;
    if (!SaveRecordFile(ColourFilePath(), table))
        return 0;
    CopyChangedFileToLiveShare(windowServices, windowServices, windowServices, ".clr");
    return 1;
}

int LogWindow::WriteLineFillFile(const LFGFILE& record)
{
    if (wellBaseName.empty())
        return 0;
    if (!SaveRecordFile(LineFillFilePath(), record))
        return 0;
    CopyChangedFileToLiveShare(windowServices, windowServices, windowServices, ".lfg");
    return 1;
}
