// The properties dialog's plane: any plane offered with the southern hemisphere, the drawing
// and the words that follow the values as they are typed, and the plane kept in the document.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/app_fixture.h"
#include "app/plane_box.h"
#include "app/tcaracteristicas.h"
#include "document/dial_extension.h"

namespace meridia::testing {
namespace {

using PlaneBoxTest = AppTest;

TEST_F(PlaneBoxTest, TheSouthIsOfferedWithAnyPlane) {
    Create();
    auto* any = Find<QCheckBox>(Dialog(), "CheckUsarPlano");
    auto* south = Find<QRadioButton>(Dialog(), "S");
    ASSERT_NE(any, nullptr);
    EXPECT_FALSE(any->isChecked());
    EXPECT_FALSE(south->isEnabledTo(&Dialog()));
    EXPECT_FALSE(Find<QLineEdit>(Dialog(), "EdReclinacion")->isEnabledTo(&Dialog()));
    any->setChecked(true);
    EXPECT_TRUE(south->isEnabledTo(&Dialog()));
    EXPECT_TRUE(Find<QLineEdit>(Dialog(), "EdReclinacion")->isEnabledTo(&Dialog()));
    south->setChecked(true);
    any->setChecked(false);
    EXPECT_FALSE(south->isEnabledTo(&Dialog()));
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "N")->isChecked()) << "back to the north";
}

// On any plane the gnomon's result is the nodus's height above the face, and says so.
TEST_F(PlaneBoxTest, TheGnomonsResultIsNamedForThePlane) {
    Create();
    auto* caption = Find<QLabel>(Dialog(), "GnomonCaption");
    ASSERT_NE(caption, nullptr);
    const QString wall = caption->text();
    EXPECT_FALSE(wall.isEmpty());
    auto* any = Find<QCheckBox>(Dialog(), "CheckUsarPlano");
    any->setChecked(true);
    EXPECT_EQ(caption->text(), TCaracteristicas::tr("Nodus height:"));
    EXPECT_NE(caption->text(), wall);
    any->setChecked(false);
    EXPECT_EQ(caption->text(), wall);
}

TEST_F(PlaneBoxTest, TheDrawingAndTheWordsFollowTheValues) {
    Create();
    auto* figure = Dialog().findChild<PlaneFigure*>("PlaneFigure");
    auto* noSun = Find<QLabel>(Dialog(), "LbSinSol");
    ASSERT_NE(figure, nullptr);
    Find<QCheckBox>(Dialog(), "CheckUsarPlano")->setChecked(true);
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("40");
    Find<QLineEdit>(Dialog(), "EdLatitudDec")->setText("0");
    Find<QLineEdit>(Dialog(), "EdReclinacion")->setText("90");
    EXPECT_TRUE(figure->View().readable);
    EXPECT_DOUBLE_EQ(figure->View().reclinationDeg, 90);
    EXPECT_TRUE(noSun->text().isEmpty());
    // Looking straight down: the dialog says so in words, before any Calculate.
    Find<QLineEdit>(Dialog(), "EdReclinacion")->setText("-90");
    EXPECT_FALSE(figure->View().sunReachesFace);
    EXPECT_TRUE(noSun->text().contains("never reaches")) << noSun->text().toStdString();
    EXPECT_FALSE(Dialog().ComputeDial());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].startsWith("El sol nunca ilumina esta cara") ||
                platform.messages[0].startsWith("The sun never lights this face"))
        << platform.messages[0].toStdString();
    // Typing the south flips the sky.
    Find<QRadioButton>(Dialog(), "S")->setChecked(true);
    EXPECT_DOUBLE_EQ(figure->View().latitudeDeg, -40);
}

TEST_F(PlaneBoxTest, ThePlaneGoesIntoTheDocumentAndComesBack) {
    Create();
    Find<QCheckBox>(Dialog(), "CheckUsarPlano")->setChecked(true);
    Find<QRadioButton>(Dialog(), "S")->setChecked(true);
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("33");
    Find<QLineEdit>(Dialog(), "EdLatitudDec")->setText("87");
    Find<QLineEdit>(Dialog(), "EdReclinacion")->setText("30");
    Find<QLineEdit>(Dialog(), "EdAlturaNodo")->setText("120");
    Find<QCheckBox>(Dialog(), "CheckSoloSoleado")->setChecked(true);
    ASSERT_TRUE(Dialog().ComputeDial()) << platform.messages.join("|").toStdString();
    const auto e = ReadDialExtension(DialData);
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->plane && e->south && e->sunlitOnly);
    EXPECT_DOUBLE_EQ(e->reclinationDeg, 30);
    EXPECT_DOUBLE_EQ(e->nodusHeightMm, 120);

    Find<QCheckBox>(Dialog(), "CheckUsarPlano")->setChecked(false);
    Find<QLineEdit>(Dialog(), "EdReclinacion")->setText("0");
    Dialog().FillFromRecord();
    EXPECT_TRUE(Find<QCheckBox>(Dialog(), "CheckUsarPlano")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(Dialog(), "S")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdReclinacion")->text(), "30");
    EXPECT_EQ(Find<QLineEdit>(Dialog(), "EdAlturaNodo")->text(), "120");
}

// Laid out by the fitting rule, the result field gives the nodus height the drawing takes, not
// 0; asked for, the height asked for.
TEST_F(PlaneBoxTest, TheResultGivesTheNodusHeightOfTheDrawing) {
    Create();
    Find<QCheckBox>(Dialog(), "CheckUsarPlano")->setChecked(true);
    Find<QLineEdit>(Dialog(), "EdLatitudUni")->setText("52");
    Find<QLineEdit>(Dialog(), "EdLatitudDec")->setText("0");
    Find<QLineEdit>(Dialog(), "EdReclinacion")->setText("90");
    ASSERT_TRUE(Dialog().ComputeDial()) << platform.messages.join("|").toStdString();
    const double fitted = Find<QLineEdit>(Dialog(), "EdGnomon")->text().trimmed().toDouble();
    EXPECT_GT(fitted, 1) << "cm of a dial 100 cm high";
    EXPECT_LT(fitted, 100);
    Find<QLineEdit>(Dialog(), "EdAlturaNodo")->setText("120");
    ASSERT_TRUE(Dialog().ComputeDial());
    EXPECT_DOUBLE_EQ(Find<QLineEdit>(Dialog(), "EdGnomon")->text().trimmed().toDouble(), 12);
}

}  // namespace
}  // namespace meridia::testing
