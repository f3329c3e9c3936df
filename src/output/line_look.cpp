#include "output/line_look.h"

#include <algorithm>

namespace meridia {

Rgb ToRgb(PenColour colour) {
    switch (colour) {
        case PenColour::Black:
            return kBlackRgb;
        case PenColour::Red:
            return kRedRgb;
        case PenColour::Blue:
            return kBlueRgb;
        case PenColour::Green:
            return kGreenRgb;
        case PenColour::White:
            return kWhiteRgb;
        case PenColour::Purple:
            return kPurpleRgb;
        case PenColour::Orange:
            return kOrangeRgb;
        case PenColour::Teal:
            return kTealRgb;
        case PenColour::Firebrick:
            return {178, 34, 34};
        case PenColour::SteelBlue:
            return {70, 130, 180};
        case PenColour::DarkGreen:
            return {0, 100, 0};
        case PenColour::Olive:
            return {107, 142, 35};
        case PenColour::Goldenrod:
            return {184, 134, 11};
        case PenColour::Chocolate:
            return {210, 105, 30};
        case PenColour::Navy:
            return {25, 25, 112};
    }
    return kBlackRgb;
}

namespace {

LineLook Preset(bool own, int screenWidth, PenColour colour, int printerWidth, bool thick) {
    LineLook look;
    look.own = own;
    look.screenWidth = screenWidth;
    look.screenColour = colour;
    look.printerWidth = printerWidth;
    look.thick = thick;
    return look;
}

LineLook OriginalLookOf(const Stroke& stroke) {
    switch (stroke.kind) {
        case StrokeKind::SubstyleAxis:
        case StrokeKind::FootCross:
            return Preset(true, 1, PenColour::Black, 1, false);
        case StrokeKind::MonthCurve:
            return Preset(false, 2, PenColour::Black, 5, true);
        case StrokeKind::IntermediateCurve:
            return Preset(false, 1, PenColour::Black, 1, false);
        case StrokeKind::HourLine:
        case StrokeKind::ClockHourCurve:
            break;
        case StrokeKind::ItalianHour:
            return Preset(false, 1, PenColour::Purple, 3, false);
        case StrokeKind::BabylonianHour:
            return Preset(false, 1, PenColour::Orange, 3, false);
        case StrokeKind::DateLine:
            return Preset(false, 2, PenColour::Teal, 4, true);
        case StrokeKind::Motto:
            return Preset(false, 1, PenColour::Black, 1, false);
        case StrokeKind::ZodiacSign:
            return Preset(false, 1, PenColour::Blue, 1, false);
    }
    if (stroke.hour == 0) return Preset(false, 3, PenColour::Red, 6, true);
    if (std::trunc(stroke.hour) == stroke.hour) return Preset(false, 2, PenColour::Red, 5, true);
    return Preset(false, 1, PenColour::Blue, 1, false);
}

// The painted palette: each family a colour of its own that reads on a wall.
PenColour PaintedColourOf(const Stroke& stroke) {
    switch (stroke.kind) {
        case StrokeKind::MonthCurve:
            return PenColour::DarkGreen;
        case StrokeKind::IntermediateCurve:
            return PenColour::Olive;
        case StrokeKind::HourLine:
            return std::trunc(stroke.hour) == stroke.hour ? PenColour::Firebrick
                                                          : PenColour::SteelBlue;
        case StrokeKind::ClockHourCurve:
            return PenColour::Goldenrod;
        case StrokeKind::ItalianHour:
            return PenColour::Purple;
        case StrokeKind::BabylonianHour:
            return PenColour::Chocolate;
        case StrokeKind::DateLine:
            return PenColour::Teal;
        case StrokeKind::Motto:
            return PenColour::Navy;
        case StrokeKind::ZodiacSign:
            return PenColour::DarkGreen;
        case StrokeKind::SubstyleAxis:
        case StrokeKind::FootCross:
            break;
    }
    return PenColour::Black;
}

}  // namespace

LineLook LineLookOf(const Stroke& stroke, ColourScheme colours) {
    LineLook look = OriginalLookOf(stroke);
    if (colours == ColourScheme::Black) look.screenColour = PenColour::Black;
    if (colours == ColourScheme::Painted) look.screenColour = PaintedColourOf(stroke);
    return look;
}

std::optional<LookFamily> LookFamilyOf(const Stroke& stroke) {
    switch (stroke.kind) {
        case StrokeKind::SubstyleAxis:
        case StrokeKind::FootCross:
            return std::nullopt;
        case StrokeKind::MonthCurve:
            return LookFamily::DateCurves;
        case StrokeKind::IntermediateCurve:
            return LookFamily::IntermediateCurves;
        case StrokeKind::HourLine:
            return std::trunc(stroke.hour) == stroke.hour ? LookFamily::HourLines
                                                          : LookFamily::HalfHours;
        case StrokeKind::ClockHourCurve:
            return stroke.halfYear == HalfYear::JuneToDecember
                       ? LookFamily::ClockHoursJuneToDecember
                       : LookFamily::ClockHoursDecemberToJune;
        case StrokeKind::ItalianHour:
            return LookFamily::ItalianHours;
        case StrokeKind::BabylonianHour:
            return LookFamily::BabylonianHours;
        case StrokeKind::DateLine:
            return LookFamily::DateLines;
        case StrokeKind::Motto:
            return LookFamily::Motto;
        case StrokeKind::ZodiacSign:
            return LookFamily::Zodiac;
    }
    return std::nullopt;
}

std::optional<LookFamily> TextFamilyOf(StrokeKind kind) {
    Stroke stroke;
    stroke.kind = kind;
    return LookFamilyOf(stroke);
}

Rgb RgbOf(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16 & 0xFF), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

std::uint32_t PackedRgb(Rgb rgb) {
    return static_cast<std::uint32_t>(rgb.red) << 16 | static_cast<std::uint32_t>(rgb.green) << 8 |
           rgb.blue;
}

LineLook LineLookOf(const Stroke& stroke, const DrawingStyle& style) {
    LineLook look = LineLookOf(stroke, style.colours);
    const std::optional<LookFamily> family = LookFamilyOf(stroke);
    if (look.own || !family) return look;
    const FamilyLook& own = LookOf(style.looks, *family);
    if (own.ownColour) look.userColour = RgbOf(own.rgb);
    if (own.widthUm > 0 && style.mmPerUnit > 0) {
        look.userWidthUnits = own.widthUm / 1000.0 / style.mmPerUnit;
        // A pen never thinner than a device unit, nor wider than a device would draw.
        const int width =
            static_cast<int>(std::lround(std::clamp(look.userWidthUnits, 1.0, 500.0)));
        look.screenWidth = look.printerWidth = width;
    }
    return look;
}

Rgb PresetColourOf(LookFamily family, ColourScheme colours) {
    if (family == LookFamily::Numbers) return ToRgb(NumberColourOf(colours));
    Stroke stroke;
    switch (family) {
        case LookFamily::HourLines:
            stroke = {StrokeKind::HourLine, 1};
            break;
        case LookFamily::HalfHours:
            stroke = {StrokeKind::HourLine, 1.5};
            break;
        case LookFamily::DateCurves:
            stroke.kind = StrokeKind::MonthCurve;
            break;
        case LookFamily::IntermediateCurves:
            stroke.kind = StrokeKind::IntermediateCurve;
            break;
        case LookFamily::ClockHoursDecemberToJune:
        case LookFamily::ClockHoursJuneToDecember:
            stroke = {StrokeKind::ClockHourCurve, 1};
            break;
        case LookFamily::ItalianHours:
            stroke.kind = StrokeKind::ItalianHour;
            break;
        case LookFamily::BabylonianHours:
            stroke.kind = StrokeKind::BabylonianHour;
            break;
        case LookFamily::DateLines:
            stroke.kind = StrokeKind::DateLine;
            break;
        case LookFamily::Motto:
        case LookFamily::Numbers:
            stroke.kind = StrokeKind::Motto;
            break;
        case LookFamily::Zodiac:
            stroke.kind = StrokeKind::ZodiacSign;
            break;
    }
    return ToRgb(LineLookOf(stroke, colours).screenColour);
}

Rgb NumberRgbOf(const DrawingStyle& style) {
    const FamilyLook& own = LookOf(style.looks, LookFamily::Numbers);
    return own.ownColour ? RgbOf(own.rgb) : ToRgb(NumberColourOf(style.colours));
}

PenColour NumberColourOf(ColourScheme colours) {
    return colours == ColourScheme::Painted ? PenColour::Navy : PenColour::Black;
}

}  // namespace meridia
