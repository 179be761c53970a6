#pragma once

#include "TempFolder.h"

#include "platform/sys/Folders.h"

#include <cstdlib>
#include <optional>
#include <string>

// Points the user's folders (configuration, data, documents) into a temporary folder for one
// test, so the registry file and the mapped drives are the test's own.
class SysSandbox {
public:
    SysSandbox()
    {
        sys::OverrideFolder(sys::Folder::UserConfig, temp / "config");
        sys::OverrideFolder(sys::Folder::UserData, temp / "data");
        sys::OverrideFolder(sys::Folder::Documents, temp / "Documents");
    }

    ~SysSandbox()
    {
        for (const auto folder : {sys::Folder::UserConfig, sys::Folder::UserData, sys::Folder::Documents,
                                  sys::Folder::Root, sys::Folder::Program})
            sys::OverrideFolder(folder, "");
    }

    SysSandbox(const SysSandbox&) = delete;
    SysSandbox& operator=(const SysSandbox&) = delete;

    TempFolder temp;
};

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    ~ScopedEnv()
    {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};
