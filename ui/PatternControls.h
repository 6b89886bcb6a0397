#pragma once

#include "naming/FileFields.h"
#include "naming/NamePattern.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace sonvira {

// The window's controls of "Custom Pattern": the pattern field holding the
// recent patterns, the button to the pattern's help, the line under the field
// (what the pattern makes of an example file, or the pattern's fault), and
// "Number Clashing Names", which holds for methods as well.
class TPatternControls : public QObject {
    Q_OBJECT
public:
    explicit TPatternControls(QWidget* panel);
    ~TPatternControls() override;

    QComboBox* cbPattern;
    QPushButton* btnPatternHelp;
    QLabel* lblPatternExample;
    QCheckBox* cbNumberClashingNames;

    // Puts the controls into grid: the field and the help button in row,
    // the example line in row + 1, the check box in optionColumn of row.
    void AddTo(QGridLayout* grid, int row, int optionColumn);

    // Whether "Custom Pattern" is chosen: only then the field, its button and
    // its line are enabled and a fault keeps a run from starting.
    void SetChosen(bool chosen);
    bool Chosen() const { return chosen_; }
    // The pattern as typed.
    std::string Pattern() const;
    // The pattern's fault as the user reads it, with its place; nothing when
    // the pattern can be used or is not chosen.
    std::optional<QString> Problem() const;
    // Whether the pattern can be used.
    bool Usable() const { return parsed_ != nullptr; }
    // Whether the pattern places files in folders below the move-to
    // directory; nothing while it cannot be parsed.
    std::optional<bool> Moves() const;

    // The recent patterns, newest first; the field shows the newest.
    void SetRecentPatterns(const std::vector<std::string>& patterns);
    const std::vector<std::string>& RecentPatterns() const { return recent_; }
    // Puts the pattern in the field first among the recent ones, when it can be used.
    void RememberPattern();

    // The example line is built from fields, the tags of the file named
    // source; nothing for the fixed sample tag.
    void SetExampleFile(std::optional<TFileFields> fields, const QString& source = {});
    void SetKeepAllLetters(bool keepAllLetters);

    // The fixed sample tag of the example line before a file is chosen.
    static TFileFields SampleFields();

signals:
    // The pattern was edited or another one picked: its fault and whether it
    // moves files may have changed.
    void PatternChanged();
    void HelpRequested();

private:
    void PatternEdited();
    void ShowLine();
    void ShowRecent();

    std::unique_ptr<TNamePattern> parsed_;
    std::optional<QString> fault_;
    std::vector<std::string> recent_;
    std::optional<TFileFields> exampleFields_;
    QString exampleSource_;
    bool keepAllLetters_ = false;
    bool chosen_ = false;
};

} // namespace sonvira
