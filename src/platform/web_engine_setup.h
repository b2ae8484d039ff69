#pragma once

// What the web engine needs before the application object exists: shared GL contexts, and one
// renderer process per site instead of one per view, which nearly halves the memory of the
// program's thirteen views.
void prepareWebEngine();
