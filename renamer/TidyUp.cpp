/*
 * Tidies up after a rename run's tracks have moved: companion files follow their track or album,
 * and folders left without music are removed. During the walk FileMoved gathers each folder's
 * moved tracks. Finish, called after the walk, protects the folders the run moves into, moves each
 * folder's companions, then removes emptied folders deepest first, climbing to parents. A test run
 * only adds rows, noting in leaving_ and planned_ what would go and arrive so later checks see
 * folders as a real run would. A real run journals and syncs each change before making it.
 */
#include "renamer/TidyUp.h"

#include "formats/AudioFormats.h"
#include "platform/Directory.h"
#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "renamer/RenameRun.h"
#include "renamer/RunRecord.h"
#include "renamer/TidyNames.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira {

namespace {

constexpr const char* kErrorCell = "Error";
constexpr const char* kErrorMovingCell = "Error Moving";
constexpr const char* kStaysCell = "Stays";
constexpr const char* kFolderRemovedCell = "Folder Removed";
constexpr const char* kSeveralAlbums = "The folder's music goes to several folders";
constexpr const char* kMusicStays = "Music stays in the folder";
constexpr const char* kCannotRemoveFolder = "Cannot remove the folder. ";
constexpr const char* kTargetExists = "target-exists";
constexpr mode_t kKeptDirectoryMode = 0700;

std::string WithoutDelimiter(std::string path)
{
    // Keeps a lone "/" so that the root stays a path.
    while (path.size() > 1 && path.back() == kPathDelimiter)
        path.pop_back();
    return path;
}

std::string NameOf(const std::string& path) { return path.substr(ExtractFilePath(path).size()); }

std::string StemOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    // Only the last extension goes: "a.b.mp3" gives "a.b", and a name that only begins with a full
    // stop stays whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The path with every link resolved, with its delimiter; empty when it
// cannot be resolved. Levels that do not exist yet (a test run makes none)
// are kept as named below their nearest existing parent.
std::string RealFolder(const std::string& folder)
{
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) != nullptr)
        return IncludeTrailingPathDelimiter(resolved);
    // A missing level is resolved through its parent: with "/m" existing, "/m/new/" becomes the
    // real path of "/m" plus "new/". Any error but ENOENT, or reaching the top, gives empty.
    const std::string path = WithoutDelimiter(folder);
    const std::string parent = ExtractFilePath(path);
    if (errno != ENOENT || parent.empty() || parent == path)
        return {};
    const std::string real = RealFolder(parent);
    return real.empty() ? real : real + NameOf(path) + kPathDelimiter;
}

// folder (with its delimiter) and every folder above it.
void AddWithParents(std::unordered_set<std::string>& folders, std::string folder)
{
    // Stops at a folder already present, since its parents came with it, or at the root. An empty
    // folder adds nothing; "/a/b/" adds "/a/b/", "/a/" and "/".
    while (!folder.empty() && folders.insert(folder).second && folder.size() > 1)
        folder = ExtractFilePath(WithoutDelimiter(folder));
}

// Deeper folders first, so that a folder is looked at after its sub-folders.
struct DeeperFirst {
    bool operator()(const std::string& a, const std::string& b) const
    {
        // A sub-folder's path is longer than its parent's, so length orders them; text breaks ties
        // so that distinct folders of one length both stay in the set.
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    }
};

} // namespace

TTidyUp::TTidyUp(TRenameRun& run, std::string root) : run_(run), root_(std::move(root)) {}

void TTidyUp::FileMoved(const std::string& directory, const std::string& entryName, const std::string& target)
{
    moved_[directory].push_back({entryName, target});
    // In a test run nothing moves, so the source is noted as leaving and later checks treat it as
    // gone.
    if (!run_.inputs_.ReallyConvertNames)
        leaving_.insert(directory + entryName);
}

void TTidyUp::Finish()
{
    realRoot_ = RealFolder(root_);
    // Every folder a track goes into and the move-to folder, with all their parents, is kept from
    // removal.
    for (const auto& [folder, tracks] : moved_) {
        for (const TMovedTrack& track : tracks)
            AddWithParents(protected_, RealFolder(ExtractFilePath(track.Target)));
    }
    AddWithParents(protected_, RealFolder(run_.inputs_.MoveTo));
    for (const auto& [folder, tracks] : moved_) {
        if (StopRequested())
            return;
        // A failure in one folder becomes its row, and the next folder still has its companions
        // moved.
        try {
            MoveCompanions(folder, tracks);
        } catch (const std::exception& failure) {
            run_.AddResultRow(RowKind::Failure, folder, "", kErrorCell, failure.what());
        }
    }
    RemoveEmptiedFolders();
}

bool TTidyUp::StopRequested()
{
    // As the walk does before each entry: "Stop Processing", or rows that
    // can no longer be shown, end the tidying before its next folder.
    if (run_.view_.StopProcessing() || run_.view_.RowsUnwritable())
        run_.Stopped = true;
    return run_.Stopped;
}

