#pragma once
// The working directory at the end of start-up. Every picture path is built on
// it, although the working directory itself moves later (file dialogs).

#include <QString>
#include <QStringList>

const QString& Startverzeichnis();
void Startverzeichnis_setzen(const QString& verzeichnis);

// The start directory for a program started in arbeitsordner: that folder when it holds a
// picture folder ("Bilder" in any case), else the first of the installed folders that holds
// one, else arbeitsordner itself (the windows then draw placeholders).
QString Startverzeichnis_waehlen(const QString& arbeitsordner, const QStringList& bildorte);
