/*
 * Builds the pattern controls and keeps them in step with the state behind them. Each change of
 * the field's text reparses the pattern in PatternEdited, which stores either the parsed pattern
 * or its fault, redraws the line under the field through ShowLine and emits PatternChanged.
 * ShowLine reads chosen_, fault_, parsed_, the example fields and keepAllLetters_, so each setter
 * that changes one of these calls it again. The recent patterns live in recent_, and ShowRecent
 * copies them into the combo box with its signals blocked, then reparses once.
 */
#include "ui/PatternControls.h"

#include "ui/CoreTexts.h"
#include "ui/ResultsModel.h"
#include "ui/WindowSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace sonvira {

namespace {

// The field is wide enough for a pattern of two levels.
constexpr int kPatternCharacters = 40;
// The text is only marked for translation here, in the class's context, so that tr(kPatternTip) in
// the constructor can find it.
constexpr const char* kPatternTip = QT_TRANSLATE_NOOP(
    "sonvira::TPatternControls",
    "Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} "
    "{composer} {compilation} {bitrate} {length} {name}.\n"
    "{track:2} pads a number with zeros; {albumartist|artist|\"Unknown\"} takes the first that is not empty.\n"
    "[...] is left out when a field inside it is empty; \"/\" starts a folder below the move-to directory.");
// A faulty pattern: the field and its line in the colours of an error.
const QColor kFaultBase(255, 228, 228);
const QColor kFaultText(176, 0, 32);

// The name as a path: folders separated by "/", the extension added.
QString ExamplePath(const NameParts& parts)
{
    // The folder part comes first, with backslashes turned to "/". An empty folder part adds no
    // slash, so the name part "Slow River" alone gives "Slow River.mp3". The extension shown is
    // always ".mp3".
    QString path = DisplayText(parts.DirPart);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty())
        path += QLatin1Char('/');
    return path + DisplayText(parts.NamePart) + QStringLiteral(".mp3");
}

} // namespace

// The controls are children of panel, and so is this object. PatternEdited runs once so that
// parsed_ or fault_ is set before anything asks for it, and SetChosen(false) starts the controls
// disabled.
TPatternControls::TPatternControls(QWidget* panel) : QObject(panel)
{
    cbPattern = new QComboBox(panel);
    cbPattern->setObjectName(QStringLiteral("cbPattern"));
    cbPattern->setEditable(true);
    // The list is the recent patterns, kept by the window; typing adds none.
    cbPattern->setInsertPolicy(QComboBox::NoInsert);
    cbPattern->setMaxCount(static_cast<int>(kMaxRecentPatterns));
    cbPattern->setToolTip(tr(kPatternTip));
    cbPattern->setMinimumWidth(cbPattern->fontMetrics().averageCharWidth() * kPatternCharacters);
    cbPattern->lineEdit()->setAcceptDrops(false);
    btnPatternHelp = new QPushButton(tr("Patt&ern Help"), panel);
    btnPatternHelp->setObjectName(QStringLiteral("btnPatternHelp"));
    btnPatternHelp->setIcon(panel->style()->standardIcon(QStyle::SP_DialogHelpButton));
    lblPatternExample = new QLabel(panel);
    lblPatternExample->setObjectName(QStringLiteral("lblPatternExample"));
    lblPatternExample->setTextFormat(Qt::PlainText);
    // A long example must not widen the window.
    lblPatternExample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblPatternExample->setBuddy(cbPattern);
    cbNumberClashingNames = new QCheckBox(tr("&Number Clashing Names"), panel);
    cbNumberClashingNames->setObjectName(QStringLiteral("cbNumberClashingNames"));
    cbNumberClashingNames->setToolTip(
        tr("A file whose new name is taken gets \" (2)\", \" (3)\", ... before its extension,\ninstead of "
           "staying where it is with a note."));

    // Typing in the field and picking a recent pattern both change currentText, so both reparse.
    connect(cbPattern, &QComboBox::currentTextChanged, this, &TPatternControls::PatternEdited);
    connect(btnPatternHelp, &QPushButton::clicked, this, &TPatternControls::HelpRequested);
    PatternEdited();
    SetChosen(false);
}

TPatternControls::~TPatternControls() = default;

void TPatternControls::AddTo(QGridLayout* grid, int row, int optionColumn)
{
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(cbPattern, 1);
    fieldRow->addWidget(btnPatternHelp);
    grid->addLayout(fieldRow, row, 0, 1, 2);
    grid->addWidget(cbNumberClashingNames, row, optionColumn);
    // The example line spans columns 0 through optionColumn, under both the field row and the
    // check box.
    grid->addWidget(lblPatternExample, row + 1, 0, 1, optionColumn + 1);
    // Room between the example line and the label under it.
    grid->setRowMinimumHeight(row + 1, lblPatternExample->sizeHint().height() + grid->verticalSpacing() * 4);
}

void TPatternControls::SetChosen(bool chosen)
{
    chosen_ = chosen;
    // The check box is not in this list and stays enabled, as it holds for methods too.
    for (QWidget* control : {static_cast<QWidget*>(cbPattern), static_cast<QWidget*>(btnPatternHelp),
                             static_cast<QWidget*>(lblPatternExample)})
        control->setEnabled(chosen);
    // Redraws the line so that the fault colours and text appear or go away with the choice.
    ShowLine();
}

