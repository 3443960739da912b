#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/TekstUCrtezu.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <cmath>

namespace
{
// What the series' style says of its intermediate dimensions.
struct SStilMedjukote
{
    const CPodaciStilaKote_Serija* stil = nullptr;
    int nMedjukota = 0;
    int bPovezana = 0;
};

// The named style of the list, its first when the name is not there.
template <class Lista> bool NadjiStil(const AConfigList* l, const CString& ime, SStilMedjukote& s)
{
    const auto* lista = dynamic_cast<const Lista*>(l);
    if (!lista || lista->Count() == 0) return false;
    const auto& podaci = lista->DataSetR(std::max(0, lista->Find(ime)));
    s.stil = &podaci;
    s.nMedjukota = podaci.m_stilOznake.m_nMedjukota;
    s.bPovezana = podaci.m_stilOznake.m_bPovezanaMedjukota;
    return true;
}

bool StilMedjukote(const CDokument& d, EKlasaStilaKotiranja klasa, const CString& ime, SStilMedjukote& s)
{
    const AConfigList* l = d.GetStilKoteR().ConfigListR((int)klasa);
    switch (klasa)
    {
    case EKlasaStilaKotiranja::SerijaUOsnovi:
        return NadjiStil<CKonfigListaStilaKote_SerijaUOsnovi>(l, ime, s);
    case EKlasaStilaKotiranja::SerijaUPoduznomPreseku:
        return NadjiStil<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(l, ime, s);
    case EKlasaStilaKotiranja::SerijaUPoprecnomPreseku:
        return NadjiStil<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(l, ime, s);
    default:
        return false;
    }
}

void Transformisi(CPodaciMedjukoteSerije& z, const CTransform& t)
{
    for (CTacka* p : {&z.m_TackaKote, &z.m_TackaNaSegmentu, &z.m_TackaSmeraVezneLinije})
        p->Transformisi(t);
    for (CVektor* v : {&z.m_Normala, &z.m_PravacTeksta, &z.m_PravacSegmenta})
        v->Transformisi(t);
    z.m_GeometrijaSegmenta.Transformisi(t);
}
} // namespace

void ASerija::IspisivanjeMedjukota(const CLinijaSerije& geometrija, const CLinijaSerije& brojevi,
                                   const CTransform& t, AcGiWorldDraw* wd, int tipSerije,
                                   const COblastSerije* oblast, OCArray<CPodaciMedjukoteSerije>* podaci) const
{
    if (podaci) podaci->RemoveAll();
    if (!wd || !VrstaSerije(tipSerije)) return;
    CBaseManager mgr(database());
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    OCArray<CPodaciMedjukoteSerije> zapisi;
    if (oblast)
        oblast->GetPodatkeZaMedjukote(geometrija, brojevi, zapisi, CToler::gDefltTol);
    else
        geometrija.GetPodatkeZaMedjukote(brojevi, zapisi, (EtipSerije)tipSerije, CToler::gDefltTol);
    for (int i = 0; i < zapisi.GetSize(); ++i)
        Transformisi(zapisi[i], t);
    const EKlasaStilaKotiranja klasa = KlasaStilaVrste(tipSerije);
    SStilMedjukote s;
    const double metara = d->GetKolikoJeMetaraACADUnit();
    const int n = zapisi.GetSize();
    // 0 none, 2 only on a line of several segments, 3 only on a line of one.
    const bool pisi = StilMedjukote(*d, klasa, m_strStilKotiranja, s) && metara > 0 && s.nMedjukota != 0 &&
                      !(s.nMedjukota == 2 && n < 2) && !(s.nMedjukota == 3 && n != 1);
    if (pisi)
    {
        const double k = d->GetRazmera() / metara;
        const double visina = CEntityDrawSettings::GetTekstKote(klasa, tiNema).VisinaKote() * k;
        const double zazor = CEntityDrawSettings::GetKotnaLinija(klasa, tiNema).m_dZazor * k;
        CTumacJezikaKote_Serija tumac;
        const APozicijaSipke* pozicija = Pozicija();
        tumac.m_nPozicija = pozicija ? pozicija->GetRedniBroj() : -1;
        tumac.m_bObostrano = GetObostrano() != 0;
        tumac.m_sOznakaObostrano = s.stil->m_strObostrano;
        tumac.m_sKomentar = GetKomentar();
        tumac.m_FormatDuzine = s.stil->m_formatDuzine;
        tumac.m_FormatRazmaka = s.stil->m_formatRazmaka;
        for (int i = 0; i < n; ++i)
        {
            const CPodaciMedjukoteSerije& z = zapisi[i];
            tumac.m_nBrojKomada = z.m_nBrojSipki;
            tumac.m_dDuzinaSerije = z.m_dDuzinaSegmenta * metara;
            tumac.m_arrRazmaci.RemoveAll();
            tumac.m_arrRazmaci.Add(z.m_dRazmak * metara);
            if (z.m_PravacTeksta.Duzina() <= 0 || z.m_Normala.Duzina() <= 0) continue;
            CVektor u = z.m_PravacTeksta.Normal(CToler::gDefltTol);
            const CVektor nor = z.m_Normala.Normal(CToler::gDefltTol);
            // In a plan rows that would read upside down read the other way over the same
            // stretch, the upper row above the line as read.
            const CVektor2d u2(u.GetX(), u.GetY());
            const bool obrnut = std::fabs(nor.GetZ()) > 1 - CToler::gDefltTol.GetVektorToler() &&
                                Tekst::CitljiviPravac(u2) != u2;
            if (obrnut) u = u * -1;
            // Across the text line, towards the upper row.
            const CVektor gore = nor * u;
            const CString redovi[2] = {tumac.DajRed(s.stil->m_medjukota.m_prviFormat, d),
                                       tumac.DajRed(s.stil->m_medjukota.m_drugiFormat, d)};
            for (int r = 0; r < 2; ++r)
            {
                if (redovi[r].IsEmpty()) continue;
                CTacka pocetak =
                    r == 0 ? z.m_TackaKote + gore * zazor : z.m_TackaKote - gore * (zazor + visina);
                if (obrnut) pocetak = pocetak - u * TekstUCrtezu::SirinaTeksta(redovi[r], visina, 1.0);
                wd->geometry().text(pocetak.GetAcGePoint(), nor.GetAcGeVector(), u.GetAcGeVector(), visina,
                                    1.0, 0.0, redovi[r]);
            }
            if (s.bPovezana && !z.m_TackaKote.IsEqual(z.m_TackaNaSegmentu, CToler::gDefltTol))
            {
                const AcGePoint3d veza[2] = {z.m_TackaKote.GetAcGePoint(),
                                             z.m_TackaNaSegmentu.GetAcGePoint()};
                wd->geometry().polyline(2, veza);
            }
        }
    }
    mgr.closeobj(const_cast<CDokument*>(d));
    if (podaci) *podaci = zapisi;
}
