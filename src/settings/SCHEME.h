#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// One display scheme: forty on/off track switches and a name. A well keeps six of them, whole and
// in order, in its 1932-byte scheme file (<well>.sch, no header); any other size is no file.
#pragma pack(push, 1)
struct SCHEME {
    int32_t switches[40] = {};            // 0 off, non-zero on; switch 0 marks a stored scheme
    char name[24] = {};                   // zero-terminated
    int32_t editorSaveMark = 0;           // cleared whenever the editor saves the scheme
    uint8_t reserved1[2] = {};
    float highlightThreshold = 0;         // shown by the editor, never changed
    uint8_t reserved2[128] = {};
};
#pragma pack(pop)

static_assert(sizeof(SCHEME) == 322);
static_assert(offsetof(SCHEME, switches) == 0);
static_assert(offsetof(SCHEME, name) == 160);
static_assert(offsetof(SCHEME, editorSaveMark) == 184);
static_assert(offsetof(SCHEME, reserved1) == 188);
static_assert(offsetof(SCHEME, highlightThreshold) == 190);
static_assert(offsetof(SCHEME, reserved2) == 194);

constexpr int kSchemeCount = 6;
using SchemeSet = std::array<SCHEME, kSchemeCount>;
static_assert(sizeof(SchemeSet) == 1932);

// Switch numbers the scheme code itself acts on.
constexpr int kSchemeValidSwitch = 0;
constexpr int kSchemeGammaRaySwitch = 1;
constexpr int kSchemeXrfGammaSwitch = 9;
constexpr int kSchemeLastElogSwitch = 15;
constexpr int kSchemeDensityPastEdgeSwitch = 25;
// The description column and the descriptions drawn from the memos.
constexpr int kSchemeDescriptionsSwitch = 18;
constexpr int kSchemeMemoDescriptionsSwitch = 33;

// The six schemes a well starts with under the site profile.
SchemeSet BuiltInSchemes(uint16_t siteProfile);

// A scheme the menu and the editor can use: it has a name and its valid marker.
bool SchemeUsable(const SCHEME& scheme);

std::string_view SchemeName(const SCHEME& scheme);
