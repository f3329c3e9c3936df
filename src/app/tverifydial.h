// The checks' Utilities window: the check of the dial on screen against the sky with its error
// budget (what `meridia-cli verify` prints), reading an existing vertical dial from its
// hour-line angles, and a wall's declination from two shadow marks of a rod.
#pragma once

#include <QWidget>
#include <optional>

#include "app/window_texts.h"
#include "verify/dial_check.h"
#include "verify/error_budget.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace meridia {

class RodMarksPage;

class TVerifyDial : public QWidget {
    Q_OBJECT

  public:
    explicit TVerifyDial(QWidget* parent = nullptr);

    // Checks the document's dial at its real size; the report goes to the Check page.
    void CheckDial();
    QString CheckText() const;
    // The budget's three rows, minutes per unit.
    double BudgetCell(int row) const;

    // Reads the angles typed in the table (hour, angle; blank rows are skipped) on a wall of the
    // hemisphere chosen beside them: the lines alone cannot tell it.
    void ReadDial();
    void SetLine(int row, double hour, double angle);
    QString ReadingText() const;

    // The wall's declination from the two marks typed, at the document's place and zone.
    void ReadRod();
    void SetRodMarks(int day, int month, int h1, int m1, double x1, double y1, int h2, int m2,
                     double x2, double y2);
    QString RodText() const;

    QTabWidget* Pages() const { return pages_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QWidget* createCheckPage();
    QWidget* createReaderPage();
    void showCheck();  // the last check's report, in the language of the moment

    QTabWidget* pages_;
    QPushButton* check_;
    QPlainTextEdit* report_;
    QTableWidget* budget_;
    // The last check, shown again in the new language when the language changes.
    bool checked_ = false;
    std::optional<verify::CheckReport> lastReport_;  // none: there was no dial to check
    verify::ErrorBudget lastBudget_;
    QString lastError_;
    QTableWidget* lines_;
    QLabel* hemisphereLabel_;
    QComboBox* hemisphere_;
    QPushButton* read_;
    QLabel* reading_;
    RodMarksPage* rod_;
    QLabel* readerHelp_;
    WindowTexts texts_;
};

}  // namespace meridia
