#pragma once
// The recording double of the printer page for layout tests: it draws
// nothing, records every operation (support/core/page_recording.h) and
// measures text with the printed font at the printer's resolution, so its
// rows have the line heights of the real page.

#include "support/core/page_recording.h"
#include "platform/printer_page.h"

namespace printing {

class RecordingPage final : public report::PageRecording {
public:
    explicit RecordingPage(int dotsPerInch = kPdfResolution) : measures_(dotsPerInch) {}

protected:
    double lineHeight(const report::ReportFont& font) const override;
    double measureWidth(const report::ReportFont& font, const QString& text) const override;

private:
    FontMeasures measures_;
};

} // namespace printing
