#include "app/tfulltemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language_locale.h"
#include "app/platform.h"
#include "document/dial_data.h"
#include "document/properties_model.h"
#include "fullsize/gnomon_plate.h"
#include "fullsize/sheet_drawing.h"
#include "fullsize/transfer_grid.h"
#include "qt_output/full_size_output.h"
#include "verify/report_text.h"

namespace meridia {

TilingPreview::TilingPreview(QWidget* parent) : QWidget(parent) {
    setObjectName("Vista");
    setMinimumSize(240, 170);
}

void TilingPreview::SetPlan(const fullsize::FullSizeDrawing* drawing,
                            const fullsize::TilePlan* plan) {
    drawing_ = drawing;
    plan_ = plan;
    update();
}

void TilingPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!drawing_ || !plan_ || plan_->tiles.empty()) return;
    PaintTilingPreview(painter, *drawing_, *plan_, width(), height());
}

TFullSizeTemplate::TFullSizeTemplate(Platform& platform, fullsize::FullSizeDial dial,
                                     std::vector<std::string> summary,
                                     std::function<QString()> askPdfName, QWidget* parent)
    : QDialog(parent),
      platform_(platform),
      dial_(std::move(dial)),
      summary_(std::move(summary)),
      askPdfName_(std::move(askPdfName)) {
    setObjectName("TFullSizeTemplate");

    Papel = new QComboBox(this);
    Papel->setObjectName("Papel");
    for (auto paper : {fullsize::Paper::A4, fullsize::Paper::Letter, fullsize::Paper::A3,
                       fullsize::Paper::A2, fullsize::Paper::A1, fullsize::Paper::A0})
        Papel->addItem(QString(), static_cast<int>(paper));
    Apaisado = new QCheckBox(this);
    Apaisado->setObjectName("Apaisado");
    auto millimetres = [this](const char* name, double low, double high, double value) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(name);
        box->setRange(low, high);
        box->setDecimals(1);
        box->setValue(value);
        return box;
    };
    Solape = millimetres("Solape", 0, fullsize::kMaxOverlapMm, fullsize::kDefaultOverlapMm);
    Margen = millimetres("Margen", fullsize::kMinMarginMm, fullsize::kMaxMarginMm,
                         fullsize::kDefaultMarginMm);
    UnaPagina = new QCheckBox(this);
    UnaPagina->setObjectName("UnaPagina");
    SoloGnomon = new QCheckBox(this);
    SoloGnomon->setObjectName("SoloGnomon");
    Comprobado = new QCheckBox(this);
    Comprobado->setObjectName("Comprobado");
    Cuadricula = new QCheckBox(this);
    Cuadricula->setObjectName("Cuadricula");
    Paginas = new QLabel(this);
    Paginas->setObjectName("Paginas");
    Paginas->setWordWrap(true);
    Vista = new TilingPreview(this);

    auto* form = new QFormLayout;
    form->addRow(QString(" "), Papel);
    form->addRow(QString(), Apaisado);
    form->addRow(QString(" "), Solape);
    form->addRow(QString(" "), Margen);
    form->addRow(QString(), UnaPagina);
    form->addRow(QString(), SoloGnomon);
    form->addRow(QString(), Comprobado);
    form->addRow(QString(), Cuadricula);
    auto* note = new QLabel(this);
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    GuardarPdf = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    GuardarPdf->setObjectName("GuardarPdf");
    Imprimir = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    Imprimir->setObjectName("Imprimir");
    Imprimir->setEnabled(!QPrinterInfo::availablePrinterNames().isEmpty());
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    texts_.Set([this, form, note] {
        setWindowTitle(tr("Full-size template"));
        // The A sizes are names in every language; the letter size is not.
        [[maybe_unused]] static const char* const kLetter = QT_TR_NOOP("Letter");
        for (int i = 0; i < Papel->count(); ++i)
            Papel->setItemText(
                i,
                tr(fullsize::PaperSizeOf(static_cast<fullsize::Paper>(Papel->itemData(i).toInt()))
                       .name));
        Apaisado->setText(tr("&Landscape"));
        for (QDoubleSpinBox* box : {Solape, Margen}) {
            box->setSuffix(tr(" mm"));
            // The decimal sign of the language shown, typed and read back alike.
            box->setLocale(LanguageLocale());
        }
        UnaPagina->setText(tr("&Single page of the real size (plotter, print shop)"));
        // An equatorial face's gnomon is a rod; every other face's, a plate.
        SoloGnomon->setText(fullsize::GnomonBuildOf(dial_.mounting) ==
                                    fullsize::GnomonBuild::SquareRod
                                ? tr("&Gnomon rod and mounting sheet only")
                                : tr("&Gnomon plate and mounting sheet only"));
        Comprobado->setText(tr("C&hecked against the sky, with the error budget"));
        Cuadricula->setText(tr("Transfer &grid of 10 cm squares"));
        const std::pair<QWidget*, QString> captions[] = {
            {Papel, tr("&Paper:")}, {Solape, tr("&Overlap:")}, {Margen, tr("&Margin:")}};
        for (const auto& [field, caption] : captions)
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                label->setText(caption);
        note->setText(tr("Print at 100 % (no fit to page) and check the 100 mm bars."));
        GuardarPdf->setText(tr("&Write PDF..."));
        Imprimir->setText(tr("P&rint..."));
        Imprimir->setToolTip(tr("Prints on a printer of this computer"));
    });
    cancel->setObjectName("Cancelar");
    connect(GuardarPdf, &QPushButton::clicked, this, &TFullSizeTemplate::WritePdf);
    connect(Imprimir, &QPushButton::clicked, this, &TFullSizeTemplate::PrintTemplate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(Paginas);
    left->addWidget(note);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Vista, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    connect(Papel, &QComboBox::currentIndexChanged, this, &TFullSizeTemplate::Replan);
    for (QCheckBox* box : {Apaisado, UnaPagina, SoloGnomon})
        connect(box, &QCheckBox::toggled, this, &TFullSizeTemplate::Replan);
    for (QDoubleSpinBox* box : {Solape, Margen})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TFullSizeTemplate::Replan);
    Replan();
}

