// The window's controls: their captions, starting states, layout, keys and
// tab order.
#include "ui/SongRenamer.h"

#include "naming/CodePage.h"
#include "naming/NameBuilder.h"
#include "naming/NamePattern.h"
#include "renamer/TidyNames.h"
#include "ui/CoreTexts.h"
#include "ui/PathText.h"
#include "ui/PatternControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace sonvira {

namespace {

// The results table before the first run: a header row and four empty rows.
constexpr int kGridColumns = static_cast<int>(kResultColumnTitles.size());
constexpr int kGridRowsAtStart = 5;
// A first window shows this many rows of results where the screen has room,
// and the table never shrinks below kLeastRows.
constexpr int kRowsAtStart = 15;
constexpr int kLeastRows = 4;
constexpr int kWidthAtStart = 1100;
// Room left on the screen for the window manager's frame and title bar.
constexpr QSize kFrameRoom{16, 48};
constexpr int kStatusPanelWidth = 250;
constexpr int kBusyIndicatorWidth = 100;
// The directory fields are at least this many average characters wide.
constexpr int kFieldCharacters = 40;
// The code page list shows this many characters of its choice.
constexpr int kLegacyEncodingCharacters = 14;

const QString kDefaultFilter = QStringLiteral("*.*");
// The start button in real mode: a destructive action's colours.
const QColor kDestructiveButton(198, 40, 40);
const QColor kDestructiveText(Qt::white);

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
Widget* Make(QWidget* parent, const char* name, const QString& text = {})
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (requires { widget->setText(text); })
        if (!text.isEmpty())
            widget->setText(text);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy)
{
    auto* label = Make<QLabel>(parent, name, text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

void TtMainForm::CreateControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Central"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    CreateTopPanel(central);
    QWidget* viewBar = CreateViewBar(central);
    RenameGrid = new TResultsGrid(kGridColumns, kGridRowsAtStart, central);
    RenameGrid->setObjectName(QStringLiteral("RenameGrid"));
    // The column titles show before the first run, as each run writes them.
    for (int column = 0; column < kGridColumns; ++column)
        RenameGrid->Model().SetCell(column, 0, kResultColumnTitles[static_cast<size_t>(column)]);
    RenameGrid->setMinimumHeight(RenameGrid->RowHeight() * (kLeastRows + 1) + 2 * RenameGrid->frameWidth());
    CreateBottomPanel(central);
    column->addWidget(Panel1);
    column->addWidget(viewBar);
    column->addWidget(RenameGrid, 1);
    column->addWidget(Panel2);
    CreateStatusBar();
    ShowRunMode();
    SetTabOrder();
}

void TtMainForm::CreateTopPanel(QWidget* central)
{
    Panel1 = Make<QFrame>(central, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QString startDirectory = MusicDirectory();

    edDirectory = Make<QLineEdit>(Panel1, "edDirectory");
    edDirectory->setText(startDirectory);
    Label1 = MakeLabel(Panel1, "Label1", tr("&Directory (Enter a Directory or Click Browse Button)"),
                       edDirectory);
    SpeedButton1 = Make<QPushButton>(Panel1, "SpeedButton1", tr("...", "browse button"));
    SpeedButton1->setToolTip(tr("Browse For Directory"));
    SpeedButton1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    CheckBox2 = Make<QCheckBox>(Panel1, "CheckBox2", tr("&Process Sub-Directories"));
    CheckBox2->setChecked(true);
    cbKeepAllLetters = Make<QCheckBox>(Panel1, "cbKeepAllLetters", tr("&Keep All Letters"));
    cbKeepAllLetters->setToolTip(tr("New names keep every letter of the tags, accents and other scripts included; only what "
                                     "file systems refuse is left out.\nUnticked, names keep Western European "
                                     "letters only."));
    cbTidyUp = Make<QCheckBox>(Panel1, "cbTidyUp", tr("Tid&y Up"));
    cbTidyUp->setToolTip(tr("With a method that moves files: cover art and other companion files (%1) follow "
                            "their album, a track's lyrics follow the track, and the folders the run empties of "
                            "music are removed.\nTest runs show what it would do; Undo puts everything back.")
                             .arg(QString::fromStdString(CompanionExtensionList())));
    cbAllAudioFormats = Make<QCheckBox>(Panel1, "cbAllAudioFormats", tr("All Aud&io Formats"));
    cbAllAudioFormats->setToolTip(tr("Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each "
                                      "keeps its extension.\nOnly MP3 files are stamped with their old names; the "
                                      "run's journal keeps every old name for undo."));
    cbLegacyEncoding = new TPickOnlyComboBox(Panel1);
    cbLegacyEncoding->setObjectName(QStringLiteral("cbLegacyEncoding"));
    cbLegacyEncoding->setToolTip(tr("Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, "
                                     "and ID3v2 texts marked Latin-1) by taggers of other countries.\nAutomatic "
                                     "judges it for each folder from all its files' texts. Without Keep All Letters, "
                                     "names keep Western European letters only."));
    cbLegacyEncoding->setAccessibleName(tr("Legacy Text Encoding"));
    const auto latin1 = [](std::string_view text) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    };
    cbLegacyEncoding->addItem(tr("Windows-1252", "code page: Western European, the default"), latin1(kWindows1252Name));
    cbLegacyEncoding->addItem(tr("Automatic", "code page: judged for each folder"), latin1(kAutomaticEncoding));
    for (const TCodePageChoice& choice : kLegacyCodePages)
        cbLegacyEncoding->addItem(CoreText(std::string(choice.Caption)), latin1(choice.Name));
    cbLegacyEncoding->setMaxVisibleItems(cbLegacyEncoding->count());
    // Narrow beside the check box; its list shows the captions whole.
    cbLegacyEncoding->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbLegacyEncoding->setMinimumContentsLength(kLegacyEncodingCharacters);
    cbLegacyEncoding->view()->setMinimumWidth(cbLegacyEncoding->view()->sizeHintForColumn(0));

    edFilter = Make<QLineEdit>(Panel1, "edFilter");
    edFilter->setText(kDefaultFilter);
    Label2 = MakeLabel(Panel1, "Label2", tr("&Filter (*.*, *OZZY*, *DARKSIDE*)"), edFilter);

    cbRenameMethod = new TPickOnlyComboBox(Panel1);
    cbRenameMethod->setObjectName(QStringLiteral("cbRenameMethod"));
    cbRenameMethod->setMaxVisibleItems(kCustomPatternItem + 1);
    cbRenameMethod->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& method : RenameMethods)
        cbRenameMethod->addItem(CoreText(std::string(method.Caption)));
    cbRenameMethod->addItem(CoreText(std::string(kCustomPatternCaption)));
    PatternControls = new TPatternControls(Panel1);
    Label3 = MakeLabel(Panel1, "Label3", tr("Rename &Method (Brackets Denote Directories)"),
                       cbRenameMethod);

    QFont bold = font();
    bold.setBold(true);
    SpeedButton2 = Make<QPushButton>(Panel1, "SpeedButton2", tr("View &Help"));
    SpeedButton2->setFont(bold);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    Edit3 = Make<QLineEdit>(Panel1, "Edit3");
    Edit3->setText(startDirectory);
    Label5 = MakeLabel(Panel1, "Label5",
                       tr("Directory &To Move Files To (Enter a Directory or Click Browse Button)"), Edit3);
    SpeedButton3 = Make<QPushButton>(Panel1, "SpeedButton3", tr("...", "browse button"));
    SpeedButton3->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
    btnUpgrade = Make<QPushButton>(Panel1, "btnUpgrade", tr("Check For &Upgrades"));
    btnUpgrade->setFont(bold);
    btnUpgrade->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Item 0 is selected at start, which places no files elsewhere.
    for (QWidget* moveTo : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Edit3),
                            static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(cbTidyUp)})
        moveTo->setEnabled(false);
    // Folders dropped on the fields go to the window (see dropEvent).
    for (QLineEdit* field : {edDirectory, edFilter, Edit3}) {
        field->setAcceptDrops(false);
        field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kFieldCharacters);
    }

    // Inputs on the left, each field under its label, growing with the
    // window; options and commands in a column on the right.
    auto* grid = new QGridLayout(Panel1);
    grid->setColumnStretch(0, 1);
    grid->setVerticalSpacing(2);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(edDirectory, 1, 0);
    grid->addWidget(SpeedButton1, 1, 1);
    grid->addWidget(CheckBox2, 1, 3);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(edFilter, 3, 0, 1, 2);
    grid->addWidget(cbAllAudioFormats, 2, 3);
    auto* letters = new QHBoxLayout;
    letters->addWidget(cbKeepAllLetters);
    letters->addWidget(cbLegacyEncoding);
    grid->addLayout(letters, 3, 3);
    grid->addWidget(Label3, 4, 0, 1, 2);
    grid->addWidget(cbRenameMethod, 5, 0, 1, 2);
    grid->addWidget(SpeedButton2, 5, 3);
    PatternControls->AddTo(grid, 6, 3);
    grid->addWidget(Label5, 8, 0, 1, 2);
    grid->addWidget(cbTidyUp, 8, 3);
    grid->addWidget(Edit3, 9, 0);
    grid->addWidget(SpeedButton3, 9, 1);
    grid->addWidget(btnUpgrade, 9, 3);
    // A gap between the inputs and the right-hand column.
    grid->setColumnMinimumWidth(2, grid->spacing() * 4);
    // Space between the groups of label and field.
    for (int row : {2, 4, 8})
        grid->setRowMinimumHeight(row, Label2->sizeHint().height() + grid->spacing() * 2);
}

