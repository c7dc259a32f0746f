#pragma once
// The inputs of a combined report outside the profile window: a profile file and a
// date of interest, and the checks before the report is written as one document.
//
//   Profil (Profil_lesen) + date of interest -> Profileingabe -> Gesamtdeutung_pruefen

#include "profile/Gesamtdeutung.h"
#include "profile/Profildatei.h"

#include <QDate>
#include <QString>
#include <optional>

// A date as the date boxes show it when set to that date: day and year as their list texts.
Datumseingabe Datumseingabe_aus(const QDate& datum);

// "TT.MM.JJJJ" (day and month also with one digit) as the boxes would hold it;
// nothing when the text has another form or the date fails Datum_pruefen.
std::optional<Datumseingabe> Tagesdatum_lesen(const QString& text);

// The inputs as the profile window holds them after loading `profil`: a box is
// ticked only when its field is 1 (a greyed box is not ticked).
Profileingabe Profileingabe_aus(const Profil& profil, const Datumseingabe& tagesdatum);

// The check box texts "Bedeutung der &Namenszahl" .. "Das inn&ere Ich", section 1..8.
QString Abschnittswahl(int abschnitt);

// Why the report cannot be written as a document: no box ticked, or no ticked
// section gives a result. Empty when at least one section does. Runs the
// fillers, so the result buffer holds the last section afterwards.
QString Gesamtdeutung_pruefen(const Profileingabe& eingabe);
