#include "report/Rtf/RTFHeader.h"

bool CRtfHeader::Write(CRtfWriter&)
{
    return true;
}

bool CRtfFooter::Write(CRtfWriter&)
{
    return true;
}
