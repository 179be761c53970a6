#pragma once

class Acquisition;

// Makes a new drilling status toolbar at the main window's toolbar place, 132 x 50, when a link
// that fed depth and on-bottom state stops; nothing outside drilling mode.
void CreateLinkToolbar(Acquisition& acq);
