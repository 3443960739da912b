// Entry points of the plug-in that the host loads.
#include "stavrix7/Stavrix7App.h"

namespace
{
CStavrix7App theApp;
}

extern "C" STV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt)
{
    return theApp.Dispatch(msg, pkt);
}

ACRX_DEFINE_API_VERSION
