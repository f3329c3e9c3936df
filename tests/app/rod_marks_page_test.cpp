// The two-rod-marks page on a document of the southern hemisphere: the document's latitude
// side, zone and summer time, and the wall named from the north, as the program names it there.
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/rod_marks_page.h"
#include "astro/sun.h"
#include "document/dial_data.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "tools/wall_declination.h"
#include "verify/shadow_model.h"

namespace meridia {
namespace {

class NoMessages : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { ADD_FAILURE() << text; }
};

TEST(RodMarksPageTest, ReadsAWallOfTheSouthernHemisphereOnItsOwnClock) {
    // A dial at 33.87 S, 151.2 E, on UTC+10 with summer time (kept from October to March).
    TPropertiesModel model;
    model.UsePlane = true;
    model.N = false;
    model.EdLatitudUni = "33";
    model.EdLatitudDec = "87";
    model.E = true;
    model.W = false;
    model.EdLongitudUni = "151";
    model.EdLongitudDec = "2";
    model.EdDeclinacionUni = "0";
    model.EdDeclinacionDec = "0";
    model.EdHusoHorario = "+10:00";
    NoMessages messages;
    const TDialData saved = DialData;
    DialData = TDialData{};
    ASSERT_TRUE(ComputeDialFromProperties(messages, model, DialData));

    // A wall facing north-east (declining 30 degrees east of north), marked on 20 January at
    // 9:00 and 11:30 of the summer clock, its rod's tip 250 mm from it.
    ObservationClock sydney{600, 60};
    sydney.south = true;
    verify::ShadowModel wall({-33.87, 30, 0}, {{0, 0}, 250});
    auto mark = [&](int hour, int minute) {
        const ShadowObservation time{20, hour, minute};
        return *wall.Shadow({SunHourAngle(time, 151.2, sydney), FitsSolarModel().Declination(20)});
    };
    const verify::FacePoint a = mark(9, 0), b = mark(11, 30);
    RodMarksPage page;
    page.SetMarks(20, 1, 9, 0, a.x, a.y, 11, 30, b.x, b.y);
    page.findChild<QPushButton*>("ReadRodButton")->click();
    EXPECT_TRUE(page.Result().startsWith("The wall declines 30.0")) << page.Result().toStdString();
    EXPECT_TRUE(page.Result().contains("east"));
    EXPECT_TRUE(page.Result().contains("250.0 mm")) << page.Result().toStdString();
    DialData = saved;
}

}  // namespace
}  // namespace meridia
