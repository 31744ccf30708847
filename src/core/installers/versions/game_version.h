#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the version lists of every server kind have in common: game versions with a
// release flag, loader (or build) versions with the one to preselect, the order of
// game version names, and the Java feature version a game version runs on.
namespace hy::installers::game_version {

struct GameVersion {
    QString id;             // as the project names it: "1.21.4", "24w14a", "1.21.6-pre1", "26.1"
    bool release = false;   // false: a snapshot, pre-release or release candidate
    QDateTime release_time; // invalid when the list does not give it
};

struct LoaderVersion {
    QString version;
    bool stable = false;      // the project calls it stable (not a beta or alpha)
    bool recommended = false; // the one to preselect; at most one per list
};

// Marks the first stable entry recommended (the lists are newest first), or the first
// entry when none is stable. Clears any other mark.
void mark_recommended(QList<LoaderVersion>& versions);

// The index of the recommended entry, -1 for an empty list.
qsizetype recommended_index(const QList<LoaderVersion>& versions);

// A release name: numbers joined by dots and nothing else ("1.20.1", "1.21", "26.1").
bool is_release_id(const QString& id);

// Orders game version names: by their leading numbers ("1.21.10" after "1.21.9"),
// then a release after its own pre-releases and candidates ("1.21.6-pre1" <
// "1.21.6-rc1" < "1.21.6"); names that do not start with a number come before all
// that do, among themselves by their text. Negative, 0 or positive.
int compare_ids(const QString& a, const QString& b);

// Sorts newest first by compare_ids, dropping repeated names.
void sort_newest_first(QList<GameVersion>& versions);

// The Java feature version a game version needs by its name alone: 8 up to 1.16.5,
// 16 for 1.17, 17 for 1.18 to 1.20.4, 21 for 1.20.5 to 1.21.x. Pre-releases and
// candidates count as their release; weekly snapshots ("21w19a") and other names go
// by when they came out (the week in the name, else `release_time`). None for later
// versions (their version document says) and for names it cannot place.
std::optional<int> java_major_by_table(const QString& id, const QDateTime& release_time = {});

// The Java feature version to provision: the version document's own
// javaVersion.majorVersion when it gives a sensible one, else the table's.
std::optional<int> java_major(const QString& id, std::optional<int> document_major, const QDateTime& release_time = {});

} // namespace hy::installers::game_version
