// The program's own help viewer: the HTML user manual in a text browser, opened at its contents.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace meridia {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the manual at its table of contents and brings the window to the front.
    void ShowContents();

    QTextBrowser* Browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

// Where the manual is kept among the program's resources.
inline constexpr const char* kManualUrl = "qrc:/help/manual.html";

}  // namespace meridia
