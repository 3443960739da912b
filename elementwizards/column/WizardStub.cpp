#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/OplateWizarda.h"
#include "elementwizards/framework/PropisCrteza.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/ZapisPolja.h"

#include <new>

namespace
{
constexpr int kVerzija = 1;

template <class O, class Op> bool Polja(O& o, Op& op)
{
    return op(o.m_strNaziv) && CZapisPolja::Niz(op, o.m_stubovi, [&](auto& s) { return op(s); }) &&
           op(o.m_podesavanja);
}
} // namespace

CWizardStub& CWizardStub::operator=(const CWizardStub& other)
{
    if (this == &other) return *this;
    m_strNaziv = other.m_strNaziv;
    m_stubovi = other.m_stubovi;
    m_podesavanja = other.m_podesavanja;
    return *this;
}

int CWizardStub::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

// The column types and the settings in their 2005 layouts.
int CWizardStub::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op); }, true);
}

int CWizardStub::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardStub& w, int, auto& op) { return Polja(w, op); }, __FILE__,
        __LINE__, gPyLang.GetCurrentCodePage());
}

void CWizardStub::DodajPodrazumevaniStub()
{
    CObjectsAndLevels<CEtazniStub> stub;
    stub.m_strNaziv = L"noname";
    stub.m_nKomada = 1;
    CEtazniStub etaza;
    etaza.PostaviIzPropisa();
    stub.m_aObjekti.Add(etaza);
    m_stubovi.Add(stub);
}

void CWizardStub::ProveriPodatke()
{
    SaPropisomCrteza(
        [&](const CPropis& propis)
        {
            for (CObjectsAndLevels<CEtazniStub>& stub : m_stubovi)
                for (CEtazniStub& etaza : stub.m_aObjekti)
                    etaza.ProveriCelikIOblArm(propis);
        });
    ProveriStilDimenzija(m_podesavanja.m_strStilKoteSheme);
    ProveriStilDimenzija(m_podesavanja.m_strStilKoteSpecifikatora);
}

int CWizardStub::NadjiIliNapraviOplatu(const CString& strNaziv, int nKolicina, CImenikOplata* imenik)
{
    SOplataWizarda oplata;
    const int nadjena =
        imenik && imenik->Ucitan()
            ? imenik->NadjiIliNapravi(strNaziv, nKolicina, EDrugaKolicina::ePreuzmi, oplata)
            : NadjiIliNapraviOplatuWizarda(strNaziv, nKolicina, EDrugaKolicina::ePreuzmi, oplata);
    if (!nadjena) return 0;
    m_idOplata = oplata.id;
    m_bNovaOplata = oplata.bNova;
    return 1;
}

int ProveriOplateINivoe(const CString& strNaziv, int nKolicina, const CImenikOplata* imenik)
{
    if (imenik && imenik->Ucitan()) return imenik->ProveriKolicinu(strNaziv, nKolicina);
    return ProveriKolicinuOplate(strNaziv, nKolicina);
}

AWizardData* NapraviWizardStub()
{
    return new (std::nothrow) CWizardStub;
}
