#include "document/status_bar_texts.h"

#include <gtest/gtest.h>

#include "document/dial_extension.h"
#include "document/record_text.h"

namespace meridia {
namespace {

TEST(StatusBarTexts, DescriptionFromTheRecordAnglesFromTheDialog) {
    TDialData record{};
    StoreRecordText(record.Place, "A Coruña");
    StoreRecordText(record.DesignDate, "28 of June of 1998");
    StoreRecordText(record.Author, "Ana");
    StoreRecordText(record.Comment, "Thank's for try");
    // The record's own degree texts are not what the panels show.
    StoreRecordText(record.LatitudeDegText, "10");
    TPropertiesModel model;
    model.EdLatitudUni = "43";
    model.EdLatitudDec = "37";
    model.EdLongitudUni = "-8";
    model.EdDeclinacionUni = "not yet";
    model.EdLugar = "typed but not computed";

    auto panels = StatusBarTexts(model, record);
    EXPECT_EQ(panels[0], "A Coruña");
    EXPECT_EQ(panels[1], "28 of June of 1998");
    EXPECT_EQ(panels[2], "Ana");
    EXPECT_EQ(panels[3], "Lat: 43º");
    EXPECT_EQ(panels[4], "Lon: -8º");
    EXPECT_EQ(panels[5], "Dec: not yetº");
    EXPECT_EQ(panels[6], "Thank's for try");
}

TEST(StatusBarTexts, NewDocumentShowsOnlyTheDialogsDegrees) {
    auto panels = StatusBarTexts(TPropertiesModel{}, TDialData{});
    EXPECT_EQ(panels[0], "");
    EXPECT_EQ(panels[3], "Lat: 45º");
    EXPECT_EQ(panels[4], "Lon: 7º");
    EXPECT_EQ(panels[5], "Dec: 0º");
    EXPECT_EQ(panels[6], "");
}

TEST(StatusBarTexts, ASouthernLatitudeSaysSo) {
    TPropertiesModel model;
    model.EdLatitudUni = "33";
    model.N = false;
    // Without the plane's options the hemisphere is not read: the original northern dial.
    EXPECT_EQ(StatusBarTexts(model, TDialData{})[3], "Lat: 33º");
    model.UsePlane = true;
    EXPECT_EQ(StatusBarTexts(model, TDialData{})[3], "Lat: 33º S");
    model.N = true;
    EXPECT_EQ(StatusBarTexts(model, TDialData{})[3], "Lat: 33º");
}

TEST(TimeAndSunText, NamesTheZoneAndTheModelWhenTheyAreChosen) {
    struct Case {
        TDialExtension options;
        const char* text;
    };
    const Case cases[] = {
        {{}, ""},
        {{true, -300, 60, SunModelKind::kFits, 0}, "UTC-05:00, verano +1 h"},
        {{true, 330, 0, SunModelKind::kFits, 0}, "UTC+05:30"},
        {{false, 60, 60, SunModelKind::kAccurate, 2027}, "sol preciso 2027-2030"},
        {{true, 540, 0, SunModelKind::kAccurate, 1990}, "UTC+09:00; sol preciso 1990-1993"},
    };
    for (const Case& c : cases) {
        TDialData record{};
        StoreDialExtension(record, c.options);
        EXPECT_EQ(TimeAndSunText(record), c.text);
    }
}

}  // namespace
}  // namespace meridia