std::string TPatternControls::Pattern() const
{
    return cbPattern->currentText().toStdString();
}

std::optional<QString> TPatternControls::Problem() const
{
    // A fault is kept in fault_ while the pattern is not chosen, but it is reported as nothing.
    return chosen_ ? fault_ : std::nullopt;
}

std::optional<bool> TPatternControls::Moves() const
{
    // Nothing when parsing failed, since parsed_ is then null.
    return parsed_ ? std::optional<bool>(parsed_->Moves()) : std::nullopt;
}

void TPatternControls::SetRecentPatterns(const std::vector<std::string>& patterns)
{
    recent_ = patterns;
    ShowRecent();
}

void TPatternControls::RememberPattern()
{
    // A faulty pattern is never stored among the recent ones.
    if (!Usable())
        return;
    recent_ = WithRecentPattern(recent_, Pattern());
    ShowRecent();
}

void TPatternControls::ShowRecent()
{
    // The field shows the newest recent pattern. With no recent patterns, the typed text is saved
    // here and put back after clear().
    const QString typed = recent_.empty() ? cbPattern->currentText() : QString::fromStdString(recent_.front());
    // Signals are blocked so that clear and addItem do not reparse at each step; the single
    // PatternEdited call after unblocking covers them all.
    QSignalBlocker quiet(cbPattern);
    cbPattern->clear();
    for (const auto& pattern : recent_)
        cbPattern->addItem(QString::fromStdString(pattern));
    cbPattern->setEditText(typed);
    quiet.unblock();
    PatternEdited();
}

void TPatternControls::SetExampleFile(std::optional<TFileFields> fields, const QString& source)
{
    exampleFields_ = std::move(fields);
    exampleSource_ = source;
    ShowLine();
}

void TPatternControls::SetKeepAllLetters(bool keepAllLetters)
{
    keepAllLetters_ = keepAllLetters;
    ShowLine();
}

// Fixed values let the line show an example before any file is chosen. Track 7 of 12 shows
// padding, so {track:2} gives "07".
TFileFields TPatternControls::SampleFields()
{
    TFileFields fields;
    fields.Artist = "The Lanterns";
    fields.AlbumArtist = "The Lanterns";
    fields.Album = "Harbour Lights";
    fields.Title = "Slow River";
    fields.Year = "2019";
    fields.Genre = "Folk";
    fields.Composer = "Ada Marsh";
    fields.Name = "track07";
    fields.Track = 7;
    fields.Tracks = 12;
    fields.Disc = 2;
    fields.Discs = 2;
    fields.BitRate = 192;
    fields.Length = 192;
    return fields;
}

void TPatternControls::PatternEdited()
{
    const std::string pattern = Pattern();
    // Both are reset first. On success parsed_ is set, and on EPatternError fault_ is set, so an
    // earlier result never lingers.
    parsed_.reset();
    fault_.reset();
    try {
        parsed_ = std::make_unique<TNamePattern>(pattern);
    } catch (const EPatternError& fault) {
        // One is added to PatternColumn's result, so a result of 4 shows as "at character 5".
        fault_ = tr("%1 (at character %2)", "a pattern's fault and where it is")
                     .arg(CoreText(fault.what()))
                     .arg(PatternColumn(pattern, fault.Position) + 1);
    }
    ShowLine();
    emit PatternChanged();
}

void TPatternControls::ShowLine()
{
    // Fault colours are used only while the pattern is chosen. Otherwise the application's default
    // palettes are set, which also clears the colours of an earlier fault.
    const bool faulty = chosen_ && fault_;
    QPalette field = QApplication::palette(cbPattern);
    QPalette line = QApplication::palette(lblPatternExample);
    if (faulty) {
        field.setColor(QPalette::Base, kFaultBase);
        line.setColor(QPalette::WindowText, kFaultText);
    }
    cbPattern->setPalette(field);
    cbPattern->lineEdit()->setPalette(field);
    lblPatternExample->setPalette(line);
    cbPattern->setProperty("invalid", faulty);
    // A fault concerns only a pattern in use: beside a method the line is
    // left empty rather than blaming a pattern nobody chose.
    if (fault_) {
        // The fault text replaces the example; once the pattern parses, the example comes back on
        // the next redraw.
        lblPatternExample->setText(chosen_ ? *fault_ : QString());
        return;
    }
    // Without a chosen file, the fixed sample tag is used and the line names it as its source.
    const bool sample = !exampleFields_;
    const NameParts parts = parsed_->Build(sample ? SampleFields() : *exampleFields_, keepAllLetters_);
    const QString source = sample ? tr("sample tag", "where the example line's name comes from") : exampleSource_;
    // An empty name part means the pattern makes no name for this file, and the line says so
    // instead of showing a path.
    lblPatternExample->setText(parts.NamePart.empty()
                                   ? tr("Example (%1): no name, the file keeps its own").arg(source)
                                   : tr("Example (%1): %2").arg(source, ExamplePath(parts)));
}

} // namespace sonvira
