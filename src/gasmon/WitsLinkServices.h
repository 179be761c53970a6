#pragma once

class LogWindow;

// What the gas monitor and the WITS link ask of each other while both run.

// The link's feed decides whether the bit is on bottom.
bool WitsDecidesOnBottom(const LogWindow& w);
// The link has received pump strokes per minute from the feed.
bool WitsPumpRatesReceived(const LogWindow& w);
// The strokes per minute of the pumps on the hole in the link's current sample.
float WitsPumpStrokesPerMinute(const LogWindow& w);
// The gas monitor's CO2 value, kept by the running link beside its outgoing gas values.
void SetWitsOutCo2(LogWindow& w, float co2);
// The program-wide gas-is-ppm switch that the link's intake reads.
void SetWitsGasPpm(LogWindow& w, bool ppm);
// The gas monitor takes its gas from the WITS link's gas items.
bool GasMonitorTakesWitsGas(const LogWindow& w);
