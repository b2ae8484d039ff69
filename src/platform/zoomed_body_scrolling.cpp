#include "platform/zoomed_body_scrolling.h"

QString zoomedBodyScrollingScript(qreal devicePixelRatio)
{
    // Half a zoom step above 100 %: the smallest zoom in, 110 %, already scrolls.
    const qreal zoomedIn = devicePixelRatio * 1.05;
    // Written once per document and updated in place, so that each finished load adds nothing.
    return QStringLiteral("(function(){var id='velbrin-zoomed-body';var rule=document.getElementById(id);"
                          "if(!rule){rule=document.createElement('style');rule.id=id;"
                          "(document.head||document.documentElement).appendChild(rule);}"
                          "rule.textContent='@media (min-resolution: %1dppx)"
                          "{html,body{overflow:auto !important}}';})();")
        .arg(zoomedIn);
}
