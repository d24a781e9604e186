// Placeholder until this page is built.
#include "sections/frmsectionmain.h"

void frmsectionmain::connectAreaHandlers() {}
void frmsectionmain::AccumulateAreaCA() {}
void frmsectionmain::OptionAreaMethod_Click() {}
void frmsectionmain::optionStripMethod_Click() {}
void frmsectionmain::cmdinputArea_Click() {}
