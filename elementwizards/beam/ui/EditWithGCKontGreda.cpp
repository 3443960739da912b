#include "elementwizards/beam/ui/EditWithGCKontGreda.h"
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "elementwizards/beam/PokazivaciGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "command/core/Misc.h"
#include "command/core/PripremaPregleda.h"
#include "coresvc/Format.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/SimbolKota.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <vector>

namespace
{
pgLinija Pero(COLORREF boja)
{
    pgLinija pero;
    pero.m_crBoja = boja;
    return pero;
}
} // namespace

CEditWithGCKontGreda::CEditWithGCKontGreda(const CWizardKontGreda* greda) : m_pGreda(greda)
{
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    if (TOtvoreno<const CDokument> dokument(mgr, idDokumenta); dokument) SetRazmera(dokument->GetRazmera());
}

void CEditWithGCKontGreda::PreDraw()
{
    gfnPripremaPregleda(GetGC());
}

void CEditWithGCKontGreda::Draw()
{
    const int vrsta = m_nVrstaPrikaza;
    if (!m_pGreda || (vrsta != evpOblik && (vrsta < evpLevaKonzola || vrsta > evpDesnaKonzola))) return;
    // The document stays open for read until everything is drawn.
    CBaseManager mgr;
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return;
    const double metara = dokument->GetKolikoJeMetaraACADUnit();
    if (!(metara > 0)) return;
    const double s = 1 / metara;
    const CToler& tol = CToler::gDefltTol;
    CCmndGfxContext* gc = GetGC();
    const CEntPrDataSet_Dijalog& boje = gEntDrawSett.getR().m_Dijalog;

    // The outline, scaled to drawing units, and its extents.
    CTransform2d skala;
    skala.SetJed();
    skala.Skaliraj(CTacka2d(0, 0), s);
    std::vector<CPoliLinija2d> kontura;
    m_pGreda->KonturaGrede(kontura, tol);
    gc->SelectPen(Pero((COLORREF)boje.m_NormalnaLinija));
    CGabarit2d gabarit;
    for (CPoliLinija2d& p : kontura)
    {
        p.Transformisi(skala);
        gc->Polyline(p, CGfxContext::Plain);
        for (int i = 0; i < p.BrojCvorova(); ++i)
            gabarit.ProsiriZaTacku(p.GetCvor(i));
    }
    if (kontura.empty()) return;
    CTacka2d min, max;
    gabarit.GetTemena(min, max);

    // The dimension of the part: the current one, or the cantilever of the page.
    const int n = m_pGreda->GetBrojPolja();
    int deo = m_nTekuciDeo == -2 ? n : m_nTekuciDeo;
    if (vrsta == evpLevaKonzola) deo = -1;
    if (vrsta == evpDesnaKonzola) deo = n;
    double a = 0, b = 0;
    const pgLinija peroKote = Pero((COLORREF)boje.m_SekundarnaLinija);
    if (deo <= n && m_pGreda->GraniceDela(deo, a, b))
    {
        pgTekst tekst;
        tekst.m_dVisina = 12;
        tekst.m_bVisinaUPikselima = 1;
        tekst.m_crBoja = (COLORREF)boje.m_NormalanTekst;
        CSimbolKota kota(gc, peroKote, tekst, L"Tahoma");
        CString duzina;
        gfnFormatDouble(duzina, (b - a) * s, 2, 0);
        kota.CrtajOrto(CSimbolKota::EO_HORIZONTAL, min.GetY(), CTacka2d(min.GetX() + a * s, min.GetY()),
                       CTacka2d(min.GetX() + b * s, min.GetY()), duzina);
        if (vrsta == evpOblik)
        {
            // A flag pointing along the beam at the start of the part.
            const double g = 0.1 * std::min(max.GetY() - min.GetY(), max.GetX() - min.GetX());
            const CTacka2d P(min.GetX() + a * s, max.GetY()), A(P.GetX(), P.GetY() + g),
                B(A.GetX() + g, A.GetY());
            gc->SelectPen(peroKote);
            gc->Line(P, A);
            gc->Line(A, B);
            gc->Line(CTacka2d(B.GetX() - 0.3 * g, B.GetY() + 0.3 * g), B);
            gc->Line(CTacka2d(B.GetX() - 0.3 * g, B.GetY() - 0.3 * g), B);
        }
    }
    if (vrsta != evpOblik) CrtajArmaturu(dokument->GetPropis());
}

