// Angles and sizes as people type them: the forms read, the exact values, what is refused.
#include "document/angle_texts.h"

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "document/message_sink.h"
#include "document/properties_logic.h"
#include "document/properties_model.h"
#include "document/properties_numbers.h"

namespace meridia {
namespace {

TEST(ReadAngleText, TheFormsPeopleTypeGiveTheExactValue) {
    const struct {
        const char* typed;
        double degrees;
        const char* decimalsEdit;
    } cases[] = {
        {"40°25′", 40 + 25 / 60.0, "25'"},
        {"40°25'", 40 + 25 / 60.0, "25'"},
        {"40 25", 40 + 25 / 60.0, "25'"},
        {"40d25m", 40 + 25 / 60.0, "25'"},
        {"40d05m", 40 + 5 / 60.0, "5'"},
        {"40d25m30s", 40 + 25 / 60.0 + 30 / 3600.0, "25'30\""},
        {"40°25′30.5″", 40 + 25 / 60.0 + 30.5 / 3600.0, "25'30.5\""},
        {"40 25 30", 40 + 25 / 60.0 + 30 / 3600.0, "25'30\""},
        {" 3°42′W ", -(3 + 42 / 60.0), "42'"},
        {"-3 42", -(3 + 42 / 60.0), "42'"},
        {"40°", 40, "0"},
        {"40.5", 40.5, "5"},
    };
    for (const auto& c : cases) {
        auto angle = ReadAngleText(c.typed);
        ASSERT_TRUE(angle.has_value()) << c.typed;
        EXPECT_EQ(angle->Value(), c.degrees) << c.typed;
        EXPECT_EQ(angle->MinutesText().value_or("none"), c.decimalsEdit) << c.typed;
    }
}

TEST(ReadAngleText, RefusesWhatIsNoAngle) {
    for (const char* typed : {"", "abc", "40°61′", "40 25 61", "40°25′ north", "40 x", "°25"})
        EXPECT_FALSE(ReadAngleText(typed).has_value()) << typed;
    // Decimal digits with a leading zero would read as another value in earlier versions.
    EXPECT_FALSE(ReadAngleText("40.05")->MinutesText().has_value());
    EXPECT_FALSE(ReadAngleText("45")->marked) << "a bare number";
}

TEST(ReadPlaceText, ALatitudeAndALongitude) {
    const struct {
        const char* typed;
        double latitude, longitude;
    } cases[] = {
        {"40°25′N 3°42′W", 40 + 25 / 60.0, -(3 + 42 / 60.0)},
        {"40 25 N 3 42 W", 40 + 25 / 60.0, -(3 + 42 / 60.0)},
        {"40 25, -3 42", 40 + 25 / 60.0, -(3 + 42 / 60.0)},
        {"40.7142; -74.0064", 40.7142, -74.0064},
        {"35d39m N, 139d44m E", 35 + 39 / 60.0, 139 + 44 / 60.0},
    };
    for (const auto& c : cases) {
        auto place = ReadPlaceText(c.typed);
        ASSERT_TRUE(place.has_value()) << c.typed;
        EXPECT_EQ(place->first.Value(), c.latitude) << c.typed;
        EXPECT_EQ(place->second.Value(), c.longitude) << c.typed;
    }
    for (const char* typed : {"New York", "40 25", "3°42′W 40°25′N", "40 25 N", "40 25 N 3 42 N"})
        EXPECT_FALSE(ReadPlaceText(typed).has_value()) << typed;
}

TEST(ReadLocationValue, MinutesInTheDecimalsEditAreExact) {
    EXPECT_EQ(ReadLocationValue("40", "25'"), 40 + 25 / 60.0);
    EXPECT_EQ(ReadLocationValue("40", "05'"), 40 + 5 / 60.0);
    EXPECT_EQ(ReadLocationValue("40", "25'30\""), 40 + 25 / 60.0 + 30 / 3600.0);
    // The decimal digits as written, a leading zero included (once misread as 40.5).
    EXPECT_EQ(ReadLocationValue("40", "25"), 40.25);
    EXPECT_EQ(ReadLocationValue("40", "05"), 40.05);
    EXPECT_FALSE(ReadLocationValue("40", "60'").has_value());
    EXPECT_FALSE(ReadLocationValue("40", "25'x").has_value());
}

TEST(ReadSizeWithUnit, CentimetresFromEachUnit) {
    const struct {
        const char* typed;
        double centimetres;
    } cases[] = {{"100 cm", 100},  {"1000 mm", 100}, {"1000mm", 100},  {"1,2 m", 120},
                 {"40 in", 101.6}, {"40\"", 101.6},  {"12.5 CM", 12.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadSizeWithUnit(c.typed).value_or(-1), c.centimetres) << c.typed;
    for (const char* typed : {"100", "100 km", "cm", "100 cm 3", ""})
        EXPECT_FALSE(ReadSizeWithUnit(typed).has_value()) << typed;
}

struct NoMessages : MessageSink {
    std::string last;
    void ShowMessage(const std::string& text) override { last = text; }
};

TEST(ComputeDialFromProperties, TakesMinutesExactlyAndSizesInTheirUnits) {
    TPropertiesModel model;
    model.EdLatitudUni = "40";
    model.EdLatitudDec = "25'";
    model.EdAltura = "1000 mm";
    model.EdAnchura = "55 in";
    TDialData record{};
    NoMessages messages;
    ASSERT_TRUE(ComputeDialFromProperties(messages, model, record)) << messages.last;
    EXPECT_EQ(double(record.Latitude), DegToRad(40 + 25 / 60.0));
    // The record keeps whole centimetres, and the edits show them.
    EXPECT_EQ(model.EdAltura, "100");
    EXPECT_EQ(model.EdAnchura, "140");  // 139.7 cm
    EXPECT_EQ(double(record.DialHeight), 100.0);
    EXPECT_EQ(double(record.DialWidth), 140.0);
}

}  // namespace
}  // namespace meridia
