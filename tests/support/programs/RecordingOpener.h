#pragma once

#include <string>
#include <vector>

#include "support/files/TempWellFolder.h"

// The user's document opener replaced by a script in the folder that writes the arguments it
// was started with, one a line, into a named pipe. Configure() makes it the opener of the
// registry file in force; Arguments() waits for the opener to have run.
class RecordingOpener {
public:
    explicit RecordingOpener(const TempWellFolder& folder);

    // False when the pipe, the script or the setting could not be made.
    bool Configure() const;
    // The arguments the opener was given, waiting until it has written them; none when it did not
    // run within half a minute.
    std::vector<std::string> Arguments() const;

private:
    std::string pipe_;
    std::string script_;
};
