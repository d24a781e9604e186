// Placeholder until this page is built.
#include "sections/frmsectionmain.h"

void frmsectionmain::connectFlowHandlers() {}
void frmsectionmain::ShowFlowDataTab() {}
void frmsectionmain::InitDischargePanel() {}
void frmsectionmain::option_input_discharge_Click() {}
void frmsectionmain::option_dischargeRM_Click() {}
