/*
 * Shows one bar shape in a preview and keeps the state for editing it: the list of views, the
 * current segment and the reference point. Drawing and the segment figures read a copy of the
 * shape turned into the current view, rebuilt on demand when m_bPogledAzuran is 0, so code that
 * changes the shape or the view must clear that flag. A shape edited in the view comes back
 * through PostaviGeometrijuIzPogleda, which undoes the view. The keys move the current segment and
 * report it to the dialog behind m_pDlg, which may be null. The dialog does the deleting; the
 * Posle methods adjust the indices.
 */
#include "command/EditWithCmndGCBazaPoz.h"
#include "command/GCBazaPozicijaNotifier.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/StavrixMessageBox.h"

#include <cmath>

namespace
{
// Degrees in one radian, 180 divided by pi.
const double kStepeni = 57.29577951308232;

// A plane polyline lying in a plane parallel to the view's XY plane.
bool UravniXY(CPoliLinija3d const& poli)
{
    // Ravanska fills T with the transform of the polyline's plane. The z axis carried through T is
    // the plane's normal, and the plane is parallel to XY when that normal still runs along z.
    CTransform T;
    if (!poli.Ravanska(T, CToler::gDefltTol)) return false;
    CVektor z = CVektor::zVektor;
    z.Transformisi(T);
    return z.Kolinearan(CVektor::zVektor, CToler::gDefltTol);
}
} // namespace

