/*
 * Writes and reads run journals: JSON-lines files in the user's state directory, where each line
 * is one object told apart by the key it carries. TJournalWriter creates a uniquely named file,
 * locks it and writes a header line. Its Add methods then only buffer lines in pending_, until
 * Sync writes them with fdatasync or the destructor flushes what is left. ReadJournal rebuilds a
 * TJournal from such a file and drops a last line that was cut short. File lines must come in id
 * order, and Stamped, Moved and Failed lines point back to an earlier file by its id. Once a write
 * or sync fails, the writer is broken, and every later Add or Sync throws.
 */
#include "renamer/RunJournal.h"

#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Stream.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {

namespace {

using nlohmann::json;

constexpr const char* kStateBelowHome = "/.local/state";
// This ends in the delimiter, so an entry name can be appended straight onto the journal
// directory.
constexpr const char* kJournalsBelowState = "/Quorvel/Sonvira/runs/";
constexpr const char* kJournalExtension = ".jsonl";
// Only the owning user can read the journal directory and its files.
constexpr mode_t kJournalDirectoryMode = 0700;
constexpr mode_t kJournalMode = 0600;
// How many names are tried when two journals would share one.
constexpr int kNameAttempts = 100;

// The keys of the lines; a line is told by the key it carries.
namespace key {
// ReadLine checks the line kinds in this order: header, Dir, File, RemovedDir, Stamped, Moved,
// Failed, EntryFailed. The other keys are fields inside those lines.
constexpr const char* kJournal = "Journal";
constexpr const char* kVersion = "Version";
constexpr const char* kStart = "Start";
constexpr const char* kPid = "Pid";
constexpr const char* kDirectory = "Directory";
constexpr const char* kMethod = "Method";
constexpr const char* kPattern = "Pattern";
constexpr const char* kMoveTo = "MoveTo";
constexpr const char* kUndoes = "Undoes";
constexpr const char* kDir = "Dir";
constexpr const char* kFile = "File";
constexpr const char* kOld = "Old";
constexpr const char* kNew = "New";
constexpr const char* kDev = "Dev";
constexpr const char* kIno = "Ino";
constexpr const char* kSize = "Size";
constexpr const char* kMtime = "Mtime";
constexpr const char* kTrailer = "Trailer";
constexpr const char* kStamp = "Stamp";
constexpr const char* kStamped = "Stamped";
constexpr const char* kMoved = "Moved";
constexpr const char* kFailed = "Failed";
constexpr const char* kEntryFailed = "EntryFailed";
constexpr const char* kError = "Error";
constexpr const char* kCompanion = "Companion";
constexpr const char* kRemovedDir = "RemovedDir";
constexpr const char* kMode = "Mode";
constexpr const char* kUid = "Uid";
constexpr const char* kGid = "Gid";
constexpr const char* kJunk = "Junk";
constexpr const char* kName = "Name";
constexpr const char* kKept = "Kept";
} // namespace key

// This is added to a journal path without its extension to name its kept directory.
constexpr std::string_view kKeptSuffix = ".kept/";

// Turns each byte into two lowercase digits, high nibble first, so 0x3A becomes "3a". Paths are
// stored this way, so names that are not valid UTF-8 still fit in a JSON string.
std::string Hex(const uint8_t* bytes, size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::string Hex(const std::string& bytes) { return Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }

// Only lowercase digits are accepted, matching what Hex writes; any other character throws.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw Exception("bad hexadecimal text");
}

// Odd-length text throws, and "3a" gives the byte 0x3A. Empty text gives an empty string, which is
// how absent header fields read back.
std::string Unhex(const std::string& text)
{
    if (text.size() % 2 != 0)
        throw Exception("bad hexadecimal text");
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1]));
    return bytes;
}

// An absent trailer is written as JSON null, and TrailerFrom reads that back as nullopt.
json TrailerValue(const std::optional<TTrailerBytes>& trailer)
{
    return trailer ? json(Hex(trailer->data(), trailer->size())) : json(nullptr);
}

// The part of a file's line that a track and a companion share.
json FileLine(int64_t id, const std::string& oldPath, const std::string& newPath, const TFileIdentity& before)
{
    return json{{key::kFile, id},
                {key::kOld, Hex(oldPath)},
                {key::kNew, Hex(newPath)},
                {key::kDev, before.Device},
                {key::kIno, before.Inode},
                {key::kSize, before.Size},
                {key::kMtime, before.ModifiedNs()}};
}

