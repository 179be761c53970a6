// The custom LAS dialog: its resource, the boxes the site profile and the well's data leave
// shown, the ratio captions, Save and Uncheck All. The views are in cust_las_views.cpp.
#include "las/catalogue/CUSTLASDLG.h"

#include "common/DialogParent.h"
#include "las/LasFrame.h"
#include "las/LasHost.h"
#include "las/catalogue/LasSelectionFile.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"

namespace {

// A box of the selection: its control, caption and place in the dialog's grid of columns.
struct CustLasBox {
    // Control ids follow neither the switch order nor the grid: switch 10 has id 111, but switch
    // 30 has id 179. Code that starts from a switch number has to go through the table to reach
    // the control.
    int id;
    const char* caption;
    int column;
    // Row 0 holds the column headings, so boxes start at row 1. Column 0 also has headings at rows
    // 7 and 13, column 3 at row 12 and column 5 at row 11; a box placed there would overlap the
    // heading.
    int row;
};

// In switch order.
constexpr CustLasBox kCustLasBoxes[las_switch::kEdited] = {
    {101, "Depth", 0, 1},            {102, "TVD", 0, 8},                 {103, "INCL", 0, 9},
    {104, "AZM", 0, 10},             {105, "VERT SECT", 0, 11},          {106, "ROP MPF", 0, 2},
    {107, "ROP FPH", 0, 3},          {108, "ROP 10FT Avg", 0, 4},        {109, "ROP 5 Ft Avg", 0, 5},
    {110, "Gamma", 0, 6},            {111, "Anhydrite", 1, 1},           {112, "Chert", 1, 2},
    {113, "Lime", 1, 3},             {114, "Dolomite", 1, 4},            {115, "Sand", 1, 5},
    {116, "Silt", 1, 6},             {117, "Conglomerate", 1, 7},        {118, "Shale", 1, 8},
    {119, "Coal", 1, 9},             {120, "Salt", 1, 10},               {121, "Granite", 1, 11},
    {122, "Granite Wash", 1, 12},    {123, "Quartz Wash", 1, 13},        {124, "Carbonate Wash", 1, 14},
    {125, "Bentonite", 1, 15},       {126, "Cement", 2, 1},              {127, "Red Shale", 2, 2},
    {128, "Orange Shale", 2, 3},     {129, "Green Shale", 2, 4},         {130, "Carbonaceous Shale", 2, 5},
    {179, "Chalk", 2, 6},            {180, "Volcanics", 2, 7},           {169, "Cust Lith 1", 2, 8},
    {170, "Cust Lith 2", 2, 9},      {171, "Cust Lith 3", 2, 10},        {172, "Cust Lith 4", 2, 11},
    {177, "Cust Lith 5", 2, 12},     {173, "Cust Lith 6", 2, 13},        {131, "Connection/Trip", 4, 1},
    {133, "C1", 3, 1},               {134, "C2", 3, 2},                  {135, "C3", 3, 3},
    {136, "IC4", 3, 4},              {137, "NC4", 3, 5},                 {138, "IC5", 3, 6},
    {139, "NC5", 3, 7},              {132, "Total Gas", 3, 8},           {140, "CO2", 3, 9},
    {141, "Porosity   PFG ", 0, 14}, {142, "Flouresence %", 0, 15},      {143, "Flu Quality  PFG", 0, 16},
    {144, "Cut   PFG", 0, 17},       {145, "Flare", 0, 18},              {146, "Mud Wt Out", 5, 1},
    {147, "Mud Wt In", 5, 2},        {148, "Gain/Loss", 5, 3},           {149, "Flow", 5, 4},
    {150, "Wits Code 0142", 5, 5},   {151, "DXC", 4, 2},                 {152, "CACO2", 5, 6},
    {153, "Mud Temp Out", 5, 7},     {154, "Lagtime", 5, 8},             {155, "Specific Gravity", 3, 13},
    {156, "Wetness Ratio", 3, 14},   {157, "Balance Ratio", 3, 15},      {174, "Common Oil Indicator", 3, 16},
    {158, "RPM", 4, 3},              {159, "WOB", 4, 4},                 {160, "SPP", 4, 5},
    {161, "SPM", 4, 6},              {162, "TORQ", 4, 7},                {163, "Slide", 4, 8},
    {175, "MSE", 4, 9},              {176, "Bit Diamater", 4, 10},       {178, "Casing Pressure", 4, 11},
    {181, "Cuttings Size", 4, 12},   {182, "QC Value", 3, 18},           {187, "Character Ratio", 3, 17},
    {188, "DOG LEG", 0, 12},         {189, "PVT", 5, 9},                 {190, "ECD", 5, 10},
    {191, "C4 ( IC4 + NC4)", 3, 10}, {192, "C5 ( IC5+ NC5 )", 3, 11},    {164, "Custom", 5, 12},
    {165, "Custom 2", 5, 13},        {166, "Custom 3", 5, 14},           {167, "Custom 4", 5, 15},
    {168, "Custom 5", 5, 16},        {200, "GPM", 4, 13},                {193, "Differential Pressure", 4, 14},
    {294, "Mas Spec Items", 6, 1},   {295, "XRF Items", 6, 2},           {196, "Resistivities", 6, 3},
    {197, "Auto Lithology", 2, 14},
};

constexpr int kColumnWidth = 84;
constexpr int kRowHeight = 12;
constexpr int kLeftMargin = 6;
constexpr int kTopMargin = 4;

// Column 6, the last one, starts at 6 + 6 * 84 = 510, so a box 82 wide ends at 592, inside the
// dialog's width of 597. A further column would need a wider dialog.
constexpr int ColumnX(int column) { return kLeftMargin + column * kColumnWidth; }
// Row 18, the lowest in use, starts at 4 + 18 * 12 = 220, and its box of height 10 ends at 230,
// within the dialog's height of 266.
constexpr int RowY(int row) { return kTopMargin + row * kRowHeight; }

constexpr ui::ControlResource Label(const char* text, int column, int row)
{
    // Labels share the id -1, so none of them can be addressed on its own later. The extra 2 units
    // move the text down towards the middle of its row.
    return {-1, ui::ControlKind::Static, text, ColumnX(column), RowY(row) + 2, kColumnWidth - 4, 8};
}

constexpr ui::ControlResource kCustLasOtherControls[] = {
    Label("BASIC DATA", 0, 0),
    Label("SURVEY DATA", 0, 7),
    Label("SHOWS", 0, 13),
    Label("LITHOLOGY", 1, 0),
    Label("GAS", 3, 0),
    Label("GAS RATIOS", 3, 12),
    Label("DRILLING", 4, 0),
    Label("MUD", 5, 0),
    Label("CUSTOM", 5, 11),
    Label("OTHER", 6, 0),
    Label("Select Configuration", 6, 5),
    {CUSTLASDLG::kViewList, ui::ControlKind::ComboBox, "", ColumnX(6), RowY(6), 80, 90,
     ui::DropList | ui::VScroll},
    {CUSTLASDLG::kSaveViewAs, ui::ControlKind::PushButton, "Save Configuration As", ColumnX(6),
     RowY(9), 80, 14},
    {CUSTLASDLG::kUncheckAll, ui::ControlKind::PushButton, "Uncheck All", ColumnX(6), RowY(11),
     80, 14},
    {CUSTLASDLG::kSave, ui::ControlKind::PushButton, "Save", ColumnX(6), RowY(13), 80, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Close", ColumnX(6), RowY(15), 80, 14},
};

// The group boxes are disabled until the well is found to have their data.
constexpr bool DisabledAtFirst(int switchIndex)
{
    return switchIndex == las_switch::kMassSpecItems || switchIndex == las_switch::kXrfItems ||
           switchIndex == las_switch::kResistivities;
}

// Joins the 94 boxes and the 16 other controls into one array at compile time. The boxes come
// first, so control i belongs to switch i, and the array's size follows when an entry is added to
// the other controls.
constexpr auto MakeCustLasControls()
{
    constexpr std::size_t kOthers = std::size(kCustLasOtherControls);
    std::array<ui::ControlResource, las_switch::kEdited + kOthers> controls{};
    for (int i = 0; i < las_switch::kEdited; ++i) {
        const CustLasBox& box = kCustLasBoxes[i];
        controls[static_cast<std::size_t>(i)] = {
            box.id,        ui::ControlKind::CheckBox, box.caption,
            ColumnX(box.column), RowY(box.row),       kColumnWidth - 2,
            10,            DisabledAtFirst(i) ? ui::Disabled : 0u};
    }
    for (std::size_t k = 0; k < kOthers; ++k)
        controls[las_switch::kEdited + k] = kCustLasOtherControls[k];
    return controls;
}

constexpr auto kCustLasControls = MakeCustLasControls();
constexpr ui::DialogResource kCustLasDialog = {"Drevano Custom LAS ", "MS Sans Serif", 8, 597,
                                               266, kCustLasControls};

// Pulls the ids out of the box table, so that Box() turns a switch number into a control id by
// plain indexing. Switch 80, for example, gives id 190.
constexpr std::array<int, las_switch::kEdited> MakeCustLasBoxIds()
{
    std::array<int, las_switch::kEdited> ids{};
    for (int i = 0; i < las_switch::kEdited; ++i)
        ids[static_cast<std::size_t>(i)] = kCustLasBoxes[i].id;
    return ids;
}

constexpr std::array<int, las_switch::kEdited> kCustLasBoxIds = MakeCustLasBoxIds();

// Switches whose boxes the dialog treats by number.
constexpr int kEcdBox = 80;
constexpr int kDifferentialPressureBox = 89;
constexpr int kQcValueBox = 76;
constexpr int kC4Box = 81;
constexpr int kC5Box = 82;
constexpr int kCuttingsSizeBox = 75;
constexpr int kCustom1Box = 83;
constexpr int kCustom2Box = 84;
constexpr int kCustom4Box = 86;
constexpr int kHardnessBox = 59;
// Boxes 82-87: C5 and the custom columns, or the KRV ratios.
constexpr int kFirstRatioBox = 82;
constexpr int kLastRatioBox = 87;
// Indexed by box number less 82, like the plain captions below, so both lists need one entry for
// each of boxes 82 to 87 in that order. Box 84 takes entry 2: "C1/C3" here, "Custom 2" there.
constexpr const char* kRatioCaptions[] = {"C4+C5 / C1+C2", "C1/C2", "C1/C3",
                                          "C1/C4",         "C1/C5", "C3/C2"};
constexpr const char* kPlainCaptions[] = {"C5 ( IC5 + NC5 ", "Custom",   "Custom 2",
                                          "Custom 3",        "Custom 4", "Custom 5"};
// What the ratios are worked out from: C1 to NC5, total gas, wetness, balance, character.
constexpr int kRatioSourceBoxes[] = {39, 40, 41, 42, 43, 44, 45, 46, 63, 64, 77};

// This profile is also among the ECD profiles below, which keeps box 80 visible under it; there
// the box serves as the switch for the ratios.
constexpr uint16_t kRatioProfile = 23;
constexpr uint16_t kEcdProfiles[] = {110, 23, 2};
constexpr uint16_t kCuttingsSizeProfiles[] = {17, 19};

bool EcdProfile(uint16_t profile)
{
    return profile == kEcdProfiles[0] || profile == kEcdProfiles[1] || profile == kEcdProfiles[2];
}

} // namespace

const std::array<int, las_switch::kEdited>& CUSTLASDLG::BoxIds()
{
    return kCustLasBoxIds;
}

// The dialog keeps a reference to the view name, not a copy, so the caller's field has to outlive
// the dialog.
CUSTLASDLG::CUSTLASDLG(LasHost& las, ViewName& viewName)
    : ui::Dialog(DialogParent(las.Frame().Surface()), kCustLasDialog),
      las_(las),
      viewName_(viewName)
{
    On(kSaveViewAs, ui::Notify::Clicked, [this] { SaveViewAs(); });
    On(kViewList, ui::Notify::SelChange, [this] { SelectView(); });
    On(kUncheckAll, ui::Notify::Clicked, [this] { UncheckAll(); });
    On(kSave, ui::Notify::Clicked, [this] { SaveSelection(); });
    // Connected under every profile, since ApplyRatioCaptions itself returns at once where the
    // ratios do not apply.
    On(Box(kEcdBox), ui::Notify::Clicked, [this] { ApplyRatioCaptions(); });
}

void CUSTLASDLG::SetupWindow()
{
    const WellStore& w = las_.Store();
    const uint16_t profile = las_.Mode().InstalledSiteProfile();
    if (!EcdProfile(profile)) {
        for (const int box : {kEcdBox, kDifferentialPressureBox}) {
            Check(Box(box), false);
            Show(Box(box), false);
        }
    }
    // The same two conditions guard ApplyRatioCaptions, so the box is called "KRV RATIOS" just
    // where ticking it changes boxes 82 to 87. Under the other ECD profiles it keeps the caption
    // "ECD".
    if (profile == kRatioProfile && !w.prefixedNamesPreset)
        SetText(Box(kEcdBox), "KRV RATIOS");
    if (profile != kRatioProfile) {
        Show(Box(kQcValueBox), false);
        for (const int box : {kC4Box, kC5Box}) {
            Check(Box(box), false);
            Show(Box(box), false);
        }
    }
    const auto enableWhen = [this](int box, bool present) {
        if (present)
            Enable(Box(box), true);
        else
            Check(Box(box), false);
    };
    enableWhen(las_switch::kMassSpecItems, w.FileExists(w.fitPath));
    enableWhen(las_switch::kXrfItems, w.FileExists(w.xrfPath));
    // The box starts disabled in the resource, so without loaded resistivities nothing has to be
    // done to keep the user from changing it.
    if (las_.ElogResistivitiesLoaded())
        Enable(Box(las_switch::kResistivities), true);
    const bool cuttingsProfile =
        profile == kCuttingsSizeProfiles[0] || profile == kCuttingsSizeProfiles[1];
    // Exactly one of the two boxes is hidden. Profile 17 or 19, or the prefixed names preset,
    // hides "Custom 4" and leaves "Cuttings Size"; any other case does the opposite.
    Show(Box(cuttingsProfile || w.prefixedNamesPreset ? kCustom4Box : kCuttingsSizeBox), false);
    if (w.prefixedNamesPreset) {
        SetText(Box(kCustom1Box), "Conn Gas");
        SetText(Box(kCustom2Box), "Trip Gas");
    }
    if (w.wellSettings.hardnessLabel != 0)
        SetText(Box(kHardnessBox), "Hardness");

    FillViewList();
    // Failure covers a file that is longer than the record as well as one that cannot be read. In
    // both cases switches 0 to 93 are set, 94 to 169 stay zero, and this default is written out at
    // once.
    if (!ReadLasCfg(w, switches_)) {
        // A first opening starts from every curve.
        switches_ = LASCFG{};
        for (int i = 0; i < las_switch::kEdited; ++i)
            switches_.on[static_cast<std::size_t>(i)] = 1;
        (void)WriteLasCfg(las_.Store(), switches_);
    }
    // Comes after the switches are settled and before the test of box 80 below, which reads the
    // tick set here.
    SetBoxes();
    // Disabled so that the user cannot untick a curve that is written in any case.
    Enable(Box(las_switch::kDepth), false);
    if (profile == kRatioProfile && IsChecked(Box(kEcdBox)))
        ApplyRatioCaptions();
}

void CUSTLASDLG::SetBoxes()
{
    // Any value other than zero ticks the box. Hidden boxes are set too, so a box the profile
    // hides can still carry a tick from the file; SaveSelection allows for this.
    for (int i = 0; i < las_switch::kEdited; ++i)
        Check(Box(i), switches_.on[static_cast<std::size_t>(i)] != 0);
    // DEPTH is in every file, whatever the switch says.
    Check(Box(las_switch::kDepth), true);
}

void CUSTLASDLG::ApplyRatioCaptions()
{
    if (las_.Store().prefixedNamesPreset ||
        las_.Mode().InstalledSiteProfile() != kRatioProfile)
        return;
    // Boxes 82 to 87 are hidden while their captions change and shown again at the end; a return
    // in between would leave them invisible. Showing all six does not undo the hiding in
    // SetupWindow, because under this profile without the preset it is "Cuttings Size" that is
    // hidden, not box 86.
    for (int box = kFirstRatioBox; box <= kLastRatioBox; ++box)
        Show(Box(box), false);
    const bool ratios = IsChecked(Box(kEcdBox));
    for (int box = kFirstRatioBox; box <= kLastRatioBox; ++box)
        SetText(Box(box), (ratios ? kRatioCaptions : kPlainCaptions)[box - kFirstRatioBox]);
    // Works in one direction only: unticking box 80 brings back the plain captions but leaves the
    // ticks of the ratio and source boxes as they are.
    if (ratios) {
        for (int box = kFirstRatioBox; box <= kLastRatioBox; ++box)
            Check(Box(box), true);
        for (const int box : kRatioSourceBoxes)
            Check(Box(box), true);
    }
    for (int box = kFirstRatioBox; box <= kLastRatioBox; ++box)
        Show(Box(box), true);
}

void CUSTLASDLG::SaveSelection()
{
    const uint16_t profile = las_.Mode().InstalledSiteProfile();
    // Starting from an empty record keeps switches 94 to 169 at zero, as the file format has it,
    // because the loop fills only the first 94.
    switches_ = LASCFG{};
    for (int i = 0; i < las_switch::kEdited; ++i)
        switches_.on[static_cast<std::size_t>(i)] = IsChecked(Box(i)) ? 1 : 0;
    // The box is hidden under these profiles but may have been ticked from an earlier file, so the
    // switch is cleared here rather than trusted to the box.
    if (!EcdProfile(profile))
        switches_.on[kEcdBox] = 0;
    // Boxes 81 and 82 are likewise shown only under the ratio profile, and a tick left on them
    // must not reach the file.
    if (profile != kRatioProfile) {
        switches_.on[kC4Box] = 0;
        switches_.on[kC5Box] = 0;
    }
    (void)WriteLasCfg(las_.Store(), switches_);
}

void CUSTLASDLG::ReloadSelection()
{
    // On failure the boxes are not touched, so what the user sees stays the selection that the
    // next save writes.
    if (!ReadLasCfg(las_.Store(), switches_))
        return;
    // Has to precede ApplyRatioCaptions, which looks at the tick of box 80 and not at the
    // switches. That call may then tick ratio and source boxes which the file had off.
    SetBoxes();
    if (las_.Mode().InstalledSiteProfile() == kRatioProfile && switches_.on[kEcdBox] != 0)
        ApplyRatioCaptions();
}

void CUSTLASDLG::UncheckAll()
{
    // Starts at switch 1, so DEPTH stays ticked. Only the boxes change; the file keeps its old
    // selection until a save.
    for (int i = las_switch::kDepth + 1; i < las_switch::kEdited; ++i)
        Check(Box(i), false);
}
