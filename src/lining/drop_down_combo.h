#pragma once
// A combo box whose list is filled when it drops down: the lining types of
// the current material, the stand conditions of the current cover.

#include "platform/text_box.h"

#include <QStringList>
#include <functional>

namespace lining {

class DropDownCombo : public ComboBox {
    Q_OBJECT
public:
    using ComboBox::ComboBox;

    // Runs before the list shows.
    std::function<void()> dropDown;

    void showPopup() override
    {
        if (dropDown)
            dropDown();
        ComboBox::showPopup();
    }
};

} // namespace lining

namespace lining {

// Fills a combo box's list anew; the text it shows stays as it was.
inline void refillList(ComboBox* box, const QStringList& items)
{
    const QString shown = box->text();
    box->clear();
    box->addItems(items);
    box->setText(shown);
}

} // namespace lining
