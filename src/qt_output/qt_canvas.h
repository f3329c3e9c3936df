// The engine's Canvas over a QPainter: on a QImage for the screen bitmap, and on a printer or
// PDF page for a print job, with the printer set to the resolution the printed layout is
// designed in. Throws PrintJobError when a page cannot be painted on.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <QPoint>

#include "output/canvas.h"

class QImage;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace meridia {

// The printed page's positions and pen widths are dots of a 300 dots-per-inch page.
inline constexpr int kPrintResolution = 300;

class PrintJobError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Readies a printer for a dial page: 300 dots per inch, positions from the printable area.
void PreparePrinter(QPrinter& printer);

class QtCanvas : public Canvas {
  public:
    // Paints on the image from now until End() or the canvas's end.
    explicit QtCanvas(QImage& image);
    // Paints on a printer or PDF page between BeginDocument() and EndDocument().
    explicit QtCanvas(QPagedPaintDevice& page);
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;
    ~QtCanvas() override;

    // Starts the print job; throws PrintJobError when the device cannot be painted on.
    void BeginDocument();
    // Ends the job (or the painting of the image), sending the page to the device. False when
    // the device reports that the page could not be finished.
    bool EndDocument();
    bool Active() const;

    int Width() const override;
    int Height() const override;
    int GetPenWidth() const override { return penWidth_; }
    void SetPenWidth(int width) override;
    Rgb GetPenColour() const override { return penColour_; }
    void SetPenColour(Rgb colour) override;
    PenStyle GetPenStyle() const override { return penStyle_; }
    void SetPenStyle(PenStyle style) override;
    BrushStyle GetBrushStyle() const override { return brushStyle_; }
    void SetBrushStyle(BrushStyle style) override { brushStyle_ = style; }
    int GetFontSize() const override { return fontSize_; }
    void SetFontSize(int points) override;
    std::string GetFontFamily() const override { return fontFamily_; }
    void SetFontFamily(const std::string& family) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void SetTextColour(Rgb colour) override { textColour_ = colour; }
    int TextWidth(std::string_view utf8) const override;
    int TextHeight() const override;

  private:
    void ApplyPen();
    void ApplyFont();
    // Segments that continue one another are painted as one polyline: a wide pen's stroke is
    // far cheaper per joint than per separate line.
    void FlushLines();

    QPaintDevice* device_;
    bool bitmap_;  // an image rather than a page
    std::unique_ptr<QPainter> painter_;
    QPoint position_;
    std::vector<QPoint> pending_;
    int penWidth_ = 1;
    Rgb penColour_ = kBlackRgb;
    PenStyle penStyle_ = PenStyle::Solid;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Rgb textColour_ = kBlackRgb;
    int fontSize_ = 0;           // 0 until set: the device's default font
    std::string fontFamily_;     // empty: the device's default family
    std::string defaultFamily_;  // the painter's family before any was set
};

}  // namespace meridia
