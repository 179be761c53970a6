#pragma once

#include <array>
#include <cstdint>

#include "wellfile/records/LithologyText.h"

// The left-to-right order in which the kinds of one row stand in the lithology column, whatever
// the order they were entered in; every kind has one place.
using LithologyDrawingOrder = std::array<LithologyKind, lithology_kind::kCount>;

// The order of the installation's site profile; the well's "Shale On Left" setting wins over it.
const LithologyDrawingOrder& ChooseLithologyDrawingOrder(uint16_t siteProfile, bool shaleOnLeft);
