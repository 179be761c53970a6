#pragma once

#include <QMenu>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/menus/MenuBar.h"

// Loggers work menus by position: every look at a menu bar, whatever the mode or the rebuilds
// before it, must agree with every earlier look on which item stands above which.
class MenuOrderCheck {
public:
    // Takes one look at the bar, named `when`; answers the first two items that now stand the
    // other way round than in an earlier look, or "" when all agree.
    std::string Look(const ui::MenuBar& bar, const std::string& when)
    {
        std::vector<int> ids;
        for (int i = 0; i < bar.PopupCount(); ++i)
            Collect(bar, bar.Popup(i), ids);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            for (std::size_t j = i + 1; j < ids.size(); ++j) {
                const auto earlier = above_.find({ids[j], ids[i]});
                if (earlier != above_.end())
                    return "\"" + bar.Text(ids[i]) + "\" stands above \"" + bar.Text(ids[j]) +
                           "\" " + when + ", below it " + earlier->second;
                above_.emplace(std::make_pair(ids[i], ids[j]), when);
            }
        }
        return {};
    }

private:
    // The command ids of a popup from top to bottom, nested popups' items in their place.
    static void Collect(const ui::MenuBar& bar, const QMenu* popup, std::vector<int>& ids)
    {
        for (int i = 0; i < bar.ItemCount(popup); ++i) {
            const int id = bar.ItemId(popup, i);
            if (id == -1)
                Collect(bar, bar.SubPopup(popup, i), ids);
            else if (id > 0)
                ids.push_back(id);
        }
    }

    std::map<std::pair<int, int>, std::string> above_; // (a, b): a stood above b, in that look
};
