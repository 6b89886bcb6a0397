#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira::cli {

// One option of a command: a flag, or an option that takes the next word
// (or the text after "=") as its value.
struct TOption {
    std::string_view Name; // "--method"
    bool TakesValue = false;
    std::function<void(const std::string& value)> Take;
};

// A flag: take() runs when the option is given.
TOption Flag(std::string_view name, std::function<void()> take);
// An option with a value: take(value) runs when it is given; it may raise a
// UsageError about the value.
TOption Valued(std::string_view name, std::function<void(const std::string&)> take);

inline constexpr size_t kAnyNumber = std::numeric_limits<size_t>::max();

// The words a command takes: its options and its operands, named as --help
// names them ("DIRECTORY", "RUN", "FILE"); a command without operands has an
// empty Operand.
struct TCommandSyntax {
    std::string_view Command;
    std::vector<TOption> Options;
    std::string_view Operand;
    size_t MinOperands = 0;
    size_t MaxOperands = 0;
};

// Takes the words after the command's name in order: each option as it comes
// (the last of a repeated one wins), "--" ends the options of a command that
// has operands, and every other word (also "-" alone) is an operand. Returns
// the operands. Raises UsageError with the user's text for an unknown option,
// a missing value, or too few or too many operands.
std::vector<std::string> ParseCommandLine(const TCommandSyntax& syntax, const std::vector<std::string>& args);

} // namespace sonvira::cli