// A non-null value must decode to exactly the size of a trailer, or the line is treated as
// damaged.
std::optional<TTrailerBytes> TrailerFrom(const json& value)
{
    if (value.is_null())
        return std::nullopt;
    const std::string bytes = Unhex(value.get<std::string>());
    TTrailerBytes trailer{};
    if (bytes.size() != trailer.size())
        throw Exception("a trailer is not 128 bytes");
    std::copy(bytes.begin(), bytes.end(), trailer.begin());
    return trailer;
}

// Returns the start time as UTC with microseconds, and puts the same instant into fileStem without
// separators for use in a file name. Both share one fraction, so the journal's name and its Start
// field agree.
std::string UtcNow(std::string& fileStem)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The whole count of microseconds modulo one million leaves only the part below a second.
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    char stem[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    std::strftime(stem, sizeof stem, "%Y%m%dT%H%M%S", &utc);
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%06lldZ", static_cast<long long>(micros));
    fileStem = std::string(stem) + fraction;
    return std::string(stamp) + fraction;
}

// Creates each missing level of directory, private to the user.
void MakeJournalDirectory(const std::string& directory)
{
    // MissingLevels lists the outermost level first, so each parent exists before its child is
    // made. EEXIST is tolerated in case the level appeared in between.
    for (const std::string& level : MissingLevels(directory)) {
        if (::mkdir(level.c_str(), kJournalDirectoryMode) != 0 && errno != EEXIST)
            throw Exception("Cannot create the journal directory \"" + level + "\". " + SysErrorMessage(errno));
    }
}

// Fields missing from the line read as zero.
TFileIdentity IdentityFrom(const json& line)
{
    TFileIdentity identity;
    identity.Device = line.value(key::kDev, dev_t{0});
    identity.Inode = line.value(key::kIno, ino_t{0});
    identity.Size = line.value(key::kSize, int64_t{0});
    identity.SetModifiedNs(line.value(key::kMtime, int64_t{0}));
    return identity;
}

TJournalFile& FileWithId(TJournal& journal, int64_t id)
{
    // Ids count up from 1 in the order of the file lines.
    if (id < 1 || static_cast<size_t>(id) > journal.Files.size())
        throw Exception("a line names an unknown file");
    // The id n is stored at index n - 1.
    return journal.Files[static_cast<size_t>(id - 1)];
}

void ReadLine(TJournal& journal, const json& line)
{
    if (line.contains(key::kJournal)) {
        TJournalHeader& header = journal.Header;
        header.Kind = line.at(key::kJournal).get<std::string>();
        header.Version = line.value(key::kVersion, "");
        header.Start = line.value(key::kStart, "");
        header.Pid = line.value(key::kPid, int64_t{0});
        header.Directory = Unhex(line.value(key::kDirectory, ""));
        // A missing method reads as -1. Undoes stays empty in a run journal, and Directory and
        // MoveTo stay empty in an undo journal.
        header.Method = line.value(key::kMethod, -1);
        header.Pattern = line.value(key::kPattern, "");
        header.MoveTo = Unhex(line.value(key::kMoveTo, ""));
        header.Undoes = Unhex(line.value(key::kUndoes, ""));
    } else if (line.contains(key::kDir)) {
        journal.CreatedDirectories.push_back(Unhex(line.at(key::kDir).get<std::string>()));
    } else if (line.contains(key::kFile)) {
        TJournalFile file;
        file.Id = line.at(key::kFile).get<int64_t>();
        // Ids must run 1, 2, 3 and so on with no gaps, which keeps FileWithId's indexing valid.
        if (file.Id != static_cast<int64_t>(journal.Files.size()) + 1)
            throw Exception("file lines out of order");
        file.OldPath = Unhex(line.at(key::kOld).get<std::string>());
        file.NewPath = Unhex(line.at(key::kNew).get<std::string>());
        file.Before = IdentityFrom(line);
        // Trailer and Stamp must be present, because at() throws without them, but either may be
        // null.
        file.OldTrailer = TrailerFrom(line.at(key::kTrailer));
        file.Stamp = TrailerFrom(line.at(key::kStamp));
        file.Companion = line.value(key::kCompanion, false);
        journal.Files.push_back(std::move(file));
    } else if (line.contains(key::kRemovedDir)) {
        TJournalRemovedFolder folder;
        folder.Path = Unhex(line.at(key::kRemovedDir).get<std::string>());
        folder.Mode = line.at(key::kMode).get<uint32_t>();
        folder.Uid = line.at(key::kUid).get<uint32_t>();
        folder.Gid = line.at(key::kGid).get<uint32_t>();
        for (const json& junk : line.at(key::kJunk))
            folder.Junk.push_back({Unhex(junk.at(key::kName).get<std::string>()), Unhex(junk.at(key::kKept).get<std::string>())});
        journal.RemovedFolders.push_back(std::move(folder));
    } else if (line.contains(key::kStamped)) {
        // Stamped, Moved and Failed lines change an earlier file. If both Moved and Failed name
        // one file, whichever comes later sets its Outcome.
        TJournalFile& file = FileWithId(journal, line.at(key::kStamped).get<int64_t>());
        file.Stamped = true;
        file.StampedSize = line.at(key::kSize).get<int64_t>();
        file.StampedModifiedNs = line.at(key::kMtime).get<int64_t>();
    } else if (line.contains(key::kMoved)) {
        TJournalFile& file = FileWithId(journal, line.at(key::kMoved).get<int64_t>());
        file.Outcome = TJournalFile::TOutcome::Moved;
        file.MovedDevice = line.at(key::kDev).get<uint64_t>();
        file.MovedInode = line.at(key::kIno).get<uint64_t>();
    } else if (line.contains(key::kFailed)) {
        TJournalFile& file = FileWithId(journal, line.at(key::kFailed).get<int64_t>());
        file.Outcome = TJournalFile::TOutcome::Failed;
        file.Error = line.value(key::kError, "");
    } else if (line.contains(key::kEntryFailed)) {
        // An entry failure has no file id; only its hex path and error text are kept.
        journal.EntryFailures.push_back(
            {Unhex(line.at(key::kEntryFailed).get<std::string>()), line.value(key::kError, "")});
    } else {
        // An unknown line throws, and ReadJournal reports it as damage at that line.
        throw Exception("unknown line");
    }
}

} // namespace

