// A record of a version this build does not know: the class and the reader's line go to the
// command line, the object stays a proxy.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

// Prints "!klasa@linija: Class Version Control Break"; always eMakeMeProxy.
HOSTCADSVC_API Acad::ErrorStatus PrijaviPrekidVerzije(const wchar_t* klasa, int linija);
