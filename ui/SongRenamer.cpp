#include "ui/SongRenamer.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "renamer/NameBuilder.h"
#include "ui/HelpPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <exception>

namespace sonvira {

namespace {

struct TPlace {
    int Left, Top, Width, Height;
};

// The window's client size at start, also its smallest size.
constexpr int kClientWidth = 580;
constexpr int kClientHeight = 405;
constexpr int kTopPanelHeight = 201;
constexpr int kBottomPanelHeight = 41;
constexpr int kStatusBarHeight = 19;
constexpr int kStatusPanelWidth = 250;
constexpr int kFontPointSize = 8;
constexpr int kButtonIconSize = 16;
// During a run the table is painted at most this often.
constexpr qint64 kTableRepaintMs = 50;

// Top panel, from the client origin.
constexpr TPlace kLabel1{11, 6, 240, 13};
constexpr TPlace kEdDirectory{11, 25, 320, 21};
constexpr TPlace kSpeedButton1{330, 24, 23, 22};
constexpr TPlace kCheckBox2{401, 26, 144, 17};
constexpr TPlace kLabel2{11, 52, 154, 13};
constexpr TPlace kEdFilter{11, 71, 342, 21};
constexpr TPlace kLabel3{11, 98, 221, 13};
constexpr TPlace kCbRenameMethod{11, 117, 343, 21};
constexpr TPlace kSpeedButton2{408, 114, 161, 24};
constexpr TPlace kLabel5{11, 144, 326, 13};
constexpr TPlace kEdit3{10, 163, 320, 21};
constexpr TPlace kSpeedButton3{330, 163, 23, 22};
constexpr TPlace kBtnUpgrade{408, 161, 161, 25};
// Bottom panel, from its own top-left corner.
constexpr TPlace kButton1{10, 6, 129, 29};
constexpr TPlace kCheckBox1{153, 12, 144, 17};
constexpr TPlace kCheckBox3{302, 12, 97, 17};

// The results table before the first run: a header row and four empty rows.
constexpr int kGridColumns = 4;
constexpr int kGridRowsAtStart = 5;
constexpr std::array<int, kGridColumns> kStartColumnWidths{218, 168, 98, 232};
// FormResize: every column gets (inner width - kColumnSlack) / columns.
constexpr int kColumnSlack = 8;
// Items from this index on place files in directories under the move-to directory.
constexpr int kFirstMovingMethod = 6;

const QString kStartDirectory = QStringLiteral("/");
const QString kDefaultFilter = QStringLiteral("*.*");
const QString kBeginTest = QStringLiteral("Begin Test");
const QString kBeginRename = QStringLiteral("Begin Rename");
const QString kVersionPageUrl = QStringLiteral(SONVIRA_VERSION_URL);
const QString kShellOpenCommand = QStringLiteral("xdg-open");

// A pick-only list: the user cannot type text of their own; typing opens
// the list, and choosing an item closes it.
class TPickOnlyComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const auto text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::AltModifier)) {
            showPopup();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

template <typename Widget>
Widget* Make(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void Place(QWidget* widget, const TPlace& place)
{
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
}

// Labels and check boxes size themselves to their text, as the places were
// measured in a narrower font; the given size is their least.
void PlaceSizedToText(QWidget* widget, const TPlace& place)
{
    const auto hint = widget->sizeHint();
    widget->setGeometry(place.Left, place.Top, std::max(place.Width, hint.width()),
                        std::max(place.Height, hint.height()));
}

QString FieldText(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string FieldBytes(const QString& text)
{
    return text.toStdString();
}

} // namespace

TtMainForm::TtMainForm(std::vector<std::string> arguments, std::unique_ptr<ISettingsStore> settings,
                       TDesktopServices desktop, QWidget* parent)
    : QWidget(parent), arguments_(std::move(arguments)), settings_(std::move(settings)),
      desktop_(std::move(desktop)), run_(*this)
{
    setObjectName(QStringLiteral("tMainForm"));
    setWindowTitle(QStringLiteral("Quorvel's Sonvira"));
    QFont font(QStringLiteral("Sans Serif"), kFontPointSize);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    CreateControls();
    ConnectHandlers();
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kClientWidth, kClientHeight);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    PlaceControls();
    FormCreate();
}

TtMainForm::~TtMainForm() = default;

void TtMainForm::CreateControls()
{
    Panel1 = Make<QFrame>(this, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Label1 = Make<QLabel>(Panel1, "Label1");
    Label1->setText(QStringLiteral("Directory (Enter a Directory or Click Browse Button)"));
    edDirectory = Make<QLineEdit>(Panel1, "edDirectory");
    edDirectory->setText(kStartDirectory);
    SpeedButton1 = Make<QPushButton>(Panel1, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Browse For Directory"));
    CheckBox2 = Make<QCheckBox>(Panel1, "CheckBox2");
    CheckBox2->setText(QStringLiteral("Process Sub-Directories"));
    CheckBox2->setChecked(true);

    Label2 = Make<QLabel>(Panel1, "Label2");
    Label2->setText(QStringLiteral("Filter (*.*, *OZZY*, *DARKSIDE*)"));
    edFilter = Make<QLineEdit>(Panel1, "edFilter");
    edFilter->setText(kDefaultFilter);

    Label3 = Make<QLabel>(Panel1, "Label3");
    Label3->setText(QStringLiteral("Rename Method (Brackets Denote Directories)"));
    cbRenameMethod = new TPickOnlyComboBox(Panel1);
    cbRenameMethod->setObjectName(QStringLiteral("cbRenameMethod"));
    cbRenameMethod->setMaxVisibleItems(static_cast<int>(RenameMethods.size()));
    for (const auto& method : RenameMethods)
        cbRenameMethod->addItem(QString::fromLatin1(method.Caption.data(), static_cast<qsizetype>(method.Caption.size())));

    QFont bold = font();
    bold.setBold(true);
    const QSize iconSize(kButtonIconSize, kButtonIconSize);
    SpeedButton2 = Make<QPushButton>(Panel1, "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("View &Help"));
    SpeedButton2->setFont(bold);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    SpeedButton2->setIconSize(iconSize);

    Label5 = Make<QLabel>(Panel1, "Label5");
    Label5->setText(QStringLiteral("Directory To Move Files To (Enter a Directory or Click Browse Button)"));
    Edit3 = Make<QLineEdit>(Panel1, "Edit3");
    Edit3->setText(kStartDirectory);
    SpeedButton3 = Make<QPushButton>(Panel1, "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("..."));
    btnUpgrade = Make<QPushButton>(Panel1, "btnUpgrade");
    btnUpgrade->setText(QStringLiteral("Check For Upgrades"));
    btnUpgrade->setFont(bold);
    btnUpgrade->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnUpgrade->setIconSize(iconSize);
    // Item 0 is selected at start, which places no files elsewhere.
    for (QWidget* moveTo : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Edit3),
                            static_cast<QWidget*>(SpeedButton3)})
        moveTo->setEnabled(false);

    RenameGrid = new TResultsGrid(kGridColumns, kGridRowsAtStart, this);
    RenameGrid->setObjectName(QStringLiteral("RenameGrid"));
    for (int column = 0; column < kGridColumns; ++column)
        RenameGrid->horizontalHeader()->resizeSection(column, kStartColumnWidths[static_cast<size_t>(column)]);

    Panel2 = Make<QFrame>(this, "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button1 = Make<QPushButton>(Panel2, "Button1");
    Button1->setText(kBeginTest);
    Button1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    Button1->setIconSize(iconSize);
    CheckBox1 = Make<QCheckBox>(Panel2, "CheckBox1");
    CheckBox1->setText(QStringLiteral("Really Convert Names"));
    CheckBox3 = Make<QCheckBox>(Panel2, "CheckBox3");
    CheckBox3->setText(QStringLiteral("Stop Processing"));
    CheckBox3->setEnabled(false);

    sbPanel = Make<QStatusBar>(this, "sbPanel");
    statusPanel_ = new QLabel(sbPanel);
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    // The only panel reaches to the bar's end, so long directory paths show.
    sbPanel->addWidget(statusPanel_, 1);
}

void TtMainForm::ConnectHandlers()
{
    connect(SpeedButton1, &QPushButton::clicked, this, &TtMainForm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TtMainForm::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TtMainForm::SpeedButton2Click);
    connect(btnUpgrade, &QPushButton::clicked, this, &TtMainForm::btnUpgradeClick);
    connect(Button1, &QPushButton::clicked, this, &TtMainForm::Button1Click);
    // clicked and activated come from the user only, never from code that
    // sets the state.
    connect(CheckBox1, &QCheckBox::clicked, this, &TtMainForm::CheckBox1Click);
    connect(cbRenameMethod, &QComboBox::activated, this, &TtMainForm::cbRenameMethodChange);
}

void TtMainForm::PlaceControls()
{
    const int width = this->width();
    const int height = this->height();
    // The bold buttons keep their distance from the right edge.
    const int rightShift = width - kClientWidth;

    Panel1->setGeometry(0, 0, width, kTopPanelHeight);
    PlaceSizedToText(Label1, kLabel1);
    Place(edDirectory, kEdDirectory);
    Place(SpeedButton1, kSpeedButton1);
    PlaceSizedToText(CheckBox2, kCheckBox2);
    PlaceSizedToText(Label2, kLabel2);
    Place(edFilter, kEdFilter);
    PlaceSizedToText(Label3, kLabel3);
    Place(cbRenameMethod, kCbRenameMethod);
    Place(SpeedButton2, {kSpeedButton2.Left + rightShift, kSpeedButton2.Top, kSpeedButton2.Width, kSpeedButton2.Height});
    PlaceSizedToText(Label5, kLabel5);
    Place(Edit3, kEdit3);
    Place(SpeedButton3, kSpeedButton3);
    Place(btnUpgrade, {kBtnUpgrade.Left + rightShift, kBtnUpgrade.Top, kBtnUpgrade.Width, kBtnUpgrade.Height});

    const int bottomPanelTop = height - kStatusBarHeight - kBottomPanelHeight;
    RenameGrid->setGeometry(0, kTopPanelHeight, width, std::max(bottomPanelTop - kTopPanelHeight, 0));
    Panel2->setGeometry(0, bottomPanelTop, width, kBottomPanelHeight);
    Place(Button1, kButton1);
    PlaceSizedToText(CheckBox1, kCheckBox1);
    PlaceSizedToText(CheckBox3, kCheckBox3);
    sbPanel->setGeometry(0, height - kStatusBarHeight, width, kStatusBarHeight);
}

void TtMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
    FormResize();
}

void TtMainForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

TStoredInputs TtMainForm::CurrentInputs() const
{
    return {FieldBytes(edDirectory->text()), cbRenameMethod->currentIndex(), FieldBytes(edFilter->text()),
            FieldBytes(Edit3->text())};
}

void TtMainForm::ShowInputs(const TStoredInputs& inputs)
{
    edDirectory->setText(FieldText(inputs.Directory));
    cbRenameMethod->setCurrentIndex(inputs.MethodIndex);
    edFilter->setText(FieldText(inputs.Filter));
    Edit3->setText(FieldText(inputs.MoveDir));
}

void TtMainForm::FormCreate()
{
    cbRenameMethod->setCurrentIndex(0);
    auto inputs = CurrentInputs();
    try {
        ApplyStoredSettings(*settings_, inputs);
    } catch (const std::exception& error) {
        // The window opens with what was applied before the failure.
        ShowInputs(inputs);
        ShowError(error.what());
        return;
    }
    ShowInputs(inputs);
    cbRenameMethodChange();
    if (arguments_.empty())
        return;
    if (const auto directory = DirectoryFromArgument(arguments_.front()))
        edDirectory->setText(FieldText(*directory));
}

void TtMainForm::FormResize()
{
    const int width = (RenameGrid->InnerWidth() - kColumnSlack) / RenameGrid->Model().ColCount();
    for (int column = 0; column < RenameGrid->Model().ColCount(); ++column)
        RenameGrid->horizontalHeader()->resizeSection(column, width);
}

void TtMainForm::FormClose()
{
    try {
        SaveSettings(*settings_, CurrentInputs());
    } catch (const std::exception& error) {
        // The values after the failed one stay unwritten; the window closes all the same.
        ShowError(error.what());
    }
}

bool TtMainForm::BrowseInto(QLineEdit* field)
{
    if (DirectoryExists(FieldBytes(field->text())))
        pickerStart_ = field->text();
    const auto chosen = desktop_.PickDirectory(this, pickerStart_);
    if (!chosen)
        return false;
    field->setText(FieldText(IncludeTrailingPathDelimiter(FieldBytes(*chosen))));
    return true;
}

void TtMainForm::SpeedButton1Click()
{
    if (!BrowseInto(edDirectory))
        return;
    // A newly chosen directory is tested first unless the user ticks the box again.
    CheckBox1->setChecked(false);
    Button1->setText(kBeginTest);
}

void TtMainForm::SpeedButton3Click()
{
    BrowseInto(Edit3);
}

void TtMainForm::SpeedButton2Click()
{
    desktop_.OpenUrl(QUrl::fromLocalFile(HelpPagePath(QCoreApplication::applicationDirPath())));
}

void TtMainForm::btnUpgradeClick()
{
    if (!desktop_.OpenUrl(QUrl(kVersionPageUrl)))
        desktop_.StartDetached(kShellOpenCommand, {kVersionPageUrl});
}

void TtMainForm::CheckBox1Click()
{
    Button1->setText(CheckBox1->isChecked() ? kBeginRename : kBeginTest);
}

void TtMainForm::cbRenameMethodChange()
{
    const bool moves = cbRenameMethod->currentIndex() >= kFirstMovingMethod;
    Edit3->setEnabled(moves);
    Label5->setEnabled(moves);
    SpeedButton3->setEnabled(moves);
}

void TtMainForm::Button1Click()
{
    running_ = true;
    try {
        run_.Button1Click();
    } catch (const std::exception& error) {
        // A failure that no directory entry caught ends the run; tell the user.
        ShowError(error.what());
    }
    running_ = false;
    ShowPendingChanges();
    RenameGrid->setUpdatesEnabled(true);
    lastTableRepaint_.invalidate();
}

TRunInputs TtMainForm::RunInputs()
{
    return {FieldBytes(edDirectory->text()), FieldBytes(edFilter->text()), cbRenameMethod->currentIndex(),
            FieldBytes(Edit3->text()),       CheckBox1->isChecked(),       CheckBox2->isChecked()};
}

bool TtMainForm::StopProcessing()
{
    return CheckBox3->isChecked();
}

void TtMainForm::SetStartEnabled(bool enabled)
{
    Button1->setEnabled(enabled);
}

void TtMainForm::SetStopEnabled(bool enabled)
{
    CheckBox3->setEnabled(enabled);
}

void TtMainForm::SetStopTicked(bool ticked)
{
    CheckBox3->setChecked(ticked);
}

void TtMainForm::SetColCount(int count)
{
    RenameGrid->Model().SetColCount(count);
}

void TtMainForm::SetRowCount(int count)
{
    RenameGrid->Model().SetRowCount(count);
}

void TtMainForm::SetFixedRows(int count)
{
    RenameGrid->SetFixedRows(count);
}

void TtMainForm::SetCell(int column, int row, const std::string& text)
{
    RenameGrid->Model().SetCell(column, row, text);
}

int TtMainForm::VisibleRowCount()
{
    return RenameGrid->VisibleRowCount();
}

void TtMainForm::SetTopRow(int row)
{
    // During a run the table scrolls only when it is let paint: a scroll
    // after rows were added makes the view work out every row's position
    // again, so a scroll per row would cost time growing with the rows.
    if (running_) {
        pendingTopRow_ = row;
        return;
    }
    RenameGrid->SetTopRow(row);
}

void TtMainForm::ShowPendingChanges()
{
    if (pendingStatus_) {
        statusPanel_->setText(*pendingStatus_);
        pendingStatus_.reset();
    }
    if (pendingTopRow_ >= 0) {
        RenameGrid->SetTopRow(pendingTopRow_);
        pendingTopRow_ = -1;
    }
}

void TtMainForm::SetStatusText(const std::string& text)
{
    // During a run a new text reaches the screen when the table is let
    // paint: each one makes the status bar lay itself out and paint again,
    // which for a tree of small directories costs more than their files.
    if (running_) {
        pendingStatus_ = DisplayText(text);
        return;
    }
    statusPanel_->setText(DisplayText(text));
}

QString TtMainForm::StatusText() const
{
    return pendingStatus_ ? *pendingStatus_ : statusPanel_->text();
}

void TtMainForm::ShowError(const std::string& message)
{
    desktop_.ShowError(this, DisplayText(message));
}

void TtMainForm::ProcessMessages()
{
    // Painting the table each time the run lets events be handled would cost
    // more than the run itself: during a run it is painted at most every
    // kTableRepaintMs, while all other events are handled each time.
    if (running_) {
        const bool repaint = !lastTableRepaint_.isValid() || lastTableRepaint_.hasExpired(kTableRepaintMs);
        RenameGrid->setUpdatesEnabled(repaint);
        if (repaint) {
            lastTableRepaint_.start();
            ShowPendingChanges();
        }
    }
    QCoreApplication::processEvents();
}

} // namespace sonvira
