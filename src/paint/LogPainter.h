#pragma once

// Strip log painting: the window's part that lays out and paints the log, its pictures and
// accessory bitmaps.
class LogPainter {
public:
    // Computes the folder of the open well's cuttings pictures.
    void SetPictureFolder();
};
