/*
 * Draws meshes read from the drawing database into a preview, either from a list of ids or by
 * walking the positions of formworks. Both ways open each entity, load it into a drawing object,
 * paint it and close it again. Meshes in plan all reuse the caller's CCrtezMreze, which is
 * refilled for each one, while each mesh in section gets a local bar drawing. Colours come from
 * the entity's own index, the settings or the dimmed dialog colour, and side points are painted
 * directly through the device context.
 */
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/core/ObilazakPozicija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezMreze.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"

#include <algorithm>
#include <memory>
#include <set>

namespace
{
// The defaults serve when the drawing has no document object: 0.01 metres to a drawing unit and a
// scale of 50.
struct SDokument
{
    double metara = 0.01;
    double razmera = 50;
};

SDokument CitajDokument(CBaseManager& manager)
{
    SDokument d;
    if (const CDokument* doc = CDokument::getR(manager))
    {
        d.metara = doc->GetKolikoJeMetaraACADUnit();
        d.razmera = doc->GetRazmera();
        // Only the two numbers are kept, so the document can be closed at once.
        manager.closeobj(doc);
    }
    return d;
}

// A mesh in section as a bar drawing of its line with plain ends; the geometry stays in
// geometrija while the drawing is used.
void PopuniPresek(CCrtezSipke& crtez, CGeometrijaSipke& geometrija, CMrezaUPreseku const& mreza,
                  SDokument const& d, COLORREF boja)
{
    geometrija = mreza.GetGeometriju();
    crtez.m_pGeometrija = &geometrija;
    crtez.m_dRazmera = d.metara;
    crtez.m_dFaktorSimbola = d.razmera;
    crtez.m_eZavrsetakPocetka = crtez.m_eZavrsetakKraja = 0;
    crtez.m_ePokazivacPocetka = crtez.m_ePokazivacKraja = 0;
    crtez.m_olovka = pgLinija();
    crtez.m_olovka.m_dDebljina = 1;
    crtez.m_olovka.m_crBoja = boja;
}

COLORREF BojaPreseka(CMrezaUPreseku const& mreza)
{
    // An own colour of 0 or more wins, and a negative one means the setting applies. Both are
    // colour indices, hence the conversion to RGB at the end.
    const int indeks = mreza.GetSopstvenaBoja() >= 0
                           ? mreza.GetSopstvenaBoja()
                           : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku;
    return AcedGetRGB(indeks);
}

// The cut wires as filled dots in the colour.
void NacrtajBocneTackePreseka(CCmndGfxContext* gc, CMrezaUPreseku const& mreza, SDokument const& d,
                              int bocneTacke, COLORREF boja)
{
    // The factor is one thousandth of a metre times the scale, in drawing units: with the default
    // values, 50 * 0.001 / 0.01 = 5.
    CHighlightedMrezaRedrawUtility::NacrtajBocneTacke(gc, mreza.GetGeometriju(), d.razmera * 0.001 / d.metara,
                                                      bocneTacke, boja);
}
} // namespace

void CHighlightedMrezaRedrawUtility::PopuniCrtez(CMreza const& mreza, CCrtezMreze& crtez)
{
    crtez.m_povrsinaPO = mreza.GetOblast().GetPovrsinaPO();
    crtez.m_bPoplocana = mreza.GetStanjePoplocanosti() != 0;
    // The same drawing object is filled for one mesh after another, so the sheets of the previous
    // mesh must go first.
    crtez.m_table.RemoveAll();
    const OCArray<CTabla>& table = mreza.GetArrTabli();
    for (int i = 0; i < table.GetSize(); ++i)
    {
        CTabla const& tabla = table[i];
        CCrtezTableData podaci;
        // The outline, bend lines and diagonal of the sheet's frame in the area's plane.
        const CTransform2d uOblast = tabla.UOblast(mreza.GetRefTablaR());
        podaci.m_povrsina = tabla.GetPovrsinaTable();
        podaci.m_povrsina.Transformisi(uOblast);
        // The diagonal is obtained in the sheet's frame and moved afterwards with the outline's
        // transform, so both end up in the same plane. The flag tells whether the two points are
        // to be drawn.
        podaci.m_bDijagonala = tabla.DajDijagonaluZaCrtanje(podaci.m_dijagonala1, podaci.m_dijagonala2);
        podaci.m_dijagonala1.Transformisi(uOblast);
        podaci.m_dijagonala2.Transformisi(uOblast);
        crtez.m_table.Add(podaci);
    }
}

