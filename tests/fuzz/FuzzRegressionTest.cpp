#include "fuzz/FuzzTargets.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace sonvira::fuzz {

// The target's name, in the names of the tests that CTest lists.
void PrintTo(const Target& target, std::ostream* out) { *out << target.Name; }

} // namespace sonvira::fuzz

namespace sonvira {
namespace {

namespace fs = std::filesystem;
using fuzz::Target;

// The files of one target's folder under root, sorted; none when it has no folder.
std::vector<fs::path> InputsOf(const std::string& root, std::string_view target)
{
    std::vector<fs::path> inputs;
    const fs::path folder = fs::path(root) / target;
    if (fs::is_directory(folder)) {
        for (const auto& item : fs::directory_iterator(folder))
            inputs.push_back(item.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void Replay(const Target& target, const fs::path& input)
{
    SCOPED_TRACE(input.string());
    const test::Bytes bytes = test::ReadFile(input);
    try {
        target.Run(bytes.data(), bytes.size());
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "fuzz_" << target.Name << ": " << failure.what();
    }
}

class FuzzTarget : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzTarget, ReplaysItsSeedsAndEveryFormerFailure)
{
    const auto seeds = InputsOf(SONVIRA_FUZZ_SEEDS, GetParam().Name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for fuzz_" << GetParam().Name;
    for (const auto& seed : seeds)
        Replay(GetParam(), seed);
    for (const auto& input : InputsOf(SONVIRA_FUZZ_REGRESSIONS, GetParam().Name))
        Replay(GetParam(), input);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTarget, ::testing::ValuesIn(fuzz::Targets),
                         [](const auto& info) { return std::string(info.param.Name); });

// A folder of failures that no target replays would be forgotten silently.
TEST(FuzzRegressions, EveryFolderNamesATarget)
{
    for (const auto& item : fs::directory_iterator(SONVIRA_FUZZ_REGRESSIONS)) {
        const std::string name = item.path().filename().string();
        EXPECT_TRUE(std::any_of(fuzz::Targets.begin(), fuzz::Targets.end(),
                                [&](const Target& target) { return target.Name == name; }))
            << item.path() << " names no fuzz target";
    }
}

} // namespace
} // namespace sonvira
