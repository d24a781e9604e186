#pragma once
// What the printing tests read back from a PDF file, through the poppler tools.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace test {

// The standard output of a tool, or "<tool failed: its standard error>".
QString runTool(const QString& program, const QStringList& arguments);

// The page's text as pdftotext lays it out.
QString layoutText(const QString& pdf);
// The same as rows, blanks squeezed and empty rows left out.
QStringList pageRows(const QString& pdf);
// The number of pages pdfinfo counts; -1 when it cannot tell.
int pageCount(const QString& pdf);

// An image stream of the file as pdfimages lists it: its size in pixels and
// its encoding ("image" for a lossless stream, "jpeg" for DCTDecode).
struct PdfImage {
    int width = 0;
    int height = 0;
    QString encoding;
};
QList<PdfImage> pdfImages(const QString& pdf);
// The pixels of each image stream, in the file's order, written as PNG files
// beginning with `pngBase` on the way.
QList<QImage> pdfImagePixels(const QString& pdf, const QString& pngBase);

} // namespace test
