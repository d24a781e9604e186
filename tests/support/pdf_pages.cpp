/*
 * Runs the poppler command-line tools on a PDF and turns their text output, or the PNG files they
 * write, into values a test can compare. The readers go through runTool, which reports a failure
 * as text rather than as an error, so the parsers meet it as input that does not match.
 */
#include "support/pdf_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace test {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also taken when the tool cannot be started; the standard error in the text is then empty.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString layoutText(const QString& pdf)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QStringList pageRows(const QString& pdf)
{
    QStringList rows;
    for (const QString& line : layoutText(pdf).split(QLatin1Char('\n'))) {
        // simplified() also strips the form feeds pdftotext puts between pages, so a page break
        // leaves no trace in the rows.
        const QString row = line.simplified();
        if (!row.isEmpty())
            rows << row;
    }
    return rows;
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    // A failure text normally has no line starting with "Pages:", which is how it becomes -1.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfImage> pdfImages(const QString& pdf)
{
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QList<PdfImage> images;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    // The first two lines are the column heads and the dashes below them.
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        // Index 8, the encoding, needs nine fields; the empty piece after the last newline has one
        // and is dropped.
        if (f.size() >= 9)
            images.append({f[3].toInt(), f[4].toInt(), f[8]});
    }
    return images;
}

QList<QImage> pdfImagePixels(const QString& pdf, const QString& pngBase)
{
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, pngBase});
    const QFileInfo base(pngBase);
    QList<QImage> images;
    // pdfimages numbers its files with leading zeros (-000, -001), so name order is file order.
    // Files already there under the same base would be read too, so each call needs a fresh one.
    for (const QString& name : QDir(base.path()).entryList({base.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        images.append(QImage(base.path() + QLatin1Char('/') + name));
    return images;
}

} // namespace test
