// The print options of the File menu: the "Checked: ..." line in the printed legend and the
// transfer grid on the printed page and the full-size SVG and DXF. Off by default, remembered
// between runs, never part of the document; pages are printed to PDF through the scripted
// print dialog and read back with pdftotext.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <optional>

#include "app/app_fixture.h"
#include "app/main_form_drawing_host.h"
#include "app/remembered_settings.h"
#include "document/properties_model.h"
#include "layout/dial_design.h"
#include "qt_output/qt_canvas.h"
#include "qt_output/qt_file_output.h"
#include "render/draw_dial.h"

namespace meridia::testing {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The words of a PDF, as pdftotext reads them, on one line.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished()) << "pdftotext";
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// A PDF's bytes without the moment it was written.
QByteArray PdfWithoutDate(const QString& pdf) {
    QString bytes = QString::fromLatin1(FileBytes(pdf));
    bytes.replace(QRegularExpression("/CreationDate \\(D:[^)]*\\)"), "");
    return bytes.toLatin1();
}

// The grid's square names as words of a page's text.
bool HasGridNames(const QString& text) {
    const QStringList words = text.split(' ');
    return words.contains("a1") && words.contains("b2");
}

class PrintOptionsTest : public AppTest {
  protected:
    QAction& Checked() { return *Find<QAction>(Main(), "PrintCheckedItem"); }
    QAction& Grid() { return *Find<QAction>(Main(), "TransferGridItem"); }
    void DrawDial() {
        Create();
        StartUp();
        Find<QPushButton>(Dialog(), "BitBtn1")->click();  // draws the initial dial
        drawn_ = DialData;
    }
    // File > Print to the PDF file `name`; its path.
    QString PrintTo(const QString& name) {
        const QString pdf = Path(name);
        // A page starts from the working values the last drawing left, and leaves its own.
        if (drawn_) DialData = *drawn_;
        platform.printToPdf = pdf;
        Main().FilePrint();
        EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
        return pdf;
    }
    QByteArray Record() const {
        return QByteArray(reinterpret_cast<const char*>(&DialData), sizeof DialData);
    }
    // The record the drawing left, from which each page of a test is printed.
    std::optional<TDialData> drawn_;
};

TEST_F(PrintOptionsTest, AreOffByDefaultBesideThePrintCommandsAndRememberedBetweenRuns) {
    Create();
    StartUp();
    QMenu* options = Find<QMenu>(Main(), "PrintOptionsMenu");
    ASSERT_NE(options, nullptr);
    const QList<QAction*> file = Find<QMenu>(Main(), "FileMenu")->actions();
    EXPECT_EQ(file.indexOf(options->menuAction()),
              file.indexOf(Find<QAction>(Main(), "ExportarReal1")) + 1);
    EXPECT_EQ(options->title(), "Pr&int and export options");
    EXPECT_EQ(options->actions(), QList<QAction*>({&Checked(), &Grid()}));
    for (QAction* item : {&Checked(), &Grid()}) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        // Choices, not commands: they may be set before there is a dial to print.
        EXPECT_TRUE(item->isEnabled());
    }
    EXPECT_EQ(Checked().text(), "C&hecked against the sky");
    EXPECT_EQ(Grid().text(), "Transfer &grid of 10 cm squares");

    Grid().trigger();
    EXPECT_TRUE(RememberedSettings(platform.settingsFile()).TransferGrid())
        << "kept in the settings file at once";
    EXPECT_FALSE(RememberedSettings(platform.settingsFile()).PrintCheckedLine());
    Main().Exit();
    app.reset();
    Create();
    StartUp();
    EXPECT_TRUE(Grid().isChecked());
    EXPECT_FALSE(Checked().isChecked());
    Checked().trigger();
    Grid().trigger();
    Main().Exit();
    app.reset();
    Create();
    StartUp();
    EXPECT_TRUE(Checked().isChecked());
    EXPECT_FALSE(Grid().isChecked());
}

TEST_F(PrintOptionsTest, PutTheGridAndTheCheckedLineOnThePrintedPageOnlyWhenChosen) {
    DrawDial();
    // The page as the engine prints it without any option, as File > Print always printed it.
    const QString engine = Path("engine.pdf");
    DialData = *drawn_;
    {
        QPrinter printer(QPrinter::HighResolution);
        PreparePrinter(printer);
        PdfFile pdf(QFile::encodeName(engine).toStdString(), printer.pageLayout(),
                    printer.resolution());
        MainFormDrawingHost& host = Main().DrawingHostOfWindow();
        host.SetPdfPage(&pdf.Writer());
        PrintDial(DialData, HourNumberingOf(HourNumberOffset()), host, DialFamilies);
        host.SetPdfPage(nullptr);
        pdf.Commit();
    }
    const QByteArray record = Record();
    const QString plain = PrintTo("plain.pdf");
    EXPECT_EQ(Record(), record);
    const bool modified = Main().DesignModified();

    Checked().trigger();
    Grid().trigger();
    EXPECT_EQ(Record(), record) << "choosing an option leaves the document";
    EXPECT_EQ(Main().DesignModified(), modified);
    const QString both = PrintTo("both.pdf");
    EXPECT_EQ(Record(), record) << "the options leave the printed record as it was";
    EXPECT_EQ(Main().DesignModified(), modified);
    EXPECT_EQ(Main().isWindowModified(), modified);
    EXPECT_TRUE(Main().statusBar()->currentMessage().isEmpty())
        << Main().statusBar()->currentMessage().toStdString();

    Grid().trigger();
    const QString checkedOnly = PrintTo("checked.pdf");
    Checked().trigger();
    Grid().trigger();
    const QString gridOnly = PrintTo("grid.pdf");
    Grid().trigger();
    const QString off = PrintTo("off.pdf");

    const struct {
        const QString& pdf;
        bool checkedLine;
        bool grid;
    } pages[] = {
        {engine, false, false},     {plain, false, false},   {both, true, true},
        {checkedOnly, true, false}, {gridOnly, false, true}, {off, false, false},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.pdf.toStdString());
        const QString text = PdfText(page.pdf);
        ASSERT_TRUE(text.contains("Long. Gnomon")) << text.toStdString();
        EXPECT_EQ(text.contains("Checked: hour lines 0.0000°, date curves"), page.checkedLine)
            << text.toStdString();
        EXPECT_EQ(HasGridNames(text), page.grid) << text.toStdString();
    }
    // With the options off the page is byte for byte the engine's, before and after they were on.
    EXPECT_EQ(PdfWithoutDate(plain), PdfWithoutDate(engine));
    EXPECT_EQ(PdfWithoutDate(off), PdfWithoutDate(engine));
    EXPECT_NE(PdfWithoutDate(gridOnly), PdfWithoutDate(engine));
}

