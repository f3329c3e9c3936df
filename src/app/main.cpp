// The windowed program: meridia [document.sol] [--screenshots=FOLDER]
#include <QApplication>
#include <QStringList>

#include "app/meridia_application.h"
#include "app/qt_platform.h"
#include "app/screenshot_tour.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    meridia::SetUpApplication(application);

    QStringList parameters = application.arguments().mid(1);
    const QString screenshotFolder = meridia::TakeScreenshotOption(parameters);

    meridia::QtPlatform platform;
    if (!screenshotFolder.isEmpty()) {
        return meridia::RunScreenshotTour(application, platform, parameters, screenshotFolder);
    }
    meridia::MeridiaApplication meridiaApplication(platform, parameters);
    meridiaApplication.Start();
    return application.exec();
}