QWidget* TtMainForm::CreateViewBar(QWidget* central)
{
    auto* bar = Make<QFrame>(central, "ViewBar");
    cbViewFilter = new TPickOnlyComboBox(bar);
    cbViewFilter->setObjectName(QStringLiteral("cbViewFilter"));
    // In the order of TViewFilter.
    cbViewFilter->addItem(tr("All"));
    cbViewFilter->addItem(tr("Changes only"));
    cbViewFilter->addItem(tr("Problems only"));
    cbViewFilter->setToolTip(tr("Which rows the table shows: all, only those whose file gets a new name, or only "
                                "failures, rows with a note, files without a name and skipped entries.\nThe "
                                "rows hidden are still part of the run."));
    cbViewFilter->setAccessibleName(tr("Show rows"));
    lblViewFilter = MakeLabel(bar, "lblViewFilter", tr("Sho&w:"), cbViewFilter);
    lblPlanHint = Make<QLabel>(bar, "lblPlanHint",
                               tr("Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a "
                                  "double click edits a new name."));
    // The hint must not set the window's width: where the window is too
    // narrow for it, its end is cut off and its tooltip holds it whole.
    lblPlanHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblPlanHint->setToolTip(lblPlanHint->text());
    lblPlanHint->hide();
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(row->spacing(), row->spacing() / 2, row->spacing(), row->spacing() / 2);
    row->addWidget(lblViewFilter);
    row->addWidget(cbViewFilter);
    row->addSpacing(row->spacing() * 2);
    row->addWidget(lblPlanHint, 1);
    return bar;
}

