#pragma once

#include "renamer/RunCounts.h"

#include <QString>

#include <cstdint>

#include <string>

namespace sonvira {

// The window's text for a text of the Qt-free core (a method's caption, a
// cell of the results table, a status text, a failure's message): the
// translation of the user's language where the core's English text is one the
// window knows, with its path, name or system error text kept as it is;
// anything else as DisplayText shows it. The core's texts themselves, which
// the command line prints and tests compare, never change.
QString CoreText(const std::string& text);

// The counts shown while a run goes on, in the words of the end-status line:
// "F files, R to rename, E failed" ("renamed" in a real run).
QString RunningCountsText(const TRunCounts& counts, bool testRun);

// A count as tr() takes it for choosing a plural form.
int CountForText(int64_t count);

} // namespace sonvira
