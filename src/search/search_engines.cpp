/*
 * Turns a stored choice into a valid engine index, and an index into the start of that engine's
 * search address.
 */
#include "search/search_engines.h"

QString searchUrlPrefix(const SearchEngineSettings &settings, qsizetype index)
{
    Q_ASSERT(index >= 0 && index < qsizetype(SearchEngines.size()));
    const SearchEngine &engine = SearchEngines[size_t(index)];
    QString prefix = QStringLiteral("http://") + settings.SearchEngineHosts[size_t(index)];
    prefix += engine.path;
    if (engine.carriesAffiliateId) {
        prefix += settings.ShoppingAffiliateId;
        // The id completes the path's last parameter, so the query needs its own.
        prefix += u"&q=";
    }
    return prefix;
}

int chosenEngineIndex(const QString &stored)
{
    // toInt() also returns 0 on failure; without the flag, unreadable text would choose engine 0.
    bool isNumber = false;
    const int index = stored.toInt(&isNumber);
    return isNumber && index >= 0 && index < int(SearchEngines.size()) ? index : ShoppingEngine;
}