void TtMainForm::CreateBottomPanel(QWidget* central)
{
    Panel2 = Make<QFrame>(central, "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button1 = Make<QPushButton>(Panel2, "Button1", tr("&Begin Test"));
    // Enter on the focused button starts the run, as Space does.
    Button1->setAutoDefault(true);
    CheckBox1 = Make<QCheckBox>(Panel2, "CheckBox1", tr("Really &Convert Names"));
    CheckBox3 = Make<QCheckBox>(Panel2, "CheckBox3", tr("&Stop Processing"));
    CheckBox3->setEnabled(false);
    btnUndo = Make<QPushButton>(Panel2, "btnUndo", tr("Undo &Last Run"));
    btnUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnAbout = Make<QPushButton>(Panel2, "btnAbout", tr("&About"));

    // Commands that come later go before the stretch, beside the run's own.
    auto* row = new QHBoxLayout(Panel2);
    row->addWidget(Button1);
    row->addSpacing(row->spacing() * 2);
    row->addWidget(CheckBox1);
    row->addWidget(CheckBox3);
    row->addSpacing(row->spacing() * 2);
    row->addWidget(btnUndo);
    row->addStretch(1);
    row->addWidget(btnAbout);
}

void TtMainForm::CreateStatusBar()
{
    sbPanel = Make<QStatusBar>(this, "sbPanel");
    setStatusBar(sbPanel);
    statusPanel_ = new QLabel(sbPanel);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    // Long directory paths must not widen the window.
    statusPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sbPanel->addWidget(statusPanel_, 1);
    lblRunCounts = Make<QLabel>(sbPanel, "lblRunCounts");
    pbBusy = Make<QProgressBar>(sbPanel, "pbBusy");
    pbBusy->setRange(0, 0); // no end known: a busy indicator
    pbBusy->setMaximumWidth(kBusyIndicatorWidth);
    pbBusy->setTextVisible(false);
    sbPanel->addPermanentWidget(lblRunCounts);
    sbPanel->addPermanentWidget(pbBusy);
    lblRunCounts->hide();
    pbBusy->hide();
}

void TtMainForm::ConnectHandlers()
{
    connect(SpeedButton1, &QPushButton::clicked, this, &TtMainForm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TtMainForm::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TtMainForm::SpeedButton2Click);
    connect(btnUpgrade, &QPushButton::clicked, this, &TtMainForm::btnUpgradeClick);
    connect(btnAbout, &QPushButton::clicked, this, &TtMainForm::btnAboutClick);
    connect(Button1, &QPushButton::clicked, this, &TtMainForm::Button1Click);
    connect(btnUndo, &QPushButton::clicked, this, &TtMainForm::btnUndoClick);
    // clicked and activated come from the user only, never from code that
    // sets the state.
    connect(CheckBox1, &QCheckBox::clicked, this, &TtMainForm::CheckBox1Click);
    connect(cbRenameMethod, &QComboBox::activated, this, &TtMainForm::cbRenameMethodChange);
    // Enter in a field starts the run as the button does.
    for (QLineEdit* field : {edDirectory, edFilter, Edit3, PatternControls->cbPattern->lineEdit()})
        connect(field, &QLineEdit::returnPressed, this, &TtMainForm::Button1Click);
    connect(PatternControls, &TPatternControls::PatternChanged, this, &TtMainForm::PatternChanged);
    connect(PatternControls, &TPatternControls::HelpRequested, this,
            [this] { OpenHelp(QStringLiteral("patterns")); });
    connect(cbKeepAllLetters, &QCheckBox::toggled, PatternControls, &TPatternControls::SetKeepAllLetters);
    connect(RenameGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TtMainForm::ShowExampleOfRow);
    // The fields, not the form, are captured: a field loses its focus, and so
    // finishes editing, while the form is being destroyed.
    connect(edDirectory, &QLineEdit::editingFinished, this, [field = edDirectory] {
        ExpandHomeIn(field);
        TakeFolderOfFileIn(field);
    });
    connect(Edit3, &QLineEdit::editingFinished, this, [field = Edit3] { ExpandHomeIn(field); });
    connect(edDirectory, &QLineEdit::textEdited, this, &TtMainForm::DirectoryEdited);
    connect(cbViewFilter, &QComboBox::currentIndexChanged, this,
            [this](int index) { RenameGrid->Filter().SetFilter(static_cast<TViewFilter>(std::max(index, 0))); });
    // Any change of what a run would do discards the plan shown.
    for (QLineEdit* field : {edDirectory, edFilter, Edit3})
        connect(field, &QLineEdit::textChanged, this, &TtMainForm::RunInputChanged);
    for (QComboBox* list : {cbRenameMethod, cbLegacyEncoding})
        connect(list, &QComboBox::currentIndexChanged, this, &TtMainForm::RunInputChanged);
    for (QCheckBox* box : {CheckBox2, cbKeepAllLetters, cbTidyUp, cbAllAudioFormats,
                           PatternControls->cbNumberClashingNames})
        connect(box, &QCheckBox::toggled, this, &TtMainForm::RunInputChanged);
    connect(PatternControls, &TPatternControls::PatternChanged, this, &TtMainForm::RunInputChanged);
    connect(&RenameGrid->Model(), &TResultsModel::PlanChanged, this, &TtMainForm::ShowRunMode);
    // Checked once the editor has closed, so that a message about the name
    // does not come up in the middle of the edit.
    connect(&RenameGrid->Model(), &TResultsModel::NameEdited, this, &TtMainForm::NewNameEdited,
            Qt::QueuedConnection);
    connect(RenameGrid, &TResultsGrid::OpenFolderRequested, this, &TtMainForm::OpenContainingFolder);
    connect(RenameGrid, &TResultsGrid::Resized, this, &TtMainForm::FormResize);
    connect(RenameGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!followingRows_)
            followRows_ = value >= RenameGrid->verticalScrollBar()->maximum();
    });
    connect(RenameGrid->horizontalHeader(), &QHeaderView::sectionResized, this, &TtMainForm::ColumnResizedByUser);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TtMainForm::SpeedButton2Click);
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, this, &TtMainForm::StopRequested);
}

