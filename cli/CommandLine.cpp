/*
 * Turns the words after a command's name into option callbacks and a list of operands, checked
 * against a TCommandSyntax table. Flag and Valued build that table's entries. ParseCommandLine
 * walks the words once, left to right, and calls each option's Take as soon as it meets the
 * option, so a later repeat overwrites whatever an earlier one stored. Words that are not options
 * are collected as operands up to MaxOperands. Every broken rule becomes a UsageError whose text
 * names the command.
 */
#include "cli/CommandLine.h"

#include "cli/Commands.h"

#include <algorithm>

namespace sonvira::cli {

namespace {

constexpr std::string_view kEndOfOptions = "--";

// A word of at least two characters that starts with '-' is an option, so "-" alone and an empty
// word are operands; "--" also passes this test and is handled after the operand branch.
bool IsOption(const std::string& word) { return word.size() >= 2 && word[0] == '-'; }

// The message for a word the command does not take.
std::string UnknownWord(const TCommandSyntax& syntax, const std::string& word)
{
    const std::string command(syntax.Command);
    // A command with neither options nor operands refuses every word in the same way, whatever the
    // word is.
    if (syntax.Options.empty() && syntax.MaxOperands == 0)
        return command + " takes no arguments";
    // A command that has options but no operands calls even a non-option word an "unknown word".
    if (syntax.MaxOperands == 0)
        return "unknown word '" + word + "' for " + command;
    return "unknown option '" + word + "' for " + command;
}

} // namespace

TOption Flag(std::string_view name, std::function<void()> take)
{
    // The flag's callback is wrapped to fit TOption::Take's signature; the empty value the parser
    // passes is dropped.
    return {name, false, [take = std::move(take)](const std::string&) { take(); }};
}

TOption Valued(std::string_view name, std::function<void(const std::string&)> take)
{
    return {name, true, std::move(take)};
}

std::vector<std::string> ParseCommandLine(const TCommandSyntax& syntax, const std::vector<std::string>& args)
{
    const std::string operand(syntax.Operand);
    const std::string command(syntax.Command);
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Once "--" has been seen, every later word is an operand, even one that starts with '-'.
        if (optionsEnded || !IsOption(word)) {
            if (syntax.MaxOperands == 0)
                throw UsageError(UnknownWord(syntax, word));
            // With MaxOperands 1, the words 'a' then 'b' give "takes one DIRECTORY, got 'a' and
            // 'b'", naming the operand already taken and the extra one.
            if (operands.size() == syntax.MaxOperands)
                throw UsageError(command + " takes one " + operand + ", got '" + operands.back() + "' and '" + word + "'");
            operands.push_back(word);
            continue;
        }
        // For a command without operands, "--" is not special: it falls through to the option
        // lookup and is refused as unknown.
        if (word == kEndOfOptions && syntax.MaxOperands > 0) {
            optionsEnded = true;
            continue;
        }
        // "--name=value" gives an option its value in the same word.
        const size_t equals = word.find('=');
        // Without '=', find gives npos and substr keeps the whole word; "--format=json" gives the
        // name "--format", and the value "json" is taken below.
        const std::string_view name = std::string_view(word).substr(0, equals);
        const auto option = std::find_if(syntax.Options.begin(), syntax.Options.end(),
                                         [&](const TOption& known) { return known.Name == name; });
        // A flag given a value with '=', such as "--rename=yes", is refused in the same way as an
        // unknown word.
        if (option == syntax.Options.end() || (equals != std::string::npos && !option->TakesValue))
            throw UsageError(UnknownWord(syntax, word));
        if (!option->TakesValue) {
            option->Take({});
        } else if (equals != std::string::npos) {
            option->Take(word.substr(equals + 1));
        } else {
            if (i + 1 >= args.size())
                throw UsageError("option " + word + " needs a value");
            // The next word is taken as the value even when it starts with '-', and i is moved
            // past it so it is not read again.
            option->Take(args[++i]);
        }
    }
    // Too few operands is found only after every word has been read, so the option callbacks have
    // already run by then.
    if (operands.size() < syntax.MinOperands)
        throw UsageError(command + (syntax.MaxOperands == 1 ? " needs a " : " needs at least one ") + operand);
    return operands;
}

} // namespace sonvira::cli