bool TTidyUp::Leaves(const std::string& path) const { return leaving_.contains(path); }

void TTidyUp::MoveCompanions(const std::string& folder, const std::vector<TMovedTrack>& tracks)
{
    // Files directly in the start directory never move.
    if (folder == root_)
        return;
    TDirectory opened(folder);
    const std::vector<TDirEntry> entries = opened.List("*");
    std::set<std::string> claimed;
    std::set<std::string> targets;
    for (const TMovedTrack& track : tracks) {
        const std::string targetFolder = ExtractFilePath(track.Target);
        targets.insert(targetFolder);
        const std::string stem = StemOf(track.Name);
        const std::string newStem = StemOf(NameOf(track.Target));
        for (const TDirEntry& entry : entries) {
            // claimed keeps a companion from moving twice when two tracks share a stem, such as
            // "a.mp3" and "a.MP3".
            if (entry.Kind != TEntryKind::File || claimed.contains(entry.Name) || !IsCompanionOfStem(entry.Name, stem))
                continue;
            claimed.insert(entry.Name);
            // The new stem replaces the old and the rest of the name stays: "01 a.mp3" going to
            // ".../01 A.mp3" takes "01 a.lrc" to ".../01 A.lrc".
            MoveCompanion(folder, entry.Name, targetFolder + newStem + entry.Name.substr(stem.size()));
        }
    }
    bool musicStays = false;
    std::vector<std::string> companions;
    for (const TDirEntry& entry : entries) {
        // A desktop's "._" shadow of a track is no music of its own.
        if (entry.Kind != TEntryKind::Directory && IsAudioFileName(entry.Name) && !IsJunkFileName(entry.Name) &&
            !Leaves(folder + entry.Name))
            musicStays = true;
        if (entry.Kind == TEntryKind::File && IsCompanionFileName(entry.Name) && !claimed.contains(entry.Name))
            companions.push_back(entry.Name);
    }
    // One album: every moved track goes to a single folder other than this one.
    const bool oneAlbum = targets.size() == 1 && *targets.begin() != folder;
    for (const std::string& name : companions) {
        // Unclaimed companions follow the album only when no music stays. If music stays or the
        // tracks split, they stay, with a row saying why. When the tracks stay in this folder, no
        // row is added.
        if (!musicStays && oneAlbum)
            MoveCompanion(folder, name, *targets.begin() + name);
        else if (musicStays || targets.size() > 1)
            run_.AddResultRow(RowKind::Companion, folder, name, kStaysCell, musicStays ? kMusicStays : kSeveralAlbums);
    }
}

void TTidyUp::MoveCompanion(const std::string& folder, const std::string& name, const std::string& target)
{
    const std::string source = folder + name;
    if (source == target)
        return;
    const std::string targetFolder = ExtractFilePath(target);
    const std::string targetName = NameOf(target);
    if (!run_.inputs_.ReallyConvertNames) {
        // A target another companion already planned, or an existing file that is not itself
        // leaving, counts as taken.
        const bool taken = planned_.contains(target) || (FileExists(target) && !Leaves(target));
        run_.AddResultRow(RowKind::Companion, folder, name, targetFolder, targetName, taken ? kTargetExists : "",
                          target);
        if (!taken) {
            // Noted so that no later companion can plan the same target, and so that the
            // emptied-folder check sees the source as gone.
            planned_.insert(target);
            leaving_.insert(source);
        }
        return;
    }
    // Never over anything: a taken name keeps the companion where it is.
    if (ClassifyTarget(source, target) != TTargetKind::Free) {
        run_.AddResultRow(RowKind::Companion, folder, name, targetFolder, targetName, kTargetExists, target);
        run_.AddResultRow(RowKind::MoveFailed, folder, name, kErrorMovingCell, SysErrorMessage(EEXIST));
        return;
    }
    // Gone since the folder was listed: the others still move.
    const std::optional<TFileIdentity> before = IdentityOf(source);
    if (!before) {
        run_.AddResultRow(RowKind::Failure, folder, name, kErrorCell, SysErrorMessage(ENOENT));
        return;
    }
    // The journal line is synced before the move, so a crash after the move still leaves a line to
    // undo it.
    int64_t id = 0;
    if (run_.record_) {
        id = run_.record_->AddCompanion(source, target, *before);
        run_.record_->Sync();
    }
    run_.AddResultRow(RowKind::Companion, folder, name, targetFolder, targetName, "", target);
    std::string error;
    if (MoveFileNoReplace(source, target, error)) {
        if (run_.record_)
            run_.record_->Moved(id, IdentityOf(target).value_or(*before));
        return;
    }
    run_.journalId_ = id;
    run_.AddResultRow(RowKind::MoveFailed, folder, name, kErrorMovingCell, error);
    run_.journalId_ = 0;
}