void TtMainForm::SetTabOrder()
{
    // The visual order: the inputs row by row, then the commands on the
    // right, the table, and the bottom row.
    const QWidget* order[] = {edDirectory,  SpeedButton1, CheckBox2, cbAllAudioFormats, edFilter,   cbKeepAllLetters,
                              cbLegacyEncoding, cbRenameMethod, SpeedButton2,
                              PatternControls->cbPattern, PatternControls->btnPatternHelp,
                              PatternControls->cbNumberClashingNames,
                              Edit3,    SpeedButton3, cbTidyUp, btnUpgrade, cbViewFilter,
                              RenameGrid,   Button1,      CheckBox1, CheckBox3,  btnUndo,
                              btnAbout};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void TtMainForm::PlaceAtStart()
{
    const QSize least = minimumSizeHint();
    const int extraRows = kRowsAtStart - kLeastRows;
    QSize size(std::max(kWidthAtStart, least.width()), least.height() + extraRows * RenameGrid->RowHeight());
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        size = size.boundedTo(available.size() - kFrameRoom).expandedTo(least);
        resize(size);
        move(available.center() - rect().center());
        return;
    }
    resize(size);
}

void TtMainForm::ShowRunMode()
{
    const bool real = CheckBox1->isChecked();
    if (real && PlanShowing()) {
        Button1->setText(tr("Rename Checked (%n)", nullptr, RenameGrid->Model().CheckedCount()));
        // The caption has no letter for a key, so the button keeps the Alt key
        // its start caption has in the user's language.
        Button1->setShortcut(QKeySequence::mnemonic(tr("&Begin Rename")));
        Button1->setToolTip(tr("Renames the ticked rows of the test run to the new names shown, without looking "
                               "through the folders again"));
    } else {
        // "&" marks each control's Alt key.
        Button1->setText(real ? tr("&Begin Rename") : tr("&Begin Test"));
        Button1->setToolTip(QString());
    }
    EnableStart();
    Button1->setIcon(style()->standardIcon(real ? QStyle::SP_MessageBoxWarning : QStyle::SP_MediaPlay));
    QPalette palette = QApplication::palette(Button1);
    if (real) {
        // Disabled during a run, the button keeps the theme's disabled look.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Button, kDestructiveButton);
            palette.setColor(group, QPalette::ButtonText, kDestructiveText);
        }
    }
    Button1->setPalette(palette);
    Button1->setProperty("destructive", real);
}

std::vector<QWidget*> TtMainForm::InputControls() const
{
    return {Label1, edDirectory, SpeedButton1, CheckBox2, cbAllAudioFormats, cbKeepAllLetters, cbLegacyEncoding, Label2, edFilter,
            Label3, cbRenameMethod, Label5,    Edit3,     SpeedButton3,     cbTidyUp,     CheckBox1,    btnUndo,
            PatternControls->cbPattern, PatternControls->cbNumberClashingNames};
}

} // namespace sonvira
