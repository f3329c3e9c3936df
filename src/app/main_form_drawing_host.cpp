#include "app/main_form_drawing_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPrinter>
#include <stdexcept>

#include "app/dial_image.h"
#include "app/progress_panel_widget.h"
#include "app/tcaracteristicas.h"
#include "app/tmainform.h"
#include "qt_output/image_surface.h"
#include "qt_output/qt_canvas.h"

namespace meridia {

class MainFormDrawingHost::PrinterPage : public DrawingSurface {
  public:
    // `printer` is the device itself when printing to a printer, null for a PDF page.
    PrinterPage(QPagedPaintDevice& page, QPrinter* printer) : printer_(printer), canvas_(page) {
        canvas_.BeginDocument();
    }
    Canvas& canvas() override { return canvas_; }
    bool End() { return canvas_.EndDocument(); }
    void Abort() {
        if (printer_) printer_->abort();
        canvas_.EndDocument();
    }

  private:
    QPrinter* printer_;
    QtCanvas canvas_;
};

MainFormDrawingHost::MainFormDrawingHost(TMainForm& window, TCaracteristicas& properties)
    : window_(window), properties_(properties) {}

MainFormDrawingHost::~MainFormDrawingHost() = default;

void MainFormDrawingHost::HideProperties() {
    const bool uncovers = properties_.isVisible();
    properties_.hide();
    if (uncovers) {
        // The drawing holds the program until it ends, so the window system's news that the
        // dialog is gone (and what it uncovered) is taken now, without any user input, and the
        // main window is painted at once; otherwise the dialog's picture would stay on it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window_.repaint();
}

ProgressPanel* MainFormDrawingHost::Progress() {
    return progress_ ? progress_ : window_.Panel1();
}

void MainFormDrawingHost::ShowProgressPanel() {
    window_.Panel1()->Show();
}

void MainFormDrawingHost::HideProgressPanel() {
    window_.Panel1()->Hide();
}

int MainFormDrawingHost::ImageWidth() const {
    return window_.Image1()->width();
}

int MainFormDrawingHost::ImageHeight() const {
    return window_.Image1()->height();
}

DrawingSurface* MainFormDrawingHost::CreateDialBitmap(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    bitmap_ = std::make_unique<ImageSurface>(width, height);
    return bitmap_.get();
}

void MainFormDrawingHost::ShowDialBitmap(DrawingSurface& bitmap) {
    if (&bitmap != bitmap_.get()) return;
    window_.Image1()->SetPicture(bitmap_->Finish());
}

void MainFormDrawingHost::ReleaseDialBitmap(DrawingSurface* bitmap) {
    if (bitmap == bitmap_.get()) bitmap_.reset();
}

bool MainFormDrawingHost::PrintItemEnabled() const {
    return window_.PrintItemEnabled();
}

void MainFormDrawingHost::SetPrintItemEnabled(bool enabled) {
    window_.SetPrintItemEnabled(enabled);
}

void MainFormDrawingHost::EnableOutputCommands() {
    window_.EnableOutputCommands();
}

DrawingSurface& MainFormDrawingHost::BeginPrintJob() {
    if (pdfPage_) {
        page_ = std::make_unique<PrinterPage>(*pdfPage_, nullptr);
    } else {
        if (!printer_)
            throw PrintJobError(QCoreApplication::translate("meridia::MainFormDrawingHost",
                                                            "No printer has been chosen")
                                    .toStdString());
        page_ = std::make_unique<PrinterPage>(*printer_, printer_);
    }
    return *page_;
}

void MainFormDrawingHost::EndPrintJob() {
    if (!page_) return;
    if (overlay_) overlay_(page_->canvas());
    bool ended = page_->End();
    page_.reset();
    if (!ended) throw PrintJobError("The page could not be finished");
}

void MainFormDrawingHost::AbortPrintJob() {
    if (!page_) return;
    page_->Abort();
    page_.reset();
}

}  // namespace meridia
