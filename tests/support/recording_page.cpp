/*
 * Takes line heights and text widths from one FontMeasures, so both share the resolution given at
 * construction.
 */
#include "support/recording_page.h"

namespace printing {

double RecordingPage::lineHeight(const report::ReportFont& font) const
{
    return measures_.lineHeight(font);
}

double RecordingPage::measureWidth(const report::ReportFont& font, const QString& text) const
{
    return measures_.width(font, text);
}

} // namespace printing
