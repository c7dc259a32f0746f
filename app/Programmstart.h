#pragma once
// The start-up sequence of the program.

#include <memory>

class Haupt;

// Before the application object is made: the toolkit reads the locale for the dates and
// sizes in its dialogs from the environment then, once. Ziru is German on every desktop.
// Programm_starten hands the environment back, so that programs started from Ziru see the
// user's own.
void Deutsch_vorbereiten();

// Splash window for the given time, main window shown, interpretation tables filled, start
// directory taken from the current working directory (or, when that holds no pictures, the
// program's own or its installed data folder): in this order. No command of the main
// window can run before it returns, because commands arrive as window events.
std::unique_ptr<Haupt> Programm_starten(float wartezeit = 1.5f);
