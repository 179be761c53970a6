#include "horizontal/setup/SetupConditions.h"

#include "app/LogWindow.h"

namespace horizontal_setup {

// Both switches are set afresh by every opening of a well from its site profile, the developer
// switch and the screen width.
bool HorizontalEditing(const LogWindow& w)
{
    return w.wellFileOpen && w.features.horizontalView;
}

bool ExtendedFeatures(const LogWindow& w)
{
    return w.features.horizontalSurveyOptions;
}

bool HasCustomTracks(const LogWindow& w)
{
    return w.screenCustomData != nullptr;
}

bool HasPictures(const LogWindow& w)
{
    return w.picturesListed && !w.wellPictures.empty();
}

} // namespace horizontal_setup
