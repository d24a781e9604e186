// Placeholder until this page is built.
#include "sections/frmsectionmain.h"

void frmsectionmain::connectGeometryHandlers() {}
void frmsectionmain::ComputeBedSlope() {}
