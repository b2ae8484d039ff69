#include "search/search_engines.h"

#include "platform/fixed_settings.h"

QString searchUrlPrefix(const FixedSettings &fixed, qsizetype index)
{
    Q_ASSERT(index >= 0 && index < qsizetype(SearchEngines.size()));
    const SearchEngine &engine = SearchEngines[size_t(index)];
    QString prefix = QStringLiteral("http://") + fixed.SearchEngineHosts[size_t(index)];
    prefix += engine.path;
    if (engine.carriesAffiliateId) {
        prefix += fixed.ShoppingAffiliateId;
        prefix += u"&q=";
    }
    return prefix;
}
