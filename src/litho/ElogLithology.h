#pragma once

struct CURVERECORD;

// The separation of a curve record: neutron porosity minus density porosity, in single
// precision, in porosity units. A separation below 1 either way is taken as the difference of
// two fractions and multiplied by 100.
float ElogPorositySeparation(const CURVERECORD& curve);
