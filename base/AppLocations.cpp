/*
 * Joins the moved-queues file name to the log's parent folder, if any.
 */
#include "AppLocations.h"

QString MovedQueuesFilePath(const AppLocations &locations)
{
    if (locations.logParentDirectory.isEmpty())
        return {};
    return locations.logParentDirectory + QStringLiteral("/corvane-moved-queues");
}
