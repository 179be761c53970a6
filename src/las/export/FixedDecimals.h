// las/export: numbers written as printf's "%.Nf" writes them, at the speed a long export needs.
#pragma once

#include <cstddef>

namespace las_export {

// Writes value with `decimals` digits after the point into [at, end), exactly as
// printf("%.*f") would; answers the end of what was written, or nullptr when it does not fit.
char* WriteFixedDecimals(char* at, char* end, double value, int decimals);

} // namespace las_export
