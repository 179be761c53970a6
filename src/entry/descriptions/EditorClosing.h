#pragma once

class LogWindow;
class RunMode;

// What the closes of the in-place editors do after the editor is gone: the clipboard that
// site profile 62 fills while the box is open is emptied, and the log takes the keyboard back.
void EmptyClipboardForProfile(const RunMode& mode);
void FocusLog(LogWindow& w);
