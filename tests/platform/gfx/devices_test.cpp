/*
 * Runs Canvas on devices other than a plain bitmap: a PDF writer, a printer, a widget and a
 * painter that someone else owns. PDF output is closed by leaving the block that holds the canvas,
 * and then outside tools check it and turn it into an image whose pixels can be probed. With a
 * borrowed painter the canvas has to end first, since its settings are expected back and the
 * painter is used afterwards. The tests need qpdf and pdftoppm to be found by QProcess.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace gfx {
namespace {


// Draws one inch square of black from one inch in, a line and a text, on a 300 dpi page.
void DrawPage(Canvas& canvas)
{
    // Coordinates are device pixels: 300 of them make an inch at 300 dpi, and fewer inches on a
    // finer device.
    canvas.FillRect(Rect{300, 300, 600, 600}, Brush::Solid(kBlack));
    canvas.SetPen(Pen{PenStyle::Solid, 6, kRed});
    canvas.MoveTo(300, 900);
    canvas.LineTo(1500, 900);
    canvas.SetFont(Font{"Arial", -60, 0, 0, 700});
    canvas.TextOut(300, 1000, "Drevano 1200 ft");
}

int RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is false when the program cannot be started as well as when 60 seconds pass, so a tool
    // that is not installed also gives -1 and fails the caller's comparison with 0. A crash gives
    // -1 too.
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(CanvasDevices, PdfWriterMakesAValidPdfWithThePageDrawn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("log.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        // Without margins the origin is the paper's corner, so 300 device pixels really are one
        // inch from the edge in the picture read back.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        Canvas canvas(writer);
        ASSERT_TRUE(canvas.IsOpen());
        EXPECT_FALSE(canvas.SupportsRasterOps());
        EXPECT_EQ(canvas.DpiX(), 300);
        EXPECT_FALSE(canvas.PatBlt(Rect{0, 0, 10, 10}, BlitOp::DstInvert));
        DrawPage(canvas);
    }
    EXPECT_EQ(RunTool("qpdf", {"--check", pdf}), 0);
    // At 30 dpi each page coordinate is divided by 10: the line at y 900 from x 300 to 1500 lands
    // at row 90, columns 30 to 150.
    ASSERT_EQ(RunTool("pdftoppm", {"-png", "-r", "30", "-singlefile", pdf, dir.filePath("page")}), 0);
    const Bitmap page(QImage(dir.filePath("page.png")));
    ASSERT_FALSE(page.IsNull());
    // At 30 dpi the square covers pixels 30..59.
    EXPECT_EQ(page.Pixel(45, 45), kBlack);
    EXPECT_EQ(page.Pixel(31, 58), kBlack);
    EXPECT_EQ(page.Pixel(25, 45), kWhite);
    EXPECT_EQ(page.Pixel(65, 45), kWhite);
    // Only blue is compared: white paper has it in full and red ink has none.
    EXPECT_EQ(BlueOf(page.Pixel(100, 90)), 0);
    // The text band: 60-pixel text at y 1000 is rows 100..106 at 30 dpi, from x 30 on.
    const Rect text = test::InkBox(Bitmap(page.Image().copy(0, 98, 200, 12)));
    EXPECT_GE(text.left, 29);
    EXPECT_GT(text.Width(), 30);
}

TEST(CanvasDevices, PrinterTakesTheSamePathAtItsResolution)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    {
        Canvas canvas(printer);
        ASSERT_TRUE(canvas.IsOpen());
        EXPECT_EQ(canvas.DpiY(), printer.resolution());
        EXPECT_FALSE(canvas.SupportsRasterOps());
        // The drawing is not an inch in size unless the resolution is 300, so only the validity of
        // the file is checked.
        DrawPage(canvas);
    }
    EXPECT_EQ(RunTool("qpdf", {"--check", dir.filePath("printed.pdf")}), 0);
}

TEST(CanvasDevices, FontPixelsAreDevicePixelsOnPaper)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("metrics.pdf"));
    writer.setResolution(600);
    Bitmap image(10, 10);
    Canvas paper(writer);
    Canvas screen(image);
    const Font font{"Arial", -100, 0, 0, 400};
    paper.SetFont(font);
    screen.SetFont(font);
    const Size onPaper = paper.TextExtent("Total gas 1200 units");
    const Size onScreen = screen.TextExtent("Total gas 1200 units");
    // Both canvases ask for 100 pixels, so the sizes should agree whatever the dpi. Widths may
    // differ by 2 percent: for 1000 pixels on screen, up to 20.
    EXPECT_LE(std::abs(onPaper.cx - onScreen.cx), onScreen.cx / 50);
    EXPECT_LE(std::abs(onPaper.cy - onScreen.cy), 2);
}

TEST(CanvasDevices, PdfThatCannotBeWrittenLeavesTheCanvasClosed)
{
    QPdfWriter writer("/nonexistent-folder/log.pdf");
    Canvas canvas(writer);
    EXPECT_FALSE(canvas.IsOpen());
    const Bitmap source(2, 2);
    EXPECT_FALSE(canvas.BitBlt(0, 0, 2, 2, source, 0, 0, BlitOp::SrcCopy));
    // These calls have no result to test; they must simply return on a closed canvas.
    canvas.LineTo(10, 10);
    canvas.TextOut(0, 0, "x");
}

// Paints through a canvas laid over the widget's own painter. The canvas is declared after the
// painter, so it ends while the painter is still active.
class PaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Canvas canvas(painter);
        canvas.FillRect(Rect{0, 0, width(), height()}, Brush::Solid(kWhite));
        canvas.SetBrush(Brush::Solid(kRed));
        canvas.Rectangle(Rect{2, 2, 12, 12});
        canvas.SetRop2(Rop2::Xor);
        canvas.SetPen(Pen{PenStyle::Solid, 1, kWhite});
        canvas.MoveTo(0, 20);
        canvas.LineTo(30, 20);
    }
};

TEST(CanvasDevices, WidgetPaintsThroughItsOwnPainter)
{
    PaintedWidget widget;
    widget.resize(40, 30);
    const Bitmap shot(widget.grab().toImage());
    // On a display with a pixel ratio above 1 the grabbed picture would be larger and the
    // coordinates below would miss, so the test stops here.
    ASSERT_EQ(shot.Width(), 40);
    EXPECT_EQ(shot.Pixel(2, 2), kBlack);
    EXPECT_EQ(shot.Pixel(11, 11), kBlack);
    EXPECT_EQ(shot.Pixel(6, 6), kRed);
    EXPECT_EQ(shot.Pixel(12, 12), kWhite);
    // White xored onto white gives black. The line covers columns 0 to 29 and leaves out its end
    // at 30, hence two blanks.
    EXPECT_EQ(test::RowText(shot, 20, 0, 32), std::string(30, '#') + "..");
}

TEST(CanvasDevices, BorrowedPainterGetsItsSettingsBack)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(QRect(0, 0, 5, 5));
    {
        Canvas canvas(painter);
        EXPECT_TRUE(canvas.SupportsRasterOps());
        canvas.SetRop2(Rop2::Xor);
        canvas.SetClipRect(Rect{0, 0, 10, 10});
        canvas.MoveTo(0, 0);
        canvas.LineTo(9, 9);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 5, 5));
}

TEST(CanvasDevices, OnePixelLinesFollowABorrowedPaintersTransform)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(5, 3);
    {
        Canvas canvas(painter);
        canvas.SetRop2(Rop2::Xor);
        canvas.SetPen(Pen{PenStyle::Solid, 1, kWhite});
        canvas.MoveTo(0, 0);
        canvas.LineTo(4, 0);
    }
    painter.end();
    const Bitmap shot(image);
    // Shifted by (5, 3), the four pixels 0 to 3 of row 0 land on columns 5 to 8 of row 3.
    EXPECT_EQ(test::InkBox(shot), (Rect{5, 3, 9, 4}));
    EXPECT_EQ(shot.Pixel(5, 3), kBlack);
}

} // namespace
} // namespace gfx
