// The window's commands: browsing, the help and version pages, the About
// box, and directories that come by drag and drop or as a pasted URL.
#include "ui/SongRenamer.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/HelpPage.h"
#include "ui/PathText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sonvira {

namespace {

const QString kVersionPageUrl = QStringLiteral(SONVIRA_VERSION_URL);
const QString kShellOpenCommand = QStringLiteral("xdg-open");
constexpr QSize kHelpViewerSize{700, 600};

// The first local path among dropped URLs.
std::optional<QString> DroppedPath(const QMimeData* data)
{
    // Non-local URLs such as web addresses are skipped; the first local URL with a non-empty path
    // wins.
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            return url.toLocalFile();
    return std::nullopt;
}

} // namespace

bool TtMainForm::BrowseInto(QLineEdit* field)
{
    // The picker starts at the field's directory when it exists; otherwise it starts wherever
    // pickerStart_ was last left, so a mistyped field does not move it.
    if (DirectoryExists(field->text().toStdString()))
        pickerStart_ = field->text();
    const auto chosen = desktop_.PickDirectory(this, pickerStart_);
    if (!chosen)
        return false;
    field->setText(QString::fromStdString(IncludeTrailingPathDelimiter(chosen->toStdString())));
    return true;
}

void TtMainForm::SpeedButton1Click()
{
    // A cancelled browse leaves the run mode as it was.
    if (!BrowseInto(edDirectory))
        return;
    // A newly chosen directory is tested first unless the user ticks the box again.
    CheckBox1->setChecked(false);
    ShowRunMode();
}

void TtMainForm::SpeedButton3Click()
{
    // Only the music directory resets the run to a test; choosing where files move to does not.
    BrowseInto(Edit3);
}

void TtMainForm::SpeedButton2Click()
{
    OpenHelp({});
}

void TtMainForm::OpenHelp(const QString& section)
{
    QUrl page = QUrl::fromLocalFile(HelpPagePath(QCoreApplication::applicationDirPath(), QLocale()));
    // A section such as "patterns" from the pattern help becomes the fragment #patterns.
    if (!section.isEmpty())
        page.setFragment(section);
    // Without a browser for HTML the shell would say nothing; the page then
    // opens inside the window.
    if (!desktop_.HtmlBrowserRegistered() || !desktop_.OpenUrl(page))
        ShowHelpViewer(page);
}

void TtMainForm::ShowHelpViewer(const QUrl& page)
{
    const QString path = page.toLocalFile();
    // Checked first, so a missing page gives an error box instead of an empty viewer.
    if (!QFileInfo(path).isFile()) {
        desktop_.ShowError(this, tr("The help page is missing: %1").arg(path));
        return;
    }
    // The viewer is looked up by object name, created once as the window's child and reused on
    // later calls.
    auto* viewer = findChild<QDialog*>(QStringLiteral("HelpViewer"));
    if (viewer == nullptr) {
        viewer = new QDialog(this);
        viewer->setObjectName(QStringLiteral("HelpViewer"));
        viewer->setWindowTitle(tr("Sonvira Help"));
        auto* browser = new QTextBrowser(viewer);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        // Links in the page are followed inside the viewer, not handed to the desktop.
        browser->setOpenExternalLinks(false);
        auto* layout = new QVBoxLayout(viewer);
        layout->addWidget(browser);
        viewer->resize(kHelpViewerSize);
    }
    // Each call loads the page again, so a new section scrolls there.
    viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->setSource(page);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void TtMainForm::btnUpgradeClick()
{
    const QString failed =
        tr("The version page could not be opened: no web browser is set up on this desktop.\n\n%1").arg(kVersionPageUrl);
    // Without a registered browser, neither OpenUrl nor xdg-open is tried.
    if (!desktop_.HtmlBrowserRegistered()) {
        desktop_.ShowError(this, failed);
        return;
    }
    // xdg-open is tried only when OpenUrl refuses; the error shows only when both fail.
    if (!desktop_.OpenUrl(QUrl(kVersionPageUrl)) && !desktop_.StartDetached(kShellOpenCommand, {kVersionPageUrl}))
        desktop_.ShowError(this, failed);
}

void TtMainForm::btnAboutClick()
{
    desktop_.ShowInformation(this, tr("About Sonvira"),
                             tr("Quorvel's Sonvira %1\n\nGives MP3 files consistent names taken from their ID3 "
                                "tags.\n\nSettings file: %2")
                                 .arg(QStringLiteral(SONVIRA_VERSION), QString::fromStdString(settings_->Location())));
}

void TtMainForm::ExpandHomeIn(QLineEdit* field)
{
    const QString expanded = ExpandHome(field->text());
    // The text is set only when it changed, because setText emits textChanged, which discards the
    // plan shown through RunInputChanged.
    if (expanded != field->text())
        field->setText(expanded);
}

void TtMainForm::TakeFolderOfFileIn(QLineEdit* field)
{
    const std::string text = field->text().toStdString();
    // Only an existing path that is not a directory is replaced by its folder; missing paths and
    // directories stay as typed.
    if (!FileExists(text) || DirectoryExists(text))
        return;
    if (const auto directory = DirectoryFromArgument(text))
        field->setText(QString::fromStdString(*directory));
}

void TtMainForm::OpenContainingFolder(const QString& directory)
{
    if (!desktop_.FileManagerRegistered() || !desktop_.OpenUrl(QUrl::fromLocalFile(directory)))
        desktop_.ShowError(
            this, tr("The folder could not be opened: no file manager is set up on this desktop.\n\n%1").arg(directory));
}

void TtMainForm::TakeDroppedPath(const QString& path)
{
    // A dropped file stands for its directory, as on the command line.
    const auto directory = DirectoryFromArgument(path.toStdString());
    // When DirectoryFromArgument yields nothing, the path is shown as it was dropped.
    edDirectory->setText(directory ? QString::fromStdString(*directory) : path);
    // As with browsing, a new directory puts the run back into test mode.
    CheckBox1->setChecked(false);
    ShowRunMode();
}

void TtMainForm::DirectoryEdited(const QString& text)
{
    // textEdited comes only from the user, so a pasted file URL becomes a path; the setText in
    // TakeDroppedPath does not raise it again.
    if (const auto path = LocalPathOfUrl(text))
        TakeDroppedPath(*path);
}

void TtMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Drops are refused while a run goes on, so its directory cannot change; only drags that carry
    // a local path are accepted.
    if (!running_ && DroppedPath(event->mimeData()))
        event->acceptProposedAction();
}

void TtMainForm::dropEvent(QDropEvent* event)
{
    const auto path = DroppedPath(event->mimeData());
    // Checked again at the drop, as the drag may have been accepted before a run started.
    if (running_ || !path)
        return;
    TakeDroppedPath(*path);
    event->acceptProposedAction();
}

} // namespace sonvira
