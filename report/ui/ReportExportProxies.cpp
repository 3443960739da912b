/*
 * Each export request only raises a counter shared by all proxies.
 */
#include "report/ui/ReportExportProxies.h"

int CXMLExportInterfaceProxy::s_nExports = 0;

void CXMLExportInterfaceProxy::Export()
{
    ++s_nExports;
}
