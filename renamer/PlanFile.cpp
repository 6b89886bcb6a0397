/*
 * Writes a run's plan as JSON Lines text and reads it back, refusing the whole text at its first
 * bad line. PlanText builds each line by hand through AppendKey, AppendString and AppendNumber, so
 * keys come out in a fixed order. ParsePlan splits the text at newlines and wraps each non-blank
 * line in a TPlanLine, which parses it and hands out typed values; the first such line goes to
 * ReadHeader and each later one to ReadFile. TNewPlanFile creates the file exclusively, and Write
 * fills it and syncs it; a file that Write never finished is removed when the object goes.
 */
#include "renamer/PlanFile.h"

#include "platform/JsonText.h"
#include "platform/Stream.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <unordered_map>

namespace sonvira {

namespace {

using nlohmann::json;

constexpr mode_t kPlanMode = 0666; // less the user's umask, as any new file

namespace key {
constexpr const char* kPlan = "SonviraPlan";
constexpr const char* kDirectory = "Directory";
constexpr const char* kMoveTo = "MoveTo";
constexpr const char* kMethod = "Method";
constexpr const char* kPattern = "Pattern";
constexpr const char* kOld = "Old";
constexpr const char* kNew = "New";
constexpr const char* kDev = "Dev";
constexpr const char* kIno = "Ino";
constexpr const char* kSize = "Size";
constexpr const char* kMtime = "Mtime";
constexpr const char* kNote = "Note";
} // namespace key

// line must already start with "{": only a line holding just that brace gets no comma, so "{"
// becomes {"Old": and a later key adds ,"New":.
void AppendKey(std::string& line, const char* name)
{
    line += line.size() > 1 ? ",\"" : "\"";
    line += name;
    line += "\":";
}

void AppendString(std::string& line, const char* name, const std::string& value)
{
    AppendKey(line, name);
    AppendJsonString(line, value);
}

void AppendNumber(std::string& line, const char* name, long long value)
{
    AppendKey(line, name);
    line += std::to_string(value);
}

// One line of a plan file being read.
class TPlanLine {
public:
    // MarkEscapedBytes runs before parsing and Text undoes it with BytesOfMarked, so the two must
    // stay paired.
    TPlanLine(std::string_view text, size_t number) : number_(number)
    {
        try {
            value_ = json::parse(MarkEscapedBytes(text));
        } catch (const json::exception&) {
            // A parse failure from the library becomes an EPlanError that names the line.
            Fail("not valid JSON");
        }
        if (!value_.is_object())
            Fail("not a JSON object");
    }

    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw EPlanError("line " + std::to_string(number_) + ": " + reason);
    }

    bool Has(const char* name) const { return value_.contains(name); }

    std::string Text(const char* name) const
    {
        const auto found = value_.find(name);
        if (found == value_.end() || !found->is_string())
            Fail(std::string("\"") + name + "\" is missing or not a string");
        // A string that BytesOfMarked cannot turn back into bytes fails like a missing key.
        const std::optional<std::string> bytes = BytesOfMarked(found->get_ref<const std::string&>());
        if (!bytes)
            Fail(std::string("\"") + name + "\" is not a string");
        return *bytes;
    }

    // A whole number from 0 to the largest a signed 64-bit number holds.
    int64_t Count(const char* name) const
    {
        const auto found = value_.find(name);
        // Refuses a negative signed value (-1) and an unsigned one above INT64_MAX
        // (9223372036854775808), so the get<int64_t> below cannot wrap.
        if (found == value_.end() || !found->is_number_integer() ||
            (found->is_number_unsigned() && found->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) ||
            (!found->is_number_unsigned() && found->get<int64_t>() < 0))
            Fail(std::string("\"") + name + "\" is missing or not a whole number from 0");
        return found->get<int64_t>();
    }

    int Integer(const char* name) const
    {
        const auto found = value_.find(name);
        // Only values that fit an int pass; 2147483648 fails.
        if (found == value_.end() || !found->is_number_integer() || found->get<int64_t>() < INT32_MIN ||
            found->get<int64_t>() > INT32_MAX)
            Fail(std::string("\"") + name + "\" is missing or not an integer");
        return static_cast<int>(found->get<int64_t>());
    }

private:
    json value_;
    size_t number_;
};

void ReadHeader(const TPlanLine& line, TRunPlan& plan)
{
    if (!line.Has(key::kPlan))
        line.Fail("not a Sonvira plan (its first line names no \"SonviraPlan\" version)");
    // Only the exact version is read: a plan of version 2 fails with "plan version 2 is unknown
    // (this program reads version 1)".
    const int64_t version = line.Count(key::kPlan);
    if (version != kPlanVersion)
        line.Fail("plan version " + std::to_string(version) + " is unknown (this program reads version " +
                  std::to_string(kPlanVersion) + ")");
    // Directory and MoveTo must be present, though MoveTo may be empty; Pattern is optional,
    // because PlanText leaves out an empty one.
    plan.Directory = line.Text(key::kDirectory);
    plan.MoveTo = line.Text(key::kMoveTo);
    plan.Method = line.Integer(key::kMethod);
    if (line.Has(key::kPattern))
        plan.Pattern = line.Text(key::kPattern);
    // An empty MoveTo is the only folder not checked, as the run then moves nothing.
    if (!IsPlainFullPath(plan.Directory) || (!plan.MoveTo.empty() && !IsPlainFullPath(plan.MoveTo)))
        line.Fail("the plan's folders are not full paths without \".\" and \"..\" levels");
}

TPlannedFile ReadFile(const TPlanLine& line)
{
    TPlannedFile file;
    file.OldPath = line.Text(key::kOld);
    file.NewPath = line.Text(key::kNew);
    file.Identity.Device = static_cast<dev_t>(line.Count(key::kDev));
    file.Identity.Inode = static_cast<ino_t>(line.Count(key::kIno));
    file.Identity.Size = line.Count(key::kSize);
    // The modification time travels as one count of nanoseconds.
    file.Identity.SetModifiedNs(line.Count(key::kMtime));
    // PlanText omits an empty note, so a missing Note reads back as empty.
    if (line.Has(key::kNote))
        file.Note = line.Text(key::kNote);
    return file;
}

// An empty line, or one holding only the "\r" of a CRLF ending, counts as blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

} // namespace

