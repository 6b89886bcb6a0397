#include "ui/SongRenamer.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QIcon>

#include <cstring>
#include <iostream>

namespace {

constexpr const char* kUsage =
    "Usage: sonvira [DIRECTORY | FILE]\n"
    "\n"
    "Opens the window of Sonvira, which gives MP3 files consistent names taken\n"
    "from their ID3 tags. The window starts in DIRECTORY, or in the directory that\n"
    "holds FILE; without one, in the directory of its last use.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "The window's \"View Help\" button opens its help page; sonvira-cli does the\n"
    "same work without a window.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window exists, so that they work without a display.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "sonvira " << SONVIRA_VERSION << '\n';
        return 0;
    }
    QApplication application(argc, argv);
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English without a translation.
    sonvira::InstallTranslations(application, QLocale::system(), QCoreApplication::applicationDirPath());
    // The installed icon and desktop entry, for the title bar and the task switcher.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("sonvira")));
    QGuiApplication::setDesktopFileName(QStringLiteral("sonvira"));
    // Taken from argv, not QApplication::arguments(), so that paths keep their bytes.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    sonvira::TtMainForm form(std::move(arguments),
                             std::make_unique<sonvira::TJsonSettingsStore>(sonvira::TJsonSettingsStore::UserSettingsPath()),
                             sonvira::SystemDesktopServices());
    form.show();
    application.exec();
    return 0;
}
