#pragma once
// The working directory at the end of start-up. Every picture path is built on
// it, although the working directory itself moves later (file dialogs).

#include <QString>

const QString& Startverzeichnis();
void Startverzeichnis_setzen(const QString& verzeichnis);
