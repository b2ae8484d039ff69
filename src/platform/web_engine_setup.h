#pragma once

// Before the application object exists: shared GL contexts, and one renderer process per site
// instead of one per view, which nearly halves the memory of the program's thirteen views.
void shareRenderersBySite();

// What the web engine needs before the application object exists: shareRenderersBySite(), and on
// a machine without a graphics processor drawing in software instead of through an emulated OpenGL.
void prepareWebEngine();

// Reads the system's fonts and loads the program's, then starts the web engine. Nothing runs beside
// the engine's start: it adds to the environment then, and a thread reading the environment at
// that moment may read freed memory.
void startWebEngine();