void TFullSizeTemplate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.Retranslate();
        Replan();
    }
    QDialog::changeEvent(event);
}

fullsize::TilingOptions TFullSizeTemplate::Options() const {
    fullsize::TilingOptions o;
    o.paper = static_cast<fullsize::Paper>(Papel->currentData().toInt());
    o.landscape = Apaisado->isChecked();
    o.overlapMm = Solape->value();
    o.marginMm = Margen->value();
    o.singlePage = UnaPagina->isChecked();
    return o;
}

bool TFullSizeTemplate::GnomonOnly() const {
    return SoloGnomon->isChecked();
}

void TFullSizeTemplate::Replan() {
    Vista->SetPlan(nullptr, nullptr);
    try {
        plan_ = fullsize::PlanTemplate(dial_, Options(), GnomonOnly());
        int pages = plan_->PageCount();
        QString text = pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages);
        if (!plan_->gnomonOnly) {
            // With a sheet of the dial there are always the plate's and the mounting pages too.
            const auto sheets = plan_->dial.tiles.size();
            const int rows = plan_->dial.rows, columns = plan_->dial.columns;
            text = sheets == 1 ? tr("%1 pages: 1 sheet of the dial (%2 × %3)")
                                     .arg(pages)
                                     .arg(rows)
                                     .arg(columns)
                               : tr("%1 pages: %2 sheets of the dial (%3 × %4)")
                                     .arg(pages)
                                     .arg(sheets)
                                     .arg(rows)
                                     .arg(columns);
        }
        // A single page too large for the readers is split; the dialog says why, as the
        // command line does.
        if (!plan_->dial.splitNote.empty())
            text += "\n" + QString::fromStdString(plan_->dial.splitNote);
        Paginas->setText(text);
        Paginas->setStyleSheet(QString());
        if (!plan_->gnomonOnly) Vista->SetPlan(&dial_.drawing, &plan_->dial);
    } catch (const fullsize::TilingError& error) {
        plan_.reset();
        Paginas->setText(QString::fromUtf8(error.what()));
        Paginas->setStyleSheet("color: #b00000");
    }
    GuardarPdf->setEnabled(plan_.has_value());
    Imprimir->setEnabled(plan_.has_value() && !QPrinterInfo::availablePrinterNames().isEmpty());
}

void TFullSizeTemplate::WritePdf() {
    if (!plan_) return;
    const QString path = askPdfName_ ? askPdfName_() : QString();
    if (path.isEmpty()) return;
    if (WritePdfTo(path)) accept();
}

TFullSizeTemplate::Shown TFullSizeTemplate::WithOptions() const {
    Shown shown{dial_, summary_, {}};
    if (Cuadricula->isChecked()) fullsize::AddTransferGrid(shown.dial.drawing);
    if (Comprobado->isChecked()) {
        // The document the dialog was opened on, numbered as the properties dialog numbers it.
        const HourNumbering numbering =
            Properties.UnaHoraMas ? HourNumbering::PlusOne : HourNumbering::PlusTwo;
        if (auto check = verify::CheckRecord(DialData, DialFamilies, numbering)) {
            shown.summary.push_back(check->checkedLine);
            shown.mountingNotes.push_back(check->budgetNote);
        }
    }
    return shown;
}

bool TFullSizeTemplate::WritePdfTo(const QString& path) {
    if (!plan_) return false;
    try {
        const Shown shown = WithOptions();
        const fullsize::TemplateSheets sheets =
            fullsize::SheetsOfTemplate(shown.dial, *plan_, shown.summary);
        TemplateContent content{&sheets.dial, &*plan_, sheets.summary, shown.mountingNotes};
        WriteTemplatePdf(FileSystemName(path, "Cannot write"), content);
    } catch (const std::exception& error) {
        platform_.showError(this, QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void TFullSizeTemplate::PrintTemplate() {
    if (!plan_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    if (!platform_.runPrintDialog(this, printer)) return;
    printer.setFullPage(true);
    try {
        const Shown shown = WithOptions();
        const fullsize::TemplateSheets sheets =
            fullsize::SheetsOfTemplate(shown.dial, *plan_, shown.summary);
        TemplateContent content{&sheets.dial, &*plan_, sheets.summary, shown.mountingNotes};
        PaintTemplate(printer, content);
    } catch (const std::exception& error) {
        platform_.showError(this, QString::fromUtf8(error.what()));
        return;
    }
    accept();
}

}  // namespace meridia
