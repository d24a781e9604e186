// The printer page on a real QPrinter writing PDF files, read back with the
// poppler tools; the recording page against it; and the reports' print
// commands through the scripted printer set-up.

#include "analysis/section_report_print.h"
#include "lining/lining_report_print.h"
#include "platform/printer_page.h"
#include "support/recording_page.h"
#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using printing::PrinterPage;
using printing::RecordingPage;

namespace {

using test::layoutText;
using test::pageCount;

// Coordinates count from the top-left corner of the sheet, with y growing downwards, and not from
// the printable area. Recorded positions need the page margin added before they can be compared.
// The page number is not kept, so this suits single-page files.
struct Word {
    QString text;
    double x;
    double y;
};

// The words of the page with their top-left corners in points.
std::vector<Word> words(const QString& pdf)
{
    // With -bbox pdftotext writes one word element per word, with its box in points; the final "-"
    // sends the result to standard output.
    const QString html = test::runTool("pdftotext", {"-bbox", pdf, "-"});
    // Groups 1 to 3 are the left edge, the top edge and the text; the right and bottom edges are
    // matched but not kept.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<Word> out;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        QString text = m.captured(3);
        // The ampersand is decoded last. Done first, a printed "&lt;", which arrives as
        // "&amp;lt;", would end up as "<".
        text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
        out.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

// Has to be called before painting starts on the printer. The tests also read the resolution and
// the margins only after it, so that they are those of PDF output.
void setPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// A complete set of fixed texts for a rigid lining in a trapezoidal ditch; tests change single
// boxes from there. Expected rows can be written out by hand: txtQDesign "20.00" and cfscms "cfs"
// come back as "Design Discharge: 20.00 cfs".
report::LiningReportTexts liningTexts()
{
    report::LiningReportTexts t;
    t.date = "5/24/2025";
    t.ProjectName = "Test Road";
    t.ProjectCounty = "CALDERWICK";
    t.Ditch_Number = "D1";
    t.section_number = "2";
    t.SSoptionval = "TRA";
    t.El_In_RTTR = "105.00";
    t.El_Out_RTTR = "104.50";
    t.Slope_RTTR = "0.01";
    t.BW_RTTR = "2.00";
    t.ssL_RTTR = "2.00";
    t.ssR_RTTR = "2.00";
    t.ftm = {"ft", "ft"};
    t.ftpftmpm = {"ft/ft"};
    t.cfscms = "cfs";
    t.fpsmps = {"ft/sec"};
    // Filled by position: "psf" has to stay at index 1 and "pcf" at index 5, so the empty entries
    // keep their places.
    t.psfPa = {"", "psf", "", "", "", "pcf"};
    // A reference, so the assignments below land in t; a copy would lose them.
    lining::LiningBoxes& b = t.boxes;
    b.txtFrequency = "10-Year";
    b.txtQDesign = "20.00";
    b.Mat_type = "Rigid";
    b.lining_type = "Concrete";
    b.TWchannel = "0.78";
    b.nch = "0.013";
    b.sftw = "0.316";
    b.DesignSS = "0.487";
    b.txtPermSSL = "75.0";
    b.txtLining = "STABLE";
    b.txttopwidth = "5.12";
    b.txtVelocity = "7.20";
    b.C_Curvature = "0";
    b.txtBendSS = "-";
    b.txtLengthP = "-";
    b.txtSE = "-";
    return t;
}

// The picture is a parameter so that a test can pass an empty QVariant and make the report fail at
// its drawing.
report::SectionReportTexts sectionTexts(const QVariant& picture)
{
    report::SectionReportTexts t;
    t.date = "5/24/2025";
    t.txtProject = "Test Road - CALDERWICK";
    t.txtDitchNo = "D1";
    t.txtSectionNo = "2";
    t.SSoptionval = "TRA";
    t.Q_Ditch2 = "12.40";
    t.Q_Ditch10 = "20.00";
    t.Q_Ditch50 = "26.10";
    t.Q_Ditch100 = "29.30";
    t.SecElIn = "105.00";
    t.SecElOut = "104.50";
    t.SSlope = "0.01";
    t.BW_RTR = "2.00";
    t.ssL_RTR = "2.00";
    t.ssR_RTR = "2.00";
    t.ManningsRTR = "0.020";
    t.FlowDepth10 = "0.97";
    t.TopWidth10 = "5.88";
    t.Velocity10 = "5.23";
    t.txtShear10 = "0.61";
    t.txtLining = "Unvegetated";
    t.txtRemarks = "FREEBOARD O.K.";
    t.ulbQ_Discharge = "cfs";
    t.ulbd2_DitchD = "ft";
    t.ulbSF_Ditch = "pfs";
    t.Picture1 = picture;
    // The same 600 by 400 as the image from bluePlot. On the page the plot covers 9000 by 6000
    // twips, which is 15 twips for each of these units in both directions, so its proportions are
    // kept.
    t.Picture1Width = 600;
    t.Picture1Height = 400;
    return t;
}

// One solid colour, so that a pixel taken anywhere inside the plot can be tested for it.
QImage bluePlot()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// The plot's colour and the paper's, allowing for the compression of the image.
bool isBlue(const QColor& c)
{
    return c.red() < 8 && c.green() < 8 && c.blue() > 247;
}
// Together with isBlue this leaves blended pixels out: a half-covered edge such as (127, 127, 255)
// counts as neither plot nor paper.
bool isPaper(const QColor& c)
{
    return c.red() > 247 && c.green() > 247 && c.blue() > 247;
}

// Each entry serves both as the name of a data row and as the Mat_type its report is printed with.
const char* const kMaterials[] = {"Unvegetated", "Vegetative Lining", "Manufactured (RECP) Lining",
                                  "Rock Riprap",  "Gabion",            "Rigid"};

} // namespace

class TestPrinterPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void arial_prints_in_an_arial_metric_font();
    void recording_page_measures_as_the_printer();
    void rows_do_not_meet_in_the_printed_font_data();
    void rows_do_not_meet_in_the_printed_font();
    void lining_report_pdf_holds_one_page_with_its_rows();
    void pdf_rows_lie_where_the_recording_puts_them();
    void section_report_pdf_holds_the_plot();
    void cancel_prints_nothing_and_says_nothing_data();
    void cancel_prints_nothing_and_says_nothing();
    void section_report_that_fails_says_why_data();
    void section_report_that_fails_says_why();
    void lining_report_on_a_failing_printer_shows_each_part_error();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<ScriptedDialogs> dialogs_;
    std::shared_ptr<ui::UserDialogs> previous_;
};

