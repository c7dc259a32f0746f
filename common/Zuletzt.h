#pragma once
// The profiles used last, newest first, at most eight. Ziru keeps this list, and nothing
// else, in one small file of its own in the user's configuration folder
// ($XDG_CONFIG_HOME/ziru/zuletzt-verwendet): a heading line, then one absolute path a line,
// in UTF-8. The file is written whole or not at all; a damaged or unreadable one counts as
// an empty list and is replaced with the next profile used.

#include <QString>
#include <QStringList>

inline constexpr int Zuletzt_hoechstens = 8;

// The list's file in the user's configuration folder.
QString Zuletzt_Datei();

// The list from its file; empty when it is missing, unreadable or damaged.
QStringList Zuletzt_lesen(const QString& datei = Zuletzt_Datei());
// Writes the list whole or not at all; false when it could not be written.
bool Zuletzt_schreiben(const QStringList& liste, const QString& datei = Zuletzt_Datei());

// The list with pfad in front, once, and no more than eight entries.
QStringList Zuletzt_vorne(QStringList liste, const QString& pfad);

// A profile loaded or saved goes in front; one that has gone is taken out. Both leave
// the list as it was when its file cannot be written, without a message.
void Zuletzt_merken(const QString& pfad, const QString& datei = Zuletzt_Datei());
void Zuletzt_vergessen(const QString& pfad, const QString& datei = Zuletzt_Datei());
