// Placeholder until this page is built.
#include "sections/frmsectionmain.h"

void frmsectionmain::connectRationalHandlers() {}
void frmsectionmain::Cmddischarge_Click() {}
void frmsectionmain::ComputeAccumulatedDischarge() {}
