// sonvira-bench-run: the whole-run benchmark. On one generated tree it
// measures, alternating and in one invocation:
//   floor   sonvira-bench-floor, the least work a test-mode run must do;
//   cli     sonvira-cli run --format json, its rows drained from a pipe;
//   unicode the same with --unicode ("Keep All Letters");
//   auto    the same with --legacy-encoding auto (code pages judged per folder);
//   window  Button1Click of the real window under the offscreen platform;
//   method  sonvira-cli run --method 12, the method that makes the most levels;
//   pattern the same names' kind from a pattern of the user's, kPattern;
// then the results table alone with many rows, and last, where it may drop
// the page cache (as root), the floor and the cli again, each started on a
// cold cache, and last rename runs over fresh copies of the tree with the
// journal and without it, against the rename floor (sonvira-bench-floor
// --rename). It prints files per
// second, peak memory and the ratios, and writes everything as JSON.
#include "bench/Corpus.h"
#include "bench/MixedCorpus.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sonvira::bench {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr const char* kUsage =
    "Usage: sonvira-bench-run [--files N] [--seed S] [--runs R] [--grid-rows M] [--grid-runs G]\n"
    "                         [--no-window] [--no-cold] [--no-rename] [--no-mixed] [--corpus DIR]\n"
    "                         [--json FILE]\n"
    "                         [--cli PROGRAM]\n"
    "Generates (or reuses) a tree of N MP3 files (default 10000) in DIR and measures,\n"
    "R times each (default 5, at least 3), alternating: the floor, sonvira-cli run in\n"
    "test mode, the same with --unicode and with --legacy-encoding auto, the\n"
    "window's run, and sonvira-cli run with method 12 and with a pattern that\n"
    "names files alike. Then G times (default 3)\n"
    "a run over M empty songs (default 100000, in DIR-rows) for the window's results\n"
    "table. Then, as root, R times each the floor and the cli run after dropping the\n"
    "page cache. Then R times each, alternating, sonvira-cli run --rename (method 0,\n"
    "in place) over a fresh copy of the tree (DIR-rename, written and synced first),\n"
    "with its journal (below DIR-rename-state) and with --no-journal, and the rename\n"
    "floor (sonvira-bench-floor --rename) likewise. Then R times each, alternating,\n"
    "sonvira-cli run --all-formats over a mixed tree of N files (DIR-mixed: 60 % MP3,\n"
    "25 % FLAC, 10 % M4A, 5 % Ogg Vorbis and Opus) and sonvira-cli run over the MP3\n"
    "tree, warm and, as root, cold: the ratio of their times per file. Writes the\n"
    "figures to FILE (default bench.json). PROGRAM stands in for this build's\n"
    "sonvira-cli.\n";

struct Options {
    CorpusOptions Corpus;
    int Runs = 5;
    int GridRows = 100000;
    int GridRuns = 3;
    bool Window = SONVIRA_BENCH_HAS_WINDOW;
    bool Cold = true;
    bool Rename = true;
    bool Mixed = true;
    std::string CorpusDir = "corpus";
    std::string JsonPath = "bench.json";
    std::string CliPath = SONVIRA_CLI_PATH;
};

// One finished child process.
struct ChildRun {
    double WallSeconds = 0; // from before the spawn to after the wait
    double CpuSeconds = 0;  // the child's user and system time
    long PeakRssKiB = 0;    // the child's ru_maxrss
    int64_t OutputLines = 0;
    std::string LastLine; // its last line of standard output
};

// The naming pattern set against method 12, which also makes two levels of
// directories and a name of track and title.
constexpr const char* kPattern = "{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}";
constexpr const char* kPatternMethod = "12";

constexpr const char* kDropCaches = "/proc/sys/vm/drop_caches";
// sonvira-cli's exit status when some rows failed: a rename run over the
// tree has clashing names.
constexpr int kSomeRowsFailed = 1;

