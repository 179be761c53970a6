#pragma once

class AcquisitionFrame;

// Hands the keyboard back to the log once a link's window has opened over it; nothing while the
// window shows no frame.
void GiveFocusToLog(const AcquisitionFrame& frame);