// Runs before each test and each data row, so message lists and printer counts start afresh and no
// PDF of an earlier row is found.
void TestPrinterPage::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    dialogs_ = std::make_shared<ScriptedDialogs>();
    previous_ = ui::installDialogs(dialogs_);
}

// Qt Test runs this after a failed test too, so the previous dialogs come back even when a check
// left the test early. Resetting the folder deletes the PDFs in it.
void TestPrinterPage::cleanup()
{
    ui::installDialogs(previous_);
    dir_.reset();
}

void TestPrinterPage::arial_prints_in_an_arial_metric_font()
{
    // QFontInfo gives the family actually found, not the one asked for, so a substitute with other
    // widths would show here.
    const QString family = QFontInfo(printing::printedFont({"Arial", 10, false})).family();
    QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
    QPrinter printer(QPrinter::HighResolution);
    setPdf(printer, dir_->filePath("r.pdf"));
    QCOMPARE(printer.resolution(), printing::kPdfResolution);
}

// A line of Liberation Sans (Arial's metrics) is (1854 + 434 + 67) / 2048 =
// 1.1499 em: 229.98 twips at 10 points and 413.96 at 18, give or take a
// printer dot (1.2 twips at 1200 dpi) of rounding.
void TestPrinterPage::recording_page_measures_as_the_printer()
{
    QPrinter printer(QPrinter::HighResolution);
    setPdf(printer, dir_->filePath("m.pdf"));
    PrinterPage printed(printer);
    // Given the printer's own resolution, so that both pages round to the same dots and can be
    // compared for equality.
    RecordingPage recording(printer.resolution());
    for (double size : {10.0, 18.0}) {
        printed.setFontSize(size);
        recording.setFontSize(size);
        const double designLine = 2355.0 / 2048.0 * size * 20;
        // The limit lies just above one printer dot. At 1200 dpi the 10 point line of 229.98 twips
        // becomes 192 dots, or 230.4 twips, a difference of 0.42.
        QVERIFY2(std::abs(recording.textHeight("Ag") - designLine) < 1.5, qPrintable(QString::number(recording.textHeight("Ag"))));
        QCOMPARE(recording.textHeight("Ag"), printed.textHeight("Ag"));
        QCOMPARE(recording.textWidth("Design Discharge:"), printed.textWidth("Design Discharge:"));
        // And as Qt measures the font on the printer itself.
        const QFontMetricsF onPrinter(printing::printedFont({"Arial", size, false}), &printer);
        // Line spacing on the printer comes in dots; times 1440 and divided by the dots per inch
        // it becomes twips.
        QVERIFY(std::abs(onPrinter.lineSpacing() * 1440 / printer.resolution() - recording.textHeight("Ag")) < 0.01);
    }
}

