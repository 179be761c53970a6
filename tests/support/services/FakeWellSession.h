#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/WellSession.h"
#include "support/store/StoreUnderTest.h"

// The open well for a part under test: a real store the test opens a well in, and the copies the
// part asked for, kept in order (extension, folder) and answered with copyAnswer. A part is
// handed it as the narrow services it takes (OpenWellStore, WellFileCopies, ...).
class FakeWellSession final : public WellSession {
public:
    WellStore& Store() override { return store; }
    const WellStore& Store() const override { return store; }
    int CopyWellFileToFolder(std::string_view extension, std::string_view folder) override
    {
        copies.emplace_back(extension, folder);
        return copyAnswer;
    }
    std::string WitsFolder() const override { return witsFolder; }
    void SetWitsFolder(std::string_view folder) override { witsFolder = folder; }
    int32_t WellTimeZone() const override { return wellTimeZone; }
    void SetWellTimeZone(int32_t hours) override { wellTimeZone = hours; }

    StoreUnderTest store;
    std::vector<std::pair<std::string, std::string>> copies;
    int copyAnswer = 1;
    std::string witsFolder;
    int32_t wellTimeZone = -1;
};
