#include "curves/Curves.h"

int Curves::SetupPens(int32_t rowHeight, int printing)
{
    // Not yet built: fills the 18 curve pen descriptors from the colour table and remakes the pens.
    return 0;
}

void Curves::UseGammaColourItem(const COLORITEM& item)
{
    // Not yet built: copies the item's colour, width and style into the gamma pen and remakes it.
}
