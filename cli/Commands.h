#pragma once

#include "cli/CliRunView.h"
#include "platform/Errors.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace sonvira::cli {

// Bad command-line words; main prints the message with a pointer to --help
// and exits with status 2.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailures = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;
// Standard output could not take the rows (the same status as bad usage).
inline constexpr int kExitOutput = 2;

// Each command takes the words after its name and returns the exit status.
int MethodsCommand(const std::vector<std::string>& args, std::ostream& out);
int InfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int UndoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The whole program behind main(): dispatches to the commands. A command
// whose output cannot be written out exits with kExitOutput after a message
// on err; run and undo stop before their next file when it happens.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Does the work of run, apply or undo through its view and says how it ended
// early: kExitFailures for a failure that stopped it (its message on err),
// kExitOutput when out could not take the rows (saying on err whether `what`
// stopped before its next file), kExitInterrupted for an interrupt; nothing
// when it reached its end.
std::optional<int> WorkThrough(TCliRunView& view, std::ostream& out, std::ostream& err, const char* what,
                               const std::function<void()>& work, const std::function<bool()>& stopped);

// The value of --format for rows: "table" or "json".
RowFormat ParseFormat(const std::string& text);

// The value of --legacy-encoding: "windows-1252", "auto" or a code page's
// name, as the run's setting spells it.
std::string ParseLegacyEncoding(const std::string& text);

} // namespace sonvira::cli
