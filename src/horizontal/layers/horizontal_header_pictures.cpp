// The header and legend block, the pattern stamps, survey labels and pictures of the
// horizontal view.
#include "horizontal/HorzDlg.h"

void HorzDlg::LoadPictureList()
{
    // Not yet built: lists the well's pictures on the view; lists none.
}

bool HorzDlg::PicturesListed() const
{
    // Not yet built: whether the view listed pictures; it lists none.
    return false;
}

void HorzDlg::MakePatternBitmaps()
{
    // Not yet built: makes the 23 pattern bitmaps of the stamps and the legend; makes none.
}

void HorzDlg::DrawPictureStrip()
{
    // Not yet built: draws the picture thumbnails in the picture band; draws nothing.
}

void HorzDlg::DrawLithologyOnPath()
{
    // Not yet built: draws the lithology along the well path; draws nothing.
}

void HorzDlg::DrawPatternStamps()
{
    // Not yet built: draws the pattern stamps; draws nothing.
}

void HorzDlg::DrawSurveyLabels()
{
    // Not yet built: writes the station labels along the well path; writes nothing.
}

void HorzDlg::DrawHeader()
{
    // Not yet built: draws the header and legend block in the left margin; draws nothing.
}

void HorzDlg::DrawPictureMarkers()
{
    // Not yet built: marks the pictures' depths with a "P"; draws nothing.
}
