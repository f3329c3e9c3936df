#include "app/line_families_page.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "fullsize/full_size_dial.h"
#include "output/line_look.h"

namespace meridia {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The families' names on the page, in the order of LookFamily.
constexpr const char* kFamilyCaptions[kLookFamilyCount] = {
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Hour lines"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Half hours"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Month curves"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Curves between the months"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Clock hours, December to June"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Clock hours, June to December"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Italian hours"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Babylonian hours"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Date lines of your own"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Hour numbers"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Motto"),
    QT_TRANSLATE_NOOP("meridia::LineFamiliesPage", "Signs of the zodiac"),
};

QColor ToQColor(std::uint32_t rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb & 0xFFFFFF));
}

}  // namespace

LineFamiliesPage::LineFamiliesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("LineFamiliesPage");
    italian_ = new QCheckBox(this);
    italian_->setObjectName("CheckItalianas");
    babylonian_ = new QCheckBox(this);
    babylonian_->setObjectName("CheckBabilonicas");
    zodiac_ = new QCheckBox(this);
    zodiac_->setObjectName("CheckZodiaco");

    dates_ = new QTableWidget(0, 2, this);
    dates_->setObjectName("TablaFechas");
    dates_->horizontalHeader()->setStretchLastSection(true);
    dates_->verticalHeader()->setVisible(false);
    dates_->setMinimumHeight(120);
    add_ = new QPushButton(this);
    add_->setObjectName("BtnAnadirFecha");
    remove_ = new QPushButton(this);
    remove_->setObjectName("BtnQuitarFecha");
    solstices_ = new QPushButton(this);
    solstices_->setObjectName("BtnSolsticios");
    connect(add_, &QPushButton::clicked, this, [this] { AddDateRow("06-21", QString()); });
    connect(remove_, &QPushButton::clicked, this, [this] {
        int row = dates_->currentRow();
        dates_->removeRow(row >= 0 ? row : dates_->rowCount() - 1);
    });
    connect(solstices_, &QPushButton::clicked, this, [this] {
        for (const OwnDate& date : SolsticeAndEquinoxDates())
            AddDateRow(Q(OwnDateText(date)), Q(date.label));
    });

    numerals_ = new QComboBox(this);
    numerals_->setObjectName("CbNumeros");
    numerals_->addItems({QString(), QString(), QString()});
    numberSize_ = new QSpinBox(this);
    numberSize_->setObjectName("EdTamanoNumeros");
    numberSize_->setRange(kMinNumberSize, kMaxNumberSize);
    numberSize_->setSuffix(" %");
    colours_ = new QComboBox(this);
    colours_->setObjectName("CbColores");
    colours_->addItems({QString(), QString(), QString()});
    motto_ = new QLineEdit(this);
    motto_->setObjectName("EdLema");
    mottoPlace_ = new QComboBox(this);
    mottoPlace_->setObjectName("CbLugarLema");
    mottoPlace_->addItems({QString(), QString(), QString()});
    thickness_ = new QDoubleSpinBox(this);
    thickness_->setObjectName("EdGrosorEstilo");
    thickness_->setRange(0, kMaxStyleThicknessMm);
    thickness_->setDecimals(3);
    thickness_->setSuffix(" mm");

    // The looks: a colour button and a width box a family, the preset over them.
    auto* looks = new QGridLayout;
    auto* looksCaption = new QLabel(this);
    auto* colourHeader = new QLabel(this);
    auto* widthHeader = new QLabel(this);
    looks->addWidget(looksCaption, 0, 0, 1, 3);
    looks->addWidget(colourHeader, 1, 1);
    looks->addWidget(widthHeader, 1, 2);
    std::array<QLabel*, kLookFamilyCount> familyCaptions{};
    for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
        const auto family = static_cast<LookFamily>(i);
        const int row = static_cast<int>(i) + 2;
        familyCaptions[i] = new QLabel(this);
        looks->addWidget(familyCaptions[i], row, 0);
        auto* button = new QPushButton(this);
        button->setObjectName(QString("BtnColor_") + LookFamilyName(family));
        button->setAutoDefault(false);
        colourButtons_[i] = button;
        looks->addWidget(button, row, 1);
        connect(button, &QPushButton::clicked, this, [this, family] {
            const QColor shown = ToQColor(
                LookOf(looks_, family).ownColour
                    ? LookOf(looks_, family).rgb
                    : PackedRgb(PresetColourOf(family, static_cast<ColourScheme>(std::max(
                                                           0, colours_->currentIndex())))));
            const std::optional<QColor> chosen = pickColour ? pickColour(shown) : std::nullopt;
            if (chosen && chosen->isValid())
                SetFamilyColour(family, static_cast<std::uint32_t>(chosen->rgb() & 0xFFFFFF));
        });
        if (IsTextFamily(family)) continue;
        auto* width = new QDoubleSpinBox(this);
        width->setObjectName(QString("EdGrosor_") + LookFamilyName(family));
        width->setRange(kMinLineWidthUm / 1000.0, kMaxLineWidthUm / 1000.0);
        width->setDecimals(2);
        width->setSingleStep(0.05);
        width->setSuffix(" mm");
        widths_[i] = width;
        looks->addWidget(width, row, 2);
        connect(width, &QDoubleSpinBox::valueChanged, this, [this, family](double mm) {
            if (!showing_)
                LookOf(looks_, family).widthUm = static_cast<int>(std::lround(mm * 1000));
        });
    }
    // A preset fills the table: its colours, and the program's widths.
    connect(colours_, &QComboBox::activated, this, [this] {
        looks_ = FamilyLooks{};
        ShowLooks();
    });
    pickColour = [this](const QColor& shown) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(shown, this);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    ownFont_ = new QCheckBox(this);
    ownFont_->setObjectName("CheckFuente");
    font_ = new QFontComboBox(this);
    font_->setObjectName("CbFuente");
    font_->setEditable(true);
    font_->setEnabled(false);
    connect(ownFont_, &QCheckBox::toggled, font_, &QWidget::setEnabled);
    const int fontRow = static_cast<int>(kLookFamilyCount) + 2;
    looks->addWidget(ownFont_, fontRow, 0);
    looks->addWidget(font_, fontRow, 1, 1, 2);
    looks->setRowStretch(fontRow + 1, 1);

    auto* datesCaption = new QLabel(this);
    auto* form = new QFormLayout;
    auto* numeralsCaption = new QLabel(this);
    auto* coloursCaption = new QLabel(this);
    auto* sizeCaption = new QLabel(this);
    auto* mottoCaption = new QLabel(this);
    auto* placeCaption = new QLabel(this);
    auto* thicknessCaption = new QLabel(this);
    form->addRow(numeralsCaption, numerals_);
    form->addRow(sizeCaption, numberSize_);
    form->addRow(coloursCaption, colours_);
    form->addRow(mottoCaption, motto_);
    form->addRow(placeCaption, mottoPlace_);
    form->addRow(thicknessCaption, thickness_);

    texts_.Set([=, this] {
        italian_->setText(tr("Italian hours (since sunset, 13 to 23)"));
        babylonian_->setText(tr("Babylonian hours (since sunrise, 1 to 11)"));
        zodiac_->setText(tr("Signs of the zodiac at the month curves"));
        datesCaption->setText(tr("Date lines of your own:"));
        dates_->setHorizontalHeaderLabels({tr("Date (MM-DD)"), tr("Label")});
        add_->setText(tr("Add"));
        remove_->setText(tr("Remove"));
        solstices_->setText(tr("Solstices and equinoxes"));
        numeralsCaption->setText(tr("Hour numbers:"));
        numerals_->setItemText(0, tr("1 2 3 4 (Arabic)"));
        numerals_->setItemText(1, tr("I II III IV (Roman)"));
        numerals_->setItemText(2, tr("I II III IIII (Roman, four as IIII)"));
        sizeCaption->setText(tr("Size of the hour numbers:"));
        coloursCaption->setText(tr("Colours:"));
        colours_->setItemText(0, tr("Original"));
        colours_->setItemText(1, tr("Black, for stone carving"));
        colours_->setItemText(2, tr("Painted"));
        mottoCaption->setText(tr("Motto:"));
        placeCaption->setText(tr("Motto along:"));
        mottoPlace_->setItemText(0, tr("the top edge"));
        mottoPlace_->setItemText(1, tr("the bottom edge"));
        mottoPlace_->setItemText(2, tr("an arc about the foot"));
        thicknessCaption->setText(tr("Thickness of the gnomon's plate:"));
        looksCaption->setText(
            tr("Each family's colour and line width at 1:1 (choosing the colours above fills "
               "the table; a change here is that family's only):"));
        colourHeader->setText(tr("Colour"));
        widthHeader->setText(tr("Width"));
        for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
            familyCaptions[i]->setText(tr(kFamilyCaptions[i]));
            colourButtons_[i]->setToolTip(tr("Choose the colour of this family"));
        }
        ownFont_->setText(tr("Font of the dial's texts:"));
        ownFont_->setToolTip(
            tr("The hour numbers, the families' numbers and labels and the "
               "motto; without it, the program's own font"));
        thickness_->setToolTip(
            tr("0: a style of no thickness. With a thickness each half of the "
               "dial is drawn for the plate's edge that casts it."));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addWidget(solstices_);
    buttons->addStretch(1);
    looksCaption->setWordWrap(true);
    auto* left = new QVBoxLayout;
    left->addWidget(italian_);
    left->addWidget(babylonian_);
    left->addWidget(zodiac_);
    left->addWidget(datesCaption);
    left->addWidget(dates_);
    left->addLayout(buttons);
    left->addLayout(form);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(12);
    layout->addLayout(looks, 1);
}

