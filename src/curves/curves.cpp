#include "curves/Curves.h"

Curves::Curves(LogWindow& window)
{
    // Not yet built: creates the curve store of the window, empty until a curve file is loaded.
}
