#include "PlayedAt.h"

#include <QCoreApplication>

#include "Isolated.h"

namespace report {

QString playedAt(const std::string &venue, const std::string &table)
{
    if (table.empty())
        return {};
    // Names of the venue's own choosing, set apart as players' are.
    if (venue.empty())
        //: Where a game collected from a league's own table was played
        return QCoreApplication::translate("GameTexts", "Table %1").arg(names::isolated(table));
    //: Where a game collected from a venue was played: the venue's name, then the table's
    return QCoreApplication::translate("GameTexts", "%1, table %2").arg(names::isolated(venue), names::isolated(table));
}

} // namespace report