void TestPrinterPage::rows_do_not_meet_in_the_printed_font_data()
{
    QTest::addColumn<QString>("report");
    // What the choice means depends on the report: the lining material for "lining", the section
    // shape for "section".
    QTest::addColumn<QString>("choice");
    for (const char* material : kMaterials)
        QTest::newRow(material) << "lining" << material;
    QTest::newRow("regular section") << "section" << "TRA";
    QTest::newRow("irregular section") << "section" << "IRR";
}

void TestPrinterPage::rows_do_not_meet_in_the_printed_font()
{
    QFETCH(QString, report);
    QFETCH(QString, choice);
    RecordingPage page;
    if (report == "lining") {
        report::LiningReportTexts t = liningTexts();
        t.boxes.Mat_type = choice;
        t.boxes.txtastm = "SC"; // the longer soil rows
        // Checked before the overlaps, because a report that broke off early would have fewer rows
        // and might pass for that reason alone.
        QVERIFY(report::printLiningReport(page, t).errors.isEmpty());
    } else {
        report::SectionReportTexts t = sectionTexts(bluePlot());
        t.SSoptionval = choice;
        QVERIFY(report::printSectionReport(page, t).printed);
    }
    QCOMPARE(page.overlappingRows(), QStringList());
}

void TestPrinterPage::lining_report_pdf_holds_one_page_with_its_rows()
{
    const QString pdf = dir_->filePath("lining.pdf");
    dialogs_->confirmPrinterToPdf(pdf);
    runLiningReport(liningTexts());
    // One set-up dialog and no message: the command went through to the file without complaint.
    QCOMPARE(dialogs_->printerDialogs, 1);
    QCOMPARE(dialogs_->texts(), QStringList());
    QCOMPARE(pageCount(pdf), 1);
    const QString text = layoutText(pdf);
    // The patterns allow any run of white space between label and value, since the layout text
    // fills the gap between columns with a varying number of blanks.
    for (const char* expected :
         {"CHANNEL STABILITY AND LINING DESIGN", "Project:\\s+Test Road - CALDERWICK",
          "Design Discharge:\\s+20.00\\s+cfs\\s+Section Shape:\\s+Trapezoidal Ditch", "Lining Selected:\\s+Rigid",
          "Section Stability:\\s+STABLE", "BrookmeldVX - Tavrin Quelm"})
        QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(expected))), qPrintable(expected + ("\n" + text)));
}

