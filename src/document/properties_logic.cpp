#include "document/properties_logic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "astro/accurate_sun.h"
#include "astro/angles.h"
#include "astro/dial_constants.h"
#include "astro/face_sunlight.h"
#include "astro/time_zone_rule.h"
#include "document/angle_texts.h"
#include "document/dial_extension.h"
#include "document/dial_validation_errors.h"
#include "document/properties_numbers.h"
#include "document/record_text.h"
#include "document/windows1252.h"
#include "text/translate.h"

namespace meridia {
namespace {

// A spin edit or track bar takes the nearest value of its range.
int HeldToRange(std::int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

// The checked values of the dialog, ready for the derivation.
struct CheckedInput {
    double latitudeDegrees;
    double longitude;    // degrees, east positive
    double declination;  // radians, east positive, never 0
    double height;       // cm
    double width;        // cm
    TDialExtension extension;
};

// The page "Time and sun" read into the record's options; the start year only matters, and is
// only checked, with the accurate sun.
TDialExtension ReadZone(const TPropertiesModel& model) {
    TDialExtension e;
    std::string_view offset = model.EdHusoHorario;
    if (offset.find_first_not_of(" \t") != std::string_view::npos) {
        auto minutes = ParseUtcOffset(offset);
        if (!minutes) throw EHusoHorarioNoValido();
        e.zoneChosen = true;
        e.utcOffsetMinutes = *minutes;
        e.summerShiftMinutes = model.CheckHorarioVerano ? 60 : 0;
    }
    return e;
}

void ReadSunModel(const TPropertiesModel& model, TDialExtension& e) {
    if (model.CbModeloSolar != 1) return;
    auto year = ReadWholeNumber(model.EdAnoSolar);
    if (!year || *year < kSunYearMin || *year > kSunYearMax) throw EAnoSolarNoValido();
    e.sunModel = SunModelKind::kAccurate;
    e.sunStartYear = static_cast<int>(*year);
}

// A number typed with digits, one decimal point or comma and an optional sign, blanks around it
// allowed; nothing for any other text.
std::optional<double> ReadDecimal(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::string plain(text);
    bool digit = false, point = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        char& c = plain[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            c = '.';
        } else if (!((c == '-' || c == '+') && i == 0)) {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return std::strtod(plain.c_str(), nullptr);
}

// DEG and DEC of a location edit with the plane's options: both unsigned digits, the decimals
// read as written ("05" is .05); nothing for a sign or any other text.
std::optional<double> ReadUnsignedLocationValue(std::string_view degrees,
                                                std::string_view decimals) {
    auto digitsOnly = [](std::string_view t) {
        const auto first = t.find_first_not_of(" \t");
        if (first == std::string_view::npos) return std::string_view{};
        t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
        for (char c : t)
            if (c < '0' || c > '9') return std::string_view{};
        return t;
    };
    const std::string_view whole = digitsOnly(degrees), digits = digitsOnly(decimals);
    if (whole.empty() || digits.empty() || whole.size() > 6 || digits.size() > 12)
        return std::nullopt;
    return std::strtod((std::string(whole) + "." + std::string(digits)).c_str(), nullptr);
}

// The plane's page read into the record's options, the latitude (north positive) and the
// declination checked for it: values out of their range are refused, and so is a face the sun
// never lights.
struct PlaneInput {
    double latitudeDegrees = 0;  // north positive
    double declination = 0;      // radians, east positive, never 0
};

PlaneInput ReadPlane(const TPropertiesModel& model, TDialExtension& e) {
    PlaneInput in;
    auto latitude = ReadUnsignedLocationValue(model.EdLatitudUni, model.EdLatitudDec);
    if (!latitude || *latitude > 80) throw ELatitudPlanoNoValida();
    e.plane = true;
    e.south = !model.N;
    in.latitudeDegrees = e.south ? -*latitude : *latitude;
    return in;
}

void ReadPlaneFace(const TPropertiesModel& model, TDialExtension& e, PlaneInput& in) {
    auto declination = ReadUnsignedLocationValue(model.EdDeclinacionUni, model.EdDeclinacionDec);
    if (!declination || *declination > 180) throw EDeclinacionPlanoNoValida();
    in.declination = DegToRad(model.WD ? -*declination : *declination);
    if (in.declination == 0.0) in.declination = model.WD ? -1e-08 : 1e-08;
    auto reclination = ReadDecimal(model.EdReclinacion);
    if (!reclination || *reclination < -90 || *reclination > 90) throw EReclinacionNoValida();
    e.reclinationDeg = *reclination;
    if (model.EdAlturaNodo.find_first_not_of(" \t") != std::string::npos) {
        auto nodus = ReadDecimal(model.EdAlturaNodo);
        if (!nodus || !(*nodus > 0) || *nodus > kMaxNodusHeightMm) throw EAlturaNodoNoValida();
        e.nodusHeightMm = *nodus;
    }
    e.sunlitOnly = model.CheckSoloSoleado;
}

// Steps 1 to 6: the checks in their fixed order. Writes the two east flags into the record as
// soon as their values pass.
CheckedInput CheckInput(const TPropertiesModel& model, TDialData& record) {
    CheckedInput in{};

    PlaneInput plane;
    TDialExtension planeOptions;
    if (model.UsePlane) {
        plane = ReadPlane(model, planeOptions);
        in.latitudeDegrees = plane.latitudeDegrees;
    } else {
        const auto first = model.EdLatitudUni.find_first_not_of(" \t");
        if (first != std::string::npos && model.EdLatitudUni[first] == '-')
            throw ELatitudConSigno();
        auto latitude = ReadLocationValue(model.EdLatitudUni, model.EdLatitudDec);
        if (!latitude || *latitude < 23.45 || *latitude > 80) throw ELatitudNoValida();
        in.latitudeDegrees = *latitude;
    }

    // Without a zone the clock-hour curves are Greenwich time's and the longitude stays within
    // 15 degrees of it; with one, within reach of the zone's meridian.
    in.extension = ReadZone(model);
    in.extension.plane = planeOptions.plane;
    in.extension.south = planeOptions.south;
    auto longitude = ReadLocationValue(model.EdLongitudUni, model.EdLongitudDec);
    if (!longitude) throw ELongitudNoValida();
    if (!in.extension.zoneChosen && *longitude > 15) throw ELongitudNoValida();
    in.longitude = model.W ? -*longitude : *longitude;
    if (in.extension.zoneChosen && !LongitudeFitsZone(in.longitude, in.extension.utcOffsetMinutes))
        throw ELongitudFueraDelHuso();
    record.LongitudeEast = !model.W;

    if (model.UsePlane) {
        ReadPlaneFace(model, in.extension, plane);
        in.declination = plane.declination;
        record.DeclinationEast = !model.WD;
    } else {
        auto declination = ReadLocationValue(model.EdDeclinacionUni, model.EdDeclinacionDec);
        if (!declination || *declination > 88) throw EDeclinacionNoValida();
        in.declination = DegToRad(*declination);
        // A wall declination of exactly 0 would give a substyle angle without sign.
        if (in.declination == 0.0) in.declination = 1e-08;
        if (model.WD) {
            in.declination = -in.declination;
            record.DeclinationEast = false;
        } else {
            record.DeclinationEast = true;
        }
    }

    // A negative size passes the ratio test yet describes no dial: rejected with the size's own
    // message.
    auto height = ReadWholeNumber(model.EdAltura);
    if (!height || *height < 0) throw EAlturaNoValida();
    auto width = ReadWholeNumber(model.EdAnchura);
    if (!width || *width < 0) throw EAnchuraNoValida();
    in.height = *height;
    in.width = *width;

    // A zero size has no ratio; it takes the catch-all message.
    if (in.height == 0.0 || in.width == 0.0) throw std::domain_error("zero dial size");
    if (in.height / in.width > 10 || in.width / in.height > 10) throw EDimensionNoValida();
    ReadSunModel(model, in.extension);
    if (model.UsePlane) {
        const double d = RadToDeg(in.declination);
        const double azimuth = in.extension.south ? d : 180 - d;
        if (!SunReachesFace(in.latitudeDegrees, azimuth, in.extension.reclinationDeg,
                            *SolarModelOf(in.extension, in.longitude)))
            throw ECaraSinSol();
    }
    return in;
}

// The style's height above a face and its substyle's angle from the line of steepest slope
// down the face, degrees: the substyle's direction from the style's foot towards the nodus's
// foot, positive to the left as one faces the dial (as the original wall's declining east);
// beyond 90 where it runs up the face, as on a face that looks towards the pole (a horizontal
// dial's is 180). The face at latitude phi (north positive), looking to `azimuth` raised
// `reclination`, all degrees.
void PlaneStyle(double phi, double azimuth, double reclination, double& style, double& substyle) {
    const double p = DegToRad(phi), a = DegToRad(azimuth), r = DegToRad(reclination);
    const double n[3] = {std::cos(r) * std::sin(a), std::cos(r) * std::cos(a), std::sin(r)};
    const double u[3] = {-std::sin(r) * std::sin(a), -std::sin(r) * std::cos(a), std::cos(r)};
    const double x[3] = {u[1] * n[2] - u[2] * n[1], u[2] * n[0] - u[0] * n[2],
                         u[0] * n[1] - u[1] * n[0]};
    const double pole[3] = {0, std::cos(p), std::sin(p)};
    auto dot = [&](const double* v) { return v[0] * pole[0] + v[1] * pole[1] + v[2] * pole[2]; };
    style = RadToDeg(GuardedArcSin(std::fabs(dot(n))));
    const double along = dot(u), across = dot(x);
    // From the style's foot the substyle runs against the pole's direction on the face where
    // the face looks away from the pole, along it where the face looks towards it.
    // (A polar face holds the style: its substyle is the line itself, as before.)
    const double toward = dot(n) > 1e-9 ? -1 : 1;
    if (along == 0 && across == 0)
        substyle = 90;
    else if (toward * along > 0)
        substyle = RadToDeg(std::atan(across / along));
    else
        substyle = RadToDeg(std::atan2(toward * across, toward * along));
    // Half a turn either way is the same line, straight up (a face declining 0 is held as
    // declining 1e-8 rad, a few 1e-7 degrees off it).
    if (std::fabs(substyle) > 180 - 1e-6) substyle = 180;
}

// A value in the fewest digits that read back as it ("40.5", "-12").
std::string ShortestText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : "0";
}

}  // namespace

void FillPropertiesFromRecord(TPropertiesModel& model, const TDialData& record) {
    model.EdAutor = RecordText(record.Author);
    model.EdLugar = RecordText(record.Place);
    model.EdComentario = RecordText(record.Comment);
    model.EdFecha = RecordText(record.DesignDate);

    model.EdLatitudUni = RecordText(record.LatitudeDegText);
    model.EdLatitudDec = RecordText(record.LatitudeDecText);
    model.EdLongitudUni = RecordText(record.LongitudeDegText);
    model.EdLongitudDec = RecordText(record.LongitudeDecText);
    model.EdDeclinacionUni = RecordText(record.DeclinationDegText);
    model.EdDeclinacionDec = RecordText(record.DeclinationDecText);

    model.E = record.LongitudeEast;
    model.W = !model.E;
    model.ED = record.DeclinationEast;
    model.WD = !model.ED;

    model.EdAltura = WholeNumberText(record.DialHeight);
    model.EdAnchura = WholeNumberText(record.DialWidth);

    model.EdHoraInicio =
        HeldToRange(std::int64_t{record.FirstHour} + 12, kEdHoraInicioMin, kEdHoraInicioMax);
    model.EdHoraFinal = HeldToRange(record.LastHour, kEdHoraFinalMin, kEdHoraFinalMax);
    model.EdSeparaciones2 =
        HeldToRange(record.Subdivisions, kEdSeparaciones2Min, kEdSeparaciones2Max);
    model.EdPrecision2 =
        HeldToRange(10 - std::int64_t{record.DayStep}, kEdPrecision2Min, kEdPrecision2Max);
    model.EdMes = HeldToRange(record.MonthDivisions, kEdMesMin, kEdMesMax);

    model.CheckHiperbolas = record.DrawHyperbolas;
    model.Veranootono2 = record.SummerAutumn;
    model.Inviernoprimavera2 = record.WinterSpring;
    model.CheckLineasCompletas = record.CompleteLines;

    model.EdEstilar.clear();
    model.EdSubestilar.clear();
    model.EdGnomon.clear();

    // A record without the options block is the original dial: no zone, the fitted sun.
    const TDialExtension e = DialExtensionOf(record);
    const TPropertiesModel defaults;
    model.EdHusoHorario = e.zoneChosen ? FormatUtcOffset(e.utcOffsetMinutes) : "";
    model.CheckHorarioVerano =
        e.zoneChosen ? e.summerShiftMinutes != 0 : defaults.CheckHorarioVerano;
    model.CbModeloSolar = e.sunModel == SunModelKind::kAccurate ? 1 : 0;
    model.EdAnoSolar = e.sunModel == SunModelKind::kAccurate ? std::to_string(e.sunStartYear)
                                                             : defaults.EdAnoSolar;
    model.UsePlane = e.plane;
    model.N = !e.south;
    model.EdReclinacion = e.plane ? ShortestText(e.reclinationDeg) : defaults.EdReclinacion;
    model.EdAlturaNodo = e.plane && e.nodusHeightMm > 0 ? ShortestText(e.nodusHeightMm) : "";
    model.CheckSoloSoleado = e.plane && e.sunlitOnly;
}

bool ComputeDialFromProperties(MessageSink& messages, TPropertiesModel& model, TDialData& record) {
    // A size typed with its unit becomes the whole centimetres the record keeps.
    for (std::string* size : {&model.EdAltura, &model.EdAnchura}) {
        if (auto centimetres = ReadSizeWithUnit(*size)) *size = WholeNumberText(*centimetres);
    }
    try {
        CheckedInput in = CheckInput(model, record);

        // Derivation: the two angles pass through degrees, as the dialog shows them.
        double latitude = DegToRad(in.latitudeDegrees);
        double styleDegrees = 0, substyleDegrees = 0, gnomonLength = 0, drawnGnomonLength = 0;
        if (!model.UsePlane) {
            styleDegrees = RadToDeg(CalcStyleAngle(latitude, in.declination));
            substyleDegrees = RadToDeg(CalcSubstyleAngle(latitude, in.declination));
            gnomonLength = CalcGnomonLength(in.height, latitude);
            // The gnomon to build is the drawing's: the one whose tip throws its noon shadow of
            // the summer solstice 0.8 of the dial's height below the foot. The record keeps the
            // length for the whole height it has always held.
            drawnGnomonLength = DrawnGnomonLength(in.height, latitude);
        } else {
            // The record keeps the latitude's size (the hemisphere is the block's), never
            // exactly 0, which would mean no dial; the gnomon of the original rule where it
            // has one. The result shows the nodus height asked for, in cm (0: the fitting
            // rule's, which the layout works out).
            const double d = RadToDeg(in.declination);
            PlaneStyle(in.latitudeDegrees, in.extension.south ? d : 180 - d,
                       in.extension.reclinationDeg, styleDegrees, substyleDegrees);
            latitude = std::max(std::fabs(latitude), 1e-08);
            if (std::fabs(std::fabs(in.latitudeDegrees) - 23.45) > 1e-9) {
                const double g = CalcGnomonLength(in.height, latitude);
                gnomonLength = std::isfinite(g) && g > 0 ? g : 0;
            }
            drawnGnomonLength = in.extension.nodusHeightMm / 10;
        }

        // Storage goes to a copy first, so that a value that cannot be stored leaves both the
        // record and the result fields untouched.
        TDialData stored = record;
        StoreRecordText(stored.Author, model.EdAutor);
        StoreRecordText(stored.Place, model.EdLugar);
        StoreRecordText(stored.Comment, model.EdComentario);
        StoreRecordText(stored.DesignDate, model.EdFecha);
        stored.DialHeight = in.height;
        stored.DialWidth = in.width;
        stored.Longitude = in.longitude;
        stored.Latitude = latitude;
        stored.Declination = in.declination;
        stored.StyleAngle = DegToRad(styleDegrees);
        stored.SubstyleAngle = DegToRad(substyleDegrees);
        stored.GnomonLength = gnomonLength;
        stored.FirstHour = model.EdHoraInicio - 12;
        stored.LastHour = model.EdHoraFinal;
        StoreRecordText(stored.LongitudeDegText, model.EdLongitudUni);
        StoreRecordText(stored.LatitudeDegText, model.EdLatitudUni);
        StoreRecordText(stored.DeclinationDegText, model.EdDeclinacionUni);
        StoreRecordText(stored.LongitudeDecText, model.EdLongitudDec);
        StoreRecordText(stored.LatitudeDecText, model.EdLatitudDec);
        StoreRecordText(stored.DeclinationDecText, model.EdDeclinacionDec);
        stored.DayStep = 10 - model.EdPrecision2;
        stored.Subdivisions = model.EdSeparaciones2;
        stored.DrawHyperbolas = model.CheckHiperbolas;
        stored.MonthDivisions = model.EdMes;
        stored.SummerAutumn = model.Veranootono2;
        stored.WinterSpring = model.Inviernoprimavera2;
        stored.CompleteLines = model.CheckLineasCompletas;
        StoreDialExtension(stored, in.extension);

        std::string style = FormatResultField(styleDegrees);
        std::string substyle = FormatResultField(substyleDegrees);
        std::string gnomon = FormatResultField(drawnGnomonLength);

        model.EdEstilar = std::move(style);
        model.EdSubestilar = std::move(substyle);
        model.EdGnomon = std::move(gnomon);
        record = stored;
        return true;
    } catch (const DialValidationError& error) {
        messages.ShowMessage(Translate("DialValidation", error.what()));
    } catch (const std::exception&) {
        messages.ShowMessage(Translate("DialValidation", kComputationFailedMessage));
    }
    return false;
}

PlaneView PlaneViewOf(const TPropertiesModel& model) {
    PlaneView view;
    std::optional<double> latitude, declination, reclination = 0.0;
    if (model.UsePlane) {
        latitude = ReadUnsignedLocationValue(model.EdLatitudUni, model.EdLatitudDec);
        declination = ReadUnsignedLocationValue(model.EdDeclinacionUni, model.EdDeclinacionDec);
        reclination = ReadDecimal(model.EdReclinacion);
    } else {
        latitude = ReadLocationValue(model.EdLatitudUni, model.EdLatitudDec);
        declination = ReadLocationValue(model.EdDeclinacionUni, model.EdDeclinacionDec);
    }
    if (!latitude || !declination || !reclination || *latitude > 90 || *declination > 180 ||
        std::fabs(*reclination) > 90)
        return view;
    const bool south = model.UsePlane && !model.N;
    const double d = model.WD ? -*declination : *declination;
    view.readable = true;
    view.latitudeDeg = south ? -*latitude : *latitude;
    view.facingAzimuthDeg = south ? d : 180 - d;
    view.reclinationDeg = *reclination;
    view.sunReachesFace = SunReachesFace(view.latitudeDeg, view.facingAzimuthDeg,
                                         view.reclinationDeg, FitsSolarModel());
    return view;
}

std::vector<std::string> TextsOutsideWindows1252(const TPropertiesModel& model) {
    const std::pair<const char*, const std::string*> texts[] = {
        {Translatable("PropertiesTexts", "place"), &model.EdLugar},
        {Translatable("PropertiesTexts", "date of design"), &model.EdFecha},
        {Translatable("PropertiesTexts", "author"), &model.EdAutor},
        {Translatable("PropertiesTexts", "comment"), &model.EdComentario},
    };
    std::vector<std::string> names;
    for (const auto& [name, text] : texts)
        if (!FitsWindows1252(*text)) names.push_back(name);
    return names;
}

}  // namespace meridia