std::string PlanText(const TRunPlan& plan)
{
    // The header always comes first, as ParsePlan reads its first non-blank line as the header.
    std::string text = "{";
    AppendNumber(text, key::kPlan, kPlanVersion);
    AppendString(text, key::kDirectory, plan.Directory);
    AppendString(text, key::kMoveTo, plan.MoveTo);
    AppendNumber(text, key::kMethod, plan.Method);
    if (!plan.Pattern.empty())
        AppendString(text, key::kPattern, plan.Pattern);
    text += "}\n";
    std::string line;
    for (const TPlannedFile& file : plan.Files) {
        // line is reset for each file, so AppendKey puts no comma before "Old".
        line = "{";
        AppendString(line, key::kOld, file.OldPath);
        AppendString(line, key::kNew, file.NewPath);
        AppendNumber(line, key::kDev, static_cast<long long>(file.Identity.Device));
        AppendNumber(line, key::kIno, static_cast<long long>(file.Identity.Inode));
        AppendNumber(line, key::kSize, file.Identity.Size);
        AppendNumber(line, key::kMtime, file.Identity.ModifiedNs());
        if (!file.Note.empty())
            AppendString(line, key::kNote, file.Note);
        text += line;
        text += "}\n";
    }
    return text;
}

TRunPlan ParsePlan(const char* data, size_t size)
{
    TRunPlan plan;
    const std::string_view text(data, size);
    bool headerRead = false;
    // The line of each old and new path, to name the first in a message.
    std::unordered_map<std::string, size_t> oldPaths;
    std::unordered_map<std::string, size_t> newPaths;
    size_t number = 0;
    size_t start = 0;
    while (start < text.size()) {
        // A last line without "\n" ends at the text's end; a text ending in "\n" makes no extra
        // empty line, because start then equals the size.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view lineText = text.substr(start, end - start);
        start = end + 1;
        // Blank lines are counted too, so a message's number matches the line in an editor.
        ++number;
        if (IsBlank(lineText))
            continue;
        const TPlanLine line(lineText, number);
        if (!headerRead) {
            ReadHeader(line, plan);
            headerRead = true;
            continue;
        }
        TPlannedFile file = ReadFile(line);
        // Checked against the header's folders, which ReadHeader has already set.
        if (const std::string fault = PlannedFileFault(plan, file); !fault.empty())
            line.Fail(fault);
        if (const auto [first, added] = oldPaths.emplace(file.OldPath, number); !added)
            line.Fail("the file of line " + std::to_string(first->second) + " again");
        if (const auto [first, added] = newPaths.emplace(file.NewPath, number); !added)
            line.Fail("the new path of line " + std::to_string(first->second) + " again");
        plan.Files.push_back(std::move(file));
    }
    if (!headerRead)
        throw EPlanError("line 1: not a Sonvira plan (the file is empty)");
    return plan;
}

TRunPlan ReadPlanFile(const std::string& path)
{
    TFileStream file(path, TFileStream::Mode::Read);
    // The whole file is read at once, at the size it has when opened.
    std::string text(static_cast<size_t>(file.Size()), '\0');
    file.ReadBuffer(text.data(), text.size());
    return ParsePlan(text.data(), text.size());
}

TNewPlanFile::TNewPlanFile(const std::string& path) : path_(path)
{
    // O_EXCL makes the open fail when anything already holds the name, even a symbolic link, and
    // O_CLOEXEC keeps the descriptor out of child processes.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPlanMode);
    if (fd_ < 0)
        throw Exception("Cannot create the plan \"" + path + "\". " + SysErrorMessage(errno));
}

TNewPlanFile::~TNewPlanFile()
{
    // A descriptor still open means Write never finished, so the partial file goes.
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(path_.c_str());
}

void TNewPlanFile::Write(const TRunPlan& plan)
{
    const std::string text = PlanText(plan);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd_, text.data() + written, text.size() - written);
        // An interrupted write is retried; a write of zero bytes is reported as EIO, so the loop
        // cannot spin.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw Exception("Cannot write the plan \"" + path_ + "\". " + SysErrorMessage(count < 0 ? errno : EIO));
        written += static_cast<size_t>(count);
    }
    // The sync comes before close, so the plan is on the disk when Write returns.
    if (::fsync(fd_) != 0)
        throw Exception("Cannot write the plan \"" + path_ + "\". " + SysErrorMessage(errno));
    const int closed = ::close(fd_);
    // Cleared before close's result is checked, so the destructor neither closes the descriptor
    // again nor removes the written plan.
    fd_ = -1;
    if (closed != 0)
        throw Exception("Cannot write the plan \"" + path_ + "\". " + SysErrorMessage(errno));
}

} // namespace sonvira
