/*
 * Loads the settings for new section symbols when the single object is made and saves them when it
 * is destroyed. One table pairs each registry name with its member and both loops run over it, so
 * a further integer setting is stored by adding a row. The label is not in the table.
 */
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "coresvc/RegUtility.h"

namespace
{
struct SVrednost
{
    const wchar_t* ime;
    int CPodaciSimbolaPreseka::*polje;
};

const SVrednost kVrednosti[] = {
    {L"Zavrsetak1", &CPodaciSimbolaPreseka::m_nZavrsetak1},
    {L"Zavrsetak2", &CPodaciSimbolaPreseka::m_nZavrsetak2},
    {L"Jednodelan", &CPodaciSimbolaPreseka::m_bJednodelan},
    {L"UpravanTekst", &CPodaciSimbolaPreseka::m_bUpravanTekst},
    {L"TipAlfabeta", &CPodaciSimbolaPreseka::m_nTipAlfabeta},
};
} // namespace

CPerzistentniPodaciSimbolaPreseka& CPerzistentniPodaciSimbolaPreseka::Instance()
{
    static CPerzistentniPodaciSimbolaPreseka podaci;
    return podaci;
}

CPerzistentniPodaciSimbolaPreseka::CPerzistentniPodaciSimbolaPreseka()
{
    // A default-made object supplies the fallbacks, which keeps the default values in the member
    // initialisers alone.
    const CPodaciSimbolaPreseka podrazumevani;
    CRegUtility registar;
    for (const SVrednost& v : kVrednosti)
        registar.ReadInt(kSekcija, v.ime, this->*v.polje, podrazumevani.*v.polje, 1);
    m_strLabela.Empty();
}

CPerzistentniPodaciSimbolaPreseka::~CPerzistentniPodaciSimbolaPreseka()
{
    CRegUtility registar;
    for (const SVrednost& v : kVrednosti)
        registar.WriteInt(kSekcija, v.ime, this->*v.polje, 3, 1);
}