// Writes the page cache, dentries and inodes out of memory, so that the next
// run reads from the disk; false where that is not permitted.
bool DropCaches()
{
    ::sync();
    std::ofstream control(kDropCaches);
    control << "3\n";
    control.flush();
    return static_cast<bool>(control);
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs program with args, standard output into a pipe that is read to its
// end (lines counted, the last one kept), standard error to /dev/null when
// quietErrors. Raises when it cannot start or does not exit with a status
// from 0 to maxStatus.
ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, bool quietErrors,
                  int maxStatus = 0)
{
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e != nullptr; ++e)
        envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings(args);
    std::vector<char*> argv;
    for (auto& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (quietErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ChildRun result;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawnError = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawnError != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(spawnError));
    }

    std::string line;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                ++result.OutputLines;
                result.LastLine = std::move(line);
                line.clear();
            } else {
                line += buffer[i];
            }
        }
    }
    ::close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.WallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    result.PeakRssKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > maxStatus)
        throw std::runtime_error(args[0] + " failed (status " + std::to_string(status) + ")");
    return result;
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The timed figures of one contender over all rounds.
struct Series {
    explicit Series(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::vector<double> Seconds;
    std::vector<double> CpuSeconds;
    std::vector<long> PeakRssKiB;

    void Add(double seconds, const ChildRun& child)
    {
        Seconds.push_back(seconds);
        CpuSeconds.push_back(child.CpuSeconds);
        PeakRssKiB.push_back(child.PeakRssKiB);
    }
    long MaxRss() const { return PeakRssKiB.empty() ? 0 : *std::max_element(PeakRssKiB.begin(), PeakRssKiB.end()); }

    json ToJson(int files) const
    {
        const double median = Median(Seconds);
        return {{"Seconds", Seconds},       {"MedianSeconds", median},    {"FilesPerSecond", files / median},
                {"CpuSeconds", CpuSeconds}, {"MedianCpuSeconds", Median(CpuSeconds)},
                {"PeakRssKiB", PeakRssKiB}};
    }
};

class Bench {
public:
    explicit Bench(Options options) : options_(std::move(options)) {}

