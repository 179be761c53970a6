#pragma once

#include <functional>
#include <utility>

// A dialog whose Done also saves what it edited: the dialog's own close check runs first, then
// the save. A save the disk refused (the save reports it) keeps the dialog open with everything
// typed, so that the logger can free the disk or fix the rights and press Done again.
template <class D>
class SavedOnDone final : public D {
public:
    template <class... Args>
    explicit SavedOnDone(std::function<bool()> save, Args&&... args)
        : D(std::forward<Args>(args)...), save_(std::move(save))
    {
    }

protected:
    bool CanClose() override { return D::CanClose() && save_(); }

private:
    std::function<bool()> save_;
};