CEditWithCmndGCBazaPoz::CEditWithCmndGCBazaPoz()
{
    m_crtezSipke.PostaviOlovku(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    CBaseManager mgr;
    // Without a document the scale keeps its initial value. An opened document must be closed
    // again through the manager.
    if (CDokument* d = CDokument::getR(mgr))
    {
        m_dRazmera = d->GetRazmera();
        mgr.closeobj(d);
    }
    SetRazmera(m_dRazmera);
}

CEditWithCmndGCBazaPoz::~CEditWithCmndGCBazaPoz() = default;

void CEditWithCmndGCBazaPoz::PostaviGeometriju(CGeometrijaSipke const& g, CTransform const& t, CId id,
                                               int promenljiva)
{
    m_geometrija = g;
    m_bImaGeometriju = 1;
    m_bPogledAzuran = 0;
    m_bPromenljiva = promenljiva;
    m_pogledi.RemoveAll();
    m_pogledi.Add(t);
    m_nTekuciPogled = 0;
    m_idPozicije = id;
    // The current segment survives a change of shape as long as it still exists. With 3 segments
    // the indices run 0 to 2, so a current index of 3 is reset and 2 is kept.
    if (g.GetTip() == tgsPoli && g.GetPoliLinija3d().BrojSegmenata() <= m_nTekuciSegment) ResetujSegment();
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
}

int CEditWithCmndGCBazaPoz::DodajPogled(CTransform const& t)
{
    // The shift sits in column 3 of the first three rows. With it zeroed, two views that differ in
    // position alone compare equal and the second is refused with 0; the result is 1 when a view
    // was added. The current view does not change.
    CTransform bezPomeraja(t);
    for (int r = 0; r < 3; ++r)
        bezPomeraja.SetKoef(r, 3, 0.0);
    for (int i = 0; i < m_pogledi.GetSize(); ++i)
        if (m_pogledi[i] == bezPomeraja) return 0;
    m_pogledi.Add(bezPomeraja);
    m_bPogledAzuran = 0;
    return 1;
}

void CEditWithCmndGCBazaPoz::SledeciPogled()
{
    m_bPogledAzuran = 0;
    // Goes round: with three views 0, 1, 2 and back to 0. The size test keeps an empty list from
    // causing a division by zero.
    if (m_pogledi.GetSize() > 0) m_nTekuciPogled = (m_nTekuciPogled + 1) % (int)m_pogledi.GetSize();
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
}

// The result refers to a member that the next refresh overwrites, so a caller that needs it longer
// must copy it. Without a shape the untransformed member is returned.
CGeometrijaSipke const& CEditWithCmndGCBazaPoz::GeometrijaUPogledu()
{
    if (!m_bImaGeometriju) return m_geometrija;
    if (!m_bPogledAzuran) OsveziGeometrijuUPogledu();
    return m_geometrijaUPogledu;
}

void CEditWithCmndGCBazaPoz::OsveziGeometrijuUPogledu()
{
    m_geometrijaUPogledu = m_geometrija;
    if (m_nTekuciPogled < m_pogledi.GetSize()) m_geometrijaUPogledu.Transformisi(m_pogledi[m_nTekuciPogled]);
    m_bPogledAzuran = 1;
}

// The meaning of the five results depends on the shape. A spiral gives axis length, pitch, base
// diameter, total length and overlap sum; a circle gives diameter and overlap length. A segment
// gives its length and its X and Y extent in the view, then an angle in degrees if the shape lies
// parallel to XY, or else the Z extent. Fn is filled for arcs and spirals; what does not apply
// stays 0.
void CEditWithCmndGCBazaPoz::PodaciTekucegSegmenta(double& Ds, double& Dx, double& Dy, double& cetvrta,
                                                   double& Fn)
{
    Ds = Dx = Dy = cetvrta = Fn = 0.0;
    CGeometrijaSipke const& g = GeometrijaUPogledu();
    switch (g.GetTip())
    {
    case tgsSpirala:
        Ds = CTacka::OdstojanjeTacaka(g.GetPocetakOseSpirale(), g.GetKrajOseSpirale());
        Dx = g.GetVisinuFazeSpirale();
        Dy = 2.0 * g.GetPoluprecnikOsnoveSpirale();
        cetvrta = g.Duzina();
        Fn = g.DajZbirPreklopaSpirale();
        return;
    case tgsKrug:
        Ds = 2.0 * g.GetPoluprecnikKruga();
        Dx = g.GetDuzinaPreklopa();
        return;
    default:
        break;
    }
    CPoliLinija3d const& poli = g.GetPoliLinija3d();
    if (m_nTekuciSegment < 0 || m_nTekuciSegment >= poli.BrojSegmenata()) return;
    const bool P = UravniXY(poli);
    CDuz duz;
    CLuk luk;
    if (poli.GetSegment(m_nTekuciSegment, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
    {
        Ds = luk.Duzina();
        const CVektor tetiva = luk.GetTeme2() - luk.GetTeme1();
        Dx = tetiva.GetX();
        Dy = tetiva.GetY();
        const CTacka sredinaTetive = luk.GetTeme1() + tetiva * 0.5;
        const CVektor strela = luk.SrednjaTacka() - sredinaTetive;
        if (P)
        {
            cetvrta = std::atan2(Dy, Dx) * kStepeni;
            const CVektor levo(-tetiva.GetY(), tetiva.GetX(), 0.0);
            const double d = strela.Duzina();
            // The sign tells the side on which the arc bulges. For a chord (10, 0) the left vector
            // is (0, 10); an arc whose middle lies 2 below the chord gives the product -20, so Fn
            // is -2.
            Fn = strela.GetX() * levo.GetX() + strela.GetY() * levo.GetY() < 0 ? -d : d;
        }
        else
        {
            cetvrta = tetiva.GetZ();
            // Off the XY plane left and right have no fixed meaning in the view, so the height
            // goes out without a sign.
            Fn = strela.Duzina();
        }
        return;
    }
    const CVektor v = duz.GetTeme2() - duz.GetTeme1();
    Ds = v.Duzina();
    Dx = v.GetX();
    Dy = v.GetY();
    if (P)
    {
        cetvrta = std::atan2(Dy, Dx) * kStepeni;
        // Brings the angle into the range from 0 to 360: a segment running along (0, -5) gives -90
        // and is reported as 270.
        if (cetvrta < 0) cetvrta += 360.0;
    }
    else
        cetvrta = v.GetZ();
}

// The two lists run side by side: the index at place i belongs to the view at place i, so they
// must come in the same order and length. The chosen place is left alone.
void CEditWithCmndGCBazaPoz::PostaviPogledeZaIzvestaj(OCArray<CTransform> const& pogledi,
                                                      CArray<int, int> const& indeksi, int uzengija)
{
    m_poglediZaIzvestaj.RemoveAll();
    for (int i = 0; i < pogledi.GetSize(); ++i)
        m_poglediZaIzvestaj.Add(pogledi[i]);
    m_indeksiZaIzvestaj.RemoveAll();
    for (int i = 0; i < indeksi.GetSize(); ++i)
        m_indeksiZaIzvestaj.Add(indeksi[i]);
    m_bUzengija = uzengija;
}

// Turns a caller's index into a place in the list: with indices 4, 7, 9 the value 7 selects place
// 1. A negative or unknown index leaves -1, nothing chosen; of equal entries the first wins.
void CEditWithCmndGCBazaPoz::IzaberiPogledZaIzvestaj(int indeks)
{
    m_nIzabraniPogledZaIzvestaj = -1;
    if (indeks < 0) return;
    for (int i = 0; i < m_indeksiZaIzvestaj.GetSize(); ++i)
        if (m_indeksiZaIzvestaj[i] == indeks)
        {
            m_nIzabraniPogledZaIzvestaj = i;
            return;
        }
}

void CEditWithCmndGCBazaPoz::ResetujSegment()
{
    m_nTekuciSegment = 0;
    m_nReferentni = 0;
    m_bReferentniSredina = 0;
}

void CEditWithCmndGCBazaPoz::PostaviGeometrijuIzPogleda(CGeometrijaSipke const& g)
{
    m_geometrija = g;
    if (m_nTekuciPogled < m_pogledi.GetSize())
    {
        // Inverts a copy, so the stored view stays intact. If the view cannot be inverted, the
        // shape is kept as it was given.
        CTransform inverzna(m_pogledi[m_nTekuciPogled]);
        if (inverzna.InvertujTransformaciju()) m_geometrija.Transformisi(inverzna);
    }
    m_bPogledAzuran = 0;
}

void CEditWithCmndGCBazaPoz::PomeriPogledZaIzvestaj(int napred)
{
    const int n = (int)m_poglediZaIzvestaj.GetSize();
    if (n == 0) return;
    // Also works from -1, nothing chosen: forward gives 0, backward gives the last place. With
    // three views a step back from 0 gives 2.
    if (napred)
        m_nIzabraniPogledZaIzvestaj = (m_nIzabraniPogledZaIzvestaj + 1) % n;
    else if (--m_nIzabraniPogledZaIzvestaj < 0)
        m_nIzabraniPogledZaIzvestaj = n - 1;
}

void CEditWithCmndGCBazaPoz::PosleUmetanjaIza()
{
    ++m_nTekuciSegment;
    m_nHoverIndeks = -1;
}

void CEditWithCmndGCBazaPoz::PosleUmetanjaIspred()
{
    // The new segment takes the current index and pushes the old one up. With current 2, a
    // reference at 3 becomes 4, while one at 1 stays.
    if (m_nReferentni >= m_nTekuciSegment) ++m_nReferentni;
    m_nHoverIndeks = -1;
}

void CEditWithCmndGCBazaPoz::PosleBrisanjaSegmenta()
{
    // Must compare before the current index is lowered. With both at 2 the reference stays at 2;
    // after the lowering 1 would be less than 2 and the reference would move by mistake.
    if (m_nTekuciSegment < m_nReferentni) --m_nReferentni;
    m_nHoverIndeks = -1;
    if (m_nTekuciSegment > 0) --m_nTekuciSegment;
}

int CEditWithCmndGCBazaPoz::MozeSeBrisatiSegment() const
{
    // The middle of a segment cannot stay the reference point once that segment is gone. OnKeyDown
    // applies the same rule before it asks the user.
    if (m_bReferentniSredina && m_nReferentni == m_nTekuciSegment) return 0;
    return m_geometrija.GetTip() == tgsPoli && m_geometrija.GetPoliLinija3d().BrojSegmenata() > 1;
}

int CEditWithCmndGCBazaPoz::ReferentnaTacka(CGeometrijaSipke const& g, CTacka& p) const
{
    return TackaPolozaja(g, m_nReferentni, m_bReferentniSredina, p);
}

// Finds the point for a position index; false means the index does not exist for this shape, and p
// is then untouched. The flag sredina matters for polylines alone, where it chooses segment
// middles over vertices.
bool CEditWithCmndGCBazaPoz::TackaPolozaja(CGeometrijaSipke const& g, int indeks, int sredina, CTacka& p)
{
    if (indeks < 0) return false;
    switch (g.GetTip())
    {
    case tgsKrug:
    {
        if (indeks > 4) return false;
        CTacka c, naKrugu;
        double preklop;
        CVektor normala;
        g.GetKrug(c, naKrugu, preklop, normala);
        const double r = g.GetPoluprecnikKruga();
        CVektor u = naKrugu - c;
        u.Normalizuj(CToler::gDefltTol);
        CVektor w = u * normala;
        w.Normalizuj(CToler::gDefltTol);
        // Index 0 is the centre, 1 the circle's own point, 2 the one opposite, and 3 and 4 lie
        // across that diameter in the circle's plane.
        const CVektor smer[5] = {CVektor(0, 0, 0), u * r, u * -r, w * r, w * -r};
        p = c + smer[indeks];
        return true;
    }
    case tgsSpirala:
    {
        if (indeks > 8) return false;
        CTacka s, e;
        double r, h;
        CVektor normala;
        g.GetSpirala(s, e, r, h, normala);
        CVektor w = (e - s) * normala;
        w.Normalizuj(CToler::gDefltTol);
        w *= r;
        // The index splits in two: the remainder by 3 picks start, end or middle of the axis, the
        // group of three picks the axis itself or one of its two sides. Index 5 is the middle,
        // moved by the radius w.
        const CVektor pomak = indeks < 3 ? CVektor(0, 0, 0) : indeks < 6 ? w : -w;
        const CTacka tacke[3] = {s, e, s + (e - s) * 0.5};
        p = tacke[indeks % 3] + pomak;
        return true;
    }
    default:
    {
        CPoliLinija3d const& poli = g.GetPoliLinija3d();
        const int n = poli.BrojSegmenata();
        if (n == 0) return false;
        if (!sredina)
        {
            // A polyline of 3 segments has vertices 0 to 3 but segment middles 0 to 2, hence the
            // different limit further down.
            if (indeks > n) return false;
            p = poli.GetCvor(indeks);
            return true;
        }
        if (indeks >= n) return false;
        CDuz duz;
        CLuk luk;
        p = poli.GetSegment(indeks, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.SrednjaTacka()
                                                                                         : duz.SrednjaTacka();
        return true;
    }
    }
}

void CEditWithCmndGCBazaPoz::PromenaTransformacijeOrbite(CTransform const& transform, int zoomAll)
{
    if (m_bImaGeometriju && GetGC())
    {
        // The mapping is changed on a copy and has to be set back to take effect. The views are
        // not touched, so orbiting does not alter the figures of the current segment.
        CMapping2d3d mapping = GetGC()->GetMapping2d3d();
        mapping.SetTransform(transform);
        GetGC()->SetMapping2d3d(mapping);
    }
    if (zoomAll) SetZoomAllGabarit(1);
    RequestRedraw();
}

void CEditWithCmndGCBazaPoz::PreDraw()
{
    if (GetGC()) GetGC()->SetZoomAllMargin(1.15);
    SetCurrentViewColors();
}

// The bar shape of the position; the rest of the drawing is the preview's own work.
void CEditWithCmndGCBazaPoz::Draw()
{
    if (!m_bImaGeometriju || !m_bUredjivanje || !GetGC()) return;
    m_pGeometrijaZaCrtanje = &GeometrijaUPogledu();
    m_crtezSipke.m_pGeometrija = m_pGeometrijaZaCrtanje;
    m_crtezSipke.m_dRazmera = m_dRazmera;
    m_crtezSipke.Crtaj(GetGC());
}

void CEditWithCmndGCBazaPoz::Obavesti()
{
    if (m_pDlg) m_pDlg->TekuciSegmentPromenjen();
    RequestRedraw();
}

int CEditWithCmndGCBazaPoz::BrojSegmenataZaUredjivanje() const
{
    // Zero switches the segment keys off: for no shape, for a variable position, and for circles
    // and spirals.
    if (!m_bImaGeometriju || m_bPromenljiva || m_geometrija.GetTip() != tgsPoli) return 0;
    return m_geometrija.GetPoliLinija3d().BrojSegmenata();
}

void CEditWithCmndGCBazaPoz::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    const int n = m_bUredjivanje ? BrojSegmenataZaUredjivanje() : 0;
    // With nothing to edit the key goes to the base class. Otherwise it ends here, even when no
    // case handles it.
    if (n == 0) return CEditWithCmndGCPreview::OnKeyDown(ch, repeat, flags);
    const int k = m_nTekuciSegment;
    switch (ch)
    {
    case VK_HOME:
    case VK_END:
        m_nTekuciSegment = ch == VK_HOME ? 0 : n - 1;
        if (m_nTekuciSegment != k) Obavesti();
        break;
    case VK_LEFT:
    case VK_DOWN:
    case VK_UP:
    case VK_RIGHT:
        // Adding n keeps the value from going negative: with n 4 and k 0 a step left gives 3 % 4,
        // the last segment.
        m_nTekuciSegment = (n + k + (ch == VK_UP || ch == VK_RIGHT ? 1 : -1)) % n;
        if (n > 1) Obavesti();
        break;
    case VK_DELETE:
        if (n < 2) break;
        if (m_bReferentniSredina && m_nReferentni == k)
        {
            CStavrixMessageBox::MessageBoxW(
                gPyLang.Do(L"Trenutni polozaj referentne tacke onemogucava brisanje ovog segmenta."),
                gPyLang.Do(L"Greska"), MB_OK);
            break;
        }
        if (CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Izabrani segment ce biti obrisan."),
                                            gPyLang.Do(L"Greska"), MB_OKCANCEL) != IDOK)
            break;
        // The dialog removes the segment, so n and k no longer describe the shape after this call.
        if (m_pDlg) m_pDlg->ObrisiSegment();
        Obavesti();
        break;
    default:
        break;
    }
}
