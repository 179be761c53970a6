#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class LogWindow;
namespace ui {
class Dialog;
}

// The typing edit of the record-entry dialogs. The control is a multi-line edit so that Enter and
// the arrow keys reach it rather than the dialog's buttons: Enter hands the first line typed to
// the dialog's key step, Up and Down hand over the move alone, and every key typed with Ctrl held
// goes to the rig clock while drilling mode runs. Other keys edit the text as usual. Made with
// new; the edit widget owns it.
class EntryEdit {
public:
    // key is VK_RETURN with the line typed (at most lineSize - 1 characters), or VK_UP or VK_DOWN
    // with no line.
    using KeyStep = std::function<void(std::uint32_t key, const std::string& line)>;

    EntryEdit(LogWindow& window, ui::Dialog& dialog, int id, std::size_t lineSize, KeyStep step);
    virtual ~EntryEdit() = default;
    EntryEdit(const EntryEdit&) = delete;
    EntryEdit& operator=(const EntryEdit&) = delete;

protected:
    // A key pressed in the edit: its virtual-key code, and the plus of the keypad told apart from
    // the other one, which has no code.
    struct Key {
        std::uint32_t code;
        bool ctrl;
        bool keypadPlus;
    };

    // True when the edit has taken the key, which then never reaches the control.
    virtual bool KeyPressed(const Key& key);

    // Hands the key to the rig clock while drilling mode runs one.
    void ToClock(std::uint32_t key);
    std::string TypedLine() const;
    const KeyStep& Step() const { return step_; }

private:
    class KeyFilter;

    LogWindow& window_;
    ui::Dialog& dialog_;
    int id_;
    std::size_t lineSize_;
    KeyStep step_;
};

// The rate entry's edit, with an 80-byte line.
class DVRateEdit final : public EntryEdit {
public:
    static constexpr int kId = 101;
    DVRateEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 80, std::move(step))
    {
    }
};

// The lithology entry's edit, with a 128-byte line.
class DVInpEdit final : public EntryEdit {
public:
    static constexpr int kId = 101;
    DVInpEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 128, std::move(step))
    {
    }
};

// The show entry's edit, with an 80-byte line.
class ShowEdit final : public EntryEdit {
public:
    static constexpr int kId = 2012;
    ShowEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 80, std::move(step))
    {
    }
};

// The gas entry's edit, with an 80-byte line. Besides Enter and the arrows it hands over Left and
// the keypad plus key, and only the arrows and C and D typed with Ctrl go to the rig clock.
class DVGasEdit final : public EntryEdit {
public:
    static constexpr int kId = 2008;
    DVGasEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 80, std::move(step))
    {
    }

protected:
    bool KeyPressed(const Key& key) override;
};

// The temperature and shale entry's edit, with an 80-byte line. Besides Enter and the arrows it
// hands over the keypad plus key, which lengthens a temperature run.
class EnterEdit final : public EntryEdit {
public:
    static constexpr int kId = 2012;
    EnterEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 80, std::move(step))
    {
    }

protected:
    bool KeyPressed(const Key& key) override;
};

// The flare entry's value edit, with an 80-byte line. Keys typed with Ctrl held do nothing here,
// except the arrows, which the edit handles as usual.
class FlareEdit final : public EntryEdit {
public:
    static constexpr int kId = 103;
    FlareEdit(LogWindow& window, ui::Dialog& dialog, KeyStep step)
        : EntryEdit(window, dialog, kId, 80, std::move(step))
    {
    }

protected:
    bool KeyPressed(const Key& key) override;
};
