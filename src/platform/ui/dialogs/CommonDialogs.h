#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The system's file-open, file-save and colour-choice dialogs. Every call of the program goes through the
// installed host: Qt's dialogs on screen, a scripted host in tests.
namespace ui {

using CustomColours = std::array<uint32_t, 16>; // 0x00BBGGRR, kept by the caller between runs

struct OpenFileRequest {
    std::string filter;           // "Tops Files (*.topx)|*.topx|": description and pattern pairs
    std::string defaultExtension; // added to a typed name without one
    std::string folder;           // where the dialog starts; "" the current folder
};

class CommonDialogHost {
public:
    virtual ~CommonDialogHost() = default;
    // An existing file the user chose; nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) = 0;
    // The file the user chose to write, after agreeing to replace an existing one; nothing when
    // cancelled. initialName is the file proposed ("" none).
    virtual std::optional<std::string> SaveFile(const OpenFileRequest& request,
                                                const std::string& initialName) = 0;
    // The colour the user chose (0x00BBGGRR); nothing when cancelled. The custom colours are
    // offered and take the user's changes.
    virtual std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom) = 0;
};

// Installs a host (nullptr restores the Qt host) and returns the one it replaces.
CommonDialogHost* SetCommonDialogHost(CommonDialogHost* host);

std::optional<std::string> GetOpenFileName(const OpenFileRequest& request);
std::optional<std::string> GetSaveFileName(const OpenFileRequest& request,
                                           const std::string& initialName);

// The request's filter as Qt takes it ("Tops Files (*.[tT][oO][pP][xX])"): wells come from
// Windows machines, so the patterns match names in any letter case.
std::string QtFileFilter(const std::string& filter);
std::optional<uint32_t> ChooseColour(uint32_t initial, CustomColours& custom);

} // namespace ui
