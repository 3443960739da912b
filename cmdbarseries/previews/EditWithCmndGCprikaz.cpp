/*
 * Shows the dialog's working series in plan and marks its two ends with letters. Each Draw asks
 * the dialog for the series again, fills a fresh data record through PopuniPodatke and hands it to
 * the series, which does the drawing. DrawEx works over the finished picture: it takes the
 * direction of the series line, finds where that direction leaves the view and writes the letters
 * there in device coordinates. The series is not kept between passes; m_pDijalog is the only link
 * to it, and each use is guarded because it starts as null.
 */
#include "cmdbarseries/previews/EditWithCmndGCprikaz.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "command/core/OznakePregleda.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The labels stand this many pixels inside the edges of the view.
constexpr long kUvlacenje = 10;
} // namespace

CEditWithCmndGCprikaz::CEditWithCmndGCprikaz() : m_strPocetak(gPyLang.Do(L"S")), m_strKraj(gPyLang.Do(L"E"))
{
    // Without a working database no manager is opened, and the scale stays as the base class set
    // it.
    if (!acdbHostApplicationServices()->workingDatabase()) return;
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        SetRazmera(d->GetRazmera());
        mgr.closeobj(d);
    }
}

void CEditWithCmndGCprikaz::PreDraw()
{
    GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

void CEditWithCmndGCprikaz::PopuniPodatke(CKonstSerijaUosnovi const& serija,
                                          CPodaciZaDCCrtanjeKSO& podaci) const
{
    podaci.m_nRedniBrojPozicije = m_pDijalog ? m_pDijalog->DajBrojPozicije() : -1;
    podaci.m_bPostojeciObjekat = 0;
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    int boja = m_pDijalog ? m_pDijalog->DajBoju() : -1;
    // A missing dialog and a dialog that answers -1 both end here, with the bar colour from the
    // drawing settings.
    if (boja == -1) boja = s.m_SerijaUOsnovi.m_BojaSipke.m_nBoja;
    podaci.m_crBoja = AcedGetRGB(boja);
    // Symbol and colours are written only where the series has its own; otherwise the record keeps
    // the values it was constructed with.
    if (serija.DajJeLiSopstvenaVrstaSimbola()) podaci.m_nVrstaSimbola = serija.DajVrstuSimbola();
    if (serija.DajJeLiSopstvenaBojaSimbola())
        podaci.m_crBojaSimbola = AcedGetRGB(serija.DajSopstvenuBojuSimbola());
    if (serija.DajJeLiSopstvenaBojaRBRPoz())
        podaci.m_crBojaRBRPoz = AcedGetRGB(serija.DajSopstvenuBojuRBRPoz());
    if (serija.DajJeLiSopstvenaBojaTekstaKote())
        podaci.m_crBojaTekstaKote = AcedGetRGB(serija.DajSopstvenuBojuTekstaKote());
    const epgSimbolNavojaSpojnice& simbol = s.m_Sipka.DajSimbolNavojaSpojnice(0);
    podaci.m_crBojaSimbolaNavojaSpojnice = AcedGetRGB(simbol.m_nBoja);
    podaci.m_nVrstaSimbolaNavojaSpojnice = simbol.m_bSopstvenaBoja;

    // Only the formwork data needs the database. Leaving here still gives a usable record, since
    // the rest is already filled.
    if (serija.GetParent().IsNull() || !acdbHostApplicationServices()->workingDatabase()) return;
    CBaseManager mgr;
    S4Object* pozicija = mgr.getobjR(serija.GetParent());
    if (!pozicija) return;
    if (dynamic_cast<CPozicijaSipke*>(pozicija) && !pozicija->GetParent().IsNull())
    {
        // The path goes from series to position to formwork. The parent is closed even when it
        // turns out not to be a formwork, and before the position.
        S4Object* roditelj = mgr.getobjR(pozicija->GetParent());
        if (auto* oplata = dynamic_cast<COplata*>(roditelj))
        {
            podaci.m_strOpisOplate = oplata->GetOpis();
            podaci.m_nKolicinaOplate = oplata->GetKolicina();
        }
        if (roditelj) mgr.closeobj(roditelj);
    }
    mgr.closeobj(pozicija);
}

void CEditWithCmndGCprikaz::Draw()
{
    if (!m_pDijalog || m_pDijalog->ViseSerija()) return;
    // A series of another class fails the cast and leaves the picture empty.
    auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(m_pDijalog->DajSerijuUOsnovi());
    if (!serija) return;
    CPodaciZaDCCrtanjeKSO podaci;
    PopuniPodatke(*serija, podaci);
    serija->CrtajSeUdijalogu(GetGC(), podaci);
}

CTacka2d CEditWithCmndGCprikaz::TackaNaIvici(CGabarit2d const& pogled, CVektor2d const& smer)
{
    const CTacka2d c = pogled.GetCentar();
    const double hx = (pogled.GetMaxTeme().GetX() - pogled.GetMinTeme().GetX()) / 2,
                 hy = (pogled.GetMaxTeme().GetY() - pogled.GetMinTeme().GetY()) / 2;
    // The ray of twice the diagonal, cut by the nearer pair of sides.
    double t = 4 * std::hypot(hx, hy);
    // A zero component is skipped, which avoids the division and leaves that pair of sides out.
    // For a 200 by 100 view and direction (0.8, 0.6), x allows 125 and y allows 83.3, so the point
    // is the centre plus (66.7, 50), on the top side. A zero direction returns the centre.
    if (std::fabs(smer.GetX()) > 0) t = std::min(t, hx / std::fabs(smer.GetX()));
    if (std::fabs(smer.GetY()) > 0) t = std::min(t, hy / std::fabs(smer.GetY()));
    return CTacka2d(c.GetX() + smer.GetX() * t, c.GetY() + smer.GetY() * t);
}

void CEditWithCmndGCprikaz::DrawEx()
{
    if (!m_pDijalog) return;
    ASerija const* serija = m_pDijalog->DajSerijuUOsnovi();
    if (!serija) return;
    CTransform T;
    serija->GetLinijaSerije().GetTransformToKesh(T, CToler::gDefltTol);
    // The inverse carries the x axis of the line's frame back into the drawing; without an inverse
    // no letters are written.
    if (!T.InvertujTransformaciju()) return;
    auto smer = [&](double x)
    {
        // z is dropped to get the direction in plan, and normalizing follows because the
        // projection may shorten the vector.
        CVektor v(x, 0, 0);
        v.Transformisi(T);
        CVektor2d d(v.GetX(), v.GetY());
        d.Normalizuj(CToler::gDefltTol);
        return d;
    };

    CCmndGfxContext* gc = GetGC();
    CGabarit2d pogled = gc->GetVisibleWorldWindow();
    // The inset is converted from pixels at the current zoom, so it looks the same at every scale.
    const double m = gc->ToWorld(kUvlacenje, 1);
    pogled.SetTemena(CTacka2d(pogled.GetMinTeme().GetX() + m, pogled.GetMinTeme().GetY() + m),
                     CTacka2d(pogled.GetMaxTeme().GetX() - m, pogled.GetMaxTeme().GetY() - m));
    const CPoint pocetak = gc->ToDisplayDevice(TackaNaIvici(pogled, smer(-1)));
    const CPoint kraj = gc->ToDisplayDevice(TackaNaIvici(pogled, smer(1)));

    NapisiOznake(gc,
                 [&](CDC* dc)
                 {
                     // Text is aligned by its bottom, so half its height is added to centre it on
                     // the point: a letter 14 pixels high at y 100 gets its bottom at 107.
                     dc->TextOut(pocetak.x, pocetak.y + dc->GetTextExtent(m_strPocetak).cy / 2, m_strPocetak);
                     dc->TextOut(kraj.x, kraj.y + dc->GetTextExtent(m_strKraj).cy / 2, m_strKraj);
                 });
}

void CEditWithCmndGCprikaz::NapisiOznake(CCmndGfxContext* gc, std::function<void(CDC*)> const& pisi)
{
    gfnNapisiOznakePregleda(gc, pisi);
}
