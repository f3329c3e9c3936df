#include "app/platform.h"

#include <QFileInfo>

namespace meridia {

QString AddDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty()) return path;
    if (!QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + suffix;
}

}  // namespace meridia
