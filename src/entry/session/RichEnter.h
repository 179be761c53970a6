#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}
struct NumberBox;

// The temperature and shale entry over the session's record window. The mode names the command
// that runs it (1 temperatures, 2 shale density, 0 lithology); the entry starts with
// temperatures whatever it is. Each mode keeps its own cursor, so switching returns to where that
// mode left off. Temperatures may be filled over a run of records in equal steps: the keypad
// plus key lengthens the run, the next Enter names its last value.
class RichEnter : public ui::Dialog {
public:
    static constexpr int kPrompt = 2011;
    static constexpr int kHint = 146;
    static constexpr int kTemperature = 103;
    static constexpr int kShale = 105;
    static constexpr int kEdit = 2012;

    RichEnter(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records,
              int mode);

    // The key step of the edit: VK_RETURN with the typed line, VK_UP, VK_DOWN, VK_ADD.
    void KeyStep(std::uint32_t key, const std::string& line);

    int TemperatureCursor() const { return temperatureCursor_; }
    int ShaleCursor() const { return shaleCursor_; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    enum Mode { kShaleMode = 0, kTemperatureMode = 1 };

    void ChooseMode(Mode mode);
    void ShowPrompt();
    void ShowRunPrompt();
    void TemperatureStep(std::uint32_t key, const std::string& line);
    void ShaleStep(std::uint32_t key, const std::string& line);
    // Text that is no number is told by the rule of `box` and stays in the edit to be put right.
    void RefuseTyped(const std::string& line, const NumberBox& box);
    void DrawTemperatureRow(int32_t y);
    // The deepest record a cursor may stand on.
    int LastCursor() const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    int temperatureCursor_ = 6;
    int shaleCursor_ = 6;
    int32_t firstDepth_ = 0;
    int32_t runLength_ = 0;
    int32_t runEndDepth_ = 0;
    int32_t temperatureY_ = 0;
    int32_t shaleY_ = 0;
    Mode mode_ = kTemperatureMode;
};

// The lithology text of a shale percentage: "100sh" for all shale, "100ss" under 10, "100bl" for
// no sample (-1), else the tens of shale and the rest sand, as "40sh,60ss".
std::string SandShaleText(int32_t shalePercent);
