#include "ui/HelpPage.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace sonvira::test {
namespace {

// Where the help page is looked for: beside the executable first (the build
// tree), then in ../share/sonvira (an installation); beside it when missing.
TEST(HelpPageTest, BesideTheExecutableThenInShareThenBesideAgain)
{
    struct Case {
        const char* name;
        bool beside, installed;
        const char* expected;
    };
    for (const Case& c : {
             Case{"build tree", true, false, "bin/Sonvira.html"},
             Case{"installed", false, true, "share/sonvira/Sonvira.html"},
             Case{"both", true, true, "bin/Sonvira.html"},
             Case{"neither", false, false, "bin/Sonvira.html"},
         }) {
        TempDir prefix;
        WriteFileWithParents(prefix / "bin/sonvira", {});
        if (c.beside)
            WriteFile(prefix / "bin/Sonvira.html", {});
        if (c.installed)
            WriteFileWithParents(prefix / "share/sonvira/Sonvira.html", {});
        EXPECT_EQ(HelpPagePath(QString::fromStdString(prefix / "bin")).toStdString(), prefix / c.expected) << c.name;
    }
}

} // namespace
} // namespace sonvira::test
