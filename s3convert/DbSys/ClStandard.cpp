#include "s3convert/DbSys/ClStandard.h"

#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/LegacyRegistration.h"

#include <initializer_list>

namespace
{
struct SStandard
{
    const wchar_t* ime;
    std::initializer_list<const wchar_t*> celici;
    std::initializer_list<const wchar_t*> puniNazivi;
};

const SStandard kStandardi[] = {
    {L"PBAB 87", {L"GA", L"RA1", L"RA2"}, {L"GA 240/360", L"RA 400/500 - 1", L"RA 400/500 - 2"}},
    {L"PBAB 87", {L"GA", L"RA"}, {L"GA 240/360", L"RA 400/500"}},
    {L"PBAB 87", {L"GA", L"RA"}, {L"GA 240/360", L"RA 400/500"}},
    {L"MSZ", {L"B 38.24", L"B 60.40", L"B 60.50"}, {}},
    {L"DIN 1045", {L"BSt 220/340", L"BSt 420/500", L"BSt 500/550", L"BSt 550"}, {}},
    {L"SNIP", {L"AI", L"AII", L"AIII"}, {}},
    {L"BULG", {L"AI", L"AII", L"AIII"}, {}},
    {L"SIA", {L"S235", L"S500"}, {}},
    {L"ACI", {L"Grade 40", L"Grade 50", L"Grade 60", L"Grade 75"}, {}},
};
constexpr int kBrojStandarda = (int)(sizeof kStandardi / sizeof kStandardi[0]);
} // namespace

ClStandard::ClStandard()
{
    if (!SetStandard(gLegacyAppData.m_nStandard))
    {
        LegacyCheckFailed(L"DbSys\\Standard", __LINE__, L"Standard nije dobro registrovan.");
        SetStandard(0);
    }
}

int ClStandard::SetStandard(int number)
{
    if (number < 0 || number >= kBrojStandarda) return 0;
    const SStandard& s = kStandardi[number];
    m_Standard = number;
    m_Celici.assign(s.celici.begin(), s.celici.end());
    const auto& puni = s.puniNazivi.size() ? s.puniNazivi : s.celici;
    m_PuniNaziviCelika.assign(puni.begin(), puni.end());
    return 1;
}

CString ClStandard::GetName(int number)
{
    return number < 0 || number >= kBrojStandarda ? CString(L"Out of limits")
                                                  : CString(kStandardi[number].ime);
}

bool ClStandard::GetSteelName(int steel, CString& name) const
{
    if (steel < 0 || steel >= (int)m_Celici.size())
    {
        LegacyCheckFailed(L"DbSys\\Standard", __LINE__, L"Standard nije dobro registrovan.");
        return false;
    }
    name = m_Celici[(size_t)steel];
    return true;
}

Acad::ErrorStatus ClStandard::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writeInt32(1);
    filer->writeInt32(m_Standard);
    return filer->filerStatus();
}

Acad::ErrorStatus ClStandard::dwgInFields(AcDbDwgFiler* filer)
{
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    int32_t broj = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    SetStandard(broj == -1 ? gLegacyAppData.m_nStandard : broj);
    return Acad::eOk;
}
