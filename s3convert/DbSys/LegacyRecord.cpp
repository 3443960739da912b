/*
 * Gives record readers one way to refuse a record, through both filer status and result, and
 * supplies creation times as C time values.
 */
#include "s3convert/DbSys/LegacyRecord.h"

#include "host/Arx.h"

#include <ctime>

Acad::ErrorStatus RefuseLegacyRecord(AcDbDwgFiler* filer)
{
    acutPrintf(L"\nClass Version Control Break\n");
    if (filer) filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
}

int32_t LegacyDefaultCreationTime()
{
    std::tm t{};
    t.tm_year = 1997 - 1900;
    // Months count from 0, so 7 is August.
    t.tm_mon = 7;
    t.tm_mday = 24;
    t.tm_hour = 17;
    // Lets mktime decide whether daylight saving applies.
    t.tm_isdst = -1;
    return (int32_t)std::mktime(&t);
}

int32_t LegacyNow()
{
    return (int32_t)std::time(nullptr);
}