// Every printed text starts where the recording page put it: the same X, and
// the same Y to within a point, so the line heights agree on every row.
void TestPrinterPage::pdf_rows_lie_where_the_recording_puts_them()
{
    const QString pdf = dir_->filePath("rows.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setPdf(printer, pdf);
    // Reports count from the corner of the printable area and pdftotext from the corner of the
    // sheet; this margin is the difference.
    const QPointF origin = printer.pageLayout().paintRectPoints().topLeft();
    report::LiningReportTexts t = liningTexts();
    t.boxes.Mat_type = "Manufactured (RECP) Lining";
    {
        // The block ends the page's life before the file is read, since a PDF is complete only
        // once painting on it has finished.
        PrinterPage page(printer);
        QVERIFY(report::printLiningReport(page, t).errors.isEmpty());
    }
    RecordingPage recording(printer.resolution());
    report::printLiningReport(recording, t);
    const std::vector<Word> printed = words(pdf);
    int checked = 0;
    for (const report::RecordedOperation& op : recording.texts()) {
        // A recorded text may hold several words, while the PDF is read word by word. Only the
        // first word's position is known from the recording, so only that one is looked up.
        const QStringList parts = op.text.split(' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        // Twenty twips make a point: a recorded x of 800 is 40 points from the left margin.
        const double x = origin.x() + op.x / 20;
        const double y = origin.y() + op.y / 20;
        // Stays at this huge value when no word matches, so a missing text fails the check below
        // just like a misplaced one.
        double nearest = 1e9;
        for (const Word& w : printed) {
            // The same word can stand several times in one column. The left edge has to agree
            // within half a point, and of those words the one closest in height counts.
            if (w.text == parts.first() && std::abs(w.x - x) < 0.5)
                nearest = std::min(nearest, std::abs(w.y - y));
        }
        QVERIFY2(nearest < 1.0, qPrintable(QStringLiteral("%1 at %2,%3 pt: off by %4").arg(op.text).arg(x).arg(y).arg(nearest)));
        ++checked;
    }
    // Without this lower limit an empty recording would pass, as the loop would have nothing to
    // check.
    QVERIFY(checked > 40);
}

void TestPrinterPage::section_report_pdf_holds_the_plot()
{
    const QString pdf = dir_->filePath("section.pdf");
    dialogs_->confirmPrinterToPdf(pdf);
    runSectionReport(sectionTexts(bluePlot()));
    QCOMPARE(dialogs_->texts(), QStringList());
    QCOMPARE(pageCount(pdf), 1);
    const QString text = layoutText(pdf);
    for (const char* expected : {"Section Report", "Ditch No:\\s+D1\\s+Section No:\\s+2", "Discharge \\(2-Year\\)",
                                 "Mannings:\\s+0.020", "Depth of Flow:\\s+ft\\s+0.97\\s+ft", "Remarks:\\s+FREEBOARD O.K."})
        QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(expected))), qPrintable(expected + ("\n" + text)));

    // Rendered at 72 dpi one pixel is a point: the plot fills 800 to 9800 by
    // 6800 to 12800 twips, so its middle (5300, 9800 twips = 265, 490 pt) and
    // points just inside its corners are blue; just outside is paper.
    test::runTool("pdftoppm", {"-png", "-r", "72", "-singlefile", pdf, dir_->filePath("section")});
    // The -singlefile option leaves the page number out of the name, so the image is exactly
    // section.png.
    const QImage page(dir_->filePath("section.png"));
    QVERIFY(!page.isNull());
    // This printer is asked only for its margins. Nothing is painted on it, so the finished PDF is
    // left alone.
    QPrinter printer(QPrinter::HighResolution);
    setPdf(printer, pdf);
    const QPointF o = printer.pageLayout().paintRectPoints().topLeft();
    const auto at = [&](double xPt, double yPt) { return page.pixelColor(int(o.x() + xPt), int(o.y() + yPt)); };
    QVERIFY(isBlue(at(265, 490)));
    // The plot's corners lie at 800 / 20 = 40, 6800 / 20 = 340 and 9800 / 20 = 490, 12800 / 20 =
    // 640 points. The two blue points lie 2 points inside them, and the paper points 2 points left
    // of 40 and 2 below 640.
    QVERIFY(isBlue(at(42, 342)));
    QVERIFY(isBlue(at(488, 638)));
    QVERIFY(isPaper(at(38, 490)));
    QVERIFY(isPaper(at(265, 642)));
}