// Walks up from the directory until it reaches one that exists or the root, dropping trailing
// delimiters at each level, then reverses the list. With only /a existing, /a/b/c/ yields /a/b and
// then /a/b/c.
std::vector<std::string> MissingLevels(const std::string& directory)
{
    std::vector<std::string> levels;
    for (std::string level = directory; level.size() > 1 && !DirectoryExists(level);) {
        while (level.size() > 1 && level.back() == kPathDelimiter)
            level.pop_back();
        levels.push_back(level);
        level = ExtractFilePath(level);
    }
    std::reverse(levels.begin(), levels.end());
    return levels;
}

// The failed count adds files whose outcome is Failed to the entry failures, which have no file of
// their own.
int64_t FailedCount(const TJournal& journal)
{
    const auto failedFiles = std::count_if(journal.Files.begin(), journal.Files.end(), [](const TJournalFile& file) {
        return file.Outcome == TJournalFile::TOutcome::Failed;
    });
    return static_cast<int64_t>(failedFiles) + static_cast<int64_t>(journal.EntryFailures.size());
}

// Reads the last kTrailerByteCount bytes of the file. A file shorter than that has no trailer and
// gives nullopt.
std::optional<TTrailerBytes> ReadTrailerBytes(const std::string& path)
{
    TFileStream stream(path, TFileStream::Mode::Read);
    if (stream.Size() < kTrailerByteCount)
        return std::nullopt;
    TTrailerBytes bytes{};
    stream.Seek(stream.Size() - kTrailerByteCount);
    stream.ReadBuffer(bytes.data(), kTrailerByteCount);
    return bytes;
}

// "x.jsonl" gives "x.kept/", and a path without the extension keeps its whole name, so "x" gives
// "x.kept/".
std::string KeptDirectory(const std::string& journalPath)
{
    const std::string_view extension = kJournalExtension;
    const std::string stem =
        journalPath.ends_with(extension) ? journalPath.substr(0, journalPath.size() - extension.size()) : journalPath;
    return stem + std::string(kKeptSuffix);
}

std::string JournalDirectory()
{
    // A relative XDG path is to be ignored.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == kPathDelimiter)
        return std::string(state) + kJournalsBelowState;
    const char* home = std::getenv("HOME");
    std::string homeDirectory = home != nullptr ? home : "";
    // If HOME is unset or empty, the home directory comes from the user's password entry.
    if (homeDirectory.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
            homeDirectory = user->pw_dir;
    }
    return homeDirectory + kStateBelowHome + kJournalsBelowState;
}

std::vector<std::string> ListJournals()
{
    const std::string directory = JournalDirectory();
    std::vector<std::string> journals;
    if (!DirectoryExists(directory))
        return journals;
    TDirectory opened(directory);
    // Only regular files ending in the journal extension are listed. The directory already ends in
    // a delimiter, so the entry name is simply appended.
    for (const TDirEntry& entry : opened.List(std::string("*") + kJournalExtension)) {
        if (entry.Kind == TEntryKind::File)
            journals.push_back(directory + entry.Name);
    }
    return journals;
}