    int Run()
    {
        const std::string loadAtStart = LoadAverage();
        std::printf("load average at start: %s\n", loadAtStart.c_str());
        const CorpusSummary corpus = EnsureCorpus(options_.CorpusDir, options_.Corpus);
        files_ = corpus.Mp3Files;
        std::printf("tree: %d MP3 files, %d other files, %d directories in %s (seed %llu)\n", corpus.Mp3Files,
                    corpus.OtherFiles, corpus.Directories, options_.CorpusDir.c_str(),
                    static_cast<unsigned long long>(options_.Corpus.Seed));
        std::fflush(stdout);

        // Warm the page cache and check that each contender sees every file.
        Expect("floor", Report(Floor()).at("Files").get<int64_t>(), files_);
        Expect("cli rows", Cli(options_.CorpusDir).OutputLines, files_);
        Expect("unicode rows", Cli(options_.CorpusDir, {"--unicode"}).OutputLines, files_);
        Expect("auto rows", Cli(options_.CorpusDir, {"--legacy-encoding", "auto"}).OutputLines, files_);
        if (options_.Window)
            Expect("window rows", Report(Window({options_.CorpusDir})).at("Rows").get<int64_t>(), files_);
        Expect("method rows", Cli(options_.CorpusDir, {"--method", kPatternMethod}).OutputLines, files_);
        Expect("pattern rows", Cli(options_.CorpusDir, {"--pattern", kPattern}).OutputLines, files_);

        Series floor("floor"), cli("cli"), unicode("unicode"), automatic("auto"), window("window"),
            method("method"), pattern("pattern");
        std::vector<double> cliOverFloor, unicodeOverCli, autoOverCli, windowOverCli, patternOverMethod;
        constexpr int kContenders = 7;
        for (int round = 0; round < options_.Runs; ++round) {
            // Each round starts with another contender, so none always runs
            // first or last.
            double floorSeconds = 0, cliSeconds = 0, unicodeSeconds = 0, autoSeconds = 0, windowSeconds = 0,
                   methodSeconds = 0, patternSeconds = 0;
            for (int slot = 0; slot < kContenders; ++slot) {
                switch ((round + slot) % kContenders) {
                case 0: {
                    const ChildRun child = Floor();
                    floorSeconds = child.WallSeconds;
                    floor.Add(floorSeconds, child);
                    break;
                }
                case 1: {
                    const ChildRun child = Cli(options_.CorpusDir);
                    cliSeconds = child.WallSeconds;
                    cli.Add(cliSeconds, child);
                    break;
                }
                case 2: {
                    const ChildRun child = Cli(options_.CorpusDir, {"--unicode"});
                    unicodeSeconds = child.WallSeconds;
                    unicode.Add(unicodeSeconds, child);
                    break;
                }
                case 3: {
                    const ChildRun child = Cli(options_.CorpusDir, {"--method", kPatternMethod});
                    methodSeconds = child.WallSeconds;
                    method.Add(methodSeconds, child);
                    break;
                }
                case 4: {
                    const ChildRun child = Cli(options_.CorpusDir, {"--pattern", kPattern});
                    patternSeconds = child.WallSeconds;
                    pattern.Add(patternSeconds, child);
                    break;
                }
                case 5: {
                    const ChildRun child = Cli(options_.CorpusDir, {"--legacy-encoding", "auto"});
                    autoSeconds = child.WallSeconds;
                    automatic.Add(autoSeconds, child);
                    break;
                }
                default:
                    if (options_.Window) {
                        // The window's figure is the time of Button1Click
                        // inside the child, not the start of Qt and the
                        // creation of the window.
                        const ChildRun child = Window({options_.CorpusDir});
                        windowSeconds = Report(child).at("RunSeconds").get<double>();
                        window.Add(windowSeconds, child);
                    }
                    break;
                }
            }
            cliOverFloor.push_back(cliSeconds / floorSeconds);
            unicodeOverCli.push_back(unicodeSeconds / cliSeconds);
            patternOverMethod.push_back(patternSeconds / methodSeconds);
            autoOverCli.push_back(autoSeconds / cliSeconds);
            if (options_.Window)
                windowOverCli.push_back(windowSeconds / cliSeconds);
        }

        // The results table with many rows: a run over empty songs, each
        // giving a row for almost no work; the command line's time over the
        // same tree shows what the rest of the run costs.
        json grid = json::array();
        if (options_.Window && options_.GridRuns > 0) {
            const std::string rowsTree = options_.CorpusDir + "-rows";
            Expect("empty songs", EnsureEmptySongs(rowsTree, options_.GridRows).Mp3Files, options_.GridRows);
            for (int i = 0; i < options_.GridRuns; ++i) {
                const ChildRun cliChild = Cli(rowsTree);
                const ChildRun child = Window({"--grid", rowsTree});
                json figures = Report(child);
                Expect("grid rows", figures.at("Rows").get<int64_t>(), options_.GridRows);
                figures["CliSeconds"] = cliChild.WallSeconds;
                figures["CliPeakRssKiB"] = cliChild.PeakRssKiB;
                figures["ProcessPeakRssKiB"] = child.PeakRssKiB;
                grid.push_back(figures);
            }
        }
        const json cold = options_.Cold ? MeasureCold() : json();
        const json rename = options_.Rename ? MeasureRename() : json();
        const json mixed = options_.Mixed ? MeasureMixed() : json();
        const std::string loadAtEnd = LoadAverage();

        Print({floor, cli, unicode, automatic, window, method, pattern},
              {cliOverFloor, unicodeOverCli, autoOverCli, windowOverCli, patternOverMethod}, grid, cold, rename, mixed,
              loadAtStart, loadAtEnd);
        return 0;
    }

private:
    // The floor and the cli, each after the page cache was dropped,
    // alternating which goes first; null where the cache cannot be dropped.
    json MeasureCold() const
    {
        if (!DropCaches())
            return nullptr;
        Series floor("floor"), cli("cli");
        std::vector<double> cliOverFloor;
        for (int round = 0; round < options_.Runs; ++round) {
            double floorSeconds = 0, cliSeconds = 0;
            for (int slot = 0; slot < 2; ++slot) {
                DropCaches();
                if ((round + slot) % 2 == 0) {
                    const ChildRun child = Floor();
                    floorSeconds = child.WallSeconds;
                    floor.Add(floorSeconds, child);
                } else {
                    const ChildRun child = Cli(options_.CorpusDir);
                    cliSeconds = child.WallSeconds;
                    cli.Add(cliSeconds, child);
                }
            }
            cliOverFloor.push_back(cliSeconds / floorSeconds);
        }
        return {{"Floor", floor.ToJson(files_)},
                {"Cli", cli.ToJson(files_)},
                {"RatioCliOverFloor", cliOverFloor},
                {"MedianRatioCliOverFloor", Median(cliOverFloor)}};
    }