void LineFamiliesPage::SetFamilyColour(LookFamily family, std::uint32_t rgb) {
    LookOf(looks_, family).ownColour = true;
    LookOf(looks_, family).rgb = rgb & 0xFFFFFF;
    ShowLooks();
}

void LineFamiliesPage::ShowLooks() {
    const bool was = showing_;
    showing_ = true;
    const auto preset = static_cast<ColourScheme>(std::max(0, colours_->currentIndex()));
    for (std::size_t i = 0; i < kLookFamilyCount; ++i) {
        const auto family = static_cast<LookFamily>(i);
        const FamilyLook& own = looks_[i];
        const QColor colour =
            ToQColor(own.ownColour ? own.rgb : PackedRgb(PresetColourOf(family, preset)));
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        colourButtons_[i]->setIcon(QIcon(swatch));
        colourButtons_[i]->setText(colour.name());
        QFont font = colourButtons_[i]->font();
        font.setBold(own.ownColour);  // the user's own, apart from the preset's
        colourButtons_[i]->setFont(font);
        if (widths_[i])
            widths_[i]->setValue(own.widthUm > 0 ? own.widthUm / 1000.0
                                                 : fullsize::PresetWidthMm(family));
    }
    showing_ = was;
}

void LineFamiliesPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) texts_.Retranslate();
    QWidget::changeEvent(event);
}

