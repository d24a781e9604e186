// Placeholder until this page is built.
#include "sections/frmsectionmain.h"

void frmsectionmain::connectTcHandlers() {}
void frmsectionmain::UpdateTcAndIntensity() {}
void frmsectionmain::Option_Input_I_Click() {}
void frmsectionmain::Option_Compute_I_Click() {}
void frmsectionmain::cmdTc_Click() {}