void CHighlightedMrezaRedrawUtility::Redraw(CCmndGfxContext* gc, CArray<CId> const& ids, CCrtezMreze& crtez)
{
    if (!gc) return;
    CBaseManager manager(nullptr, etlLevel1);
    const SDokument d = CitajDokument(manager);
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        S4Entity* e = manager.getentR(ids[i]);
        // An entity that is neither kind of mesh draws nothing. The pen colour, type and sheet
        // flag set on crtez are not put back, so the caller finds those of the last mesh drawn in
        // plan.
        if (const auto* mreza = dynamic_cast<const CMreza*>(e))
        {
            PopuniCrtez(*mreza, crtez);
            crtez.m_bCrtajTable = true;
            crtez.m_eTip = 4;
            const int indeks = mreza->GetSopstvenaBoja() >= 0
                                   ? mreza->GetSopstvenaBoja()
                                   : gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze;
            crtez.m_olovka.m_crBoja = AcedGetRGB(indeks);
            crtez.Crtaj(gc);
        }
        else if (const auto* presek = dynamic_cast<const CMrezaUPreseku*>(e))
        {
            CGeometrijaSipke geometrija;
            CCrtezSipke sipka;
            PopuniPresek(sipka, geometrija, *presek, d, BojaPreseka(*presek));
            sipka.Crtaj(gc);
        }
        manager.closeent(e);
    }
}

void CHighlightedMrezaRedrawUtility::HighlightedRedraw(CCmndGfxContext* gc, int eTipPrikazaMreza, CId& oplata,
                                                       CIstaknute const& istaknute, CCrtezMreze& crtez,
                                                       CArray<CId> const* saBocnimTackama,
                                                       int brojBocnihTacaka)
{
    if (!gc || (eTipPrikazaMreza != 1 && eTipPrikazaMreza != 2)) return;
    std::set<long long> bocne;
    // The ids are kept as 64-bit numbers in a set, so each section can be looked up without going
    // through the caller's list again.
    if (saBocnimTackama)
        for (int i = 0; i < saBocnimTackama->GetSize(); ++i)
            bocne.insert((*saBocnimTackama)[i].AsInt64());
    // This setting is used as an RGB value directly, whereas the mesh colours are indices and go
    // through AcedGetRGB.
    const COLORREF prigusena = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    const COLORREF reprezent = AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaReprezenta);

    CBaseManager manager(nullptr, etlLevel1);
    const SDokument d = CitajDokument(manager);
    const CDokument* doc = CDokument::getR(manager);
    if (!doc) return;
    std::unique_ptr<AObjectIdArray> oplate(doc->ObjectArrayR(0));
    manager.closeobj(doc);
    // The formwork oplata counts only for type 1; for type 2 the null pointer lets the walk cover
    // all of them. The document is already closed here, as the walk needs only the array taken
    // from it.
    ObidjiPozicijeOplata(
        manager, *oplate, eTipPrikazaMreza == 1 ? &oplata : nullptr, 1, istaknute,
        [&](const CId& idPozicije, bool istaknuta)
        {
            const S4Object* pozicija = manager.getobjR(idPozicije);
            if (!pozicija) return;
            const auto* sadrzalac = dynamic_cast<const CS4Sadrzalac*>(pozicija);

            std::unique_ptr<AEntityIdArray> mreze(sadrzalac->EntityArrayR(0));
            for (int m = 0; m < mreze->BrojElemenata(); ++m)
            {
                const auto* mreza = dynamic_cast<const CMreza*>(manager.getentR(mreze->DajId(m)));
                if (!mreza) continue;
                // crtez belongs to the caller and serves all meshes of the walk. Its two colours
                // are saved and put back around each one, otherwise a dimmed mesh would pass its
                // colour on to the next.
                const COLORREF okvir = crtez.m_olovka.m_crBoja,
                               dijagonala = crtez.m_olovkaDijagonale.m_crBoja;
                PopuniCrtez(*mreza, crtez);
                if (istaknuta)
                {
                    // For a highlighted mesh, a reference sheet at an angle other than 0 (within
                    // tolerance) takes the representative colour, even before the mesh's own
                    // colour. If neither case applies, the caller's pen colour stays. The
                    // diagonal's colour changes only on dimmed meshes.
                    if (CToler::Razliciti(mreza->GetRefTablaR().GetUgaoNagiba(), 0, CToler::gDefltTol))
                        crtez.m_olovka.m_crBoja = reprezent;
                    else if (mreza->GetSopstvenaBoja() >= 0)
                        crtez.m_olovka.m_crBoja = AcedGetRGB(mreza->GetSopstvenaBoja());
                }
                else
                    crtez.m_olovka.m_crBoja = crtez.m_olovkaDijagonale.m_crBoja = prigusena;
                gc->SelectPen(crtez.m_olovka);
                crtez.m_eTip = 4;
                crtez.Crtaj(gc);
                crtez.m_olovka.m_crBoja = okvir;
                crtez.m_olovkaDijagonale.m_crBoja = dijagonala;
                manager.closeent(mreza);
            }

            std::unique_ptr<AEntityIdArray> preseci(sadrzalac->EntityArrayR(1));
            for (int m = 0; m < preseci->BrojElemenata(); ++m)
            {
                const CId idPreseka = preseci->DajId(m);
                const auto* presek = dynamic_cast<const CMrezaUPreseku*>(manager.getentR(idPreseka));
                if (!presek) continue;
                CGeometrijaSipke geometrija;
                CCrtezSipke sipka;
                const COLORREF boja = istaknuta ? BojaPreseka(*presek) : prigusena;
                PopuniPresek(sipka, geometrija, *presek, d, boja);
                sipka.Crtaj(gc);
                int bocneTacke = presek->DajBocneTacke();
                // The override needs both a count of 0 or more and the section in the list. For a
                // section set to 2, a count of 0 removes its dots and -1 leaves them as they are.
                if (brojBocnihTacaka >= 0 && bocne.count(idPreseka.AsInt64())) bocneTacke = brojBocnihTacaka;
                if (bocneTacke != 0) NacrtajBocneTackePreseka(gc, *presek, d, bocneTacke, boja);
                manager.closeent(presek);
            }
            manager.closeobj(pozicija);
        });
}