void LineFamiliesPage::AddDateRow(const QString& date, const QString& label) {
    int row = dates_->rowCount();
    dates_->insertRow(row);
    dates_->setItem(row, 0, new QTableWidgetItem(date));
    dates_->setItem(row, 1, new QTableWidgetItem(label));
}

void LineFamiliesPage::Show(const TDialFamilies& f) {
    italian_->setChecked(f.italianHours);
    babylonian_->setChecked(f.babylonianHours);
    zodiac_->setChecked(f.zodiac);
    dates_->setRowCount(0);
    for (const OwnDate& date : f.dates) AddDateRow(Q(OwnDateText(date)), Q(date.label));
    numerals_->setCurrentIndex(static_cast<int>(f.numerals));
    numberSize_->setValue(f.numberSizePercent);
    colours_->setCurrentIndex(static_cast<int>(f.colours));
    looks_ = f.looks;
    ShowLooks();
    ownFont_->setChecked(!f.textFont.empty());
    // A font this machine lacks keeps its name: the text is the document's.
    font_->setCurrentText(f.textFont.empty() ? font_->currentFont().family() : Q(f.textFont));
    motto_->setText(Q(f.motto));
    mottoPlace_->setCurrentIndex(static_cast<int>(f.mottoPlace));
    thickness_->setValue(f.styleThicknessMm);
}

std::string LineFamiliesPage::Store(TDialFamilies& families) const {
    TDialFamilies f;
    f.italianHours = italian_->isChecked();
    f.babylonianHours = babylonian_->isChecked();
    f.zodiac = zodiac_->isChecked();
    static const QRegularExpression kDate("^\\s*(\\d{1,2})-(\\d{1,2})\\s*$");
    for (int row = 0; row < dates_->rowCount(); ++row) {
        const QTableWidgetItem* dateItem = dates_->item(row, 0);
        const QTableWidgetItem* labelItem = dates_->item(row, 1);
        const QString date = dateItem ? dateItem->text() : QString();
        const QRegularExpressionMatch match = kDate.match(date);
        const QString where = tr("Date line %1").arg(row + 1);
        if (!match.hasMatch())
            return (where + ": " + tr("write the date as MM-DD (06-21), not \"%1\"").arg(date))
                .toStdString();
        OwnDate own{match.captured(1).toInt(), match.captured(2).toInt(),
                    labelItem ? labelItem->text().toStdString() : std::string()};
        const std::string problem = OwnDateProblem(own);
        if (!problem.empty()) return (where + ": " + Q(problem)).toStdString();
        f.dates.push_back(std::move(own));
    }
    if (f.dates.size() > kMaxOwnDates)
        return tr("At most %1 date lines.").arg(kMaxOwnDates).toStdString();
    f.numerals = static_cast<Numerals>(std::max(0, numerals_->currentIndex()));
    f.numberSizePercent = numberSize_->value();
    f.colours = static_cast<ColourScheme>(std::max(0, colours_->currentIndex()));
    f.motto = motto_->text().toStdString();
    const std::string problem = MottoProblem(f.motto);
    if (!problem.empty()) return (tr("Motto") + ": " + Q(problem)).toStdString();
    f.mottoPlace = static_cast<MottoPlace>(std::max(0, mottoPlace_->currentIndex()));
    f.styleThicknessMm = std::round(thickness_->value() * 1000) / 1000;
    f.looks = looks_;
    if (ownFont_->isChecked()) {
        f.textFont = font_->currentText().trimmed().toStdString();
        if (f.textFont.empty()) return tr("Choose the font of the dial's texts.").toStdString();
        const std::string fontProblem = FontNameProblem(f.textFont);
        if (!fontProblem.empty()) return (tr("Font") + ": " + Q(fontProblem)).toStdString();
    }
    families = std::move(f);
    return {};
}

}  // namespace meridia
