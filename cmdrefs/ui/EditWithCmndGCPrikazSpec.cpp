#include "cmdrefs/ui/EditWithCmndGCPrikazSpec.h"
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <memory>
#include <numbers>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

CEditWithCmndGCPrikazSpec::SRasporedTablice
CEditWithCmndGCPrikazSpec::Rasporedi(const CSpecifikator& spec, const CPodaciIspisaTablice& podaci,
                                     double razmera, double dx, double dy, int K0)
{
    const double LR = CSpecifikator::gm_cdBrojOstavljenoRedovaLevoDesno;
    const double T = CSpecifikator::gm_cdBrojOstavljenoRedovaGore,
                 B = CSpecifikator::gm_cdBrojOstavljenoRedovaDole;
    SRasporedTablice r;
    const double h = r.h =
        (CSpecifikator::gm_cdCinilacUvelVisinaTablice + 1) * podaci.m_dVisinaTeksta * razmera;
    r.W = spec.SirinaTrake(podaci, h, razmera);
    r.slobodnaSirina = std::max(h, r.W - 2 * LR * h);
    if (const int N = spec.DajBrojRedovaZaSliku(); N != 0)
    {
        r.l = N * h;
        r.slobodnaVisina = std::max(h, r.l - (T + B) * h);
    }
    else
    {
        r.slobodnaVisina = std::max(dy != 0 ? dy : dx != 0 ? dx / 10 : 0.8 * r.W / 10, h);
        r.l = (T + B) * h + r.slobodnaVisina;
    }
    const double slobodnoX[] = {0, (r.slobodnaSirina - dx) / 2, r.slobodnaSirina - dx};
    const double slobodnoY[] = {0, (r.slobodnaVisina - dy) / 2, r.slobodnaVisina - dy};
    r.pomakX = slobodnoX[spec.DajVodoravnoRavnanjeSlike()];
    r.pomakY = std::max(0.0, slobodnoY[spec.DajUspravnoRavnanjeSlike()]);
    r.K = K0 + 1;
    if (r.K > T) r.K = (int)(T + 0.1);
    r.P = CTacka(-(LR * h + r.pomakX), r.K * h + r.pomakY - r.l, 0);
    return r;
}

void CEditWithCmndGCPrikazSpec::Draw()
{
    CCmndGfxContext* gc = GetGC();
    const CSpecifikatorSaTablicomDlg* d = m_pDlg;
    if (!gc || !d || d->ViseSpecifikatora() || !d->TekuciUgao()) return;
    const CUgaoSimY ugao = *d->TekuciUgao();

    CSpecifikator* napravljen = nullptr;
    CTransform transform;
    int K0 = 0;
    double s = 1;
    if (!CSpecifikator::NapraviSpecifikatora(
            d->m_idEntitet, CTacka(), 1, d->m_bCrtajVodoravno, ugao.m_dUgao, d->m_bLevo, d->m_bDesno,
            d->m_bGore, d->m_bDole, ugao.m_bOkrenut, d->m_nBrojRedova, d->IzabraniStil(), d->m_eVodoravno,
            d->m_eUspravno, d->m_bBezTablice, d->m_dSirina, napravljen, transform, K0, s, 0))
    {
        delete napravljen;
        napravljen = nullptr;
        // Without a layout the picture keeps its size.
        s = 1;
    }
    std::unique_ptr<CSpecifikator> spec(napravljen);
    if (spec)
    {
        spec->PostaviTablicaBezPratecihRedova(d->m_bBezTablice);
        spec->PostaviShirinuTabliceACU(d->m_dSirina);
    }

    CBaseManager mgr;
    TOtvoreno<const AInstanca> instanca{mgr, d->m_idEntitet};
    TOtvoreno<const APozicijaSipke> pozicija{mgr, d->m_idPozicija};
    CPoliLinija3d slika;
    if (instanca)
    {
        CGeometrijaSipke g;
        if (CSpecifikator::GetKanonskuGeometriju(g, &*instanca, pozicija ? &*pozicija : nullptr))
        {
            if (g.GetTip() == 0 && g.GetPoliLinija3d().DaLiJeLinija(Tol()))
                g.SetNormala(CVektor::zVektor, Tol());
            CTransform T, ravan;
            if (g.GetPoliLinija3d().Ravanska(ravan, Tol()))
            {
                g.GetTransformacijuUkanonskiPolozaj(T, Tol());
                T.Rotiraj(CTacka(), CVektor::zVektor, ugao.m_dUgao);
                if (ugao.m_bOkrenut) T.Rotiraj(CTacka(), CVektor::xVektor, std::numbers::pi);
            }
            else
            {
                int a = 0, b = 0, c = 0, e = 0;
                CSpecifikator::DajPodatkeZaSpecifikatora(d->m_idEntitet, CTacka(), T, a, b, c, e, 0);
            }
            CSpecifikator::ModifikujGeometriju(g, d->m_idEntitet, instanca->GetPrikazZaobljen(), T, nullptr,
                                               1, nullptr);
            g.PoliLinearizuj();
            slika = g.GetPoliLinija3d();
        }
    }
    double dx = 0, dy = 0;
    if (slika.BrojCvorova() > 0)
    {
        const CGabarit& g = slika.GetGabarit();
        CTransform u;
        u.Transliraj(CTacka() - CTacka(g.GetMinTeme().GetX(), g.GetMaxTeme().GetY(), g.GetMinTeme().GetZ()));
        slika.Transformisi(u);
        CTransform razmera;
        razmera.Skaliraj(CTacka(), s);
        slika.Transformisi(razmera);
        dx = slika.GetGabarit().GetDeltaX();
        dy = slika.GetGabarit().GetDeltaY();
    }
    CTransform okret;
    if (!d->m_bCrtajVodoravno) okret.Rotiraj(CTacka(), CVektor::zVektor, std::numbers::pi / 2);

    if (spec)
    {
        CSpecifikator::SRaspored r;
        spec->DajRaspored(r);
        CTacka P;
        double l = 0;
        CArray<CPodaciPodoblikaPozicije> redovi;
        if (CSpecifikator::fnVratiTablicuSpecifikatora) spec->PopuniPodatkePodoblik(redovi);
        // The print data the table function filled for the temporary specifier.
        const CPodaciIspisaTablice podaci = redovi.GetSize() > 0 ? r.tablica : CPodaciIspisaTablice();
        if (redovi.GetSize() > 0)
        {
            const SRasporedTablice t = Rasporedi(*spec, podaci, r.razmera, dx, dy, K0);
            P = t.P;
            l = t.l;
        }
        OCArray<CDuz> duzi;
        spec->NacrtajTablicu(nullptr, nullptr, podaci, P, l, CSpecifikator::gm_cdCinilacUvelVisinaTablice,
                             r.razmera > 0 ? r.razmera : 1.0, &duzi);
        int boja = 7;
        {
            const CDokument* dok = CDokument::getR(mgr);
            if (dok) boja = dok->GetReportSettingsR().m_BojeIFontovi.m_nAcadBojaTabele;
            mgr.closeobj(dok);
        }
        for (int i = 0; i < duzi.GetSize(); ++i)
        {
            CPoliLinija3d linija;
            linija.DodajSegment(duzi[i], TPL_KRAJ, 0, Tol());
            linija.Transformisi(okret);
            Nacrtaj(linija, boja);
        }
    }
    slika.Transformisi(okret);
    spec.reset();
    if (slika.BrojCvorova() > 0) Nacrtaj(slika, BojaSlike(pozicija ? &*pozicija : nullptr));
}
