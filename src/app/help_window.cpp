#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace meridia {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Meridia Help");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    // The manual links only to its own sections.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 720);
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl(QString::fromLatin1(kManualUrl)));
    browser_->scrollToAnchor("contents");
    show();
    raise();
    activateWindow();
}

}  // namespace meridia
