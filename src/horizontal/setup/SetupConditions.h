#pragma once

class LogWindow;

// What the open well and this installation offer, as the horizontal setup dialogs decide which of
// their controls to show.
namespace horizontal_setup {

// The section editor is offered for an open well except under the narrow site profiles and on
// screens less than 1024 pixels wide.
bool HorizontalEditing(const LogWindow& w);
// Tops lithology, the lithology overlay and fault offsets: site profiles 12, 15 and 23, and the
// developer.
bool ExtendedFeatures(const LogWindow& w);
bool HasCustomTracks(const LogWindow& w);
bool HasPictures(const LogWindow& w);

} // namespace horizontal_setup
