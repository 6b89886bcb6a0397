/*
 * FormTest sets up each window test with its own temporary directories and records every
 * desktop-shell call. SetUp points XDG_CONFIG_HOME and HOME at temporary directories and TearDown
 * restores the saved values. Recorders builds a TDesktopServices whose callbacks append each call
 * to the fixture's vectors and take their answers from its queues. MakeForm and ShowForm build a
 * TtMainForm over those services. The settings helpers read and write the JSON file under the
 * temporary config directory, and GridRows copies the rename grid's cells for comparison.
 */
#include "tests/ui/FormFixture.h"

#include <QFile>
#include <QTest>
#include <QJsonDocument>
#include <QLineEdit>

#include <filesystem>

namespace sonvira::test {

void FormTest::SetUp()
{
    // The old values are saved before they are overwritten, so TearDown can put them back for the
    // next test.
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    savedHome_ = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.Path()));
    qputenv("HOME", QByteArray::fromStdString(home_.Path()));
}

void FormTest::TearDown()
{
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    qputenv("HOME", savedHome_);
}

// The entries are positional, so their order must match TDesktopServices. Each lambda captures
// this, so the services must not outlive the fixture.
TDesktopServices FormTest::Recorders()
{
    return {
        [this](QWidget*, const QString& message) {
            errors_.push_back(message);
            if (onError_)
                onError_();
        },
        [this](QWidget*, const QString& start) -> std::optional<QString> {
            pickerStarts_.push_back(start);
            // When the queue is empty the answer stays std::nullopt, which the header describes as
            // a cancel.
            std::optional<QString> answer;
            if (!pickerAnswers_.empty()) {
                // swap moves the queued answer out before pop_front destroys the slot.
                answer.swap(pickerAnswers_.front());
                pickerAnswers_.pop_front();
            }
            return answer;
        },
        [this](const QUrl& url) {
            opened_.push_back(url);
            return openUrlWorks_;
        },
        [this](const QString& program, const QStringList& arguments) {
            started_.emplace_back(program, arguments);
            // Starting a program is always reported as succeeding.
            return true;
        },
        [this](QWidget*, const QString& title, const QString& message) { informations_.emplace_back(title, message); },
        [this](QWidget*, const QString& message) {
            questions_.push_back(message);
            // This default is used once the queued answers run out.
            TConfirmAnswer answer{true, false};
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            return answer;
        },
        [this] { return browserRegistered_; },
        [this](QWidget*, const QString& message) {
            questions_.push_back(message);
            if (onQuestion_)
                onQuestion_();
            TConfirmAnswer answer{true, false};
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            return answer.GoOn;
        },
        [this] { return fileManagerRegistered_; },
    };
}

std::unique_ptr<TtMainForm> FormTest::MakeForm(std::vector<std::string> arguments)
{
    // TJsonSettingsStore::UserSettingsPath is only called here, after SetUp has changed the
    // environment.
    return MakeForm(std::move(arguments), std::make_unique<TJsonSettingsStore>(TJsonSettingsStore::UserSettingsPath()));
}

// EXPECT_TRUE rather than ASSERT_TRUE, so the form is returned even if it was never exposed.
std::unique_ptr<TtMainForm> FormTest::ShowForm(const std::string& dir)
{
    auto form = MakeForm();
    form->edDirectory->setText(QString::fromStdString(dir));
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

std::unique_ptr<TtMainForm> FormTest::MakeForm(std::vector<std::string> arguments,
                                               std::unique_ptr<ISettingsStore> store)
{
    return std::make_unique<TtMainForm>(std::move(arguments), std::move(store), Recorders());
}

std::string FormTest::SettingsPath() const
{
    return config_ / "Quorvel/Sonvira.json";
}

void FormTest::WriteSettings(const QJsonObject& values)
{
    WriteSettingsText(QJsonDocument(values).toJson().toStdString());
}

void FormTest::WriteSettingsText(const std::string& text)
{
    WriteFileWithParents(SettingsPath(), Bytes(text.begin(), text.end()));
}

QJsonObject FormTest::ReadSettings() const
{
    // A missing file reads as an empty object. Text that does not parse to a JSON object also
    // yields an empty object.
    if (!std::filesystem::exists(SettingsPath()))
        return {};
    const auto bytes = ReadFile(SettingsPath());
    return QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size())))
        .object();
}

std::vector<std::vector<std::string>> GridRows(const TtMainForm& form)
{
    const auto& model = form.RenameGrid->Model();
    std::vector<std::vector<std::string>> rows;
    // Row 0 is skipped. Cell takes the column first and the row second.
    for (int row = 1; row < model.RowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < model.ColCount(); ++column)
            cells.push_back(model.Cell(column, row));
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace sonvira::test
