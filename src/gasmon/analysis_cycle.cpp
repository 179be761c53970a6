// The analysis cycle, the lagged foot and the chart samples, until the gas analysis is built.
#include "gasmon/AutoGas.h"

void AutoGas::BeginSample()
{
    // Not yet built: starts a new analysis cycle.
}

void AutoGas::CompleteAnalysis()
{
    // Not yet built: closes the analysis of the cycle.
}

void AutoGas::LearnElutionTimes(float, float)
{
    // Not yet built: one step of the elution time setup.
}

void AutoGas::SaveLaggedFoot()
{
    // Not yet built: stores the foot's gas at the sample's lag depth and appends the gas file.
}

void AutoGas::AddChartSample()
{
    // Not yet built: adds one two-second sample to the chart batch.
}
