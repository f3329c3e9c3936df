// meridia-cli render: what the program does at start-up with a document (load, fill the
// properties, compute, draw on the screen bitmap), then what its commands do: write the bitmap
// as PNG, export the DXF (on the screen layout), print to a PDF page and save the record.
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"
#include "app/cli/cli_document.h"
#include "app/cli/cli_options.h"
#include "app/cli/cli_render_overlays.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/sol_file.h"
#include "fileio/file_error.h"
#include "fullsize/dxf_mm_writer.h"
#include "fullsize/full_size_dial.h"
#include "fullsize/transfer_grid.h"
#include "output/dxf_file.h"
#include "output/null_canvas.h"
#include "qt_output/full_size_output.h"
#include "qt_output/image_surface.h"
#include "qt_output/page_grid.h"
#include "qt_output/qt_canvas.h"
#include "qt_output/qt_file_output.h"
#include "render/draw_dial.h"
#include "render/offscreen_host.h"
#include "verify/report_text.h"
#include "verify/shadow_moment.h"

namespace meridia::cli {
namespace {

constexpr const char* kName = "meridia-cli render";

// A PDF page for the print job.
class PdfSurface : public DrawingSurface {
  public:
    explicit PdfSurface(QPagedPaintDevice& page) : canvas_(page) {}
    Canvas& canvas() override { return canvas_; }
    QtCanvas& qtCanvas() { return canvas_; }

  private:
    QtCanvas canvas_;
};

class RenderHost : public OffscreenDrawingHost {
  public:
    using OffscreenDrawingHost::OffscreenDrawingHost;
    void SetPdfPage(PdfSurface* page) {
        pdf_ = page;
        SetPrintPage(page);
    }
    DrawingSurface& BeginPrintJob() override {
        DrawingSurface& page = OffscreenDrawingHost::BeginPrintJob();
        if (pdf_) pdf_->qtCanvas().BeginDocument();
        return page;
    }
    // Painted on the page after the dial, before the page is finished.
    std::function<void(Canvas&)> beforePageEnds;

    void EndPrintJob() override {
        if (pdf_ && beforePageEnds) beforePageEnds(pdf_->qtCanvas());
        if (pdf_ && !pdf_->qtCanvas().EndDocument())
            throw PrintJobError("the page could not be finished");
        OffscreenDrawingHost::EndPrintJob();
    }

