#include "command/Ads.h"
#include "command/AcadCommandLine.h"
#include "command/Misc.h"
#include "command/PointJig.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "host/Aced.h"
#include "host/EdInput.h"

#include <cwchar>

namespace
{
// ERRNO of a pick that hit nothing.
constexpr int kPromasaj = 7;

bool Promasaj()
{
    resbuf rb{};
    return acedGetVar(L"ERRNO", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint == kPromasaj;
}

// Picks until an entity of one of the classes is picked (its id, with the pick point) or the
// selection ends (the null id). With a command line of keywords, a keyword ends it too, its
// index in keywordIndex. A miss asks again; any other input error ends the selection as a
// cancel, so that the loop ends whatever the host answers.
CId Izaberi(const wchar_t* prompt, const CAcadCommandLine* linija, const OCArray<AcRxClass*>& klase,
            CTacka* pickPoint, int* keywordIndex)
{
    if (keywordIndex) *keywordIndex = -1;
    for (;;)
    {
        if (linija && linija->CountKeywords() > 0) acedInitGet(RSG_OTHER, linija->TextInitGet());
        ads_name ime = {0, 0};
        ads_point tacka = {0, 0, 0};
        const int rc = acedEntSel(prompt, ime, tacka);
        if (rc == RTKWORD && linija && keywordIndex)
        {
            wchar_t unos[136] = {};
            acedGetInput(unos, 136);
            for (int i = 0; i < linija->CountKeywords(); ++i)
                if (linija->Keyword(i).CompareNoCase(unos) == 0) *keywordIndex = i;
            return CId();
        }
        if (rc == RTCAN || (rc == RTERROR && !Promasaj())) return CId();
        if (rc != RTNORM) continue;

        AcDbObjectId id;
        if (acdbGetObjectId(id, ime) != Acad::eOk) continue;
        CBaseManager bm(nullptr, etlLevel1);
        const S4Entity* entitet = bm.getentR(id);
        bool prihvacen = false;
        for (int i = 0; entitet && !prihvacen && i < klase.GetSize(); ++i)
            prihvacen = entitet->isKindOf(klase[i]);
        bm.closeent(entitet);
        if (prihvacen)
        {
            if (pickPoint) pickPoint->Set(tacka[0], tacka[1], tacka[2]);
            return id;
        }
    }
}

CString Prompt(const CString& prompt)
{
    CString linija;
    linija.Format(L"\n%s:", gPyLang.Do(prompt));
    return linija;
}

OCArray<AcRxClass*> Klasa(AcRxClass* cls)
{
    OCArray<AcRxClass*> klase;
    klase.Add(cls);
    return klase;
}
} // namespace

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

int CAds::GetPoint3d(CString prompt, CString keywords, int& keywordIndex, CTacka& point,
                     const CTacka* basePoint)
{
    CPointJig jig(prompt, keywords, keywordIndex, basePoint);
    switch (jig.Do())
    {
    case 0:
        point = CMisc::GMP(jig.Tacka().GetAcGePoint(), 1);
        return RTNORM;
    case 1:
        keywordIndex = jig.Opcija();
        return RTKWORD;
    case -1:
        if (keywordIndex == -1) return RTNONE;
        return RTKWORD;
    }
    return RTCAN;
}

CId CAds::SelectEntity(CString prompt, AcRxClass* cls)
{
    return Izaberi(Prompt(prompt), nullptr, Klasa(cls), nullptr, nullptr);
}

CId CAds::SelectEntity(CString prompt, AcRxClass* cls, CTacka& pickPoint)
{
    return Izaberi(Prompt(prompt), nullptr, Klasa(cls), &pickPoint, nullptr);
}

CId CAds::SelectEntity(CString prompt, const OCArray<AcRxClass*>& classes, CTacka& pickPoint)
{
    return Izaberi(Prompt(prompt), nullptr, classes, &pickPoint, nullptr);
}

CId CAds::SelectEntity(CString prompt, CString keywords, const OCArray<AcRxClass*>& classes,
                       CTacka& pickPoint, int& keywordIndex)
{
    const CAcadCommandLine linija(prompt, keywords, -1);
    return Izaberi(linija.TextCmdLine(), &linija, classes, &pickPoint, &keywordIndex);
}

AcArray<AcDbObjectId> CAds::SelectEntities(const wchar_t* selectPrompt, const wchar_t* removePrompt)
{
    wchar_t izbor[256] = {}, uklanjanje[256] = {};
    std::wcsncpy(izbor, selectPrompt ? selectPrompt : L"", 255);
    std::wcsncpy(uklanjanje, removePrompt ? removePrompt : L"", 255);
    const wchar_t* prompts[2] = {izbor, uklanjanje};
    AcArray<AcDbObjectId> ids;
    ads_name skup = {0, 0};
    if (acedSSGet(L"_:$", prompts, nullptr, nullptr, skup) != RTNORM) return ids;
    int32_t broj = 0;
    acedSSLength(skup, &broj);
    for (int32_t i = 0; i < broj; ++i)
    {
        ads_name ime = {0, 0};
        AcDbObjectId id;
        if (acedSSName(skup, i, ime) == RTNORM && acdbGetObjectId(id, ime) == Acad::eOk) ids.append(id);
    }
    acedSSFree(skup);
    return ids;
}
