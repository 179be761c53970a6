#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LogWindow;

// Named views of the custom track layout: copies of a well's layout file kept in the data
// folder's "VIEWS/" under a name the user chose. The well's settings remember the view last
// saved or chosen. The setup dialog calls these from its "Save View As" button and its
// "Select View" list.
namespace custom_views {

// Asks for a view file and copies the well's layout file there ("Save As failed" with the
// layout's path when the copy fails), then remembers the view's file name in the well's
// settings. The name remembered; nothing when cancelled or when the name is too long for the
// settings (shown). The well folder is the current folder afterwards.
std::optional<std::string> SaveViewAs(LogWindow& w);

// The view files, sorted without regard to case, and the one the settings remember (or the
// first; -1 when there is none). Nothing when the list cannot be held ("Memory Allocation
// Failed"): the dialog's list stays as it was.
struct ViewList {
    std::vector<std::string> names;
    int selected = -1;
};
std::optional<ViewList> FillViewList(LogWindow& w);

// Remembers the view and copies it over the well's layout file, then loads and lays the tracks
// out again from it. True when the view replaced the layout: the dialog then ends with Cancel,
// so that its own copy is not written over the view.
bool SelectView(LogWindow& w, std::string_view name);

} // namespace custom_views
