#pragma once

// What the web engine needs before the application object exists: shared GL contexts, and one
// renderer process per site instead of one per view, which nearly halves the memory of the
// program's thirteen views.
void prepareWebEngine();

// Starts the web engine at once. Most of its start is spent waiting for the engine's helper
// process; meanwhile a worker thread reads the system's fonts and loads the program's, which the
// first widget with text would otherwise do on this thread.
void startWebEngine();