// A live writer holds an exclusive flock. Here a non-blocking shared lock fails with EWOULDBLOCK
// only while another open file holds that lock, and any other failure counts as not in use.
// O_NOFOLLOW refuses a symbolic link, and a file that cannot be opened also counts as not in use.
bool JournalInUse(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool inUse = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inUse;
}

TJournal ReadJournal(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception("Cannot read the journal \"" + path + "\". " + SysErrorMessage(errno));
    TJournal journal;
    journal.Path = path;
    std::vector<std::string> lines;
    // getline removes each '\n', so the tail of the file is checked directly below.
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::move(line));
    // A line without its end was cut short by a crash while it was written.
    in.clear();
    in.seekg(0, std::ios::end);
    // The last line counts as whole only if the file's final byte is a newline. The tellg check
    // keeps an empty file from seeking before its start.
    const bool lastLineWhole = !lines.empty() && in.tellg() > 0 && [&] {
        in.seekg(-1, std::ios::end);
        return in.get() == '\n';
    }();
    // For the content "A\nB", both A and B are read, but the final byte is 'B', so B is dropped.
    if (!lastLineWhole && !lines.empty())
        lines.pop_back();
    // A journal with no whole line throws its own exception type, so callers can tell it apart
    // from damage.
    if (lines.empty())
        throw EEmptyJournal("\"" + path + "\" records nothing: its run was stopped before it began");
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            // Both a JSON parse error and a missing or mistyped key end up here, reported with a
            // line number counted from 1.
            ReadLine(journal, json::parse(lines[i]));
        } catch (const std::exception& failure) {
            throw Exception("The journal \"" + path + "\" is damaged at line " + std::to_string(i + 1) + ": " +
                            failure.what());
        }
    }
    // Lines can be valid and still include no header, which means the file is not a journal.
    if (journal.Header.Kind.empty())
        throw Exception("\"" + path + "\" is not a Sonvira journal");
    return journal;
}

