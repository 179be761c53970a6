// curves/elog: the e-log curve set the open well has loaded, as the window holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "curves/elog/Curves.h"

// The e-log curves the open well has loaded from its curve file: the curve set while one is
// loaded, nothing otherwise. The window holds it and hands it to the parts that draw, export or
// import the curves, which reach the set through it; what they read of it (whether curves are
// loaded, the records by depth, which curves carry data) needs nothing of the curves' drawing.
class LoadedCurves {
public:
    explicit operator bool() const { return set_ != nullptr; }
    Curves* operator->() const { return set_.get(); }
    Curves& operator*() const { return *set_; }
    Curves* get() const { return set_.get(); }

    // Takes the set as the loaded curves, or frees them.
    void Hold(std::shared_ptr<Curves> set) { set_ = std::move(set); }
    void reset() { set_.reset(); }

    // A set is loaded and holds curve records.
    bool HasData() const { return set_ && set_->HasData(); }

private:
    std::shared_ptr<Curves> set_;
};