    // Test runs over the mixed tree (--all-formats) and over the MP3 tree,
    // alternating which goes first: the ratio of their times per file, warm
    // and, where the page cache can be dropped, cold.
    json MeasureMixed() const
    {
        const std::string tree = options_.CorpusDir + "-mixed";
        const int mixedFiles = EnsureMixedCorpus(tree, options_.Corpus.Mp3Files, options_.Corpus.Seed).Mp3Files;
        Expect("mixed rows", Cli(tree, {"--all-formats"}).OutputLines, mixedFiles);
        json figures;
        for (const bool cold : {false, true}) {
            if (cold && (!options_.Cold || !DropCaches()))
                break;
            Series mixed("mixed"), mp3("mp3");
            std::vector<double> ratios;
            for (int round = 0; round < options_.Runs; ++round) {
                double mixedSeconds = 0, mp3Seconds = 0;
                for (int slot = 0; slot < 2; ++slot) {
                    if (cold)
                        DropCaches();
                    if ((round + slot) % 2 == 0) {
                        const ChildRun child = Cli(tree, {"--all-formats"});
                        mixedSeconds = child.WallSeconds;
                        mixed.Add(mixedSeconds, child);
                    } else {
                        const ChildRun child = Cli(options_.CorpusDir);
                        mp3Seconds = child.WallSeconds;
                        mp3.Add(mp3Seconds, child);
                    }
                }
                ratios.push_back((mixedSeconds / mixedFiles) / (mp3Seconds / files_));
            }
            figures[cold ? "Cold" : "Warm"] = {{"Mixed", mixed.ToJson(mixedFiles)},
                                               {"Mp3", mp3.ToJson(files_)},
                                               {"RatioMixedOverMp3", ratios},
                                               {"MedianRatioMixedOverMp3", Median(ratios)}};
        }
        figures["MixedFiles"] = mixedFiles;
        return figures;
    }

    // Rename runs with the journal and with --no-journal, and the rename
    // floor, rotating which goes first, each over a fresh copy of the tree on
    // the tree's file system: the journal's cost is the ratio of the first
    // two, the run's cost per renamed file over the floor's the third.
    json MeasureRename() const
    {
        namespace fs = std::filesystem;
        const std::string tree = options_.CorpusDir + "-rename";
        const std::string state = fs::absolute(options_.CorpusDir + "-rename-state").string();
        Series journal("journal"), without("without"), floor("rename floor");
        std::vector<double> journalOverWithout, renameOverFloor;
        for (int round = 0; round < options_.Runs; ++round) {
            double journalSeconds = 0, withoutSeconds = 0, journalPerFile = 0, floorPerFile = 0;
            for (int slot = 0; slot < 3; ++slot) {
                const int contender = (round + slot) % 3;
                int renamed = 0;
                const ChildRun child = contender == 2 ? RenameFloorRun(tree, renamed)
                                                      : Rename(tree, state, contender == 0, renamed);
                (contender == 0 ? journal : contender == 1 ? without : floor).Add(child.WallSeconds, child);
                const double perFile = child.WallSeconds / std::max(renamed, 1);
                if (contender == 0) {
                    journalSeconds = child.WallSeconds;
                    journalPerFile = perFile;
                } else if (contender == 1) {
                    withoutSeconds = child.WallSeconds;
                } else {
                    floorPerFile = perFile;
                }
            }
            journalOverWithout.push_back(journalSeconds / withoutSeconds);
            renameOverFloor.push_back(journalPerFile / floorPerFile);
        }
        fs::remove_all(tree);
        fs::remove_all(state);
        return {{"Journal", journal.ToJson(files_)},
                {"WithoutJournal", without.ToJson(files_)},
                {"RenameFloor", floor.ToJson(files_)},
                {"RatioJournalOverWithout", journalOverWithout},
                {"MedianRatioJournalOverWithout", Median(journalOverWithout)},
                {"RatioRenameOverFloorPerRenamedFile", renameOverFloor},
                {"MedianRatioRenameOverFloor", Median(renameOverFloor)}};
    }