// Names the journal "<stem>-<pid>.jsonl", then tries "-1", "-2" and so on before the extension.
// O_EXCL means an existing journal is never reused. Any open error other than EEXIST fails at
// once, and after kNameAttempts names the writer gives up with EEXIST.
TJournalWriter::TJournalWriter(TJournalHeader header)
{
    const std::string directory = JournalDirectory();
    MakeJournalDirectory(directory);
    std::string stem;
    header.Start = UtcNow(stem);
    header.Version = SONVIRA_VERSION;
    header.Pid = ::getpid();
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
        path_ = directory + stem + "-" + std::to_string(header.Pid) +
                (attempt > 0 ? "-" + std::to_string(attempt) : "") + kJournalExtension;
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, kJournalMode);
        if (fd_ < 0 && errno != EEXIST)
            Fail(errno);
    }
    if (fd_ < 0)
        Fail(EEXIST);
    // Held while the run or undo goes on, and let go when its process ends
    // however it ends: pruning and undo leave a journal in use alone.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    json line = {{key::kJournal, header.Kind}, {key::kVersion, header.Version}, {key::kStart, header.Start},
                 {key::kPid, header.Pid}};
    // An undo journal records only the journal it undoes. A run journal records the directory, the
    // method, the move target and, if it is non-empty, the pattern.
    if (header.Kind == "undo") {
        line[key::kUndoes] = Hex(header.Undoes);
    } else {
        line[key::kDirectory] = Hex(header.Directory);
        line[key::kMethod] = header.Method;
        if (!header.Pattern.empty())
            line[key::kPattern] = header.Pattern;
        line[key::kMoveTo] = Hex(header.MoveTo);
    }
    // The header reaches the disk before the constructor returns. A throwing constructor runs no
    // destructor, so the descriptor is closed here.
    try {
        AddLine(line.dump());
        Sync();
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

TJournalWriter::~TJournalWriter()
{
    // The lines after the last step go to the disk too; a failure here has
    // no one left to tell, and undo copes with lines that are missing.
    if (!broken_ && (!pending_.empty() || unsynced_) && WriteAll(pending_) == 0)
        ::fdatasync(fd_);
    ::close(fd_);
}

// Each directory the run creates gets its own line, which ReadJournal collects into
// CreatedDirectories.
void TJournalWriter::AddDirectory(const std::string& path) { AddLine(json{{key::kDir, Hex(path)}}.dump()); }

int64_t TJournalWriter::AddFile(const std::string& oldPath, const std::string& newPath, const TFileIdentity& before,
                                const std::optional<TTrailerBytes>& oldTrailer,
                                const std::optional<TTrailerBytes>& stamp)
{
    // Ids come from nextId_ in the same order as the file lines, which matches the sequence
    // ReadLine checks. The returned id is what AddStamped, AddMoved and AddFailed take.
    const int64_t id = nextId_++;
    json line = FileLine(id, oldPath, newPath, before);
    line[key::kTrailer] = TrailerValue(oldTrailer);
    line[key::kStamp] = TrailerValue(stamp);
    AddLine(line.dump());
    return id;
}

int64_t TJournalWriter::AddCompanion(const std::string& oldPath, const std::string& newPath,
                                     const TFileIdentity& before)
{
    const int64_t id = nextId_++;
    json line = FileLine(id, oldPath, newPath, before);
    // A companion carries no trailer or stamp, only its paths, its identity and the Companion
    // flag.
    line[key::kTrailer] = nullptr;
    line[key::kStamp] = nullptr;
    line[key::kCompanion] = true;
    AddLine(line.dump());
    return id;
}

void TJournalWriter::AddRemovedFolder(const TJournalRemovedFolder& folder)
{
    json junk = json::array();
    for (const TJournalJunk& file : folder.Junk)
        junk.push_back({{key::kName, Hex(file.Name)}, {key::kKept, Hex(file.Kept)}});
    AddLine(json{{key::kRemovedDir, Hex(folder.Path)},
                 {key::kMode, folder.Mode},
                 {key::kUid, folder.Uid},
                 {key::kGid, folder.Gid},
                 {key::kJunk, junk}}
                .dump());
}

void TJournalWriter::AddStamped(int64_t id, const TFileIdentity& after)
{
    // This records the size and modification time after stamping.
    AddLine(json{{key::kStamped, id}, {key::kSize, after.Size}, {key::kMtime, after.ModifiedNs()}}.dump());
}

void TJournalWriter::AddMoved(int64_t id, const TFileIdentity& after)
{
    // This records the device and inode the file has once it has been moved.
    AddLine(json{{key::kMoved, id}, {key::kDev, after.Device}, {key::kIno, after.Inode}}.dump());
}

void TJournalWriter::AddFailed(int64_t id, const std::string& error)
{
    // Error text may not be valid UTF-8, so the replace handler swaps bad bytes for U+FFFD instead
    // of throwing.
    AddLine(json{{key::kFailed, id}, {key::kError, error}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

void TJournalWriter::AddEntryFailed(const std::string& path, const std::string& error)
{
    AddLine(json{{key::kEntryFailed, Hex(path)}, {key::kError, error}}.dump(-1, ' ', false,
                                                                             json::error_handler_t::replace));
}

// Sync writes the pending lines first, then forces them to disk. unsynced_ marks lines that were
// written but not yet synced.
void TJournalWriter::Sync()
{
    // After a failed write the journal may end in part of a line, and after a
    // failed sync its lines may be lost: nothing more goes after them, so
    // every later step fails before it changes a file.
    if (broken_)
        Fail(brokenBy_);
    if (!pending_.empty()) {
        // Break throws, so on failure pending_ is never cleared and the broken flag stops any
        // retry.
        if (const int error = WriteAll(pending_); error != 0)
            Break(error);
        pending_.clear();
        unsynced_ = true;
    }
    if (!unsynced_)
        return;
    if (::fdatasync(fd_) != 0)
        Break(errno);
    unsynced_ = false;
}

void TJournalWriter::AddLine(const std::string& line)
{
    if (broken_)
        Fail(brokenBy_);
    // The newline ends each line, which is how ReadJournal tells a whole line from one cut short.
    pending_ += line;
    pending_ += '\n';
}

// Returns 0 on success or the errno of the failing write.
int TJournalWriter::WriteAll(const std::string& lines)
{
    // One write for all the lines: a kill leaves whole lines, and at most
    // the last one cut short.
    for (size_t done = 0; done < lines.size();) {
        // A short write resumes from where it stopped, and EINTR simply retries.
        const ssize_t put = ::write(fd_, lines.data() + done, lines.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        done += static_cast<size_t>(put);
    }
    return 0;
}

// The error is remembered, so every later AddLine or Sync throws with the same message.
void TJournalWriter::Break(int error)
{
    broken_ = true;
    brokenBy_ = error;
    Fail(error);
}

// This always throws, naming the journal path and the system error.
void TJournalWriter::Fail(int error) const
{
    throw Exception("Cannot write the run journal \"" + path_ + "\". " + SysErrorMessage(error));
}

} // namespace sonvira
