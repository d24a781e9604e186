#pragma once
#include "platform/modal_window.h"
class frmsectionmain : public ModalWindow {
    Q_OBJECT
public:
    explicit frmsectionmain(QWidget* parent);
};
