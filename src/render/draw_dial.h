// DrawDial, the one entry point of the drawing: the whole dial of DialData on the screen
// bitmap, the printer or the open DXF file. The window side (progress panel, Image1, command
// states, the printer and the bitmap) is reached through DrawingHost, which the main window
// implements; the command line and the tests implement it without windows.
// Errors inside a drawing (a DXF write error, a failed print job) propagate to the caller
// after the bitmap is released, OutputTarget is reset and the progress panel hidden.
#pragma once

#include <string>

namespace meridia {

class Canvas;
class DxfFile;

// An off-screen bitmap (DialBitmap) or a printer page: a canvas with a size in device units.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual Canvas& canvas() = 0;
};

// What a drawing needs from the program around it.
class DrawingHost {
public:
    virtual ~DrawingHost() = default;

    // Hides the properties dialog and repaints the main window at once.
    virtual void HideProperties() {}
    // Places and shows the progress panel (ActiveProgressPanel receives the reports).
    virtual void ShowProgressPanel() {}
    virtual void HideProgressPanel() {}

    // Size of Image1 in pixels; the screen bitmap gets this size.
    virtual int ImageWidth() const = 0;
    virtual int ImageHeight() const = 0;
    // A white-backed bitmap of the given size for a screen drawing; nullptr if none can be made.
    virtual DrawingSurface* CreateDialBitmap(int width, int height) = 0;
    // Hands the finished bitmap to Image1 (it stretches the picture to its own size).
    virtual void ShowDialBitmap(DrawingSurface& bitmap) = 0;
    // Releases the bitmap made by CreateDialBitmap, however the drawing ended.
    virtual void ReleaseDialBitmap(DrawingSurface* bitmap) = 0;

    // Imprimir1 enabled state; disabled while a screen drawing runs.
    virtual bool PrintItemEnabled() const { return true; }
    virtual void SetPrintItemEnabled(bool) {}
    // ExportarDXF1, Imprimir1, PrintBtn, SaveBtn, SaveItem, Optionbtn, ReDrawBtn.
    virtual void EnableOutputCommands() {}

    // Begins a print job on the current printer and returns its page, or throws on failure.
    virtual DrawingSurface& BeginPrintJob() = 0;
    virtual void EndPrintJob() = 0;
    // Abandons a started job after a failure.
    virtual void AbortPrintJob() {}

    // The DXF file the export command opened, or nullptr.
    virtual DxfFile* DxfOutput() = 0;
};

// The host of the program; set once at start-up.
extern DrawingHost* ActiveDrawingHost;

// Draws the dial on "pantalla", "impresora" or "DXF"; any other name only shows and hides the
// progress panel. Does nothing without an ActiveDrawingHost.
void DrawDial(const std::string& target);

// Paints the screen bitmap white up to 1000 x 1000 pixels and leaves a black pen.
void ClearDialBitmap(Canvas& canvas);

}  // namespace meridia