void TTidyUp::RemoveEmptiedFolders()
{
    std::set<std::string, DeeperFirst> candidates;
    for (const auto& [folder, tracks] : moved_)
        candidates.insert(folder);
    // Each removal adds its parent as a candidate. Deeper folders come first, so a parent is
    // looked at after every waiting sub-folder, and emptying climbs level by level.
    while (!candidates.empty() && !StopRequested()) {
        const std::string folder = *candidates.begin();
        candidates.erase(candidates.begin());
        // Up to, never including, the start directory.
        if (folder.size() <= root_.size() || !folder.starts_with(root_))
            continue;
        bool removed = false;
        try {
            removed = RemoveFolder(folder);
        } catch (const std::exception& failure) {
            run_.AddResultRow(RowKind::Failure, ExtractFilePath(WithoutDelimiter(folder)),
                              NameOf(WithoutDelimiter(folder)), kErrorCell, failure.what());
        }
        if (removed)
            candidates.insert(ExtractFilePath(WithoutDelimiter(folder)));
    }
}

bool TTidyUp::MayRemove(const std::string& folder) const
{
    const std::string real = RealFolder(folder);
    // The path as walked from the start directory must be the folder's own:
    // one that leads through a link is another folder's.
    return !real.empty() && !realRoot_.empty() && real == realRoot_ + folder.substr(root_.size()) &&
           real.size() > realRoot_.size() && !protected_.contains(real);
}

bool TTidyUp::RemoveFolder(const std::string& folder)
{
    const std::string path = WithoutDelimiter(folder);
    struct stat status {};
    // lstat keeps a link to a directory from passing as one.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || !MayRemove(folder))
        return false;
    TDirectory opened(folder);
    std::vector<std::string> junk;
    for (const TDirEntry& entry : opened.List("*")) {
        // In a test run, files and sub-folders noted as leaving count as gone.
        if (entry.Name == "." || entry.Name == ".." || Leaves(folder + entry.Name))
            continue;
        // Any entry that is not a junk file, a sub-folder included, keeps the folder.
        if (entry.Kind != TEntryKind::File || !IsJunkFileName(entry.Name))
            return false;
        junk.push_back(entry.Name);
    }
    std::string junkList;
    for (const std::string& name : junk)
        junkList += (junkList.empty() ? "" : ", ") + name;
    const std::string parent = ExtractFilePath(path);
    const std::string name = NameOf(path);
    if (!run_.inputs_.ReallyConvertNames) {
        // Noted without its delimiter, matching the folder-plus-name path its parent's check
        // forms.
        leaving_.insert(path);
        run_.AddResultRow(RowKind::RemovedFolder, parent, name, kFolderRemovedCell, junkList);
        return true;
    }

    // The files removed with the folder are kept beside the journal first,
    // so that undo can give them back; a run without a journal has nowhere
    // to keep them, and leaves such a folder.
    if (!run_.record_ && !junk.empty())
        return false;
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type.
    TJournalRemovedFolder removed{path, static_cast<uint32_t>(status.st_mode & 07777), status.st_uid, status.st_gid, {}};
    std::string error;
    if (run_.record_) {
        const std::string kept = run_.record_->KeptDirectory();
        // EEXIST is expected when an earlier folder of the run already made the kept directory.
        if (!junk.empty() && ::mkdir(kept.c_str(), kKeptDirectoryMode) != 0 && errno != EEXIST)
            throw Exception(kCannotRemoveFolder + SysErrorMessage(errno));
        for (const std::string& file : junk) {
            // keptCount_ runs across the whole run, so every copy gets its own name in the one
            // kept directory.
            const std::string keptName = std::to_string(++keptCount_);
            if (!CopyFileNoReplace(folder + file, kept + keptName, error))
                throw Exception(kCannotRemoveFolder + error);
            removed.Junk.push_back({file, keptName});
        }
        run_.record_->AddRemovedFolder(removed);
        // The copies and the journal line are on the disk before anything is removed.
        run_.record_->Sync();
    }
    int failure = 0;
    size_t gone = 0;
    // gone counts the files tried, the failed one included, since ++gone runs before the loop
    // test.
    for (; gone < junk.size() && failure == 0; ++gone) {
        if (::unlink((folder + junk[gone]).c_str()) != 0)
            failure = errno;
    }
    if (failure == 0 && ::rmdir(path.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        // The folder stays as it was: the files removed so far come back.
        for (size_t i = 0; i < removed.Junk.size() && i < gone; ++i)
            CopyFileNoReplace(run_.record_->KeptDirectory() + removed.Junk[i].Kept, folder + junk[i], error);
        throw Exception(kCannotRemoveFolder + SysErrorMessage(failure));
    }
    run_.AddResultRow(RowKind::RemovedFolder, parent, name, kFolderRemovedCell, junkList);
    return true;
}

} // namespace sonvira