void CEditWithGCKontGreda::CrtajArmaturu(const CPropis& propis)
{
    const CToler& tol = CToler::gDefltTol;
    CCmndGfxContext* gc = GetGC();

    // Stirrups: each series moved from the user coordinate system to the world's.
    {
        SSipkeGrede uzengije;
        m_pGreda->NapraviSerijeUzengija(uzengije, tol);
        const CTransform ucs = CTransform::GetConvert2dTo3d();
        for (size_t i = 0; i < uzengije.instance.size(); ++i)
        {
            auto* serija = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(uzengije.instance[i].get());
            if (!serija) continue;
            serija->transformBy(ucs.GetAcGeMatrix3d());
            CPodaciZaDCCrtanjeKSPod podaci;
            const CPozicijaSipke& pozicija = *uzengije.pozicije[uzengije.indeksiPozicija[i]];
            podaci.m_pPozicija = &pozicija;
            podaci.m_nRedniBrojPozicije = pozicija.GetRedniBroj();
            podaci.m_bPostojeciObjekat = 0;
            podaci.m_bJednaBoja = 0;
            serija->CrtajSeUdijalogu(gc, podaci);
        }
    }

    // Bars: bottom, support and top bars in that order, their end markers set together. A
    // generator that ran out of numbers leaves what it made.
    SSipkeGrede donje, oslonci, gornje;
    m_pGreda->NapraviDonjeSipke(donje, tol);
    m_pGreda->NapraviSipkeOslonaca(oslonci, tol);
    m_pGreda->NapraviGornjeSipkeDelova(gornje, tol);
    std::vector<ASipka*> sipke;
    std::vector<int> gornjeZastavice;
    std::vector<const APozicijaSipke*> pozicije;
    for (auto [skup, gornja] : {std::pair{&donje, 0}, {&oslonci, 1}, {&gornje, 1}})
        for (size_t i = 0; i < skup->instance.size(); ++i)
            if (auto* sipka = dynamic_cast<ASipka*>(skup->instance[i].get()))
            {
                sipke.push_back(sipka);
                gornjeZastavice.push_back(gornja);
                pozicije.push_back(skup->pozicije[skup->indeksiPozicija[i]].get());
            }
    gfnPostaviPokazivace(sipke, gornjeZastavice, pozicije, tol);

    gc->SelectPen(Pero(AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke)));
    for (size_t i = 0; i < sipke.size(); ++i)
    {
        const APozicijaSipke& pozicija = *pozicije[i];
        COblikovanjeArmatureItem oblik;
        if (!pozicija.GetPosebnoOblikovanje(oblik))
            CMisc::GetOblArm(propis, pozicija.GetStrCelik(), pozicija.GetStrOblArm(), oblik);
        CPoliLinija3d poli;
        CMisc::SaviProizvoljnuSipku(
            pozicija.GetGeometrijuSipke(), (ETipPokazivaca)sipke[i]->GetTipPokazivaca(1),
            (ETipPokazivaca)sipke[i]->GetTipPokazivaca(2), (ETipKuke)pozicija.GetTipKuke(1),
            (ETipKuke)pozicija.GetTipKuke(2), poli, 0, oblik, false, nullptr);
        poli.Transformisi(sipke[i]->GetTransform());
        gc->Polyline3d(poli, CGfxContext::Plain);
    }
}
