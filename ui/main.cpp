#include "ui/SongRenamer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Taken from argv, not QApplication::arguments(), so that paths keep their bytes.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    sonvira::TtMainForm form(std::move(arguments),
                             std::make_unique<sonvira::TJsonSettingsStore>(sonvira::TJsonSettingsStore::UserSettingsPath()),
                             sonvira::SystemDesktopServices());
    form.show();
    application.exec();
    return 0;
}
