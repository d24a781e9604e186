/*
 * Carries text between boxes and the current row of a record set. A row change ends in refresh,
 * which remembers what each box then holds; leaving a box or calling store ends in commit, which
 * writes only text that differs from it.
 */
#include "platform/bound_fields.h"

#include "platform/field_events.h"
#include "core/numbers.h"
#include "core/runtime_error.h"
#include "platform/text_box.h"

void BoundFields::add(QWidget* box, const QString& field, const QString& displayFormat)
{
    bindings_.push_back({box, field, displayFormat, fields::text(box)});
    const size_t index = bindings_.size() - 1;
    // The handler keeps an index, not a reference, because a later add may make the vector move
    // its bindings.
    fields::on(box).commit = [this, index] {
        // The record refuses nothing here; a failure leaves the box as typed.
        resumeNext([&] { commit(bindings_[index]); });
    };
}

void BoundFields::add(std::initializer_list<BoundField> table)
{
    for (const BoundField& f : table)
        add(f.box, f.field, f.displayFormat);
}

void BoundFields::bind(const db::RecordSetPtr& rs)
{
    rs_ = rs;
    if (!rs_)
        return;
    rs_->onCurrentChanged = [this] {
        if (!writing_)
            refresh();
    };
    refresh();
}

void BoundFields::refresh()
{
    if (!rs_ || !rs_->isOpen() || rs_->bof() || rs_->eof())
        return;
    for (Binding& b : bindings_) {
        if (!b.box)
            continue;
        const QString stored = rs_->field(b.field);
        const QString text = b.format.isEmpty() ? stored : num::formatText(stored, b.format);
        fields::setText(b.box, text);
        b.shown = fields::text(b.box);
    }
}

void BoundFields::commit(Binding& b)
{
    if (!b.box || !rs_ || !rs_->isOpen() || rs_->bof() || rs_->eof())
        return;
    const QString text = fields::text(b.box);
    if (text == b.shown)
        return;
    // setField reports a current-row change; without this flag the refresh it starts would
    // overwrite other boxes that are edited but not yet committed.
    writing_ = true;
    try {
        rs_->setField(b.field, text);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
    b.shown = text;
}

void BoundFields::store()
{
    for (Binding& b : bindings_)
        commit(b);
}
