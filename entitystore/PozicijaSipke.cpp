#include "entitystore/PozicijaSipke.h"
#include "entitystore/Instanca.h"
#include "entitystore/Oplata.h"
#include "entitystore/UgaoSimY.h"
#include "entitystore/VarPozicijaSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

ACRX_DEFINE_MEMBERS(APozicijaSipke)
ACRX_DXF_DEFINE_MEMBERS(CPozicijaSipke, APozicijaSipke, 0, L"S4POZICIJASIPKE", L"Stavrix7")

APozicijaSipke::APozicijaSipke() : CS4Sadrzalac({}, {L"ASipka", L"ASerija", L"CPoprecniPresek"}) {}

// Only a position of a drawing can be in a formwork's list.
APozicijaSipke::~APozicijaSipke()
{
    if (database()) PromenjenBroj();
}

void APozicijaSipke::PromenjenBroj()
{
    COplata::PromenjeniBrojeviPozicija();
}

bool APozicijaSipke::SetRedniBr(int redniBroj)
{
    if (redniBroj < 1 || redniBroj > kNajveciRedniBroj) return false;
    if (redniBroj != m_nRedniBroj && database()) PromenjenBroj();
    m_nRedniBroj = redniBroj;
    return true;
}

int APozicijaSipke::DajVrstuKukeOdOdabira(int odabir, int obrnuto, int)
{
    switch (odabir)
    {
    case 0:
        return obrnuto ? etkKukaObrnuta : etkKuka;
    case 6:
        return etkNavoj;
    case 7:
        return etkSpojnica;
    default:
        return etkSlobodan;
    }
}

void APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(int kuka, int pokazivac, int& odabir, int& obrnuto)
{
    obrnuto = kuka == etkKukaObrnuta ||
              (kuka == etkSlobodan && pokazivac >= 1 && pokazivac <= 8 && pokazivac % 2 == 0);
    if (kuka == etkKuka || kuka == etkKukaObrnuta)
        odabir = 0;
    else if (kuka == etkNavoj)
        odabir = 6;
    else if (kuka == etkSpojnica)
        odabir = 7;
    else if (pokazivac == 1 || pokazivac == 2)
        odabir = 1;
    else if (pokazivac == 5 || pokazivac == 6)
        odabir = 2;
    else if (pokazivac == 3 || pokazivac == 4)
        odabir = 3;
    else if (pokazivac == 7 || pokazivac == 8)
        odabir = 4;
    else if (pokazivac == 9)
        odabir = 5;
    else
        odabir = 8;
}

int APozicijaSipke::GetTipKuke(int kraj) const
{
    return kraj == 1 || kraj == 2 ? m_nTipKuke[kraj - 1] : etkSlobodan;
}

void APozicijaSipke::SetTipKuke(int kraj, int tip)
{
    if ((kraj == 1 || kraj == 2) && IspravanTipKuke(tip)) m_nTipKuke[kraj - 1] = tip;
}

void APozicijaSipke::PostaviStrDodatnuOznaku(const CString& oznaka)
{
    m_strDodatnaOznaka = oznaka.Left(gm_cnNajvDuzinaDodatneOznake);
}

int APozicijaSipke::GetPosebnoOblikovanje(COblikovanjeArmatureItem& oblikovanje) const
{
    if (m_bPosebnoOblikovanje) oblikovanje = m_oblikovanje;
    return m_bPosebnoOblikovanje;
}

void APozicijaSipke::SetOblikovanje(const COblikovanjeArmatureItem& oblikovanje, int posebno)
{
    m_bPosebnoOblikovanje = posebno ? 1 : 0;
    m_oblikovanje = posebno ? oblikovanje : COblikovanjeArmatureItem();
}

void APozicijaSipke::PrekopirajBitneClanove(const APozicijaSipke* other)
{
    if (!other || other == this) return;
    m_strCelik = other->m_strCelik;
    m_strOblArm = other->m_strOblArm;
    m_bUzengija = other->m_bUzengija;
    m_nTipKuke[0] = other->m_nTipKuke[0];
    m_nTipKuke[1] = other->m_nTipKuke[1];
    m_strDodatnaOznaka = other->m_strDodatnaOznaka;
    m_geometrija = other->m_geometrija;
    m_stvoriteljskaTr = other->m_stvoriteljskaTr;
    m_bPosebnoOblikovanje = other->m_bPosebnoOblikovanje;
    m_oblikovanje = other->m_oblikovanje;
    m_bObelezavanjeSkretnihUglova = other->m_bObelezavanjeSkretnihUglova;
    m_bObelezavanjeRadijusaPovijanja = other->m_bObelezavanjeRadijusaPovijanja;
    m_mnozioci = other->m_mnozioci;
    m_nIndexTransfZaCrtezSpecif = other->m_nIndexTransfZaCrtezSpecif;
}

