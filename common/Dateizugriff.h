#pragma once
// Reading and writing the files a user chooses, and saying why it failed.
//
//   Datei_lesen()     the first bytes of an ordinary file; a pipe, a device or a socket is
//                     refused before it is opened, so a read never waits for a writer
//   Datei_sichern()   whole or not at all: a hidden temporary file beside the target,
//                     synced, then renamed onto it; what a killed save left of its
//                     temporary file goes with the next save of that target
//   Dateigrund_Text() the system's error code, taken right at the call that failed, as one
//                     German sentence: the same sentence wherever the same reason occurs

#include <QByteArray>
#include <QString>

// The code of a name that exists but is no ordinary file: a pipe, a device, a socket.
inline constexpr int Keine_gewoehnliche_Datei = -1;

// 0 when `pfad` names an ordinary file; otherwise the code of the reason (a missing file
// or folder, a folder, something that is no ordinary file). Links are followed.
int Dateiart_pruefen(const QString& pfad);

struct Leseergebnis {
    QByteArray inhalt;
    int fehler = 0; // 0, or the code of the reason
};

// At most `hoechstens` bytes from the start of an ordinary file.
Leseergebnis Datei_lesen(const QString& pfad, qsizetype hoechstens);

// Replaces or creates the file at `pfad` (a link is followed to its target) with `inhalt`.
// Until the last byte is on the disk the old file stays as it was; on failure nothing of
// the attempt is left behind. An existing file keeps its permissions; one that may not be
// written, a folder and anything that is no ordinary file are refused untouched.
// A temporary file that a killed save left behind for this target (".profil.zru.ziru-"
// and six letters and digits, this user's, older than Rest_Mindestalter seconds) is
// removed first. Returns 0, or the code of the reason.
int Datei_sichern(const QString& pfad, const QByteArray& inhalt);
inline constexpr qint64 Rest_Mindestalter = 15 * 60;

// The sentence for the code of a failed read or write of `pfad`. A missing name is told
// apart as a missing folder or a missing file. A code the table does not know gives the
// system's own wording, and no code at all gives `sonst` (the toolkit's words), if any.
QString Dateigrund_Text(int fehler, const QString& pfad, const QString& sonst = QString());