    // A fresh copy of the tree at tree, put on the disk; returns its MP3 paths.
    std::vector<std::string> FreshTree(const std::string& tree) const
    {
        namespace fs = std::filesystem;
        fs::remove_all(tree);
        Expect("rename tree", GenerateCorpus(tree, options_.Corpus).Mp3Files, files_);
        ::sync();
        return Mp3Paths(tree);
    }

    static std::vector<std::string> Mp3Paths(const std::string& tree)
    {
        std::vector<std::string> paths;
        for (const auto& item : std::filesystem::recursive_directory_iterator(tree)) {
            if (item.is_regular_file() && item.path().extension() == ".mp3")
                paths.push_back(item.path().string());
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // How many MP3 paths of tree were not there before.
    static int NewPaths(const std::string& tree, const std::vector<std::string>& before)
    {
        int count = 0;
        for (const std::string& path : Mp3Paths(tree))
            count += std::binary_search(before.begin(), before.end(), path) ? 0 : 1;
        return count;
    }

    // sonvira-cli run --rename, method 0 in place, over a copy of the tree
    // made afresh (generated from the same options) and put on the disk
    // first; its journal, if any, goes below state.
    ChildRun Rename(const std::string& tree, const std::string& state, bool withJournal, int& renamed) const
    {
        namespace fs = std::filesystem;
        fs::remove_all(state);
        const std::vector<std::string> before = FreshTree(tree);
        std::vector<std::string> args{options_.CliPath, "run", "--rename", "--method", "0", "--format", "json",
                                      "--quiet"};
        if (!withJournal)
            args.push_back("--no-journal");
        args.push_back(tree);
        const ChildRun child = RunChild(args, {"XDG_STATE_HOME=" + state}, true, kSomeRowsFailed);
        if (child.OutputLines < files_)
            throw std::runtime_error("rename rows: " + std::to_string(child.OutputLines) + " where the tree has " +
                                     std::to_string(files_) + " MP3 files");
        if (fs::exists(state) != withJournal)
            throw std::runtime_error(withJournal ? "the rename run wrote no journal"
                                                 : "the rename run with --no-journal wrote a journal");
        renamed = NewPaths(tree, before);
        return child;
    }

    // The rename floor over a fresh copy of the tree.
    ChildRun RenameFloorRun(const std::string& tree, int& renamed) const
    {
        const std::vector<std::string> before = FreshTree(tree);
        const ChildRun child = RunChild({SONVIRA_BENCH_FLOOR_PATH, "--rename", tree}, {}, false);
        renamed = NewPaths(tree, before);
        return child;
    }

    static void Expect(const std::string& what, int64_t got, int64_t expected)
    {
        if (got != expected)
            throw std::runtime_error(what + ": " + std::to_string(got) + " where the tree has " +
                                     std::to_string(expected) + " MP3 files");
    }

    // What a bench child printed: one JSON object on its last line.
    static json Report(const ChildRun& child) { return json::parse(child.LastLine); }

    ChildRun Floor() const { return RunChild({SONVIRA_BENCH_FLOOR_PATH, options_.CorpusDir}, {}, false); }

    // A test-mode run of the command line, its rows drained from the pipe.
    ChildRun Cli(const std::string& tree, std::vector<std::string> extraArgs = {}) const
    {
        std::vector<std::string> args{options_.CliPath, "run", "--format", "json"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        args.push_back(tree);
        return RunChild(args, {}, true);
    }

    // The window's run over tree, or with "--grid" its run over the empty
    // songs followed by scrolling and resizing.
    ChildRun Window(std::vector<std::string> args) const
    {
        args.insert(args.begin(), SONVIRA_BENCH_WINDOW_PATH);
        return RunChild(args, {"QT_QPA_PLATFORM=offscreen"}, false);
    }

    struct Contenders {
        const Series& Floor;
        const Series& Cli;
        const Series& Unicode;
        const Series& Auto;
        const Series& Window;
        const Series& Method;
        const Series& Pattern;
    };
    // Each round's ratios.
    struct Ratios {
        const std::vector<double>& CliOverFloor;
        const std::vector<double>& UnicodeOverCli;
        const std::vector<double>& AutoOverCli;
        const std::vector<double>& WindowOverCli;
        const std::vector<double>& PatternOverMethod;
    };

    void Print(const Contenders& series, const Ratios& ratios, const json& grid, const json& cold, const json& rename,
               const json& mixed, const std::string& loadAtStart, const std::string& loadAtEnd) const
    {
        const auto& [cliOverFloor, unicodeOverCli, autoOverCli, windowOverCli, patternOverMethod] = ratios;
        std::printf("%-8s %10s %12s %10s %16s\n", "", "median s", "files/s", "cpu s", "peak RSS MiB");
        const auto line = [this](const Series& series) {
            if (series.Seconds.empty())
                return;
            const double median = Median(series.Seconds);
            std::printf("%-8s %10.4f %12.0f %10.4f %16.1f\n", series.Name.c_str(), median, files_ / median,
                        Median(series.CpuSeconds), series.MaxRss() / 1024.0);
        };
        line(series.Floor);
        line(series.Cli);
        line(series.Unicode);
        line(series.Auto);
        line(series.Window);
        line(series.Method);
        line(series.Pattern);
        std::printf("peak RSS: ru_maxrss of each child process (the window's includes Qt and its table)\n");
        std::printf("window time: Button1Click inside the child; floor and cli: the child process, spawn to exit\n");
        std::printf("ratio cli/floor: %.3f\n", Median(cliOverFloor));
        std::printf("ratio unicode/cli (the cost of Keep All Letters): %.3f\n", Median(unicodeOverCli));
        std::printf("ratio auto/default (--legacy-encoding auto over the default): %.3f\n",
                    Median(autoOverCli));
        if (!windowOverCli.empty())
            std::printf("ratio window/cli: %.3f\n", Median(windowOverCli));
        std::printf("method: --method %s; pattern: --pattern '%s'\n", kPatternMethod, kPattern);
        std::printf("ratio pattern/method: %.3f\n", Median(patternOverMethod));
        for (const auto& figures : grid) {
            std::printf("grid: %d rows appended by a run in %.3f s (the cli's run: %.3f s), %d scroll steps in "
                        "%.3f s, %d resizes in %.3f s; peak RSS %.1f MiB (the cli's: %.1f MiB)\n",
                        figures.at("Rows").get<int>(), figures.at("AppendSeconds").get<double>(),
                        figures.at("CliSeconds").get<double>(), figures.at("ScrollSteps").get<int>(),
                        figures.at("ScrollSeconds").get<double>(), figures.at("Resizes").get<int>(),
                        figures.at("ResizeSeconds").get<double>(), figures.at("ProcessPeakRssKiB").get<long>() / 1024.0,
                        figures.at("CliPeakRssKiB").get<long>() / 1024.0);
        }
        if (cold.is_object()) {
            std::printf("cold (page cache dropped before each run), median s: floor %.4f, cli %.4f\n",
                        cold.at("Floor").at("MedianSeconds").get<double>(),
                        cold.at("Cli").at("MedianSeconds").get<double>());
            std::printf("ratio cold cli/floor: %.3f\n", cold.at("MedianRatioCliOverFloor").get<double>());
        } else if (options_.Cold) {
            std::printf("cold figures: not measured (dropping the page cache needs root: %s)\n", kDropCaches);
        }
        if (rename.is_object()) {
            std::printf("rename: journal %.4f s, without %.4f s, ratio journal/without %.3f\n",
                        rename.at("Journal").at("MedianSeconds").get<double>(),
                        rename.at("WithoutJournal").at("MedianSeconds").get<double>(),
                        rename.at("MedianRatioJournalOverWithout").get<double>());
            std::printf("ratio rename/floor (per renamed file, the run with its journal): %.3f\n",
                        rename.at("MedianRatioRenameOverFloor").get<double>());
        }
        if (mixed.is_object()) {
            for (const char* kind : {"Warm", "Cold"}) {
                if (!mixed.contains(kind))
                    continue;
                const json& figures = mixed.at(kind);
                std::printf("mixed tree (%d files), %s, median s: mixed %.4f, mp3 %.4f\n",
                            mixed.at("MixedFiles").get<int>(), kind,
                            figures.at("Mixed").at("MedianSeconds").get<double>(),
                            figures.at("Mp3").at("MedianSeconds").get<double>());
                std::printf("ratio %smixed/mp3 (per file): %.3f\n", kind == std::string("Cold") ? "cold " : "",
                            figures.at("MedianRatioMixedOverMp3").get<double>());
            }
        }
        std::printf("load average at end: %s\n", loadAtEnd.c_str());

        json out = {{"Files", files_},
                    {"Seed", options_.Corpus.Seed},
                    {"Runs", options_.Runs},
                    {"LoadAverageAtStart", loadAtStart},
                    {"LoadAverageAtEnd", loadAtEnd},
                    {"Floor", series.Floor.ToJson(files_)},
                    {"Cli", series.Cli.ToJson(files_)},
                    {"CliUnicode", series.Unicode.ToJson(files_)},
                    {"RatioCliOverFloor", cliOverFloor},
                    {"MedianRatioCliOverFloor", Median(cliOverFloor)},
                    {"RatioUnicodeOverCli", unicodeOverCli},
                    {"MedianRatioUnicodeOverCli", Median(unicodeOverCli)},
                    {"Method", series.Method.ToJson(files_)},
                    {"Pattern", series.Pattern.ToJson(files_)},
                    {"RatioPatternOverMethod", patternOverMethod},
                    {"MedianRatioPatternOverMethod", Median(patternOverMethod)},
                    {"CliAuto", series.Auto.ToJson(files_)},
                    {"RatioAutoOverDefault", autoOverCli},
                    {"MedianRatioAutoOverDefault", Median(autoOverCli)}};
        if (options_.Window) {
            out["Window"] = series.Window.ToJson(files_);
            out["RatioWindowOverCli"] = windowOverCli;
            out["MedianRatioWindowOverCli"] = Median(windowOverCli);
            out["Grid"] = grid;
        }
        if (cold.is_object())
            out["Cold"] = cold;
        if (rename.is_object())
            out["Rename"] = rename;
        if (mixed.is_object())
            out["Mixed"] = mixed;
        std::ofstream file(options_.JsonPath, std::ios::trunc);
        file << out.dump(2) << '\n';
        if (!file)
            throw std::runtime_error("cannot write " + options_.JsonPath);
        std::printf("figures written to %s\n", options_.JsonPath.c_str());
    }

    Options options_;
    int files_ = 0;
};

std::optional<Options> ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-window") {
            options.Window = false;
            continue;
        }
        if (arg == "--no-cold") {
            options.Cold = false;
            continue;
        }
        if (arg == "--no-rename") {
            options.Rename = false;
            continue;
        }
        if (arg == "--no-mixed") {
            options.Mixed = false;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--files")
            options.Corpus.Mp3Files = std::stoi(value);
        else if (arg == "--seed")
            options.Corpus.Seed = std::stoull(value);
        else if (arg == "--runs")
            options.Runs = std::stoi(value);
        else if (arg == "--grid-rows")
            options.GridRows = std::stoi(value);
        else if (arg == "--grid-runs")
            options.GridRuns = std::stoi(value);
        else if (arg == "--corpus")
            options.CorpusDir = value;
        else if (arg == "--json")
            options.JsonPath = value;
        else if (arg == "--cli")
            options.CliPath = value;
        else
            return std::nullopt;
    }
    if (options.Runs < 3 || options.Corpus.Mp3Files < 1 || options.GridRows < 1 || options.GridRuns < 0)
        return std::nullopt;
    return options;
}

} // namespace
} // namespace sonvira::bench

int main(int argc, char** argv)
{
    std::optional<sonvira::bench::Options> options;
    try {
        options = sonvira::bench::ParseArguments(argc, argv);
    } catch (const std::exception&) {
    }
    if (!options) {
        std::fputs(sonvira::bench::kUsage, stderr);
        return 2;
    }
    try {
        return sonvira::bench::Bench(std::move(*options)).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonvira-bench-run: %s\n", error.what());
        return 1;
    }
}
