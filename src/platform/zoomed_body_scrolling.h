#pragma once

#include <QString>

// A script for the program's own pages, which are cut to their view without scroll bars: once the
// user zooms such a page in, it no longer fits, and it gets its scroll bars back so that every
// part stays in reach; at 100 % and below it is drawn as before. The rule is a style sheet media
// query on the page's resolution, so that it follows every zoom change, by key or by wheel,
// without the program having to learn of it. The view's own device pixel ratio is its 100 %.
QString zoomedBodyScrollingScript(qreal devicePixelRatio);
