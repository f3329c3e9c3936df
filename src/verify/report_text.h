// The check of a dial and its error budget as lines of text, for the command line and the
// Utilities window, in the chosen language (text/translate.h).
#pragma once

#include <optional>
#include <string>

#include "verify/dial_check.h"
#include "verify/error_budget.h"

namespace meridia {
struct TDialData;
}

namespace meridia::verify {

// The checked line, the worst error of each kind and where, the lines drawn where the sun never
// shines, the budget, and "Pass" or "FAIL: past the tolerances"; one item a line.
std::string CheckReportText(const CheckReport& report, const ErrorBudget& budget);

// The budget as one item of the mounting sheet (translated where shown).
std::string BudgetNote(const ErrorBudget& budget);

// A design checked at its real size, with its error budget. Throws fullsize::FullSizeError when
// the design has no real size or no gnomon.
struct DesignCheck {
    CheckReport report;
    ErrorBudget budget;
};
DesignCheck CheckDesignWithBudget(const DialDesign& design, const WorkingValues& start);

// The checked line and the budget's note of a record's dial at its real size, for the outputs
// that carry them; nothing when the record holds no dial to make at its real size, and then
// `whyNot`, when given, says why (in English, as fullsize::FullSizeError says it).
struct RecordCheck {
    std::string checkedLine;
    std::string budgetNote;
};
std::optional<RecordCheck> CheckRecord(const TDialData& record, const TDialFamilies& families,
                                       HourNumbering numbering, std::string* whyNot = nullptr);

// The tolerances in words: translated for the window, in English for --help as the rest of it.
std::string TolerancesText(bool translated, const CheckTolerances& tolerances = kCheckTolerances);

}  // namespace meridia::verify