void CHighlightedMrezaRedrawUtility::NacrtajBocneTacke(CCmndGfxContext* gc,
                                                       CGeometrijaSipke const& geometrija, double faktor,
                                                       int bocneTacke, unsigned long boja)
{
    OCArray<CTacka> tacke;
    OCArray<CVektor> pravci;
    CArray<double, double> precnici;
    CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka(geometrija, faktor, bocneTacke, tacke, pravci, precnici,
                                                    CToler::gDefltTol);
    // gc must not be null. A null device context is allowed for: then nothing is painted, but the
    // extents below still grow.
    CDC* dc = gc->GetSafeDC();
    CBrush cetka((COLORREF)boja);
    // With the null pen the ellipse has no outline, so the dot shows in the brush colour alone.
    HGDIOBJ staraOlovka = dc ? ::SelectObject(dc->m_hDC, ::GetStockObject(NULL_PEN)) : nullptr;
    CBrush* staraCetka = dc ? dc->SelectObject(&cetka) : nullptr;
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        const CTacka2d p = gc->To2d(tacke[i]);
        // A point without a size of its own falls back to 0 and so gets the smallest dot.
        const double precnik = i < precnici.GetSize() ? precnici[i] : 0;
        const long r = std::max(2L, gc->ToDevice(precnik, 1));
        const CPoint c = gc->ToDevice(p);
        // GDI leaves out the right and bottom edge of the box, hence the + 1: r = 2 gives a box 5
        // units wide, centred on the point.
        if (dc) dc->Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        gc->UpdateZoomAllGabarit(p);
    }
    if (dc)
    {
        // The brush must leave the device context before cetka is destroyed at the end of the
        // method, since GDI objects may not be deleted while selected.
        dc->SelectObject(staraCetka);
        ::SelectObject(dc->m_hDC, staraOlovka);
    }
    gc->ReleaseSafeDC();
}
