/*
 * Turns a dialog's resource table into Qt widgets on the dialog's window and routes their signals
 * to its commands and notifications. Build sets the font first, as dialog units are measured from
 * it, then makes, places, records and connects the controls one by one. Table order matters: it
 * decides which radio buttons form a group and how Tab moves. The signal handlers carry the
 * control's id to Command, Raise or StepUpDown. PlaceAt and FitHeightToControls adjust a window
 * that has already been built.
 */
#include "platform/ui/dialogs/Dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/DisplayText.h"
#include "platform/ui/dialogs/DialogUnits.h"
#include "platform/ui/dialogs/DialogWindow.h"
#include "platform/ui/dialogs/RowListModel.h"
#include "platform/ui/dialogs/UpDownArrows.h"

namespace ui {
namespace {

QWidget* MakeStatic(const ControlResource& control, QWidget* parent)
{
    auto* label = new QLabel(DisplayText(control.text ? control.text : ""), parent);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment across = Qt::AlignLeft;
    if (control.flags & AlignCenter)
        across = Qt::AlignHCenter;
    // Tested second, so right alignment wins when both flags are set.
    if (control.flags & AlignRight)
        across = Qt::AlignRight;
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

QWidget* MakeEdit(const ControlResource& control, QWidget* parent)
{
    if (control.flags & MultiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(control.flags & ReadOnly);
        edit->setVerticalScrollBarPolicy((control.flags & VScroll) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
        // A plain text edit otherwise takes Tab as a character, which would trap keyboard users in
        // the box.
        edit->setTabChangesFocus(true);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(control.flags & ReadOnly);
    if (control.flags & Password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* MakeButton(const ControlResource& control, QWidget* parent)
{
    const QString text = DisplayText(control.text ? control.text : "");
    switch (control.kind) {
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        // Qt's own exclusion works among all radio buttons with the same parent. Every control
        // here sits directly on the window, so two groups would switch each other off.
        radio->setAutoExclusive(false); // groups follow the table, see RadioClicked
        return radio;
    }
    // Just the two push button kinds get here, as MakeWidget sends no other.
    default: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    }
}

QWidget* MakeList(const ControlResource& control, QWidget* parent)
{
    if (control.kind == ControlKind::ComboBox) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(!(control.flags & DropList));
        // Otherwise pressing Enter in an editable box would add the typed text to its list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy((control.flags & VScroll) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    return list;
}

// One line high each, so the view asks only for the lines in sight and the first one's width.
QWidget* MakeRowList(const ControlResource& control, QWidget* parent)
{
    auto* list = new QListView(parent);
    // setModel takes no ownership; the view passed to the model's constructor is what ties their
    // lifetimes together.
    list->setModel(new RowListModel(list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollBarPolicy((control.flags & VScroll) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

QWidget* Dialog::MakeWidget(const ControlResource& control)
{
    switch (control.kind) {
    case ControlKind::Static: return MakeStatic(control, window_);
    case ControlKind::Edit: return MakeEdit(control, window_);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return MakeButton(control, window_);
    case ControlKind::GroupBox:
        return new QGroupBox(DisplayText(control.text ? control.text : ""), window_);
    case ControlKind::ListBox:
    case ControlKind::ComboBox: return MakeList(control, window_);
    case ControlKind::ProgressBar: return new QProgressBar(window_);
    case ControlKind::UpDown: return new UpDownArrows(window_);
    case ControlKind::RowListBox: return MakeRowList(control, window_);
    }
    // Reached only by a value outside the cases above. Build uses the widget without a null check,
    // so a new kind needs its own case.
    return nullptr;
}

void Dialog::Build(const DialogResource& resource)
{
    window_->setWindowTitle(DisplayText(resource.caption));
    // Must come before the units are measured and before the controls are made, which take their
    // font from the window.
    window_->setFont(DialogFont(resource.fontFace, resource.pointSize));
    const DialogUnits units = DialogUnits::OfFont(window_->font());
    window_->setFixedSize(units.ToPixelsX(resource.w), units.ToPixelsY(resource.h));

    int radioGroup = -1;
    bool previousWasRadio = false;
    QWidget* previousFocusable = nullptr;
    for (const ControlResource& control : resource.controls) {
        QWidget* widget = MakeWidget(control);
        QRect place = units.ToPixels(control.x, control.y, control.w, control.h);
        if (control.kind == ControlKind::ComboBox)
            place.setHeight(widget->sizeHint().height());
        widget->setGeometry(place);
        // The window itself is not on screen yet, so this only records which controls will appear
        // with it.
        widget->setVisible(!(control.flags & Hidden));
        widget->setEnabled(!(control.flags & Disabled));
        if (control.kind == ControlKind::GroupBox)
            widget->lower(); // the frame stays behind the controls drawn inside it

        const bool isRadio = control.kind == ControlKind::RadioButton;
        // A run of neighbouring radio buttons shares a number, and any other control ends the run.
        // The table radio, radio, label, radio, radio with Group gives groups 0, 0, 1 and 2.
        if (isRadio && (!previousWasRadio || (control.flags & Group)))
            ++radioGroup;
        previousWasRadio = isRadio;

        entries_.push_back({control.id, control.kind, control.flags, widget,
                            isRadio ? radioGroup : -1, 0});
        Connect(entries_.back());

        // Only controls that accept Tab join the chain, so in label, edit, label, button the edit
        // leads straight to the button.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousFocusable)
                QWidget::setTabOrder(previousFocusable, widget);
            previousFocusable = widget;
        }
    }
}

void Dialog::PlaceAt(int x, int y)
{
    const DialogUnits units = DialogUnits::OfFont(window_->font());
    QPoint place(units.ToPixelsX(x), units.ToPixelsY(y));
    // A window of its own is moved in screen coordinates, so the place, counted from the parent's
    // top left corner, is mapped first. With no parent it counts from the screen's origin.
    if (const QWidget* parent = window_->parentWidget())
        place = parent->mapToGlobal(place);
    window_->move(place);
}

// Sets the height so that the space above the highest visible control is repeated below the
// lowest. With controls covering y = 10 to 199, top is 10, bottom is 200 and the height becomes
// 210. With no visible control the height stays as it was.
void Dialog::FitHeightToControls()
{
    int top = window_->height();
    int bottom = 0;
    for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Asks whether the control would show along with the window, so the answer is right even
        // before the window is on screen, when isVisible would be false for each control.
        if (!control->isVisibleTo(window_))
            continue;
        top = std::min(top, control->y());
        // QRect's bottom is the last row inside the rectangle, hence the 1.
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    if (bottom > 0)
        window_->setFixedHeight(bottom + top);
}

// Tries the widget's type step by step and hooks up the first match; a label or progress bar
// matches none and gets no connection. The window is the context of each connection, so the
// handlers are dropped when it is destroyed. They copy the id and look the entry up again by its
// widget, rather than keep this reference, which later additions to entries_ may move.
void Dialog::Connect(const Entry& entry)
{
    const int id = entry.id;
    if (auto* button = qobject_cast<QAbstractButton*>(entry.widget)) {
        QObject::connect(button, &QAbstractButton::clicked, window_, [this, id, button] {
            // The group is settled before Command runs, so a click handler reads the new choice.
            // Command stays last because it may end the dialog.
            if (const Entry* clicked = EntryOf(button); clicked && clicked->radioGroup >= 0)
                RadioClicked(*clicked);
            Command(id);
        });
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(entry.widget)) {
        // Unlike textEdited, this signal also fires when code sets the text, so a Changed handler
        // that writes to its own edit can be entered again.
        QObject::connect(edit, &QLineEdit::textChanged, window_,
                         [this, id] { Raise(id, Notify::Changed); });
        // Focus changes have no signal on the edit; the filter lets ControlEvent see them and
        // raise SetFocus and KillFocus.
        edit->installEventFilter(window_);
        return;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(entry.widget)) {
        edit->installEventFilter(window_);
        QObject::connect(edit, &QPlainTextEdit::textChanged, window_, [this, id, edit] {
            // The limit is applied first, so Changed handlers see the text as it stands
            // afterwards. A plain text edit has no maximum length of its own.
            if (const Entry* changed = EntryOf(edit))
                KeepWithinLimit(*changed);
            Raise(id, Notify::Changed);
        });
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(entry.widget)) {
        // Fires when the user picks a line, even the one already chosen, but not when code changes
        // the selection.
        QObject::connect(combo, &QComboBox::activated, window_,
                         [this, id] { Raise(id, Notify::SelChange); });
        // Comes from the edit part, so a DropList box raises no Changed.
        QObject::connect(combo, &QComboBox::editTextChanged, window_,
                         [this, id] { Raise(id, Notify::Changed); });
        return;
    }
    if (auto* arrows = qobject_cast<UpDownArrows*>(entry.widget)) {
        QObject::connect(arrows, &UpDownArrows::stepped, window_,
                         [this, id](int change) { StepUpDown(id, change); });
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(entry.widget)) {
        // Also fires when code moves the selection. Double-clicking an unselected line therefore
        // raises SelChange before DoubleClick.
        QObject::connect(list, &QListWidget::itemSelectionChanged, window_,
                         [this, id] { Raise(id, Notify::SelChange); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, window_,
                         [this, id] { Raise(id, Notify::DoubleClick); });
    }
}

// A clicked radio button stays on and turns the others of its group off; groups are the runs of
// radio buttons in table order.
void Dialog::RadioClicked(const Entry& clicked)
{
    for (const Entry& entry : entries_) {
        if (entry.radioGroup != clicked.radioGroup)
            continue;
        // Groups are 0 or higher for radio buttons and -1 for the rest, so the cast holds as long
        // as callers pass a radio's entry. With Qt's exclusion off, clicking a button that is on
        // turns it off, and this turns it on again. Entries are compared by address: `clicked`
        // must be the element in entries_, as a copy would clear the whole group.
        static_cast<QAbstractButton*>(entry.widget)->setChecked(&entry == &clicked);
    }
}

} // namespace ui
