// The window side of the drawing driver: the main window's Image1, progress panel and command
// states, the off-screen bitmap of a screen drawing, the printer of a print job and the DXF
// file of an export.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "render/draw_dial.h"

class QPagedPaintDevice;
class QPrinter;

namespace meridia {

class ImageSurface;
class TCaracteristicas;
class TMainForm;

class MainFormDrawingHost : public DrawingHost {
  public:
    MainFormDrawingHost(TMainForm& window, TCaracteristicas& properties);
    ~MainFormDrawingHost() override;

    // The printer of the next print job; null when none.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }
    // A PDF page to print on instead of the printer (printing to a PDF file); null when none.
    void SetPdfPage(QPagedPaintDevice* page) { pdfPage_ = page; }
    // Painted on the page after the dial, before the print job ends it (the print options'
    // transfer grid); empty for none.
    void SetPageOverlay(std::function<void(Canvas&)> overlay) { overlay_ = std::move(overlay); }
    // The panel the drawings report to instead of the window's own (null: the window's).
    void SetProgressPanel(ProgressPanel* panel) { progress_ = panel; }

    void HideProperties() override;
    void ShowProgressPanel() override;
    void HideProgressPanel() override;
    int ImageWidth() const override;
    int ImageHeight() const override;
    DrawingSurface* CreateDialBitmap(int width, int height) override;
    void ShowDialBitmap(DrawingSurface& bitmap) override;
    void ReleaseDialBitmap(DrawingSurface* bitmap) override;
    bool PrintItemEnabled() const override;
    void SetPrintItemEnabled(bool enabled) override;
    void EnableOutputCommands() override;
    DrawingSurface& BeginPrintJob() override;
    void EndPrintJob() override;
    void AbortPrintJob() override;
    ProgressPanel* Progress() override;

  private:
    class PrinterPage;

    TMainForm& window_;
    TCaracteristicas& properties_;
    std::unique_ptr<ImageSurface> bitmap_;
    std::unique_ptr<PrinterPage> page_;
    QPrinter* printer_ = nullptr;
    QPagedPaintDevice* pdfPage_ = nullptr;
    ProgressPanel* progress_ = nullptr;
    std::function<void(Canvas&)> overlay_;
};

}  // namespace meridia