  private:
    PdfSurface* pdf_ = nullptr;
};

struct RenderOptions {
    int width = 1200;
    int height = 800;
    std::string png, dxf, pdf, save, svg, dxfMm;
    QPageSize::PageSizeId page = QPageSize::A4;
    bool plusOneHour = false;
    bool help = false;
    std::optional<verify::ClockMoment> shadow;
    bool checked = false;
    double gridMm = 0;  // 0: no transfer grid
};

void ParseSize(const std::string& value, RenderOptions& o) {
    auto x = value.find_first_of("xX");
    if (x == std::string::npos) throw UsageError("option '--size' takes WxH, e.g. 1200x800");
    o.width = ParseIntInRange("--size", value.substr(0, x), 16, 16384);
    o.height = ParseIntInRange("--size", value.substr(x + 1), 16, 16384);
}

std::vector<CliOption> RenderOptionList(RenderOptions& o) {
    auto text = [](std::string& target) {
        return [&target](const std::string& v) {
            if (v.empty()) throw UsageError("an empty file name");
            target = v;
        };
    };
    return {
        {"--size", "WxH",
         "size of the dial area (the bitmap) in pixels,\n16..16384 each. Default 1200x800",
         [&o](const std::string& v) { ParseSize(v, o); }},
        {"--png", "OUT.png", "write the screen drawing as a PNG image", text(o.png)},
        {"--dxf", "OUT.dxf", "export the DXF drawing (in the screen layout)", text(o.dxf)},
        {"--pdf", "OUT.pdf", "print the dial page to a PDF file", text(o.pdf)},
        {"--svg", "OUT.svg", "the dial at 1:1 as SVG, sized in millimetres", text(o.svg)},
        {"--dxf-mm", "OUT.dxf", "the dial at 1:1 as DXF in millimetres, with layers",
         text(o.dxfMm)},
        {"--page", "A4|Letter", "paper of the PDF page. Default A4",
         [&o](const std::string& v) {
             if (v == "A4" || v == "a4")
                 o.page = QPageSize::A4;
             else if (v == "Letter" || v == "letter")
                 o.page = QPageSize::Letter;
             else
                 throw UsageError("option '--page' takes A4 or Letter, not " + QuotedValue(v));
         }},
        {"--save", "OUT.sol", "save the document as it stands after the drawing", text(o.save)},
        {"--shadow", "YYYY-MM-DDTHH:MM",
         "draw the gnomon's shadow at this date and clock\ntime of the design's zone (and summer "
         "time)\nover the PNG and the PDF page; the document is\nnot changed",
         [&o](const std::string& v) {
             o.shadow = verify::ParseClockMoment(v);
             if (!o.shadow)
                 throw UsageError(
                     "option '--shadow' takes a date and time as 2027-06-21T15:30, "
                     "not '" +
                     v + "'");
         }},
        {"--checked", "",
         "check the dial against the sky and print the\n\"Checked: ...\" line in the PDF page's "
         "legend",
         [&o](const std::string&) { o.checked = true; }},
        {"--grid", "MM",
         "a transfer grid of MM squares of the real dial\nover the SVG, the millimetre DXF and the "
         "PDF\npage, labelled like a map, 10..1000",
         [&o](const std::string& v) {
             const char* last = v.data() + v.size();
             auto [end, error] =
                 std::from_chars(v.data(), last, o.gridMm, std::chars_format::general);
             if (v.empty() || error != std::errc() || end != last ||
                 !(o.gridMm >= fullsize::kMinGridSquareMm &&
                   o.gridMm <= fullsize::kMaxGridSquareMm))
                 throw UsageError("option '--grid' takes 10 to 1000 mm, not '" + v + "'");
         }},
        {"--plus-one-hour", "",
         "number the hour lines solar hour + 1\n(default + 2, as the dialog)",
         [&o](const std::string&) { o.plusOneHour = true; }},
        {"--help", "", "show this help", [&o](const std::string&) { o.help = true; }},
    };
}

void PrintHelp(const std::vector<CliOption>& options) {
    std::cout << "Usage: meridia-cli render IN.sol [options]\n\n"
                 "Loads a dial document, computes it as the program does at start-up (a value\n"
                 "the dialog refuses prints its message and the document is drawn as loaded),\n"
                 "draws it on an off-screen bitmap and writes the outputs asked for.\n\nOptions:\n"
              << OptionsHelp(options);
}

bool WritePng(const QImage& image, const std::string& path) {
    try {
        WritePngFile(image, path);
        return true;
    } catch (const fileio::FileError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return false;
    }
}

bool ExportDxf(RenderHost& host, const std::string& path, HourNumbering numbering) {
    try {
        DxfFile dxf(path);
        ExportDialToDxf(DialData, numbering, dxf, host, DialFamilies);
        dxf.Commit();
        return true;
    } catch (const DxfFileError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
        return false;
    }
}

bool PrintPdf(RenderHost& host, const std::string& path, QPageSize::PageSizeId pageSize,
              HourNumbering numbering, const std::string& checkedLine) {
    try {
        // The page of the program's print job on a PDF printer, painted into the file facility
        // so that every write is checked and the file is only put in place when complete.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(pageSize));
        PreparePrinter(printer);
        PdfFile pdf(path, printer.pageLayout(), printer.resolution());
        PdfSurface page(pdf.Writer());
        host.SetPdfPage(&page);
        struct Detach {
            RenderHost& host;
            ~Detach() { host.SetPdfPage(nullptr); }
        } detach{host};
        PrintDial(DialData, numbering, host, DialFamilies, checkedLine);
        pdf.Commit();
        return true;
    } catch (const fileio::FileError& error) {
        std::cerr << kName << ": " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << kName << ": cannot print to \"" << path << "\": " << error.what() << '\n';
    }
    return false;
}

// The dial at 1:1 as SVG and as millimetre DXF, from the record as the drawing left it. Each
// file is written on its own, so that one that cannot be written does not cost the other.
// Gives the names of those written; `ok` turns false when a file cannot be written, `drawn`
// when the dial cannot be drawn at 1:1 (as the template command judges it).
std::vector<std::string> WriteFullSizeFiles(const std::string& svg, const std::string& dxfMm,
                                            HourNumbering numbering, double gridMm, bool& ok,
                                            bool& drawn) {
    std::vector<std::string> written;
    std::optional<fullsize::FullSizeDial> dial;
    try {
        dial = fullsize::ComputeFullSizeDial(DialDesignOf(DialData, DialFamilies, numbering),
                                             WorkingValuesOf(DialData));
    } catch (const std::exception& error) {
        std::cerr << kName << ": cannot write the full-size drawing: " << error.what() << '\n';
        drawn = false;
        return written;
    }
    if (gridMm > 0) fullsize::AddTransferGrid(dial->drawing, gridMm);
    auto write = [&](const std::string& path, const char* name, auto writer) {
        if (path.empty()) return;
        try {
            writer(path);
            written.push_back(name);
        } catch (const fileio::FileError& error) {
            std::cerr << kName << ": " << error.what() << '\n';
            ok = false;
        } catch (const std::exception& error) {
            std::cerr << kName << ": cannot write \"" << path << "\": " << error.what() << '\n';
            ok = false;
        }
    };
    write(svg, "SVG", [&](const std::string& path) { WriteFullSizeSvg(dial->drawing, path); });
    write(dxfMm, "millimetre DXF",
          [&](const std::string& path) { fullsize::WriteMillimetreDxf(dial->drawing, path); });
    return written;
}

// "DXF", "DXF and PDF", "DXF, PDF and saved document".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

int RunRender(const std::vector<std::string>& args) {
    RenderOptions o;
    std::vector<CliOption> options = RenderOptionList(o);
    std::vector<std::string> positional;
    try {
        positional = ParseOptions(args, options);
        if (o.help) {
            PrintHelp(options);
            return kExitOk;
        }
        if (positional.empty()) throw UsageError("missing the document IN.sol");
        if (positional.size() > 1)
            throw UsageError("unexpected argument " + QuotedValue(positional[1]));
    } catch (const UsageError& error) {
        std::cerr << kName << ": " << error.what() << "\nTry 'meridia-cli render --help'.\n";
        return kExitUsage;
    }
    // A drawing over the document it draws would lose the design; --save is meant to replace it.
    for (const std::string* output : {&o.png, &o.dxf, &o.pdf, &o.svg, &o.dxfMm}) {
        std::string refusal = OverwritesTheDocument(positional[0], *output);
        if (!refusal.empty()) {
            std::cerr << kName << ": " << refusal << '\n';
            return kExitFileError;
        }
    }

    // Fonts and images need a GUI application; no display is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "meridia-cli";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    if (!OpenDocumentAsAtStartUp(positional[0], o.plusOneHour, kName)) return kExitFileError;

    std::optional<std::string> bitmapFailure;
    RenderHost host(o.width, o.height,
                    [&bitmapFailure](int w, int h) -> std::unique_ptr<DrawingSurface> {
                        try {
                            return std::make_unique<ImageSurface>(w, h);
                        } catch (const BitmapMemoryError& error) {
                            bitmapFailure = error.what();
                            // Laid out at the bitmap's size all the same, so the DXF export, which
                            // reuses that layout, comes out as it would.
                            return std::make_unique<NullSurface>(w, h);
                        }
                    });
    const HourNumbering numbering = o.plusOneHour ? HourNumbering::PlusOne : HourNumbering::PlusTwo;

    bool ok = true;  // every file asked for written
    bool drawn = true;
    try {
        DrawDialOnScreen(DialData, numbering, host, DialFamilies);
    } catch (const std::exception& error) {
        std::cerr << kName << ": the drawing failed: " << error.what() << '\n';
        return kExitFailed;
    }
    auto* bitmap = dynamic_cast<ImageSurface*>(host.LastBitmap());
    if (!o.png.empty() && !bitmapFailure) {
        if (!bitmap) {
            std::cerr << kName << ": no bitmap was drawn\n";
            drawn = false;
        } else {
            QImage image = bitmap->Finish();
            if (o.shadow) image = WithShadow(image, *o.shadow, numbering);
            ok = WritePng(image, o.png) && ok;
        }
    }
    // What is written without the bitmap, for the report of a bitmap that could not be had.
    std::vector<std::string> written;
    if (!o.dxf.empty()) {
        bool done = ExportDxf(host, o.dxf, numbering);
        if (done) written.push_back("DXF");
        ok = done && ok;
    }
    if (!o.pdf.empty()) {
        if (o.shadow || o.gridMm > 0) {
            host.beforePageEnds = [&o, numbering](Canvas& page) {
                if (o.gridMm > 0)
                    PaintGridOnPage(page, DialDesignOf(DialData, numbering), o.gridMm);
                if (o.shadow) PaintShadowOnPage(page, *o.shadow, numbering);
            };
        }
        std::string checkedLine;
        if (o.checked) {
            if (auto check = verify::CheckRecord(DialData, DialFamilies, numbering))
                checkedLine = check->checkedLine;
        }
        bool done = PrintPdf(host, o.pdf, o.page, numbering, checkedLine);
        if (done) written.push_back("PDF");
        ok = done && ok;
    }
    if (!o.svg.empty() || !o.dxfMm.empty()) {
        for (std::string& name : WriteFullSizeFiles(o.svg, o.dxfMm, numbering, o.gridMm, ok, drawn))
            written.push_back(std::move(name));
    }
    if (!o.save.empty()) {
        try {
            WriteSolFile(o.save, DialData, DialFamilies);
            written.push_back("saved document");
        } catch (const SolFileError& error) {
            std::cerr << kName << ": " << error.what() << '\n';
            ok = false;
        }
    }
    if (!o.png.empty() && bitmapFailure) {
        std::cerr << kName << ": Cannot write \"" << o.png << "\": " << *bitmapFailure;
        if (!written.empty()) {
            std::cerr << "; the " << JoinNames(written) << (written.size() == 1 ? " was" : " were")
                      << " still written";
        }
        std::cerr << '\n';
        drawn = false;
    }
    if (!drawn) return kExitFailed;
    return ok ? kExitOk : kExitFileError;
}

const CliCommandRegistration kRegistration{
    {"render", "draw a .sol document to PNG, DXF and PDF, as the program does", RunRender}};

}  // namespace
}  // namespace meridia::cli
