#pragma once

// The band of the pre-drawn grid bitmaps that holds the gas track (LogPainter::BlitGridBand).
inline constexpr int kGasGridBand = 2;
