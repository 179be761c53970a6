#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/RECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The show entry: porosity, fluorescence, cut and the calcimeter or hardness percentage typed
// record after record from the start depth down, one column at a time, each column with its own
// cursor. Every accepted row is redrawn in its column at once. It edits the caller's record
// window in place and never touches the record file.
class EnterShow : public ui::Dialog {
public:
    static constexpr int kPrompt = 2011;
    static constexpr int kHint = 146;
    static constexpr int kColour = 106;
    static constexpr int kPorosity = 103;
    static constexpr int kFluorescence = 104;
    static constexpr int kCut = 105;
    static constexpr int kCalcimeter = 101;
    static constexpr int kEdit = 2012;

    enum Column { Por = 0, Flu = 1, Cut = 2, HdCa = 3 };

    // records: the session's window; typing starts on its seventh record.
    EnterShow(LogWindow& owner, const paint::LogGeometry& geometry, std::span<RECORD> records);

    // The key step of the edit: VK_RETURN with the typed line, VK_UP, VK_DOWN.
    void KeyStep(std::uint32_t key, const std::string& line);

    int CurrentColumn() const { return column_; }
    int Cursor(int column) const { return cursors_[column]; }

protected:
    void SetupWindow() override;

private:
    void SelectPorosity();
    void SelectFluorescence();
    void SelectCut();
    void SelectCalcimeter();
    void ChooseColour();
    void ShowPrompt();
    void Enter(const std::string& line);
    // Applies the column's rule to record `at`; false when the entry was refused.
    bool ApplyPorosity(RECORD& record, const RECORD& above, const std::string& line);
    bool ApplyCut(RECORD& record, const RECORD& above, const std::string& line);
    bool ApplyFluorescence(int at, const RECORD& above, const std::string& line);
    bool ApplyHdCa(RECORD& record, const RECORD& above, const std::string& line);
    // The show code of a porosity or cut text; none when the first character is refused.
    bool ReadShowCode(const std::string& line, bool numeric, bool porosity, uint16_t& code);
    bool InRange(unsigned value, int column);
    void DrawRow(int at);
    bool NumericVariant() const;

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
    std::span<RECORD> records_;
    std::array<int, 4> cursors_{};
    int32_t firstDepth_ = 0;
    int column_ = Por;
    uint32_t fluorColour_ = 0;
    uint32_t cutColour_ = 0;
    uint32_t hdcaColour_ = 0;
    std::array<std::string, 4> names_;
    std::array<int32_t, 4> rowY_{};

    // Kept for the run of the program, as the colour dialog offers them.
    static ui::CustomColours customColours_;
};
