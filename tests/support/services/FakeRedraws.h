#pragma once

#include <vector>

#include "services/RedrawRequests.h"

// The redraws a part asked for, each with its erase flag, in order.
class FakeRedraws final : public RedrawRequests {
public:
    void Redraw(bool erase) override { requests.push_back(erase); }

    std::vector<bool> requests;
};
