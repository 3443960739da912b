#include "report/ui/ReportExportProxies.h"

int CRtfExportInterfaceProxy::s_nExports = 0;
int CXMLExportInterfaceProxy::s_nExports = 0;

void CRtfExportInterfaceProxy::Export()
{
    ++s_nExports;
}

void CXMLExportInterfaceProxy::Export()
{
    ++s_nExports;
}
