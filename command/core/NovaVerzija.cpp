#include "command/core/NovaVerzija.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/RegUtility.h"
#include "host/Arx.h"

namespace
{
// Where the last shown version is kept, under the product key.
const wchar_t kSekcija[] = L"Init";
const wchar_t kVrednost[] = L"PrikazanaVerzija";
} // namespace

const wchar_t* const NovaVerzija::kProizvod = L"Torvanex (R) Stavrix 7";
const wchar_t* const NovaVerzija::kVerzija = L"7.0";

void NovaVerzija::Registruj()
{
    CAcadCmndInfo komanda;
    komanda.m_strName = L"ZVXNEWVER";
    komanda.m_strDescription = L"Naziv i verzija proizvoda posle instalacije nove verzije";
    komanda.m_pfnHandler = &Komanda;
    CAcadCmndRegistry::Instance()->Add(&komanda, nullptr, nullptr);
}

void NovaVerzija::Komanda()
{
    CRegUtility registar;
    wchar_t prikazana[64] = {};
    registar.ReadText(kSekcija, kVrednost, prikazana, 64, L"", 1);
    if (CString(prikazana) == kVerzija) return;
    acutPrintf(L"%s %s\n", kProizvod, kVerzija);
    registar.WriteText(kSekcija, kVrednost, kVerzija, 2, 1);
}
