#pragma once

#include <string>

class LogWindow;

// The folder that keeps second copies of the well's files, a subfolder for each well: the backup
// drive of the well settings, or the data folder's "backup" while that names the program's own
// drive.
std::string WellBackupFolder(const LogWindow& w);
