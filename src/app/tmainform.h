// The main window TMainForm: menu, tool bar, the dial area with Image1 and the progress panel,
// the seven status bar panels, and the commands that create, open, save, print, export and
// redraw a dial and open the utilities.
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/language.h"
#include "app/window_texts.h"
#include "document/design_history.h"
#include "document/dial_data.h"
#include "document/properties_model.h"
#include "render/dial_view.h"
#include "verify/dial_check.h"
#include "verify/shadow_model.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace meridia {

class DialImage;
class MainFormDrawingHost;
class Platform;
class ProgressPanelWidget;
class RecentFilesMenu;
class TCaracteristicas;
class TAboutBox;
class Tfrm_pared;
class Tfrm_Tiempo;
class VerifyMenu;

class TMainForm : public QMainWindow {
    Q_OBJECT

  public:
    TMainForm(Platform& platform, TCaracteristicas& properties, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The utility windows are created after the main window.
    void AttachUtilities(TAboutBox* about, Tfrm_pared* wallDeclination, Tfrm_Tiempo* timeChart);

    // Commands.
    // A fresh design with the dialog's initial values, once the current one may be set aside.
    void FileNew();
    void FileOpen();
    // What Open does with the chosen document, after asking about unsaved changes; also the
    // recent files of the File menu.
    void OpenDocument(const QString& path);
    // Save writes the current file; without one, and always for Save as, it asks for a name.
    void FileSave();
    void FileSaveAs();
    void ExportDxf();
    void FilePrint();
    // The full-size making kit: the template dialog, and the SVG or millimetre DXF export.
    void FullSizeTemplate();
    void ExportFullSize();
    // The print options of the File menu, remembered between runs: the "Checked: ..." line in
    // the printed legend, and the transfer grid of 10 cm squares on the printed page and on the
    // full-size SVG and DXF. Neither touches the document.
    void SetPrintCheckedLine(bool on);
    void SetTransferGrid(bool on);
    void ShowProperties();
    void Redraw();
    void HelpTopics();
    void ShowAbout();
    void ShowWallDeclination();
    void ShowTimeEquation();
    void Exit();
    // Undo and redo step through every change to the design (the dialog's OK, a city found in
    // the place search, a place picked on the map).
    void Undo();
    void Redo();
    // The Language menu: shows every window in `language` and remembers the choice.
    void ChooseLanguage(Language language);

    // FillStatusBar: the seven panels from the document and the properties dialog.
    void FillStatusBar();

    // The current file: `path` was just read into the record (empty: a design not yet saved).
    // The record as it stands now is what the file holds.
    void SetCurrentFile(const QString& path);
    const QString& CurrentFile() const { return currentFile_; }
    // Whether the record differs from what its file holds (for a design never saved: from the
    // empty record).
    bool DesignModified() const;
    // The dialog reports each change to the design here.
    void DesignChanged();
    // Runs a drawing; an error inside it is shown in a message box.
    void RunDrawing();

    // The view of the drawn dial: zoom about the middle, fit it to the window, or show it at
    // its real size on this screen (View menu, Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+1).
    void ZoomIn();
    void ZoomOut();
    void FitToWindow();
    void ShowRealSize();

    // Window side of the drawing driver.
    void EnableOutputCommands();
    void SetPrintItemEnabled(bool enabled);
    bool PrintItemEnabled() const;

    DialImage* Image1() const { return image1_; }
    // The shadow preview and the checks' window of the Utilities menu.
    VerifyMenu& Checks() const { return *verifyMenu_; }
    ProgressPanelWidget* Panel1() const { return panel1_; }
    TCaracteristicas& Properties() const { return properties_; }
    MainFormDrawingHost& DrawingHostOfWindow() const { return *host_; }
    RecentFilesMenu& RecentFiles() const { return *recentFiles_; }

    // Called when the window closes: the application ends then.
    std::function<void()> OnClosed;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createDialArea();
    void createStatusBar();
    void yieldAccessKeysToMenus();
    void ShowPointer(std::optional<DialPointCm> point);
    void createLanguageMenu();
    void showStatusTexts();
    void clearStatusTexts();
    void updateTitle();
    void updateUndoCommands();
    // Asks about unsaved changes; true when the design may now be closed or replaced.
    bool maySetDesignAside();
    bool saveTo(const QString& path);
    bool saveDesign();
    bool saveDesignAs();
    void openDocumentFile(const QString& path);
    void applyDesignState(const DesignState& state);
    DesignState currentDesignState() const;
    // The commands and their keys back to how they are before the first drawing.
    void disableOutputCommands();
    // A name for an export beside the current document: its base name and `ending`.
    QString proposedExportName(const QString& ending) const;
    // `caption` and `tip` are source texts, shown through tr().
    QToolButton* createToolButton(const char* name, const char* caption, const char* tip, int width,
                                  int picture, void (TMainForm::*command)());
    // The shared save dialog: its title, options and last chosen name are common to Save as
    // and Export DXF. Returns the chosen path with the default extension, or empty.
    QString askSaveFileName(const QString& title, const QString& filter,
                            const QString& defaultSuffix, const QString& proposed = {},
                            const QStringList& namesByFilter = {});

    Platform& platform_;
    TCaracteristicas& properties_;
    TAboutBox* aboutBox_ = nullptr;
    Tfrm_pared* wallDeclination_ = nullptr;
    Tfrm_Tiempo* timeChart_ = nullptr;
    std::unique_ptr<MainFormDrawingHost> host_;
    RecentFilesMenu* recentFiles_ = nullptr;
    QString lastSaveFileName_;
    QString currentFile_;
    // The record's bytes as its file holds them, to tell whether the design was changed.
    QByteArray savedRecord_;
    TDialFamilies savedFamilies_;  // beside the record in the file last opened or saved
    DesignHistory history_;
    // An undo or redo while the dialog showed left the drawing behind the record.
    bool redrawWhenDialogCloses_ = false;
    WindowTexts texts_;
    // What the status bar was last filled from, so that a change of language can show it again.
    bool statusFilled_ = false;
    TPropertiesModel statusModel_;
    TDialData statusRecord_{};

    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* Extra1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* LanguageMenu = nullptr;
    QActionGroup* languages_ = nullptr;
    QAction* Nuevo1 = nullptr;
    QAction* OpenItem = nullptr;
    QAction* SaveItem = nullptr;
    QAction* SaveCurrentItem = nullptr;
    QAction* UndoItem = nullptr;
    QAction* RedoItem = nullptr;
    QAction* ExitItem = nullptr;
    QAction* ExportarDXF1 = nullptr;
    QAction* Imprimir1 = nullptr;
    QAction* Plantilla1 = nullptr;
    QAction* ExportarReal1 = nullptr;
    QMenu* PrintOptionsMenu = nullptr;
    QAction* PrintCheckedItem = nullptr;
    QAction* TransferGridItem = nullptr;
    QAction* Declina = nullptr;
    QAction* tiempo = nullptr;
    QAction* Contenido1 = nullptr;
    QAction* About1 = nullptr;
    QAction* ZoomInItem = nullptr;
    QAction* ZoomOutItem = nullptr;
    QAction* FitItem = nullptr;
    QAction* RealSizeItem = nullptr;

    QFrame* SpeedPanel = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* OpenBtn = nullptr;
    QToolButton* SaveBtn = nullptr;
    QToolButton* PrintBtn = nullptr;
    QToolButton* Optionbtn = nullptr;
    QToolButton* ReDrawBtn = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* ExitBtn = nullptr;

    DialImage* image1_ = nullptr;
    VerifyMenu* verifyMenu_ = nullptr;
    ProgressPanelWidget* panel1_ = nullptr;
    std::array<QLabel*, 7> statusPanels_{};
    QLabel* timeAndSunPanel_ = nullptr;
    QLabel* pointerPanel_ = nullptr;
    // The last drawing's dial at its real size in the sky, for the pointer's read-out.
    std::optional<verify::ShadowModel> pointerModel_;
    verify::DrawingOnFace pointerPlacement_;  // the plate the drawing was split for
    bool pointerModelMade_ = false;
};

// The names of the application and its help file.
inline constexpr const char* kApplicationTitle = "meridia v1.01";
inline constexpr const char* kHelpFileName = "helpsol.hlp";

}  // namespace meridia
