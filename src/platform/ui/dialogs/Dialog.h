// platform/ui/dialogs: the dialog base, resources, units, the modal host, prompt, common dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/DialogResource.h"

class QEvent;
class QObject;
class QString;
class QWidget;

// The base of every dialog of the program. The constructor creates the controls of the resource
// table; the dialog class then reaches them by id, as the resource names them. Texts cross as
// Windows-1252 bytes. A call on an id the dialog does not have does nothing (and a getter answers
// empty), as the dialogs were written against controls that some resources leave out.
// The Qt window is a private object of the dialog, reached through Window() where a dialog class
// draws, places or parents something on it; the two live and die together, whichever goes first.
namespace ui {

class DialogWindow;

enum class Notify {
    Clicked,     // a button, check box or radio button was clicked
    Changed,     // an edit's text changed (typed or set)
    SelChange,   // the user chose another entry of a list or combo box
    DoubleClick, // an entry of a list box was double-clicked
    KillFocus,   // the focus left an edit
    SetFocus,    // the focus entered an edit
};

class Dialog {
public:
    Dialog(QWidget* parent, const DialogResource& resource);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Modal: SetupWindow, then the installed DialogHost runs the dialog until a button ends it.
    // Answers the result it ended with (IDOK, IDCANCEL or what EndDialog was given).
    int Execute();
    // Modeless: SetupWindow, then shown (unless shown is false: the caller places the window
    // and shows it later), or when its owner window is not on screen yet, as that shows; the
    // caller keeps the object.
    void Create(bool shown = true);
    // Deletes the dialog once the event being handled is over, as a window that closed itself
    // cannot go in the middle of its own handler.
    void DeleteLater();

    // The Qt window the controls sit on; its Qt parent deleting it deletes the dialog too.
    QWidget* Window() const;
    // Moves the window to (x, y) dialog units from the top left of its parent (of the screen
    // without one), where a resource places a modeless window.
    void PlaceAt(int x, int y);
    // Ends the window below its lowest shown control by the margin its topmost one has above:
    // a dialog that leaves out the part below its controls keeps no empty band there.
    void FitHeightToControls();

    // As if the user clicked the control `id`; IDOK and IDCANCEL work without a button too.
    // Disabled buttons do not react.
    void Press(int id);
    // As if the focus left the edit `id` (KillFocus handlers run).
    void Leave(int id);
    // As if the focus entered the edit `id` (SetFocus handlers run).
    void Enter(int id);
    // The command of a button: IDOK closes through CanClose, IDCANCEL closes without it, any other
    // id goes to the handlers of that control.
    void Command(int id);
    // Runs CanClose; when it agrees, ends the dialog with `result`. Answers whether it closed.
    bool CloseWindow(int result);
    // Ends the dialog with `result` at once.
    void EndDialog(int result);
    bool Ended() const { return ended_; }
    int Result() const { return result_; }

    // Controls by id.
    QWidget* Control(int id) const;
    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void SetText(int id, std::string_view text);
    std::string GetText(int id) const;
    // An edit holding a file name or a path: the system's UTF-8, as the files on disk are named,
    // where every other text is Windows-1252. A name still in single bytes shows as before.
    void SetPathText(int id, std::string_view path);
    std::string GetPathText(int id) const;
    void Check(int id, bool checked = true);
    bool IsChecked(int id) const;
    void Show(int id, bool visible);
    bool IsVisible(int id) const; // the control's own visibility, also before the dialog shows
    void Enable(int id, bool enabled);
    bool IsEnabled(int id) const;
    // Most characters the user may type into edit `id`; 0 or less lifts the limit.
    void SetTextLimit(int id, int maxChars);
    void SetFocus(int id);
    int FocusedId() const; // -1 when no control of the dialog holds the focus
    // The focus moves to the next visible, enabled control that takes focus, in table order,
    // wrapping round at the end.
    void NextControl();

    // List and combo boxes.
    int AddString(int id, std::string_view text); // answers the index of the new entry
    // A file name as the files on disk are named (UTF-8; a name still in single bytes shows as
    // before): callers keep the names and take the chosen one by its index.
    int AddPathString(int id, std::string_view path);
    void DeleteString(int id, int index);         // an index out of range does nothing
    void ClearList(int id);
    int GetCount(int id) const;
    std::string GetString(int id, int index) const;
    void SetSelIndex(int id, int index); // -1 selects nothing; raises no SelChange
    int GetSelIndex(int id) const;       // -1 when nothing is selected
    // Row list boxes: `count` lines, line i made by text(i) when the list shows or is asked for
    // it. The function must stay valid until the next SetRows or ClearList.
    void SetRows(int id, int count, std::function<std::string(int)> text);
    // Opens (true) or closes the list of the drop-down combo box `id`; a dialog that is not on
    // screen has no list to open.
    void ShowDropDown(int id, bool shown);

    // Up-down controls: a range and a position the dialog keeps, and the step (+1 or -1) that
    // the latest Changed notification reports.
    void SetUpDownRange(int id, int low, int high);
    void SetUpDownPosition(int id, int position);
    int UpDownPosition(int id) const;
    int UpDownChange(int id) const;
    // As if the user clicked the up-down's up (+1) or down (-1) arrow.
    void StepUpDown(int id, int change);

    // The handler table: `handler` runs when control `id` reports `what`.
    void On(int id, Notify what, std::function<void()> handler);

protected:
    // Fills the controls; runs each time the window is made (Execute, Create).
    virtual void SetupWindow() {}
    // Runs before IDOK closes the dialog; false keeps it open.
    virtual bool CanClose() { return true; }
    // Runs once the dialog has ended and its window is hidden.
    virtual void Finished() {}
    // Escape (and Qt's other ways to reject a dialog): the Cancel command.
    virtual void Escape();
    // An event of the window itself (paint, size, mouse, ...) before Qt's own handling; true
    // when the dialog has dealt with it.
    virtual bool WindowEvent(QEvent& event);
    // An event of a control the window watches (edits, and what a dialog class adds through
    // installEventFilter(Window())). The edits' focus changes run the SetFocus and KillFocus
    // handlers here; true stops the event.
    virtual bool ControlEvent(QObject& watched, QEvent& event);

private:
    friend class DialogWindow;

    int AddEntry(int id, const QString& shown);

    struct Entry {
        int id;
        ControlKind kind;
        std::uint32_t flags;
        QWidget* widget;
        int radioGroup; // -1 for controls that are not radio buttons
        int textLimit;  // multi-line edits; the other kinds keep theirs in the widget
    };
    struct Handler {
        int id;
        Notify what;
        std::function<void()> run;
    };

    void Build(const DialogResource& resource);
    QWidget* MakeWidget(const ControlResource& control);
    void Connect(const Entry& entry);
    void Raise(int id, Notify what);
    void RadioClicked(const Entry& clicked);
    void KeepWithinLimit(const Entry& entry);
    const Entry* Find(int id) const;
    const Entry* EntryOf(const QWidget* widget) const;
    // The close box: cancels a modal dialog, asks CanClose of a modeless one. Answers whether
    // the window may close.
    bool CloseBox();

    DialogWindow* window_;
    std::vector<Entry> entries_;
    std::vector<Handler> handlers_;
    bool ended_ = false;
    bool modal_ = false;
    int result_ = IDCANCEL;
};

} // namespace ui
