#pragma once

class Acquisition;

// What the gas monitor and the WITS link ask of each other while both run.

// The link's feed decides whether the bit is on bottom.
bool WitsDecidesOnBottom(const Acquisition& acq);
// The link has received pump strokes per minute from the feed.
bool WitsPumpRatesReceived(const Acquisition& acq);
// The strokes per minute of the pumps on the hole in the link's current sample.
float WitsPumpStrokesPerMinute(const Acquisition& acq);
// The gas monitor's CO2 value, kept by the running link beside its outgoing gas values.
void SetWitsOutCo2(Acquisition& acq, float co2);
// The program-wide gas-is-ppm switch that the link's intake reads.
void SetWitsGasPpm(Acquisition& acq, bool ppm);
// The gas monitor takes its gas from the WITS link's gas items.
bool GasMonitorTakesWitsGas(const Acquisition& acq);
