// curvedata: the e-log curve set the open well has loaded, as the window holds it.
#pragma once

#include <memory>
#include <utility>

#include "curvedata/ElogCurveData.h"

class Curves;

// The e-log curves the open well has loaded from its curve file: the curve set while one is
// loaded, nothing otherwise. The window holds it and hands it to the parts that draw, export or
// import the curves. The parts that draw reach the whole set; the export and the import read its
// data only, which needs nothing of the curves' drawing.
class LoadedCurves {
public:
    explicit operator bool() const { return set_ != nullptr; }
    Curves* operator->() const { return set_.get(); }
    Curves& operator*() const { return *set_; }
    Curves* get() const { return set_.get(); }
    // The loaded set's data; null while none is loaded.
    ElogCurveData* Data() const { return data_; }

    // Takes the set as the loaded curves, or frees them. A template so that the set's class,
    // which derives from its data, is complete only where a set is made, not here.
    template <class Set>
    void Hold(std::shared_ptr<Set> set)
    {
        data_ = set.get();
        set_ = std::move(set);
    }
    void reset()
    {
        set_.reset();
        data_ = nullptr;
    }

    // A set is loaded and holds curve records.
    bool HasData() const { return data_ && data_->HasData(); }

private:
    std::shared_ptr<Curves> set_;
    ElogCurveData* data_ = nullptr;       // the data part of set_
};
