#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/sys/RegistryFile.h"
#include "platform/ui/dialogs/Dialog.h"
#include "settings/OperatorPresets.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/WellOpeningFixture.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

// A window on the well "w" (8000 to 9120 ft) opened for real in a temporary folder, its header
// file at hand as bytes, the header dialogs run by script.
class HeaderFixture : public WellOpeningFixture {
protected:
    static constexpr const char* kHeaderFile = "wells/w.hdr";

    // The header file is laid down first when the test gives one.
    LogWindow& Open(uint16_t siteProfile = 0)
    {
        const std::string path = MakeWell("w", 8000, 9120);
        if (siteProfile != 0)
            SetInstallation("SITE PROFILE", siteProfile);
        window = OpenWindow();
        EXPECT_EQ(window->OpenWell(path), 1);
        return *window;
    }

    void StoreHeader(const WELLHEADER& header) const
    {
        temp_.WriteRecords<WELLHEADER>(kHeaderFile, std::span<const WELLHEADER>(&header, 1));
    }
    std::string HeaderBytes() const { return temp_.ReadBytes(kHeaderFile); }
    WELLHEADER StoredHeader() const
    {
        const auto headers = temp_.ReadRecords<WELLHEADER>(kHeaderFile);
        return headers.empty() ? WELLHEADER{} : headers.front();
    }
    // The zero-terminated text the header file holds at the offset.
    std::string StoredText(std::size_t offset) const
    {
        const std::string bytes = HeaderBytes();
        return std::string(bytes.c_str() + offset);
    }

    // An entry of the installation's operator preset and logo tables.
    static void SetPresetValue(std::string_view name, std::string_view value)
    {
        (void)sys::RegistryFile::User().SetString(kOperatorPresetsKey, name, value);
    }

    // The dialog journal lines go to the "dvdata" journal.
    std::string DataJournal() const
    {
        return sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    }

    ui::ScriptedDialogHost dialogs;
    std::unique_ptr<LogWindow> window;
};

// A header with a text in each of a few fields.
inline WELLHEADER SampleHeader()
{
    WELLHEADER header;
    SetFixedText(header.company, "Acme Drilling");
    SetFixedText(header.wellName, "Federal 1-22");
    SetFixedText(header.startDepth, "8000'");
    SetFixedText(header.groundLevel, "3500");
    SetFixedText(header.kellyBushing, "3518");
    SetFixedText(header.phoneNumbers, "555-0100");
    SetFixedText(header.fileNumber, "J-17");
    return header;
}
