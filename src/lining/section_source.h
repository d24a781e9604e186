#pragma once
// What the lining window needs of the section window beneath it: the texts
// its boxes show, the one change it makes there (an empty irregular slope
// becomes "0.0") and the window to stand on. The section window offers it
// when it opens the lining window.

#include "core/section_face.h"

class QWidget;

class SectionSource {
public:
    virtual SectionFace face() const = 0;
    virtual void FillEmptyIrregularSlope() = 0;
    virtual QWidget* sectionWindow() = 0;

protected:
    ~SectionSource() = default;
};
