#include "app/remembered_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace meridia {

namespace {

const QString kLastFolder = "files/lastFolder";
const QString kRecentFiles = "files/recent";
const QString kWindowNormal = "mainWindow/normalGeometry";
const QString kWindowMaximized = "mainWindow/maximized";
const QString kLanguage = "language";
const QString kPrintCheckedLine = "printing/checkedLine";
const QString kTransferGrid = "printing/transferGrid";

// One spelling per file, so that a document opened twice stands once in the list.
QString Canonical(const QString& file) {
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

}  // namespace

RememberedSettings::RememberedSettings()
    : store_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Meridia",
                                         "meridia")) {}

RememberedSettings::RememberedSettings(const QString& file)
    : store_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

RememberedSettings::~RememberedSettings() = default;

QString RememberedSettings::LastFolder() const {
    return store_->value(kLastFolder).toString();
}

void RememberedSettings::SetLastFolderOf(const QString& file) {
    store_->setValue(kLastFolder, QFileInfo(file).absolutePath());
}

std::optional<RememberedSettings::WindowPlace> RememberedSettings::MainWindowPlace() const {
    const QRect normal = store_->value(kWindowNormal).toRect();
    if (!normal.isValid()) return std::nullopt;
    return WindowPlace{normal, store_->value(kWindowMaximized, true).toBool()};
}

void RememberedSettings::SetMainWindowPlace(const WindowPlace& place) {
    store_->setValue(kWindowNormal, place.normal);
    store_->setValue(kWindowMaximized, place.maximized);
}

void RememberedSettings::RememberDocument(const QString& file) {
    SetLastFolderOf(file);
    AddRecentFile(file);
}

QStringList RememberedSettings::RecentFiles() const {
    QStringList files = store_->value(kRecentFiles).toStringList();
    files.removeAll(QString());
    if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
    return files;
}

void RememberedSettings::AddRecentFile(const QString& file) {
    const QString path = Canonical(file);
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
    store_->setValue(kRecentFiles, files);
}

void RememberedSettings::RemoveRecentFile(const QString& file) {
    QStringList files = RecentFiles();
    files.removeAll(file);
    files.removeAll(Canonical(file));
    store_->setValue(kRecentFiles, files);
}

QString RememberedSettings::Language() const {
    return store_->value(kLanguage).toString();
}

void RememberedSettings::SetLanguage(const QString& language) {
    store_->setValue(kLanguage, language);
}

bool RememberedSettings::PrintCheckedLine() const {
    return store_->value(kPrintCheckedLine, false).toBool();
}

void RememberedSettings::SetPrintCheckedLine(bool on) {
    store_->setValue(kPrintCheckedLine, on);
}

bool RememberedSettings::TransferGrid() const {
    return store_->value(kTransferGrid, false).toBool();
}

void RememberedSettings::SetTransferGrid(bool on) {
    store_->setValue(kTransferGrid, on);
}

void RememberedSettings::Sync() {
    store_->sync();
}

QRect KeepOnScreen(const QRect& saved, const QList<QRect>& screens) {
    if (screens.isEmpty()) return saved;
    const QRect* best = &screens.front();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen.intersected(saved);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    QRect placed(saved.topLeft(), saved.size().boundedTo(best->size()));
    placed.moveLeft(std::clamp(placed.left(), best->left(), best->right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), best->top(), best->bottom() + 1 - placed.height()));
    return placed;
}

}  // namespace meridia
