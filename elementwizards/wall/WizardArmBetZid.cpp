#include "elementwizards/wall/WizardArmBetZid.h"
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
    return op(o.m_strNaziv) && CZapisPolja::Niz(op, o.m_zidovi, [&](auto& z) { return op(z); }) &&
           op(o.m_settings);
}
} // namespace

CWizardArmBetZid& CWizardArmBetZid::operator=(const CWizardArmBetZid& other)
{
    if (this == &other) return *this;
    m_strNaziv = other.m_strNaziv;
    m_zidovi = other.m_zidovi;
    m_settings = other.m_settings;
    return *this;
}

int CWizardArmBetZid::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
}

int CWizardArmBetZid::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(
        filer, kVerzija, [&](auto& op) { return Polja(*this, op); }, true);
}

int CWizardArmBetZid::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, kVerzija, [](CWizardArmBetZid& w, int, auto& op) { return Polja(w, op); }, __FILE__,
        __LINE__, gPyLang.GetCurrentCodePage());
}

void CWizardArmBetZid::NapuniPodrazumevano()
{
    CObjectsAndLevels<CEtazniZid> zid;
    zid.m_strNaziv = L"noname";
    zid.m_nKomada = 1;
    CEtazniZid etaza;
    etaza.PostaviPodrazumevano();
    zid.m_aObjekti.Add(etaza);
    m_zidovi.Add(zid);
}

void CWizardArmBetZid::ProveriZaCrtez()
{
    SaPropisomCrteza(
        [&](const CPropis& propis)
        {
            for (CObjectsAndLevels<CEtazniZid>& zid : m_zidovi)
                for (CEtazniZid& etaza : zid.m_aObjekti)
                    etaza.ProveriCelikIPrecnike(propis);
        });
    ProveriStilDimenzija(m_settings.m_strStilKoteSheme);
}

namespace
{
int UzmiOplatu(CWizardArmBetZid& w, const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina)
{
    SOplataWizarda oplata;
    if (!NadjiIliNapraviOplatuWizarda(naziv, kolicina, drugaKolicina, oplata)) return 0;
    w.m_idOplata = oplata.id;
    w.m_bNovaOplata = oplata.bNova;
    return 1;
}
} // namespace

int CWizardArmBetZid::NadjiIliDodajOplatu(const CString& strNaziv, int nKolicina)
{
    return UzmiOplatu(*this, strNaziv, nKolicina, EDrugaKolicina::ePreuzmi);
}

int CWizardArmBetZid::NadjiIliDodajOplatuZida(int nZid)
{
    const CObjectsAndLevels<CEtazniZid>& zid = m_zidovi[nZid];
    return UzmiOplatu(*this, zid.m_strNaziv, zid.m_nKomada, EDrugaKolicina::eOdbij);
}

int CWizardArmBetZid::ProveriOplatuZida(int nZid) const
{
    const CObjectsAndLevels<CEtazniZid>& zid = m_zidovi[nZid];
    return ProveriKolicinuOplate(zid.m_strNaziv, zid.m_nKomada);
}

AWizardData* NapraviWizardArmBetZid()
{
    return new (std::nothrow) CWizardArmBetZid;
}
