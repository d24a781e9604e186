#include "sections/frmsectionmain.h"
#include "app/shared/app_state.h"
frmsectionmain::frmsectionmain(QWidget* parent) : ModalWindow(parent, QStringLiteral("frmsectionmain"))
{
    app.SectionFormDone = true;
}