TEST_F(PrintOptionsTest, TheGridGoesOnTheFullSizeSvgAndDxfOnlyWhenChosen) {
    DrawDial();
    platform.saveAnswers = {Path("plain.svg"), Path("plain.dxf"), Path("grid.svg"),
                            Path("grid.dxf")};
    for (int i = 0; i < 2; ++i) Find<QAction>(Main(), "ExportarReal1")->trigger();
    const QByteArray record = Record();
    Grid().trigger();
    for (int i = 0; i < 2; ++i) Find<QAction>(Main(), "ExportarReal1")->trigger();
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    EXPECT_EQ(Record(), record);

    // The grid lies in the frame's group, each square named at its corner.
    const QByteArray svg = FileBytes(Path("grid.svg"));
    const qsizetype frame = svg.indexOf("<g id=\"frame\"");
    ASSERT_GE(frame, 0) << svg.left(300).data();
    // Up to the next layer's group (the layers' groups hold groups of their own).
    const QByteArray frameGroup = svg.mid(frame, svg.indexOf("<g id=", frame + 1) - frame);
    EXPECT_TRUE(frameGroup.contains(">a1<")) << frameGroup.left(600).data();
    EXPECT_TRUE(frameGroup.contains(">b3<"));
    EXPECT_FALSE(FileBytes(Path("plain.svg")).contains(">a1<"));
    EXPECT_TRUE(FileBytes(Path("grid.dxf")).contains("\na1\n"));
    EXPECT_FALSE(FileBytes(Path("plain.dxf")).contains("\na1\n"));
    // Everything else of the drawing is as it was.
    EXPECT_TRUE(svg.contains("<g id=\"hour-lines\">"));
    EXPECT_GT(svg.size(), FileBytes(Path("plain.svg")).size());
}

TEST_F(PrintOptionsTest, ADialWithoutARealSizePrintsWithoutWhatCannotBeDrawnAndSaysWhy) {
    const struct {
        const char* name;
        double widthCm;
        double heightCm;
        bool grid;  // the height scales the grid's squares
    } cases[] = {
        {"negative width", -50, 100, true},
        {"no height", 140, 0, false},
    };
    DrawDial();
    Checked().trigger();
    Grid().trigger();
    const TDialData drawn = DialData;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawn_ = drawn;
        drawn_->DialWidth = c.widthCm;
        drawn_->DialHeight = c.heightCm;
        Main().statusBar()->clearMessage();
        const QString pdf = PrintTo(QString(c.name) + ".pdf");
        const QString text = PdfText(pdf);
        ASSERT_TRUE(text.contains("Long. Gnomon")) << "the page is printed all the same";
        EXPECT_FALSE(text.contains("Checked:"));
        EXPECT_EQ(HasGridNames(text), c.grid) << text.toStdString();
        const QString note = Main().statusBar()->currentMessage();
        EXPECT_TRUE(
            note.startsWith("Printed without the \"Checked\" line, as the dial cannot be "
                            "checked against the sky: the dial has no real size"))
            << note.toStdString();
        EXPECT_EQ(note.contains("Printed without the transfer grid"), !c.grid)
            << note.toStdString();
    }
}

TEST_F(PrintOptionsTest, SpeakTheChosenLanguage) {
    DrawDial();
    Main().ChooseLanguage(Language::Spanish);
    QApplication::processEvents();  // the windows take the new texts
    EXPECT_EQ(Find<QMenu>(Main(), "PrintOptionsMenu")->title(),
              "&Opciones de impresión y exportación");
    EXPECT_EQ(Checked().text(), "Co&mprobado contra el cielo");
    EXPECT_EQ(Grid().text(), "&Cuadrícula de traslado de 10 cm");
    Checked().trigger();
    const QString text = PdfText(PrintTo("es.pdf"));
    EXPECT_TRUE(text.contains("Comprobado: líneas horarias 0.0000°")) << text.toStdString();

    drawn_->DialWidth = -50;
    PrintTo("sin-medida.pdf");
    EXPECT_TRUE(Main().statusBar()->currentMessage().startsWith(
        "Impreso sin la línea \"Comprobado\", porque el reloj no se puede comprobar"))
        << Main().statusBar()->currentMessage().toStdString();
}

}  // namespace
}  // namespace meridia::testing
