// A dialog and its Qt window live and die together, whichever of the two goes first; the
// sanitizer build turns a double delete or a leak of either into a failure here.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "TestDialog.h"
#include "platform/ui/dialogs/DialogOwner.h"

namespace {

using namespace uitest;

// A dialog that tells when it is gone.
class WatchedDialog final : public TestDialog {
public:
    WatchedDialog(QWidget* parent, bool& gone) : TestDialog(parent), gone_(gone) {}
    ~WatchedDialog() override { gone_ = true; }

private:
    bool& gone_;
};

TEST(DialogWindowLifetime, TheQtParentDeletingTheWindowDeletesTheDialog)
{
    bool gone = false;
    auto parent = std::make_unique<QWidget>();
    auto* dialog = new WatchedDialog(parent.get(), gone);
    ASSERT_EQ(dialog->Window()->parentWidget(), parent.get());
    parent.reset();
    EXPECT_TRUE(gone);
}

TEST(DialogWindowLifetime, DeletingTheDialogTakesItsWindowFromTheParent)
{
    bool gone = false;
    QWidget parent;
    delete new WatchedDialog(&parent, gone);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(parent.findChildren<QDialog*>().isEmpty());
}

TEST(DialogWindowLifetime, DeleteLaterWaitsForTheEventLoop)
{
    bool gone = false;
    auto* dialog = new WatchedDialog(nullptr, gone);
    dialog->Create();
    dialog->DeleteLater();
    EXPECT_FALSE(gone) << "still inside the handler that asked";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone);
}

// A window or a link keeps its modeless dialog in one owner: when the Qt parent goes first and
// takes the dialog with it, the owner holds nothing and deletes nothing a second time.
TEST(DialogWindowLifetime, AnOwnedDialogWhoseParentWentFirstIsNotDeletedAgain)
{
    bool gone = false;
    auto parent = std::make_unique<QWidget>();
    ui::DialogOwner<WatchedDialog> owner = std::make_unique<WatchedDialog>(parent.get(), gone);
    ASSERT_TRUE(owner);
    owner->Create(false);
    parent.reset();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(owner);
    EXPECT_EQ(owner.get(), nullptr);
    owner.reset();
}

TEST(DialogWindowLifetime, AnOwnerDeletesItsDialogAndLetsGoOnRelease)
{
    QWidget parent;
    bool first = false;
    bool second = false;
    ui::DialogOwner<WatchedDialog> owner = std::make_unique<WatchedDialog>(&parent, first);
    owner = std::make_unique<WatchedDialog>(&parent, second);
    EXPECT_TRUE(first) << "a new dialog replaces the old one";
    WatchedDialog* released = owner.release();
    EXPECT_FALSE(owner);
    EXPECT_FALSE(second);
    delete released;
    EXPECT_TRUE(second);
}

} // namespace
