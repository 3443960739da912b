#include "command/Ads.h"
#include "command/AcadCommandLine.h"
#include "coresvc/Translator.h"
#include "host/EdInput.h"

int CAds::GetInt(CString prompt, int& value)
{
    CString linija;
    linija.Format(L"\n%s <%d>: ", gPyLang.Do(prompt), value);
    int odgovor = value;
    const int rc = acedGetInt(linija, &odgovor);
    if (rc == RTNORM) value = odgovor;
    return rc == RTNORM || rc == RTNONE;
}

int CAds::GetDouble(CString prompt, double& value)
{
    CString linija;
    linija.Format(L"\n%s <%g>: ", gPyLang.Do(prompt), value);
    double odgovor = value;
    const int rc = acedGetReal(linija, &odgovor);
    if (rc == RTNORM) value = odgovor;
    return rc == RTNORM || rc == RTNONE;
}

int CAds::GetText(CString prompt, int spacesAllowed, CString& text)
{
    CString linija;
    linija.Format(L"\n%s: ", gPyLang.Do(prompt));
    wchar_t odgovor[136] = {};
    if (acedGetString(spacesAllowed, linija, odgovor, 136) != RTNORM) return 0;
    text = odgovor;
    return 1;
}

int CAds::GetOption(CString prompt, CString keywords, int& index)
{
    CAcadCommandLine linija(prompt, keywords, index);
    acedInitGet(index == -1 ? RSG_NONULL : 0, linija.TextInitGet());
    wchar_t odgovor[256] = {};
    const int rc = acedGetKword(linija.TextCmdLine(), odgovor, 256);
    if (rc == RTNONE) return 1;
    if (rc != RTNORM) return 0;
    const int nadjen = linija.FindKeyword(odgovor);
    if (nadjen < 0) return 0;
    index = nadjen;
    return 1;
}
