#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/records/FixedText.h"

// A main window whose open well "well" lives in a temporary folder, with a data folder of its
// own, under the standard site profile.
class ColourTest : public ::testing::Test {
protected:
    ColourTest()
    {
        window.dataFolder = data.Path();
        window.BeginWellFileName(folder.File("well.dvw"));
        window.siteProfile = 1;
    }

    template <class R>
    static std::string Bytes(const R& record)
    {
        return std::string(reinterpret_cast<const char*>(&record), sizeof(R));
    }
    template <class R>
    static R FromBytes(const std::string& bytes)
    {
        R record{};
        std::memcpy(static_cast<void*>(&record), bytes.data(), std::min(bytes.size(), sizeof(R)));
        return record;
    }

    // A colour table of recognisable colours, header background cyan so nothing is repaired.
    static ColourTable MarkedTable(uint32_t base)
    {
        ColourTable table{};
        for (int i = 0; i < kColourItemCount; ++i) {
            table[i].colour = base + i;
            table[i].width = 1;
            SetFixedText(table[i].name, "ITEM " + std::to_string(i));
        }
        table[colour_item::kHeaderBackground].colour = 0xFFFF00;
        return table;
    }

    ColourTable WellColourFile() const { return FromBytes<ColourTable>(folder.ReadBytes("well.clr")); }

    TempWellFolder folder;
    TempWellFolder data;
    ui::ScriptedMessageHost messages;
    LogWindow window;
};