void TestPrinterPage::cancel_prints_nothing_and_says_nothing_data()
{
    QTest::addColumn<bool>("lining");
    QTest::newRow("lining report") << true;
    QTest::newRow("section report") << false;
}

void TestPrinterPage::cancel_prints_nothing_and_says_nothing()
{
    QFETCH(bool, lining);
    dialogs_->confirmPrinter(false);
    if (lining)
        runLiningReport(liningTexts());
    else
        runSectionReport(sectionTexts(bluePlot()));
    // The set-up was really shown, so the silence comes from the cancel and not from a command
    // that never ran.
    QCOMPARE(dialogs_->printerDialogs, 1);
    QCOMPARE(dialogs_->texts(), QStringList());
    // Not even an empty file may be left in the folder.
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
}

void TestPrinterPage::section_report_that_fails_says_why_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QVariant>("picture");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("pageWritten");
    const QString missing = "/no-such-folder/section.pdf";
    QTest::newRow("file that cannot be written")
        << missing << QVariant(bluePlot())
        << "The report could not be printed: The file /no-such-folder/section.pdf could not be written." << false;
    // The page is ended as far as it got: the header and body are on it.
    QTest::newRow("drawing box without a picture")
        << "" << QVariant() << "The report could not be printed: Invalid picture" << true;
}

void TestPrinterPage::section_report_that_fails_says_why()
{
    QFETCH(QString, pdf);
    QFETCH(QVariant, picture);
    QFETCH(QString, message);
    QFETCH(bool, pageWritten);
    // An empty path stands for a file in the temporary folder. The data function cannot name it,
    // because Qt Test runs that function before init has made the folder. In the other row Qt's
    // own warning is expected, and the test fails if it does not come.
    if (pdf.isEmpty())
        pdf = dir_->filePath("partial.pdf");
    else
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    dialogs_->confirmPrinterToPdf(pdf);
    runSectionReport(sectionTexts(picture));
    QCOMPARE(dialogs_->texts(), QStringList{message});
    QCOMPARE(dialogs_->last().icon, ui::Icon::Exclamation);
    QCOMPARE(dialogs_->last().title, QString("Brookmeld"));
    QCOMPARE(dialogs_->last().buttons, ui::Buttons::Ok);
    QCOMPARE(QFile::exists(pdf), pageWritten);
    if (pageWritten) {
        QCOMPARE(pageCount(pdf), 1);
        QVERIFY(layoutText(pdf).contains("Remarks:"));
        // The error struck between body and footer: "Remarks:" was printed, the footer line was
        // not, and the page was still written out.
        QVERIFY(!layoutText(pdf).contains("BrookmeldVX - Tavrin Quelm"));
    }
}

// The header and the body each stop at their first error and show it; the
// footer's error passes silently.
void TestPrinterPage::lining_report_on_a_failing_printer_shows_each_part_error()
{
    dialogs_->confirmPrinterToPdf("/no-such-folder/lining.pdf");
    // The header, the body and the footer each try to start the page.
    for (int part = 0; part < 3; ++part)
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    // Three failed starts but only two messages, since each ignored warning above stands for a
    // single occurrence and the footer adds no message of its own.
    runLiningReport(liningTexts());
    const QString error = "The file /no-such-folder/lining.pdf could not be written.";
    // Header and body fail for the same reason, so the same text appears twice.
    QCOMPARE(dialogs_->texts(), (QStringList{error, error}));
    for (const ScriptedDialogs::Message& m : dialogs_->messages) {
        QCOMPARE(m.icon, ui::Icon::Exclamation);
        QCOMPARE(m.title, QString("Brookmeld"));
        QVERIFY(m.systemModal);
    }
}

QTEST_MAIN(TestPrinterPage)
#include "test_printer_page.moc"
