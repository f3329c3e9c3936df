#include "document/properties_logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "document/dial_extension.h"
#include "document/record_text.h"
#include "numeric/real6.h"

namespace meridia {
namespace {

const std::string kLatitudeMessage = "LATITUD no valida. (Latitud debe ser menor que 80º)";
const std::string kLongitudeMessage = "LONGITUD no valida.";
const std::string kSignedLatitudeMessage =
    "LATITUD no valida. (Sin signo: para el sur, marque Cualquier plano y elija Sur)";
const std::string kDeclinationMessage = "DECLINACION no valida. (Debe estar entre 0º y 88º)";
const std::string kHeightMessage = "ALTURA no valida. (Debe ser un número entero)";
const std::string kWidthMessage = "ANCHURA no valida. (Debe ser un número entero)";
const std::string kRatioMessage = "ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)";
const std::string kCatchAllMessage = "Debe introducir un valor válido de la Anchura";

constexpr std::size_t kLongitudeEastOffset = 0x0CA;
constexpr std::size_t kDeclinationEastOffset = 0x0CB;

struct RecordingSink : MessageSink {
    std::vector<std::string> messages;
    void ShowMessage(const std::string& utf8) override { messages.push_back(utf8); }
};

std::string Image(const TDialData& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// A record with every byte set, so that any write shows.
TDialData PatternedRecord() {
    TDialData record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return record;
}

class ComputeDialTest : public ::testing::Test {
  protected:
    bool Compute() { return ComputeDialFromProperties(sink_, model_, record_); }
    std::string OnlyMessage() const {
        return sink_.messages.size() == 1
                   ? sink_.messages[0]
                   : "<" + std::to_string(sink_.messages.size()) + " messages>";
    }

    TPropertiesModel model_{};
    TDialData record_{};
    RecordingSink sink_;
};

TEST_F(ComputeDialTest, DialogInitialValuesGiveTheAtlanticDial) {
    ASSERT_TRUE(Compute());
    EXPECT_TRUE(sink_.messages.empty());

    EXPECT_NEAR(RadToDeg(record_.Latitude), 45.40, 1e-9);
    EXPECT_EQ(double(record_.Latitude), DegToRad(45.4));
    EXPECT_NEAR(record_.Longitude, -7.66, 1e-9);
    EXPECT_EQ(double(record_.Declination), RoundToReal6(1e-08));
    EXPECT_EQ(double(record_.DialHeight), 100.0);
    EXPECT_EQ(double(record_.DialWidth), 140.0);
    EXPECT_FALSE(record_.LongitudeEast);
    EXPECT_TRUE(record_.DeclinationEast);

    EXPECT_NEAR(RadToDeg(record_.StyleAngle), 44.60, 0.005);
    EXPECT_NEAR(RadToDeg(record_.SubstyleAngle), 0.00, 0.005);
    EXPECT_NEAR(record_.GnomonLength, 40.745, 0.001);  // the stored field, as ever
    EXPECT_EQ(model_.EdEstilar, "   44.6000");
    EXPECT_EQ(model_.EdSubestilar, "    0.0000");
    // The drawing's gnomon is shown: that of 0.8 of the height.
    EXPECT_EQ(model_.EdGnomon, "   32.5960");

    EXPECT_EQ(int(record_.FirstHour), -5);
    EXPECT_EQ(int(record_.LastHour), 7);
    EXPECT_EQ(int(record_.Subdivisions), 3);
    EXPECT_EQ(int(record_.DayStep), 3);
    EXPECT_EQ(int(record_.MonthDivisions), 3);
    EXPECT_TRUE(record_.DrawHyperbolas);
    EXPECT_TRUE(record_.SummerAutumn);
    EXPECT_TRUE(record_.WinterSpring);
    EXPECT_FALSE(record_.CompleteLines);

    EXPECT_EQ(RecordText(record_.Place), " In any place of the Atlantic ");  // first 30
    EXPECT_EQ(RecordText(record_.DesignDate), "28 of June of 1998");
    EXPECT_EQ(RecordText(record_.Comment), "Thank's for try");
    EXPECT_EQ(RecordText(record_.LatitudeDegText), "45");
    EXPECT_EQ(RecordText(record_.LatitudeDecText), "40");
    EXPECT_EQ(RecordText(record_.LongitudeDegText), "7");
    EXPECT_EQ(RecordText(record_.LongitudeDecText), "66");
    EXPECT_EQ(RecordText(record_.DeclinationDegText), "0");
    EXPECT_EQ(RecordText(record_.DeclinationDecText), "0");
}

// One row per situation: the six location texts, height and width as typed; the message expected
// (empty: accepted) and, when accepted, the latitude read.
struct InputCase {
    const char* situation;
    const char* latUni;
    const char* latDec;
    const char* lonUni;
    const char* lonDec;
    const char* decUni;
    const char* decDec;
    const char* height;
    const char* width;
    const std::string* message;  // nullptr: accepted
    double latitudeDegrees;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.situation;
}

class ComputeDialInputTest : public ComputeDialTest,
                             public ::testing::WithParamInterface<InputCase> {};

TEST_P(ComputeDialInputTest, ChecksInTheirFixedOrder) {
    const InputCase& c = GetParam();
    model_.EdLatitudUni = c.latUni;
    model_.EdLatitudDec = c.latDec;
    model_.EdLongitudUni = c.lonUni;
    model_.EdLongitudDec = c.lonDec;
    model_.EdDeclinacionUni = c.decUni;
    model_.EdDeclinacionDec = c.decDec;
    model_.EdAltura = c.height;
    model_.EdAnchura = c.width;
    bool ok = Compute();
    if (c.message == nullptr) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(sink_.messages.empty()) << OnlyMessage();
        EXPECT_EQ(double(record_.Latitude), DegToRad(c.latitudeDegrees));
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(OnlyMessage(), *c.message);
        EXPECT_EQ(double(record_.Latitude), 0.0) << "record written despite the failure";
    }
}

const InputCase kInputCases[] = {
    // situation                          lat         lon         dec       height  width
    {"all wrong: latitude first", "x", "0", "x", "0", "x", "0", "x", "x", &kLatitudeMessage, 0},
    {"then longitude", "45", "0", "x", "0", "x", "0", "x", "x", &kLongitudeMessage, 0},
    {"then declination", "45", "0", "7", "0", "x", "0", "x", "x", &kDeclinationMessage, 0},
    {"then height", "45", "0", "7", "0", "0", "0", "x", "x", &kHeightMessage, 0},
    {"then width", "45", "0", "7", "0", "0", "0", "100", "x", &kWidthMessage, 0},
    {"then the ratio", "45", "0", "7", "0", "0", "0", "100", "1001", &kRatioMessage, 0},
    {"45 and 5 reads 45.5", "45", "5", "7", "66", "0", "0", "100", "140", nullptr, 45.5},
    {"45 and 10 reads 45.1", "45", "10", "7", "66", "0", "0", "100", "140", nullptr, 45.1},
    {"45 and 125 reads 45.125", "45", "125", "7", "66", "0", "0", "100", "140", nullptr, 45.125},
    {"45 and 40 reads 45.4", "45", "40", "7", "66", "0", "0", "100", "140", nullptr, 45.4},
    {"80 and 0 is the northern limit", "80", "0", "7", "66", "0", "0", "100", "140", nullptr, 80},
    {"80 and 1 is too far north", "80", "1", "7", "66", "0", "0", "100", "140", &kLatitudeMessage,
     0},
    {"23 and 44 is below the tropic", "23", "44", "7", "66", "0", "0", "100", "140",
     &kLatitudeMessage, 0},
    {"23 and 45: no finite gnomon", "23", "45", "7", "66", "0", "0", "100", "140",
     &kCatchAllMessage, 0},
    {"23 and 46 just above the tropic", "23", "46", "7", "66", "0", "0", "100", "140", nullptr,
     23.46},
    {"empty latitude decimals", "45", "", "7", "66", "0", "0", "100", "140", &kLatitudeMessage, 0},
    {"empty longitude decimals", "45", "40", "7", "", "0", "0", "100", "140", &kLongitudeMessage,
     0},
    {"empty declination decimals", "45", "40", "7", "66", "0", "", "100", "140",
     &kDeclinationMessage, 0},
    // Once read as 45 N, whatever the user meant: a southern latitude is the plane's choice.
    {"latitude typed -45 is refused", "-45", "0", "7", "66", "0", "0", "100", "140",
     &kSignedLatitudeMessage, 0},
    {"latitude typed +45 reads 45", "+45", "0", "7", "66", "0", "0", "100", "140", nullptr, 45},
    {"latitude with a decimal point", "45.4", "0", "7", "66", "0", "0", "100", "140",
     &kLatitudeMessage, 0},
    {"longitude 15 and 0 accepted", "45", "0", "15", "0", "0", "0", "100", "140", nullptr, 45},
    {"longitude 15 and 1 refused", "45", "0", "15", "1", "0", "0", "100", "140", &kLongitudeMessage,
     0},
    {"longitude typed -15 reads 15", "45", "0", "-15", "0", "0", "0", "100", "140", nullptr, 45},
    {"declination 88 and 0 accepted", "45", "0", "7", "0", "88", "0", "100", "140", nullptr, 45},
    {"declination 88 and 5 refused", "45", "0", "7", "0", "88", "5", "100", "140",
     &kDeclinationMessage, 0},
    {"height 1400 on 140: ratio exactly 10", "45", "0", "7", "0", "0", "0", "1400", "140", nullptr,
     45},
    {"width 1400 on 140: ratio exactly 10", "45", "0", "7", "0", "0", "0", "140", "1400", nullptr,
     45},
    {"height 1401 on 140", "45", "0", "7", "0", "0", "0", "1401", "140", &kRatioMessage, 0},
    {"width 1401 on 140", "45", "0", "7", "0", "0", "0", "140", "1401", &kRatioMessage, 0},
    {"height 100.5", "45", "0", "7", "0", "0", "0", "100.5", "140", &kHeightMessage, 0},
    {"height 0", "45", "0", "7", "0", "0", "0", "0", "140", &kCatchAllMessage, 0},
    {"width 0", "45", "0", "7", "0", "0", "0", "100", "0", &kCatchAllMessage, 0},
    {"height 0 but width not a number", "45", "0", "7", "0", "0", "0", "0", "x", &kWidthMessage, 0},
    {"negative height", "45", "0", "7", "0", "0", "0", "-100", "140", &kHeightMessage, 0},
    {"negative width", "45", "0", "7", "0", "0", "0", "100", "-140", &kWidthMessage, 0},
    {"both negative", "45", "0", "7", "0", "0", "0", "-100", "-140", &kHeightMessage, 0},
    {"height with leading blanks", "45", "0", "7", "0", "0", "0", "  100", "140", nullptr, 45},
    {"empty height", "45", "0", "7", "0", "0", "0", "", "140", &kHeightMessage, 0},
};

INSTANTIATE_TEST_SUITE_P(Edits, ComputeDialInputTest, ::testing::ValuesIn(kInputCases));

TEST_F(ComputeDialTest, WestDeclinationOfZeroIsStoredAsMinusTenToTheMinusEight) {
    model_.ED = false;
    model_.WD = true;
    ASSERT_TRUE(Compute());
    EXPECT_EQ(double(record_.Declination), RoundToReal6(-1e-08));
    EXPECT_FALSE(record_.DeclinationEast);
    EXPECT_LT(double(record_.SubstyleAngle), 0.0);
}

TEST_F(ComputeDialTest, WallThirtyDegreesWestAt45North) {
    model_.EdLatitudUni = "45";
    model_.EdLatitudDec = "0";
    model_.EdDeclinacionUni = "30";
    model_.ED = false;
    model_.WD = true;
    model_.E = true;
    model_.W = false;
    ASSERT_TRUE(Compute());
    EXPECT_NEAR(record_.Longitude, 7.66, 1e-9);
    EXPECT_TRUE(record_.LongitudeEast);
    EXPECT_EQ(double(record_.Declination), DegToRad(-30.0));
    EXPECT_EQ(model_.EdEstilar, "   37.7612");
    EXPECT_EQ(model_.EdSubestilar, "  -26.5651");
    EXPECT_EQ(model_.EdGnomon, "   32.0305");
    // The angles go through the degrees the dialog shows.
    EXPECT_EQ(double(record_.SubstyleAngle),
              RoundToReal6(DegToRad(RadToDeg(record_.SubstyleAngle))));
}

TEST_F(ComputeDialTest, LeadingZerosOfTheDecimalsCountForEveryLocationValue) {
    model_.EdLatitudUni = "40";
    model_.EdLatitudDec = "05";
    model_.EdLongitudUni = "3";
    model_.EdLongitudDec = "07";
    model_.EdDeclinacionUni = "12";
    model_.EdDeclinacionDec = "005";
    ASSERT_TRUE(Compute()) << OnlyMessage();
    EXPECT_EQ(double(record_.Latitude), RoundToReal6(DegToRad(40.05)));
    EXPECT_EQ(double(record_.Longitude), RoundToReal6(-3.07));
    EXPECT_EQ(double(record_.Declination), RoundToReal6(DegToRad(12.005)));
    // The texts stay as typed.
    EXPECT_EQ(RecordText(record_.LatitudeDecText), "05");
    EXPECT_EQ(RecordText(record_.LongitudeDecText), "07");
    EXPECT_EQ(RecordText(record_.DeclinationDecText), "005");
}

TEST(FillPropertiesFromRecord, AnOpenedDocumentRecomputesItsTextsAsWritten) {
    // A document saved with the texts 40 and 05 but the latitude 40.5 (as leading zeros were
    // once read) is drawn for 40.05 once opened; the texts are written back unchanged.
    TPropertiesModel typed;
    typed.EdLatitudUni = "40";
    typed.EdLatitudDec = "5";
    TDialData record{};
    RecordingSink sink;
    ASSERT_TRUE(ComputeDialFromProperties(sink, typed, record));
    ASSERT_EQ(double(record.Latitude), RoundToReal6(DegToRad(40.5)));
    StoreRecordText(record.LatitudeDecText, "05");

    TPropertiesModel opened;
    FillPropertiesFromRecord(opened, record);
    ASSERT_TRUE(ComputeDialFromProperties(sink, opened, record));
    EXPECT_EQ(double(record.Latitude), RoundToReal6(DegToRad(40.05)));
    EXPECT_EQ(RecordText(record.LatitudeDecText), "05");
    EXPECT_TRUE(sink.messages.empty());
}

struct FlagCase {
    const char* situation;
    const char* failingEdit;  // which later value is invalid
    bool longitudeFlagWritten;
    bool declinationFlagWritten;
    const std::string* message;
};

TEST_F(ComputeDialTest, FailureLeavesTheRecordAsItWasExceptTheFlagsAlreadyChecked) {
    const FlagCase cases[] = {
        {"latitude fails: no flag", "lat", false, false, &kLatitudeMessage},
        {"longitude fails: no flag", "lon", false, false, &kLongitudeMessage},
        {"declination fails: longitude flag only", "dec", true, false, &kDeclinationMessage},
        {"height fails: both flags", "height", true, true, &kHeightMessage},
        {"ratio fails: both flags", "ratio", true, true, &kRatioMessage},
        {"gnomon fails: both flags", "gnomon", true, true, &kCatchAllMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        TPropertiesModel model;
        // Choices opposite to the patterned record's flags (both bytes non-zero: east).
        model.E = false;
        model.W = true;
        model.ED = false;
        model.WD = true;
        model.EdEstilar = "previous";
        std::string which = c.failingEdit;
        if (which == "lat") model.EdLatitudUni = "81";
        if (which == "lon") model.EdLongitudUni = "16";
        if (which == "dec") model.EdDeclinacionUni = "89";
        if (which == "height") model.EdAltura = "1,5";
        if (which == "ratio") model.EdAltura = "2000";
        if (which == "gnomon") {
            model.EdLatitudUni = "23";
            model.EdLatitudDec = "45";
        }

        TDialData record = PatternedRecord();
        ASSERT_TRUE(record.LongitudeEast && record.DeclinationEast);
        std::string before = Image(record);
        RecordingSink sink;
        EXPECT_FALSE(ComputeDialFromProperties(sink, model, record));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0], *c.message);

        std::string expected = before;
        if (c.longitudeFlagWritten) expected[kLongitudeEastOffset] = 0;
        if (c.declinationFlagWritten) expected[kDeclinationEastOffset] = 0;
        EXPECT_EQ(Image(record), expected);
        EXPECT_EQ(model.EdEstilar, "previous");  // results not shown
    }
}

TEST_F(ComputeDialTest, SuccessKeepsReservedBytesAndTextRemains) {
    TDialData record = PatternedRecord();
    std::string before = Image(record);
    ASSERT_TRUE(ComputeDialFromProperties(sink_, model_, record));
    std::string after = Image(record);
    const struct {
        std::size_t offset, size;
    } untouched[] = {{0x081, 1}, {0x0D8, 4},  {0x0ED, 3},  {0x0F4, 105},
                     {0x160, 4}, {0x164, 16}, {0x186, 72}, {0x1CE, 2}};
    for (const auto& u : untouched) {
        EXPECT_EQ(after.substr(u.offset, u.size), before.substr(u.offset, u.size)) << u.offset;
    }
    // "Thank's for try" is 15 characters: the 25 bytes after it keep the pattern.
    EXPECT_EQ(after.substr(0x03E + 1 + 15, 25), before.substr(0x03E + 1 + 15, 25));
}

TEST_F(ComputeDialTest, LongTextsAreCutAndAShorterOneKeepsTheRemains) {
    model_.EdAutor = "Abcdefghijklmnopqrstuvwxyz0123456789";  // 36 characters
    model_.EdFecha = "12345678901234567890123456";            // 26
    model_.EdLugar = "A place name of thirty-three chars";
    model_.EdComentario = std::string(45, 'c');
    model_.EdLatitudDec = "400000000";  // 9 characters, reads 45.4
    ASSERT_TRUE(Compute());
    EXPECT_EQ(RecordText(record_.Author), "Abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(RecordText(record_.DesignDate), "1234567890123456789012345");
    EXPECT_EQ(RecordText(record_.Place), "A place name of thirty-three c");
    EXPECT_EQ(RecordText(record_.Comment), std::string(40, 'c'));
    EXPECT_EQ(RecordText(record_.LatitudeDecText), "40000000");

    model_.EdLugar = "Vigo";
    ASSERT_TRUE(Compute());
    EXPECT_EQ(RecordText(record_.Place), "Vigo");
    EXPECT_EQ(std::string(record_.Place.chars.data() + 4, 26), "ace name of thirty-three c");
}

TEST_F(ComputeDialTest, AccentedTextsAreOneCharacterEachInTheRecord) {
    // 30 characters, of which "ñ" and "º" take two bytes each in UTF-8.
    model_.EdLugar = "La Coruña, 43º N, 8º W, España!";
    model_.EdAutor = "Muñoz";
    ASSERT_TRUE(Compute());
    EXPECT_EQ(record_.Place.length, 30);
    EXPECT_EQ(record_.Author.bytes(), "Mu\xF1oz");
    EXPECT_EQ(RecordText(record_.Place), "La Coruña, 43º N, 8º W, España");
    EXPECT_EQ(record_.Place.chars[13], '\xBA');  // "º" is 0xBA in the record

    TPropertiesModel reloaded;
    FillPropertiesFromRecord(reloaded, record_);
    EXPECT_EQ(reloaded.EdLugar, "La Coruña, 43º N, 8º W, España");
    EXPECT_EQ(reloaded.EdAutor, "Muñoz");
}

TEST(FillPropertiesFromRecord, SetsEveryBoundControlAndEmptiesTheResults) {
    TDialData record{};
    StoreRecordText(record.Author, "Ana");
    StoreRecordText(record.Place, "Sevilla");
    StoreRecordText(record.Comment, "fachada");
    StoreRecordText(record.DesignDate, "1 de mayo");
    StoreRecordText(record.LatitudeDegText, "37");
    StoreRecordText(record.LatitudeDecText, "38");
    StoreRecordText(record.LongitudeDegText, "5");
    StoreRecordText(record.LongitudeDecText, "98");
    StoreRecordText(record.DeclinationDegText, "12");
    StoreRecordText(record.DeclinationDecText, "5");
    record.LongitudeEast = true;
    record.DeclinationEast = false;
    record.DialHeight = 80.0;
    record.DialWidth = 120.0;
    record.FirstHour = -8;
    record.LastHour = 9;
    record.Subdivisions = 0;
    record.DayStep = 1;
    record.MonthDivisions = 4;
    record.DrawHyperbolas = false;
    record.SummerAutumn = false;
    record.WinterSpring = true;
    record.CompleteLines = true;

    TPropertiesModel model;
    model.EdEstilar = "   44.6000";
    model.EdSubestilar = "    0.0000";
    model.EdGnomon = "   40.7450";
    model.UnaHoraMas = true;
    model.DosHorasMas = false;
    FillPropertiesFromRecord(model, record);

    EXPECT_EQ(model.EdAutor, "Ana");
    EXPECT_EQ(model.EdLugar, "Sevilla");
    EXPECT_EQ(model.EdComentario, "fachada");
    EXPECT_EQ(model.EdFecha, "1 de mayo");
    EXPECT_EQ(model.EdLatitudUni, "37");
    EXPECT_EQ(model.EdLatitudDec, "38");
    EXPECT_EQ(model.EdLongitudUni, "5");
    EXPECT_EQ(model.EdLongitudDec, "98");
    EXPECT_EQ(model.EdDeclinacionUni, "12");
    EXPECT_EQ(model.EdDeclinacionDec, "5");
    EXPECT_TRUE(model.E);
    EXPECT_FALSE(model.W);
    EXPECT_FALSE(model.ED);
    EXPECT_TRUE(model.WD);
    EXPECT_EQ(model.EdAltura, "80");
    EXPECT_EQ(model.EdAnchura, "120");
    EXPECT_EQ(model.EdHoraInicio, 4);
    EXPECT_EQ(model.EdHoraFinal, 9);
    EXPECT_EQ(model.EdSeparaciones2, 0);
    EXPECT_EQ(model.EdPrecision2, 9);
    EXPECT_EQ(model.EdMes, 4);
    EXPECT_FALSE(model.CheckHiperbolas);
    EXPECT_FALSE(model.Veranootono2);
    EXPECT_TRUE(model.Inviernoprimavera2);
    EXPECT_TRUE(model.CheckLineasCompletas);
    EXPECT_EQ(model.EdEstilar, "");
    EXPECT_EQ(model.EdSubestilar, "");
    EXPECT_EQ(model.EdGnomon, "");
    // Not bound to the record: left alone.
    EXPECT_TRUE(model.N);
    EXPECT_TRUE(model.UnaHoraMas);
    EXPECT_FALSE(model.DosHorasMas);
}

TEST(FillPropertiesFromRecord, ValuesOutsideAControlsRangeTakeItsNearestEnd) {
    // A file from elsewhere can hold anything; a spin edit or track bar cannot.
    TDialData record{};
    record.FirstHour = INT32_MAX;
    record.LastHour = -3;
    record.Subdivisions = 99;
    record.DayStep = INT32_MIN;
    record.MonthDivisions = -1;
    TPropertiesModel model;
    FillPropertiesFromRecord(model, record);
    EXPECT_EQ(model.EdHoraInicio, 12);
    EXPECT_EQ(model.EdHoraFinal, 0);
    EXPECT_EQ(model.EdSeparaciones2, 4);
    EXPECT_EQ(model.EdPrecision2, 9);
    EXPECT_EQ(model.EdMes, 0);
}

TEST(FillPropertiesFromRecord, ComputedRecordRefillsTheSameDialog) {
    TPropertiesModel typed;
    typed.EdLatitudUni = "  +42";  // kept as typed, blanks and sign included
    typed.EdLatitudDec = "05";
    typed.EdHoraInicio = 9;
    typed.EdHoraFinal = 3;
    typed.EdPrecision2 = 8;
    typed.EdSeparaciones2 = 1;
    typed.EdMes = 0;
    typed.CheckLineasCompletas = true;
    typed.EdAltura = "250";
    typed.EdAnchura = "300";
    TDialData record{};
    RecordingSink sink;
    ASSERT_TRUE(ComputeDialFromProperties(sink, typed, record));

    TPropertiesModel refilled;
    refilled.EdHoraInicio = 5;
    FillPropertiesFromRecord(refilled, record);
    typed.EdEstilar.clear();
    typed.EdSubestilar.clear();
    typed.EdGnomon.clear();
    EXPECT_EQ(refilled.EdLatitudUni, typed.EdLatitudUni);
    EXPECT_EQ(refilled.EdLatitudDec, typed.EdLatitudDec);
    EXPECT_EQ(refilled.EdHoraInicio, 9);
    EXPECT_EQ(refilled.EdHoraFinal, 3);
    EXPECT_EQ(refilled.EdPrecision2, 8);
    EXPECT_EQ(refilled.EdSeparaciones2, 1);
    EXPECT_EQ(refilled.EdMes, 0);
    EXPECT_TRUE(refilled.CheckLineasCompletas);
    EXPECT_EQ(refilled.EdAltura, "250");
    EXPECT_EQ(refilled.EdAnchura, "300");
    EXPECT_EQ(refilled.W, typed.W);
    EXPECT_EQ(refilled.WD, typed.WD);
    EXPECT_EQ(int(record.DayStep), 2);
    EXPECT_EQ(int(record.FirstHour), -3);
}

// The gnomon to build follows the latitude: the tip's shadow at noon on the summer solstice
// falls 0.8 of the dial's height below the foot.
TEST_F(ComputeDialTest, TheGnomonsLengthDependsOnTheLatitude) {
    const struct {
        const char* place;
        const char* degrees;
        const char* decimals;
        const char* gnomon;
    } cases[] = {
        {"New York, 40.71 N", "40", "71", "   25.8736"},
        {"Reykjavik, 64.15 N", "64", "15", "   56.8644"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        model_ = TPropertiesModel{};
        model_.EdLatitudUni = c.degrees;
        model_.EdLatitudDec = c.decimals;
        ASSERT_TRUE(Compute()) << OnlyMessage();
        EXPECT_EQ(model_.EdGnomon, c.gnomon);
        // Down the style to the tip, then down the noon ray of the highest sun to the wall.
        const double length = std::stod(model_.EdGnomon);
        const double latitude = record_.Latitude;
        const double noonAltitude = DegToRad(90.0) - latitude + DegToRad(23.45);
        const double drop =
            length * std::sin(latitude) + length * std::cos(latitude) * std::tan(noonAltitude);
        EXPECT_NEAR(drop, 0.8 * 100, 0.001);
    }
}

// The page "Time and sun".

const std::string kZoneLongitudeMessage =
    "LONGITUD no valida. (Debe estar a menos de 45º del meridiano del huso horario y no pasar de "
    "180º)";
const std::string kOffsetMessage =
    "HUSO HORARIO no valido. (Escriba +HH:MM o -HH:MM, entre -12:00 y +14:00)";
const std::string kYearMessage = "AÑO del sol no valido. (Debe estar entre 1900 y 2200)";

struct ZoneCase {
    const char* situation;
    const char* offset;  // EdHusoHorario
    const char* lonUni;
    bool west;
    int sunModel;                // CbModeloSolar
    const char* year;            // EdAnoSolar
    const std::string* message;  // nullptr: accepted
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.situation;
}

class ComputeDialZoneTest : public ComputeDialTest,
                            public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ComputeDialZoneTest, ChecksTheZoneTheLongitudeAndTheYear) {
    const ZoneCase& c = GetParam();
    model_.EdHusoHorario = c.offset;
    model_.EdLongitudUni = c.lonUni;
    model_.EdLongitudDec = "0";
    model_.W = c.west;
    model_.E = !c.west;
    model_.CbModeloSolar = c.sunModel;
    model_.EdAnoSolar = c.year;
    const bool ok = Compute();
    if (c.message == nullptr) {
        EXPECT_TRUE(ok) << OnlyMessage();
    } else {
        EXPECT_FALSE(ok);
        EXPECT_EQ(OnlyMessage(), *c.message);
        EXPECT_EQ(Image(record_).substr(0x0F4, 105), std::string(105, '\0'));
    }
}

const ZoneCase kZoneCases[] = {
    {"no zone: 15 degrees from Greenwich at most", "", "16", true, 0, "2027", &kLongitudeMessage},
    {"blanks are no zone", "  ", "15", true, 0, "2027", nullptr},
    {"New York", "-05:00", "74", true, 0, "2027", nullptr},
    {"Tokyo", "+9:00", "139", false, 1, "2027", nullptr},
    {"Tokyo on New York time", "-05:00", "139", false, 0, "2027", &kZoneLongitudeMessage},
    {"45 degrees west of +1:00's meridian", "+01:00", "30", true, 0, "2027", nullptr},
    {"46 degrees west of it", "+01:00", "31", true, 0, "2027", &kZoneLongitudeMessage},
    {"Samoa at 172 W on +13:00", "+13:00", "172", true, 0, "2027", nullptr},
    {"beyond 180 degrees", "+12:00", "181", false, 0, "2027", &kZoneLongitudeMessage},
    {"an offset that is not a time", "five", "7", true, 0, "2027", &kOffsetMessage},
    {"an offset past +14:00", "+14:30", "7", true, 0, "2027", &kOffsetMessage},
    {"an offset before -12:00", "-12:30", "7", true, 0, "2027", &kOffsetMessage},
    {"the offset comes before the longitude", "x", "x", true, 0, "2027", &kOffsetMessage},
    {"year 1899", "", "7", true, 1, "1899", &kYearMessage},
    {"year 2201", "", "7", true, 1, "2201", &kYearMessage},
    {"year not a number", "", "7", true, 1, "20x7", &kYearMessage},
    {"year 1900 and 2200 are the ends", "", "7", true, 1, "2200", nullptr},
    {"the fitted sun reads no year", "", "7", true, 0, "x", nullptr},
};

INSTANTIATE_TEST_SUITE_P(TimeAndSun, ComputeDialZoneTest, ::testing::ValuesIn(kZoneCases));

// The dialog as first shown writes no block: a default document is the same as ever.
TEST_F(ComputeDialTest, DefaultTimeAndSunLeaveTheReservedBytesAsTheyWere) {
    TDialData record = PatternedRecord();
    const std::string before = Image(record);
    ASSERT_TRUE(ComputeDialFromProperties(sink_, model_, record));
    EXPECT_EQ(Image(record).substr(0x0F4, 105), before.substr(0x0F4, 105));
    EXPECT_FALSE(ReadDialExtension(record).has_value());
}

TEST_F(ComputeDialTest, ChosenTimeAndSunAreStoredAndRefilled) {
    model_.EdHusoHorario = "+5:30";
    model_.CheckHorarioVerano = false;
    model_.EdLongitudUni = "77";
    model_.EdLongitudDec = "21";
    model_.E = true;
    model_.W = false;
    model_.CbModeloSolar = 1;
    model_.EdAnoSolar = "2031";
    ASSERT_TRUE(Compute()) << OnlyMessage();
    const TDialExtension stored = DialExtensionOf(record_);
    EXPECT_TRUE(stored.zoneChosen);
    EXPECT_EQ(stored.utcOffsetMinutes, 330);
    EXPECT_EQ(stored.summerShiftMinutes, 0);
    EXPECT_EQ(stored.sunModel, SunModelKind::kAccurate);
    EXPECT_EQ(stored.sunStartYear, 2031);

    TPropertiesModel refilled;
    FillPropertiesFromRecord(refilled, record_);
    EXPECT_EQ(refilled.EdHusoHorario, "+05:30");
    EXPECT_FALSE(refilled.CheckHorarioVerano);
    EXPECT_EQ(refilled.CbModeloSolar, 1);
    EXPECT_EQ(refilled.EdAnoSolar, "2031");

    // Back to the defaults: the block goes, and a refill shows the defaults again.
    model_ = TPropertiesModel{};
    ASSERT_TRUE(Compute());
    EXPECT_FALSE(ReadDialExtension(record_).has_value());
    FillPropertiesFromRecord(refilled, record_);
    EXPECT_EQ(refilled.EdHusoHorario, "");
    EXPECT_TRUE(refilled.CheckHorarioVerano);
    EXPECT_EQ(refilled.CbModeloSolar, 0);
    EXPECT_EQ(refilled.EdAnoSolar, CurrentYearText());
}

}  // namespace
}  // namespace meridia

namespace meridia {
namespace {

TEST(TextsOutsideWindows1252, NamesTheFreeTextsADocumentCannotHold) {
    struct Case {
        const char* situation;
        std::string place, date, author, comment;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Spanish and French letters, the euro and the degree sign fit",
         "A Coruña",
         "1º de mayo",
         "Ça va",
         "cost 5 €",
         {}},
        {"Polish letters do not", "Łódź", "", "", "", {"place"}},
        {"nor Greek or a CJK ideograph", "", "", "Σ", "日", {"author", "comment"}},
        {"nor a malformed byte", "", std::string("\xFF", 1), "", "", {"date of design"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        TPropertiesModel model;
        model.EdLugar = c.place;
        model.EdFecha = c.date;
        model.EdAutor = c.author;
        model.EdComentario = c.comment;
        EXPECT_EQ(TextsOutsideWindows1252(model), c.names);
    }
}

}  // namespace
}  // namespace meridia
