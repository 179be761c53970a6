#pragma once

#include <string>

// The logging company of the installation, as files written for others name it.
class LoggingCompany {
public:
    virtual std::string CompanyName() const = 0;

protected:
    ~LoggingCompany() = default;
};
