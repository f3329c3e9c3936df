// What the program remembers between runs: the last folder used, the main window's place and
// size, the recent documents, the chosen language and the print options. None of it belongs to
// a document. The
// values are kept by QSettings, in the user's settings or in a file of the caller's (tests).
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

namespace meridia {

class RememberedSettings {
  public:
    // The user's own settings of the program.
    RememberedSettings();
    // Settings kept in the INI file `file` only.
    explicit RememberedSettings(const QString& file);
    ~RememberedSettings();
    RememberedSettings(const RememberedSettings&) = delete;
    RememberedSettings& operator=(const RememberedSettings&) = delete;

    // The folder of the document last opened or saved, or of the last export; empty if none.
    QString LastFolder() const;
    void SetLastFolderOf(const QString& file);

    // The main window's place and size when not maximized, and whether it was maximized.
    struct WindowPlace {
        QRect normal;
        bool maximized = true;
    };
    // Empty when none has been kept yet.
    std::optional<WindowPlace> MainWindowPlace() const;
    void SetMainWindowPlace(const WindowPlace& place);

    // A document opened or saved: its folder becomes the last folder, and it heads the recent
    // files.
    void RememberDocument(const QString& file);

    // The documents opened or saved last, the most recent first, at most kMaxRecentFiles.
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& file);
    void RemoveRecentFile(const QString& file);
    static constexpr int kMaxRecentFiles = 8;

    // The language chosen in the Language menu ("" until one is chosen: the original texts).
    // The translations keep it here under the key "language".
    QString Language() const;
    void SetLanguage(const QString& language);

    // The print options of the File menu, both off until chosen: the "Checked: ..." line in the
    // printed legend, and the transfer grid on the printed page and the full-size SVG and DXF.
    bool PrintCheckedLine() const;
    void SetPrintCheckedLine(bool on);
    bool TransferGrid() const;
    void SetTransferGrid(bool on);

    // Writes what has changed to the storage now.
    void Sync();

  private:
    std::unique_ptr<QSettings> store_;
};

// `saved` moved and shrunk as little as needed to lie inside one of `screens` (the free areas
// of the screens): on the screen it overlaps most, or on the first one if it overlaps none.
QRect KeepOnScreen(const QRect& saved, const QList<QRect>& screens);

}  // namespace meridia
