// las/import: the backup a mud-log import asks for before it writes into a drilling well.
#pragma once

#include <string_view>

// The well's files backed up, as the automatic backup does, to the backup drive too.
class ImportBackup {
public:
    // reason names the backup's set; 1 when written.
    virtual int BackUpWellFiles(std::string_view reason) = 0;

protected:
    ~ImportBackup() = default;
};
