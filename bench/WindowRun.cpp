// sonvira-bench-window: the window's side of the whole-run benchmark, under
// whatever Qt platform is set (the offscreen one when none is).
//
//   sonvira-bench-window DIRECTORY  a test-mode run over DIRECTORY through
//                                   Button1Click of the real window
//   sonvira-bench-window --grid DIRECTORY
//                                   the same over a tree of empty songs, one
//                                   row each, then the full table scrolled
//                                   and the window resized
//
// Prints what it measured as one JSON object.
#include "ui/SongRenamer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace sonvira {
namespace {

constexpr int kScrollSteps = 1000;
constexpr int kResizes = 50;
constexpr QSize kSmallWindow{800, 600};
constexpr QSize kLargeWindow{1280, 960};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long PeakRssKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A window of its own: settings in a temporary directory, an error box that
// does not block, no picker, nothing opened on the desktop.
class BenchWindow {
public:
    BenchWindow()
        : form_({}, std::make_unique<TJsonSettingsStore>(settingsDir_.filePath("Sonvira.json").toStdString()),
                QuietDesktop())
    {
        form_.resize(kSmallWindow);
        form_.show();
        QApplication::processEvents();
    }

    TtMainForm& Form() { return form_; }

private:
    static TDesktopServices QuietDesktop()
    {
        TDesktopServices desktop;
        desktop.ShowError = [](QWidget*, const QString& message) {
            std::fprintf(stderr, "error box: %s\n", message.toLocal8Bit().constData());
        };
        desktop.PickDirectory = [](QWidget*, const QString&) { return std::optional<QString>(); };
        desktop.OpenUrl = [](const QUrl&) { return false; };
        desktop.StartDetached = [](const QString&, const QStringList&) { return false; };
        desktop.ShowInformation = [](QWidget*, const QString&, const QString&) {};
        desktop.Confirm = [](QWidget*, const QString&) { return TConfirmAnswer{true, false}; };
        desktop.HtmlBrowserRegistered = [] { return false; };
        return desktop;
    }

    QTemporaryDir settingsDir_;
    TtMainForm form_;
};

// A test-mode run over directory through the window's own button.
double RunOver(TtMainForm& form, const char* directory)
{
    // The window takes full paths only.
    form.edDirectory->setText(QFileInfo(QString::fromLocal8Bit(directory)).absoluteFilePath());
    form.edFilter->setText("*.*");
    form.cbRenameMethod->setCurrentIndex(0);
    form.CheckBox1->setChecked(false);
    form.CheckBox2->setChecked(true);
    QApplication::processEvents();
    const auto start = Clock::now();
    form.Button1Click();
    return SecondsSince(start);
}

int RunOnce(const char* directory)
{
    BenchWindow window;
    TtMainForm& form = window.Form();
    const long rssBefore = PeakRssKiB();
    const double seconds = RunOver(form, directory);
    std::printf("{\"RunSeconds\":%.6f,\"Rows\":%d,\"PeakRssBeforeRunKiB\":%ld,\"PeakRssKiB\":%ld}\n", seconds,
                form.RenameGrid->Model().RowCount() - 1, rssBefore, PeakRssKiB());
    return 0;
}

// The rows come from a run over a tree of empty songs, so they are appended
// exactly as a run appends them; then the full table is scrolled and the
// window resized.
int GridOnce(const char* directory)
{
    BenchWindow window;
    TtMainForm& form = window.Form();
    const double appendSeconds = RunOver(form, directory);
    const int rows = form.RenameGrid->Model().RowCount() - 1;

    // Jumps across the whole table, each painted before the next.
    const auto scrollStart = Clock::now();
    for (int step = 0; step < kScrollSteps; ++step) {
        form.SetTopRow(1 + static_cast<int>(static_cast<long long>(step) * rows / kScrollSteps));
        form.RenameGrid->viewport()->repaint();
    }
    const double scrollSeconds = SecondsSince(scrollStart);

    const auto resizeStart = Clock::now();
    for (int i = 0; i < kResizes; ++i) {
        form.resize(i % 2 == 0 ? kLargeWindow : kSmallWindow);
        QApplication::processEvents();
        form.repaint();
    }
    const double resizeSeconds = SecondsSince(resizeStart);

    std::printf("{\"Rows\":%d,\"AppendSeconds\":%.6f,\"ScrollSteps\":%d,\"ScrollSeconds\":%.6f,"
                "\"Resizes\":%d,\"ResizeSeconds\":%.6f,\"PeakRssKiB\":%ld}\n",
                rows, appendSeconds, kScrollSteps, scrollSeconds, kResizes, resizeSeconds, PeakRssKiB());
    return 0;
}

} // namespace
} // namespace sonvira

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--grid")
        return sonvira::GridOnce(argv[2]);
    if (argc == 2)
        return sonvira::RunOnce(argv[1]);
    std::fputs("Usage: sonvira-bench-window [--grid] DIRECTORY\n", stderr);
    return 2;
}
