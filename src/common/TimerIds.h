#pragma once

// The main window's timers, by the id each one runs under.
inline constexpr int kGasMonitorTimer = 1;
inline constexpr int kDrillingTimer = 2;
// The remote monitor's look into the receive folder for packages.
inline constexpr int kRemoteMonitorTimer = 3;
inline constexpr int kWitsTimer = 4;
inline constexpr int kHousekeepingTimer = 5;
inline constexpr int kCustomWitsTimer = 8;
inline constexpr int kHandOffTimer = 9;
inline constexpr int kLagBypassTimer = 11;
inline constexpr int kTgaWitsTimer = 12;
