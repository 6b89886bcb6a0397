// The words around the commands, black-box: methods, --help, --version, and
// what is no command.
#include "naming/NamePattern.h"
#include "naming/NameBuilder.h"
#include "tests/cli/CliOutput.h"
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sonvira {
namespace {

test::ProgramOutput Cli(std::vector<std::string> args)
{
    // SONVIRA_CLI becomes the first argument, so each case lists only the words after the program
    // name.
    args.insert(args.begin(), SONVIRA_CLI);
    return test::RunProgram(args);
}

TEST(CommandLine, MethodsListsIndexCaptionAndPattern)
{
    const auto result = Cli({"methods"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Err, "");
    const auto lines = test::Lines(result.Out);
    // The thirteen methods, then the user's own pattern and its syntax.
    ASSERT_EQ(lines.size(), RenameMethods.size() + 1);
    // The last line describes the custom pattern. Its third field is kPatternSyntax, where the
    // method lines have their pattern letters.
    EXPECT_EQ(lines.back(), "--pattern\tCustom Pattern\t" + std::string(kPatternSyntax));
    for (size_t i = 0; i < RenameMethods.size(); ++i) {
        const auto& method = RenameMethods[i];
        // Each line has three tab-separated fields: index, caption, pattern. They come from
        // RenameMethods, so the list and this test cannot drift apart.
        EXPECT_EQ(lines[i], std::to_string(i) + "\t" + std::string(method.Caption) + "\t" + std::string(method.Pattern));
    }
    // Three lines are pinned literally, so a change to the table itself is caught as well. The
    // letters in each pattern follow the parts of the caption in order.
    EXPECT_EQ(lines.front(), "0\tArtist - Album - Track - Title\tabrt");
    EXPECT_EQ(lines[1], "1\tArtist - Album - Title\tabt");
    EXPECT_EQ(lines[12], "12\t[Artist Directory] [Album Directory] Artist - Album - Track - Title\tABabrt");
}

TEST(CommandLine, HelpAndVersion)
{
    const auto help = Cli({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_TRUE(help.Out.starts_with("Usage:\n")) << help.Out;
    // Each of these words must appear somewhere in the help text.
    for (const char* word : {"sonvira-cli run ", "sonvira-cli info ", "sonvira-cli methods", "--move-to DIR",
                             "--rename", "--no-journal", "--format table|json", "--quiet", "130"})
        EXPECT_NE(help.Out.find(word), std::string::npos) << word;
    // The rename methods, one line each, as 'methods' names them.
    for (size_t i = 0; i < RenameMethods.size(); ++i) {
        const std::string number = std::to_string(i);
        // The number is padded to four columns, so every caption starts in the same column: "0"
        // gets three spaces, "12" two. Each caption sits alone on its line.
        const std::string line = "\n  " + number + std::string(4 - number.size(), ' ') +
                                 std::string(RenameMethods[i].Caption) + "\n";
        EXPECT_NE(help.Out.find(line), std::string::npos) << line;
    }
    // Asked anywhere, also after a command and beside bad words, help is all
    // that happens.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-h"}, {"run", "--help"}, {"info", "-h", "missing.mp3"}, {"run", "--bogus", "--help"}}) {
        SCOPED_TRACE(args.back());
        const auto again = Cli(args);
        EXPECT_EQ(again.Status, 0);
        EXPECT_EQ(again.Out, help.Out);
        EXPECT_EQ(again.Err, "");
    }

    const auto version = Cli({"--version"});
    EXPECT_EQ(version.Status, 0);
    // SONVIRA_VERSION must be a string literal for this concatenation to compile.
    EXPECT_EQ(version.Out, "sonvira-cli " SONVIRA_VERSION "\n");
    EXPECT_EQ(version.Err, "");
}

// Every case must exit with 2, print nothing on standard output, and write one line with the
// reason, then the hint to run --help.
TEST(CommandLine, WhatIsNoCommandIsBadUsage)
{
    struct Case {
        std::vector<std::string> Args;
        std::string Message;
    };
    // "Run" shows that command names are case-sensitive. "--format=xml" reaches the value check,
    // so the "=" form works for an option that takes a value. "--rename=yes", a flag given a
    // value, is an unknown option.
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"Run"}, "unknown command 'Run'"},
        {{"--verbose"}, "unknown command '--verbose'"},
        {{"methods", "extra"}, "methods takes no arguments"},
        {{"methods", "--quiet"}, "methods takes no arguments"},
        // Every command's words go through one parser, with each command's own texts.
        {{"run"}, "run needs a DIRECTORY"},
        {{"run", "a", "b"}, "run takes one DIRECTORY, got 'a' and 'b'"},
        {{"run", "--bogus", "a"}, "unknown option '--bogus' for run"},
        {{"run", "--rename=yes", "a"}, "unknown option '--rename=yes' for run"},
        {{"run", "a", "--method"}, "option --method needs a value"},
        {{"run", "--format=xml", "a"}, "--format is table or json, not 'xml'"},
        {{"undo", "a", "b"}, "undo takes one RUN, got 'a' and 'b'"},
        {{"undo", "--rename"}, "unknown option '--rename' for undo"},
        {{"runs", "--"}, "unknown word '--' for runs"},
        {{"runs", "old"}, "unknown word 'old' for runs"},
        {{"runs", "--prune", "-1"}, "--prune needs a number of days, not '-1'"},
        {{"info"}, "info needs at least one FILE"},
        {{"info", "--format"}, "option --format needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        const auto result = Cli(c.Args);
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "sonvira-cli: " + c.Message + "\nTry 'sonvira-cli --help'.\n");
    }
}

} // namespace
} // namespace sonvira
