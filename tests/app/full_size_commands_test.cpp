// The full-size commands of the File menu: the template dialog (its choices, page count,
// preview, PDF) and the export at 1:1 as SVG or millimetre DXF, with the file dialogs answered
// by the scripted platform.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "app/app_fixture.h"
#include "app/language.h"
#include "app/tfulltemplate.h"

namespace meridia::testing {
namespace {

using FullSizeCommandsTest = AppTest;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DrawnDial : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        Create();
        StartUp();
        Dialog().findChild<QPushButton*>("BitBtn1")->click();  // draws the initial dial
    }
    TFullSizeTemplate* OpenTemplate() {
        Find<QAction>(Main(), "Plantilla1")->trigger();
        auto* dialog = Main().findChild<TFullSizeTemplate*>("TFullSizeTemplate");
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

TEST_F(FullSizeCommandsTest, TheFileMenuEndsWithTheFullSizeItemsEnabledByADrawing) {
    Create();
    StartUp();
    auto* menu = Find<QMenu>(Main(), "FileMenu");
    QStringList captions;
    for (QAction* item : menu->actions()) captions << item->text();
    int print = captions.indexOf("&Print...");
    ASSERT_GE(print, 0);
    EXPECT_EQ(captions.value(print + 1), "Full-size &template...");
    EXPECT_EQ(captions.value(print + 2), "Export f&ull size (SVG / DXF in mm)...");
    EXPECT_FALSE(Find<QAction>(Main(), "Plantilla1")->isEnabled());
    Dialog().findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_TRUE(Find<QAction>(Main(), "Plantilla1")->isEnabled());
    EXPECT_TRUE(Find<QAction>(Main(), "ExportarReal1")->isEnabled());
}

TEST_F(DrawnDial, TheTemplateDialogCountsThePagesOfItsChoices) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    auto* pages = Find<QLabel>(*dialog, "Paginas");
    ASSERT_TRUE(dialog->Plan().has_value());
    int a4 = dialog->Plan()->PageCount();
    EXPECT_TRUE(pages->text().startsWith(QString::number(a4) + " pages"))
        << pages->text().toStdString();

    Find<QComboBox>(*dialog, "Papel")->setCurrentText("A0");
    ASSERT_TRUE(dialog->Plan().has_value());
    EXPECT_LT(dialog->Plan()->PageCount(), a4);
    EXPECT_EQ(dialog->Options().paper, fullsize::Paper::A0);

    Find<QCheckBox>(*dialog, "SoloGnomon")->setChecked(true);
    EXPECT_TRUE(dialog->GnomonOnly());
    EXPECT_TRUE(dialog->Plan()->gnomonOnly);

    // An overlap that leaves nothing of the sheet: said in the dialog, nothing to write.
    Find<QCheckBox>(*dialog, "SoloGnomon")->setChecked(false);
    Find<QComboBox>(*dialog, "Papel")->setCurrentText("A4");
    Find<QDoubleSpinBox>(*dialog, "Margen")->setValue(50);
    Find<QDoubleSpinBox>(*dialog, "Solape")->setValue(60);
    EXPECT_FALSE(dialog->Plan().has_value());
    EXPECT_TRUE(pages->text().contains("overlap")) << pages->text().toStdString();
    EXPECT_FALSE(Find<QPushButton>(*dialog, "GuardarPdf")->isEnabled());
}

TEST_F(DrawnDial, TheTemplateDialogWritesThePdfItCounts) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    Find<QComboBox>(*dialog, "Papel")->setCurrentText("A3");
    int pages = dialog->Plan()->PageCount();
    platform.saveAnswers.push_back(Path("kit"));
    Find<QPushButton>(*dialog, "GuardarPdf")->click();
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    QByteArray pdf = FileBytes(Path("kit.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              pages);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"kit.pdf"}));
}

// The words of a PDF page farther right than `limit` points, as pdftotext places them.
QStringList WordsBeyond(const QString& pdf, int page, double limit) {
    QProcess pdftotext;
    pdftotext.start("pdftotext",
                    {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished()) << "pdftotext";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QStringList beyond;
    static const QRegularExpression word(R"re(<word [^>]*xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = word.globalMatch(text); it.hasNext();) {
        auto match = it.next();
        if (match.captured(1).toDouble() > limit) beyond << match.captured(2);
    }
    EXPECT_FALSE(text.isEmpty()) << "no text on page " << page;
    return beyond;
}

// The assembly and mounting pages keep their texts inside the margins in every language: a
// longer translation breaks into more lines instead of running off the sheet.
TEST_F(DrawnDial, TheTemplatesTextsStayInsideTheMarginsInEveryLanguage) {
    const double a4WidthPt = 595, marginPt = 10 / 25.4 * 72;
    for (const char* language : {"Language_original", "Language_en", "Language_es"}) {
        Find<QAction>(Main(), language)->trigger();
        TFullSizeTemplate* dialog = OpenTemplate();
        ASSERT_NE(dialog, nullptr);
        const QString pdf = Path(QString(language) + ".pdf");
        ASSERT_TRUE(dialog->WritePdfTo(pdf));
        const int pages = dialog->Plan()->PageCount();
        dialog->close();
        for (int page : {1, pages})
            EXPECT_EQ(WordsBeyond(pdf, page, a4WidthPt - marginPt + 0.5), QStringList())
                << language << ", page " << page;
    }
    UseLanguage(Language::Original);
}

TEST_F(DrawnDial, TheTemplatePrintsEveryPageThroughThePrintDialog) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    Find<QCheckBox>(*dialog, "SoloGnomon")->setChecked(true);
    int pages = dialog->Plan()->PageCount();
    platform.printToPdf = Path("printed.pdf");
    dialog->PrintTemplate();
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    EXPECT_EQ(platform.printDialogs, 1);
    QByteArray pdf = FileBytes(Path("printed.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              pages);
}

TEST_F(DrawnDial, AFailedTemplateNamesTheFileAndLeavesNothing) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    const QString nowhere = Path("no-such-folder/kit.pdf");
    platform.saveAnswers.push_back(nowhere);
    dialog->WritePdf();
    ASSERT_EQ(platform.errors.size(), 1);
    EXPECT_TRUE(platform.errors[0].contains(nowhere)) << platform.errors[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());  // the choices stay for another try
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(DrawnDial, ExportFullSizeWritesSvgOrMillimetreDxfByTheName) {
    platform.saveAnswers = {Path("wall.svg"), Path("wall.dxf")};
    Find<QAction>(Main(), "ExportarReal1")->trigger();
    Find<QAction>(Main(), "ExportarReal1")->trigger();
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    QByteArray svg = FileBytes(Path("wall.svg"));
    EXPECT_TRUE(svg.contains("width=\"1400mm\" height=\"1000mm\"")) << svg.left(300).data();
    EXPECT_TRUE(svg.contains("<g id=\"hour-lines\">"));
    QByteArray dxf = FileBytes(Path("wall.dxf"));
    EXPECT_TRUE(dxf.contains("$INSUNITS"));
    EXPECT_TRUE(dxf.contains("\nhour-lines\n"));
    EXPECT_TRUE(platform.saveRequests[0].filter.contains("*.svg"));
    EXPECT_TRUE(platform.saveRequests[0].filter.contains("*.dxf"));
}

TEST_F(DrawnDial, EachExportProposesANameOfItsOwnKindBesideTheDocument) {
    platform.saveAnswers = {Path("wall.sol"), QString(), QString(), QString()};
    Find<QAction>(Main(), "SaveCurrentItem")->trigger();
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    dialog->WritePdf();  // cancelled
    Find<QAction>(Main(), "ExportarReal1")->trigger();
    Find<QAction>(Main(), "ExportarDXF1")->trigger();
    ASSERT_EQ(platform.saveRequests.size(), 4u);
    EXPECT_EQ(platform.saveRequests[1].initialPath, Path("wall-template.pdf"));
    EXPECT_EQ(platform.saveRequests[2].initialPath, Path("wall.svg"));
    EXPECT_EQ(platform.saveRequests[2].namesByFilter,
              QStringList({Path("wall.svg"), Path("wall-mm.dxf")}));
    EXPECT_EQ(platform.saveRequests[3].initialPath, Path("wall.dxf"));
    // The PDF and SVG dialogs say what they save.
    EXPECT_EQ(platform.saveRequests[1].title, "Save the full-size template as PDF");
    EXPECT_EQ(platform.saveRequests[2].title, "Save the dial at full size as SVG or DXF");
}

TEST_F(DrawnDial, ADesignNotSavedYetExportsAsDial) {
    platform.settings().SetLastFolderOf(Path("x.sol"));
    platform.saveAnswers = {QString()};
    Find<QAction>(Main(), "ExportarReal1")->trigger();
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    EXPECT_EQ(platform.saveRequests[0].initialPath, Path("dial.svg"));
}

TEST_F(DrawnDial, AFullSizeExportUnderAnotherKindsNameIsRefusedAndLeavesTheFile) {
    const QString pdf = Path("dial-template.pdf");
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 the template");
    }
    platform.saveAnswers = {pdf};
    Find<QAction>(Main(), "ExportarReal1")->trigger();
    ASSERT_EQ(platform.errors.size(), 1);
    EXPECT_TRUE(platform.errors[0].contains(pdf)) << platform.errors[0].toStdString();
    EXPECT_EQ(FileBytes(pdf), "%PDF-1.4 the template");
}

TEST_F(DrawnDial, TheTemplatesMillimetresFollowTheLanguagesDecimalSign) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    auto* overlap = Find<QDoubleSpinBox>(*dialog, "Solape");
    EXPECT_EQ(overlap->text(), "15.0 mm");
    UseLanguage(Language::Spanish);
    QApplication::processEvents();  // the windows retranslate on the next turn of the loop
    EXPECT_EQ(overlap->text(), "15,0 mm");
    UseLanguage(Language::Original);
    QApplication::processEvents();
    EXPECT_EQ(overlap->text(), "15.0 mm");
}

// The words of one page of a PDF.
QString PageText(const QString& pdf, int page) {
    QProcess pdftotext;
    pdftotext.start("pdftotext",
                    {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished()) << "pdftotext";
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// The checked line and the budget, and the transfer grid, are options, off unless chosen.
TEST_F(DrawnDial, TheCheckAndTheGridAreOptionsOfTheTemplate) {
    TFullSizeTemplate* dialog = OpenTemplate();
    ASSERT_NE(dialog, nullptr);
    auto* checked = Find<QCheckBox>(*dialog, "Comprobado");
    auto* grid = Find<QCheckBox>(*dialog, "Cuadricula");
    ASSERT_TRUE(checked && grid);
    EXPECT_FALSE(checked->isChecked());
    EXPECT_FALSE(grid->isChecked());
    const int pages = dialog->Plan()->PageCount();
    ASSERT_TRUE(dialog->WritePdfTo(Path("plain.pdf")));
    checked->setChecked(true);
    grid->setChecked(true);
    EXPECT_EQ(dialog->Plan()->PageCount(), pages);  // the grid lies on the dial's sheets
    ASSERT_TRUE(dialog->WritePdfTo(Path("checked.pdf")));

    EXPECT_FALSE(PageText(Path("plain.pdf"), 1).contains("Checked:"));
    EXPECT_FALSE(PageText(Path("plain.pdf"), pages).contains("How carefully to measure"));
    const QString assembly = PageText(Path("checked.pdf"), 1);
    EXPECT_TRUE(assembly.contains("Checked: hour lines 0.0000°")) << assembly.toStdString();
    EXPECT_TRUE(PageText(Path("checked.pdf"), pages).contains("How carefully to measure"));
    EXPECT_FALSE(PageText(Path("plain.pdf"), 2).contains("a1"));
    EXPECT_TRUE(PageText(Path("checked.pdf"), 2).contains("a1"));
    dialog->close();
}

// The template and the export of dials on other planes: each opens on its own gnomon (the
// triangle plate of a horizontal dial, the plate parallel to a polar face, the rod square to an
// equatorial one), and writes its PDF, SVG and millimetre DXF.
TEST_F(DrawnDial, TheTemplateOfADialOnAnotherPlaneShowsItsOwnGnomon) {
    struct Case {
        const char* name;
        const char* latitude;
        const char* declination;
        const char* reclination;
        const char* gnomonOnly;  // the caption of the gnomon-only choice
        const char* mounting;    // words of the mounting sheet
        const char* sheet;       // the heading of the gnomon's first sheet
        const char* style;       // the gnomon's line of the summary
    };
    const Case cases[] = {
        {"horizontal", "52", "0", "90", "&Gnomon plate and mounting sheet only",
         "Style foot:", "Gnomon plate A1", "substyle angle"},
        {"polar", "40", "0", "50", "&Gnomon plate and mounting sheet only",
         "Polar face:", "Gnomon plate A1", "substyle angle"},
        {"equatorial", "40", "180", "40", "&Gnomon rod and mounting sheet only",
         "Equatorial face:", "Gnomon rod A1", "(square to the face, no substyle)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteDocument(QString(c.name) + ".sol", [&](TPropertiesModel& m) {
            m.UsePlane = true;
            m.EdLatitudUni = c.latitude;
            m.EdLatitudDec = "0";
            m.EdDeclinacionUni = c.declination;
            m.EdDeclinacionDec = "0";
            m.EdReclinacion = c.reclination;
        });
        AnswerDialogWith("BitBtn1");  // opened, then drawn
        Main().OpenDocument(path);
        ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join("; ").toStdString();
        ASSERT_TRUE(Find<QAction>(Main(), "Plantilla1")->isEnabled());

        Find<QAction>(Main(), "Plantilla1")->trigger();
        auto* dialog = Main().findChild<TFullSizeTemplate*>("TFullSizeTemplate");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->Plan().has_value())
            << Find<QLabel>(*dialog, "Paginas")->text().toStdString();
        EXPECT_EQ(Find<QCheckBox>(*dialog, "SoloGnomon")->text(), c.gnomonOnly);
        const QString pdf = Path(QString(c.name) + ".pdf");
        const int pages = dialog->Plan()->PageCount();
        ASSERT_TRUE(dialog->WritePdfTo(pdf));
        ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
        const QByteArray bytes = FileBytes(pdf);
        ASSERT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page "),
                  pages);
        const QString mounting = PageText(pdf, pages);
        EXPECT_TRUE(mounting.contains(c.mounting)) << mounting.toStdString();
        EXPECT_TRUE(mounting.contains(c.style)) << mounting.toStdString();
        // The gnomon's sheets come last before the mounting sheet.
        const int firstGnomonSheet =
            pages - static_cast<int>(dialog->Plan()->plateSheets.tiles.size());
        const QString sheet = PageText(pdf, firstGnomonSheet);
        EXPECT_TRUE(sheet.contains(c.sheet)) << sheet.toStdString();
        dialog->close();
        delete dialog;

        const QString svg = Path(QString(c.name) + ".svg"), dxf = Path(QString(c.name) + "-mm.dxf");
        platform.saveAnswers = {svg, dxf};
        Find<QAction>(Main(), "ExportarReal1")->trigger();
        Find<QAction>(Main(), "ExportarReal1")->trigger();
        ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
        EXPECT_TRUE(FileBytes(svg).contains("<g id=\"hour-lines\">"));
        EXPECT_TRUE(FileBytes(svg).contains("<g id=\"gnomon\">")) << c.name;
        EXPECT_TRUE(FileBytes(dxf).contains("\nhour-lines\n"));
        EXPECT_TRUE(FileBytes(dxf).contains("\ngnomon\n"));
    }
}

}  // namespace
}  // namespace meridia::testing