// Bars (list 0), series (list 1) and cross sections (list 2) put pieces in the schedule. A
// hand-made variable position adds its own.
int APozicijaSipke::BrojKomadaZaSpecifikaciju() const
{
    int instanci = 0;
    int64_t broj = m_nDeltaKomada;
    InstanceUSpecifikaciji(3, instanci, broj);
    if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(this)) broj += var->KolicinaRucnoPravljene();
    return KomadaZaSpecifikaciju(broj);
}

int APozicijaSipke::PotpunoPrazna() const
{
    return BrojEntiteta() == 0;
}

AEntityIdArray* APozicijaSipke::EntityArrayW(int k)
{
    AEntityIdArray* lista = CS4Sadrzalac::EntityArrayW(k);
    if (lista && !m_bSkipZapTab) lista->PostaviPosleIzmene(&APozicijaSipke::OsveziZapisTabele);
    return lista;
}

void APozicijaSipke::OsveziZapisTabele(S4Object* objekat)
{
    auto* pozicija = static_cast<APozicijaSipke*>(objekat);
    pozicija->m_bZapisTabeleZastareo = true;
    ++pozicija->m_nBrojOsvezavanjaZapisaTabele;
}

int APozicijaSipke::GetZapisTabele() const
{
    if (m_bZapisTabeleZastareo) m_nZapisTabele = BrojKomadaZaSpecifikaciju();
    m_bZapisTabeleZastareo = false;
    return m_nZapisTabele;
}

Acad::ErrorStatus APozicijaSipke::subErase(bool erasing)
{
    Acad::ErrorStatus es = CS4Sadrzalac::subErase(erasing);
    if (erasing && es == Acad::eOk) AArxSadrzalac::IzbaciIzRoditelja(GetParent(), objectId());
    return es;
}

void APozicijaSipke::InitNizUglova(const CId& pozicija, const CPoliLinija3d& poli, double ugao, int okrenut,
                                   const OCArray<CId>&, const OCArray<CTransform>&, OCArray<CUgaoSimY>& niz,
                                   int& indeks, int, const CToler& tol, const CTransform*, int)
{
    constexpr double pi = std::numbers::pi;
    niz.RemoveAll();
    bool prava = poli.BrojSegmenata() > 0 && poli.DaLiJeLinija(tol);
    if (poli.BrojSegmenata() == 0)
    {
        auto* p = dynamic_cast<const APozicijaSipke*>(pozicija.GetObjectId().object());
        prava = p && p->GetGeometrijuSipke().GetTip() == tgsPoli &&
                p->GetGeometrijuSipke().GetPoliLinija3d().DaLiJeLinija(tol);
    }
    if (prava)
        for (double u : {0.0, pi / 2})
            niz.Add(CUgaoSimY(u, 0));
    else
        for (double u : {0.0, pi / 2, pi, 3 * pi / 2})
            for (int o : {0, 1})
                niz.Add(CUgaoSimY(u, o));

    indeks = 0;
    if (CToler::Jednaki(ugao, 5 * pi, tol)) return;
    double u = std::fmod(ugao, 2 * pi);
    if (u < 0) u += 2 * pi;
    if (CToler::Jednaki(u, 2 * pi, tol)) u = 0;
    auto isti = [&](const CUgaoSimY& k)
    { return CToler::Jednaki(k.m_dUgao, u, tol) && (k.m_bOkrenut != 0) == (okrenut != 0); };
    CUgaoSimY* pocetak = niz.GetData();
    CUgaoSimY* nadjen = std::find_if(pocetak, pocetak + niz.GetSize(), isti);
    if (nadjen == pocetak + niz.GetSize())
    {
        niz.Add(CUgaoSimY(u, okrenut ? 1 : 0));
        pocetak = niz.GetData();
        std::sort(pocetak, pocetak + niz.GetSize(),
                  [](const CUgaoSimY& a, const CUgaoSimY& b) { return CUgaoSimY::compare(&a, &b) < 0; });
        nadjen = std::find_if(pocetak, pocetak + niz.GetSize(), isti);
    }
    indeks = (int)(nadjen - pocetak);
}
