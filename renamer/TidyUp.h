#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace sonvira {

class TRenameRun;

// Tidying up after a run that moves music into folders of its own ("Tidy
// Up"): the companion files of a folder whose music all went to one folder
// follow it there, a track's own companions (its lyrics) follow the track
// under its new name, and the folders the run emptied of music go, with the
// files a desktop leaves in them. A test run shows the rows and changes
// nothing. Every step is journalled before it is taken, and a step that
// fails is a row, never the end of the run.
class TTidyUp {
public:
    // root: the start directory as walked, with its path delimiter.
    TTidyUp(TRenameRun& run, std::string root);

    // A music file of directory that moved to target (in a test run: would).
    void FileMoved(const std::string& directory, const std::string& entryName, const std::string& target);
    // After the walk: the companions, then the emptied folders.
    void Finish();

private:
    struct TMovedTrack {
        std::string Name;
        std::string Target;
    };

    void MoveCompanions(const std::string& folder, const std::vector<TMovedTrack>& tracks);
    // Moves folder's file name to target, never replacing anything.
    void MoveCompanion(const std::string& folder, const std::string& name, const std::string& target);
    void RemoveEmptiedFolders();
    // Removes folder (with its delimiter) when the rules allow it; whether it
    // is gone (in a test run: would be).
    bool RemoveFolder(const std::string& folder);
    // Whether folder may be removed at all: below the start directory, not
    // behind a symbolic link, neither the move-to directory nor a folder
    // that holds or leads to one the run moved files into.
    bool MayRemove(const std::string& folder) const;
    // Whether the run is to stop: it then takes no further step.
    bool StopRequested();
    // Whether a test run's steps so far would take path away.
    bool Leaves(const std::string& path) const;

    TRenameRun& run_;
    std::string root_;
    std::map<std::string, std::vector<TMovedTrack>> moved_; // by source folder
    // The folders the run moved files into, from the root with links
    // resolved, and every folder above them and above the move-to directory.
    std::unordered_set<std::string> protected_;
    std::string realRoot_; // the start directory, links resolved, with its delimiter
    // A test run: the paths that would leave, and the targets taken.
    std::unordered_set<std::string> leaving_;
    std::set<std::string> planned_;
    int keptCount_ = 0; // the copies kept so far of removed files
};

} // namespace sonvira
