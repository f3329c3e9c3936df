#include "verify/report_text.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include "document/dial_data.h"
#include "fullsize/full_size_dial.h"
#include "layout/working_values.h"
#include "text/translate.h"

namespace meridia::verify {
namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A translated text with its markers filled in turn.
std::string Fill(std::string text, std::initializer_list<std::string_view> arguments) {
    for (std::string_view argument : arguments) text = WithArgument(text, argument);
    return text;
}

std::string KindName(CheckedKind kind) {
    return Translate("Check", CheckedKindName(kind));
}

// Characters, not bytes, so that translated labels line up.
std::size_t Width(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Stroke(CheckedKind kind, double hour, double monthPosition) {
    return kind == CheckedKind::DateCurve
               ? Fill(Translate("Check", "at month position %1"), {Fixed(monthPosition, 2)})
               : Fill(Translate("Check", "%1 h"), {Fixed(12 + hour, 2)});
}

std::string Where(CheckedKind kind, const WorstError& w) {
    const std::string x = Fixed(w.at.x, 1), y = Fixed(w.at.y, 1);
    return kind == CheckedKind::DateCurve
               ? Fill(Translate("Check", "month position %1 at (%2, %3) mm"),
                      {Fixed(w.monthPosition, 2), x, y})
               : Fill(Translate("Check", "%1 h at (%2, %3) mm"), {Fixed(12 + w.hour, 2), x, y});
}

}  // namespace

std::string BudgetNote(const ErrorBudget& b) {
    std::string note = Translate("Check",
                                 "How carefully to measure: the dial reads up to %1 min wrong per "
                                 "degree of error in the wall's declination, %2 min per degree in "
                                 "the gnomon's angle and %3 min per mm in the nodus's height.");
    note = WithArgument(note, Fixed(b.minPerDegDeclination, 1));
    note = WithArgument(note, Fixed(b.minPerDegGnomon, 1));
    return WithArgument(note, Fixed(b.minPerMmNodus, 2));
}

DesignCheck CheckDesignWithBudget(const DialDesign& design, const WorkingValues& start) {
    const DesignOnFace d = DrawDesignOnFace(design, start);
    return {CheckDrawing(d.model, d.clock, d.placement, d.drawing),
            ComputeErrorBudget(d.model, d.styleFoot, d.placement.width * d.placement.mmPerUnit,
                               d.placement.height * d.placement.mmPerUnit)};
}

std::optional<RecordCheck> CheckRecord(const TDialData& record, const TDialFamilies& families,
                                       HourNumbering numbering, std::string* whyNot) {
    try {
        const DesignCheck check = CheckDesignWithBudget(DialDesignOf(record, families, numbering),
                                                        WorkingValuesOf(record));
        return RecordCheck{CheckedLine(check.report), BudgetNote(check.budget)};
    } catch (const fullsize::FullSizeError& error) {
        if (whyNot) *whyNot = error.what();
        return std::nullopt;
    }
}

std::string TolerancesText(bool translated, const CheckTolerances& t) {
    const char* source = Translatable(
        "Check",
        "Tolerances: hour lines and hour numbers %1 degrees of hour angle, date curves %2 "
        "degrees of\ndeclination, clock-hour curves %3 minutes of time, and %4 mm on the dial at "
        "1:1 for any point.");
    std::string text = translated ? Translate("Check", source) : source;
    text = WithArgument(text, Fixed(t.hourLineDeg, 3));
    text = WithArgument(text, Fixed(t.dateCurveDeg, 3));
    text = WithArgument(text, Fixed(t.clockHourCurveMin, 1));
    return WithArgument(text, Fixed(t.worstMm, 1)) + "\n";
}

std::string CheckReportText(const CheckReport& r, const ErrorBudget& b) {
    std::ostringstream out;
    out << CheckedLine(r) << '\n';
    // The values start in one column past the longest label.
    const std::string labels[] = {
        Translate("Check", "hour lines:"), Translate("Check", "hour numbers:"),
        Translate("Check", "date curves:"), Translate("Check", "clock-hour curves:"),
        Translate("Check", "worst on the dial:")};
    std::size_t column = 0;
    for (const std::string& label : labels) column = std::max(column, Width(label) + 1);
    auto label = [&](int i) {
        return "  " + labels[i] + std::string(column - Width(labels[i]), ' ');
    };
    auto line = [&](int i, CheckedKind kind, const WorstError& w, const std::string& value) {
        out << label(i) << value;
        if (w.vertices > 0) out << "  (" << Where(kind, w) << ", " << Fixed(w.mm, 3) << " mm)";
        const std::string count = std::to_string(w.strokes);
        out << "; "
            << (kind == CheckedKind::HourNumber ? Fill(Translate("Check", "%1 checked"), {count})
                                                : Fill(Translate("Check", "%1 strokes"), {count}))
            << '\n';
    };
    line(0, CheckedKind::HourLine, r.hourLines, Fixed(r.hourLines.value, 6) + "\u00b0");
    line(1, CheckedKind::HourNumber, r.hourNumbers, Fixed(r.hourNumbers.value, 6) + "\u00b0");
    line(2, CheckedKind::DateCurve, r.dateCurves, Fixed(r.dateCurves.value, 6) + "\u00b0");
    line(3, CheckedKind::ClockHourCurve, r.clockHourCurves,
         Fill(Translate("Check", "%1 min"), {Fixed(r.clockHourCurves.value, 3)}));
    out << label(4)
        << Fill(Translate("Check", "%1 mm (%2 at (%3, %4) mm)"),
                {Fixed(r.worstMm, 3), KindName(r.worstMmKind), Fixed(r.worstMmAt.x, 1),
                 Fixed(r.worstMmAt.y, 1)})
        << '\n';
    if (!r.neverSunlit.empty()) {
        out << Translate("Check", "Drawn where the sun never shines:");
        for (const UnlitStroke& s : r.neverSunlit)
            out << "\n  " << KindName(s.kind) << ' ' << Stroke(s.kind, s.hour, s.monthPosition);
        out << '\n';
    }
    out << Translate("Check", "Error budget (worst over the day and the year):") << '\n'
        << "  "
        << Fill(Translate("Check", "%1 min per degree of wall declination"),
                {Fixed(b.minPerDegDeclination, 2)})
        << "\n  "
        << Fill(Translate("Check", "%1 min per degree of gnomon angle"),
                {Fixed(b.minPerDegGnomon, 2)})
        << "\n  "
        << Fill(Translate("Check", "%1 min per mm of nodus height"), {Fixed(b.minPerMmNodus, 2)})
        << '\n';
    out << (r.Passes() ? Translate("Check", "Pass")
                       : Translate("Check", "FAIL: past the tolerances"))
        << '\n';
    return out.str();
}

}  // namespace meridia::verify
