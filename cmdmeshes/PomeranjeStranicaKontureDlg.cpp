/*
 * Keeps two parallel arrays, offsets and rises, with one entry per side, and rebuilds the shaped
 * outline from the given one when an edit changes an entry. PostaviPovrsinu or PostaviPoliliniju
 * has to run before the dialog opens: they size the arrays that the handlers index. When a field
 * loses focus, OnEditNKillFocus calls the handler of that field, which changes a copy of the
 * array, tries it with Preracunaj and stores the copy only on success. IzracunajUzdizanja then
 * reads the rises back from the shaped outline. The selected side is kept in the preview
 * m_pregled, and the handlers take it from there.
 */
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/StavrixMessageBox.h"

#include <cmath>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The template with OK as its default button.
struct SSablon : CSablonDijaloga
{
    using CSablonDijaloga::CSablonDijaloga;
    void Registruj(HINSTANCE module, int x, int y)
    {
        // The RECT carries position and size, not right and bottom: with x 281 the third value
        // stays 54. Cancel starts 60 further right, which leaves a gap of 6.
        Dodaj({L"Button", L"OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
               RECT{x, y, 54, 16}});
        DodajDugme(IDCANCEL, L"Cancel", x + 60, y, 54, 16);
        // The items of m_grupe go in after the buttons, so they come last in the creation and tab
        // order.
        m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
        ui::RegisterDialogTemplates(module, &m_sablon, 1);
    }
};

// The rise of a side: 0 straight, else the distance from the arc's middle to its chord's,
// negative where the curvature is (a counter-clockwise arc).
double UzdizanjeStranice(const CSegment2d& s)
{
    const auto* luk = dynamic_cast<const CLuk2d*>(&s);
    if (!luk) return 0;
    // The middle of the chord. For a chord from (0, 0) to (20, 0) and an arc whose middle is (10,
    // 5), the distance to it gives a rise of 5 in size; the sign comes from the curvature.
    const CTacka2d m = luk->GetTeme1() + (luk->GetTeme2() - luk->GetTeme1()) / 2;
    const double d = CTacka2d::OdstojanjeTacaka(luk->SrednjaTacka(), m);
    return luk->GetZakrivljenost() < 0 ? -d : d;
}
} // namespace

void CPomeranjeStranicaKontureDlg::RegistrujResurse(HINSTANCE module)
{
    SSablon s(IDD, ZA_PREVOD(L"Oblikovanje stranica"), 400, 300, 50);
    s.DodajPregled(kPregled, 5, 5, 390, 210);
    s.DodajGrupu(ZA_PREVOD(L"Ofset segmenata konture"), 5, 220, 190, 54);
    s.DodajTekst(-1, ZA_PREVOD(L"Svi"), 10, 236, 60);
    s.DodajPolje(kOfsetSvih, 75, 234, 60);
    s.DodajTekst(23063, L"$$cm", 140, 236, 30);
    // Labels 23062, 23064 and 23066 have ids of their own because OmoguciIzabranu enables and
    // disables them together with the fields of the selected side.
    s.DodajTekst(23062, ZA_PREVOD(L"Selektovani"), 10, 254, 60);
    s.DodajPolje(kOfsetIzabrane, 75, 252, 60);
    s.DodajTekst(23064, L"$$cm", 140, 254, 30);
    s.DodajGrupu(ZA_PREVOD(L"Zakrivljenost segmenata konture"), 205, 220, 190, 54);
    s.DodajTekst(23067, ZA_PREVOD(L"Selektovani"), 210, 245, 60);
    s.DodajPolje(kUzdizanje, 275, 243, 60);
    s.DodajTekst(23066, L"$$cm", 340, 245, 30);
    s.Registruj(module, 281, 280);
}

CPomeranjeStranicaKontureDlg::CPomeranjeStranicaKontureDlg(CWnd* parent)
    : CDialog(IDD, parent), m_edOfsetSvih(this), m_edOfsetIzabrane(this), m_edUzdizanje(this)
{
    // The preview reads the outlines and transformations through this pointer and reports a
    // clicked side to the dialog; without it it draws nothing and finds no side.
    m_pregled.m_pDlg = this;
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        // Metres per drawing unit, inverted: 0.01 gives 100 units per metre. Without a document,
        // or with a value that is not positive, the factor stays 1.
        const double u = d->GetKolikoJeMetaraACADUnit();
        if (u > 0) m_dJedinicaPoMetru = 1 / u;
        mgr.closeobj(d);
    }
}

void CPomeranjeStranicaKontureDlg::PostaviPovrsinu(const CPovrsina2d& povrsina)
{
    // The flag and m_data must be set before the count below, since BrojStranica reads both.
    m_bPovrsina = true;
    m_data = m_pomerena = povrsina;
    int ukupno = 0;
    for (int c = -1; c < povrsina.BrojRupa(); ++c)
        ukupno += BrojStranica(c);
    // One entry per side over all contours: an outer contour of 4 sides and a hole of 3 give 7
    // entries, the hole's at 4 to 6. They must exist before IzracunajUzdizanja, which writes by
    // index.
    m_ofseti.RemoveAll();
    m_uzdizanja.RemoveAll();
    for (int i = 0; i < ukupno; ++i)
    {
        m_ofseti.Add(0);
        m_uzdizanja.Add(0);
    }
    IzracunajUzdizanja();
}

void CPomeranjeStranicaKontureDlg::PostaviPoliliniju(const CPoliLinija2d& polilinija)
{
    m_bPovrsina = false;
    m_dataLinija = m_pomerenaLinija = polilinija;
    m_ofseti.RemoveAll();
    m_uzdizanja.RemoveAll();
    for (int i = 0; i < polilinija.BrojSegmenata(); ++i)
    {
        m_ofseti.Add(0);
        m_uzdizanja.Add(0);
    }
    // Arcs already in the polyline become starting rises. OblikujPoliliniju rebuilds every side
    // from its rise, so with zeros here the first edit would flatten them.
    IzracunajUzdizanja();
}

void CPomeranjeStranicaKontureDlg::PostaviTransformaciju(const CTransform2d& t,
                                                         const OCArray<CPoliLinija2d>& pozadina)
{
    m_t = m_tInv = t;
    // A transformation that cannot be inverted leaves the identity as the way back, so mouse
    // points then stay untransformed.
    if (!m_tInv.InvertujTransformaciju()) m_tInv = CTransform2d();
    m_pozadina = pozadina;
}

int CPomeranjeStranicaKontureDlg::BrojKontura() const
{
    // Contours are numbered from -1, so loops run from -1 to BrojKontura() - 2: two holes give 3
    // contours, -1, 0 and 1.
    return m_bPovrsina ? m_data.BrojRupa() + 1 : 1;
}

int CPomeranjeStranicaKontureDlg::BrojStranica(int kontura) const
{
    if (!m_bPovrsina) return kontura == -1 ? m_dataLinija.BrojSegmenata() : 0;
    if (kontura < -1 || kontura >= m_data.BrojRupa()) return 0;
    return kontura < 0 ? m_data.GetKontura()->BrojSegmenata() : m_data.GetRupu(kontura)->BrojSegmenata();
}

int CPomeranjeStranicaKontureDlg::BrojPomerenihStranica(int kontura) const
{
    if (!m_bPovrsina) return kontura == -1 ? m_pomerenaLinija.BrojSegmenata() : 0;
    if (kontura < -1 || kontura >= m_pomerena.BrojRupa()) return 0;
    return kontura < 0 ? m_pomerena.GetKontura()->BrojSegmenata()
                       : m_pomerena.GetRupu(kontura)->BrojSegmenata();
}

std::unique_ptr<CSegment2d> CPomeranjeStranicaKontureDlg::PomerenaStranica(int stranica, int kontura) const
{
    // The range is that of the shaped outline, which can have a different number of sides than the
    // given one, so an index valid in the arrays may still give null here.
    if (stranica < 0 || stranica >= BrojPomerenihStranica(kontura)) return nullptr;
    const CPoliLinija2d& p = !m_bPovrsina  ? m_pomerenaLinija
                             : kontura < 0 ? *m_pomerena.GetKontura()
                                           : *m_pomerena.GetRupu(kontura);
    CSegment2d* segment = nullptr;
    if (!p.GetSegment(stranica, segment)) return nullptr;
    // The caller owns the segment taken from GetSegment, and the unique_ptr frees it.
    return std::unique_ptr<CSegment2d>(segment);
}

void CPomeranjeStranicaKontureDlg::Opseg(int kontura, int& od, int& doKraja) const
{
    // A half-open range found by summing the sides of the earlier contours. With 4 outer sides and
    // holes of 3 and 5, contour 1 gets od = 7 and doKraja = 12. A contour outside the outline gets
    // an empty range.
    od = 0;
    for (int c = -1; c < kontura; ++c)
        od += BrojStranica(c);
    doKraja = od + BrojStranica(kontura);
}

int CPomeranjeStranicaKontureDlg::GlobalniIndeks(int stranica, int kontura) const
{
    if (stranica < 0 || stranica >= BrojStranica(kontura)) return -1;
    int od = 0, doKraja = 0;
    Opseg(kontura, od, doKraja);
    return od + stranica;
}

// Takes the rises from what was really built, not from what was typed. For an area, one sign,
// decided by the direction of the outer contour, applies to the holes as well; a polyline keeps
// the sign of UzdizanjeStranice.
void CPomeranjeStranicaKontureDlg::IzracunajUzdizanja()
{
    // A contour the shaped outline lost, or whose sides no longer match, keeps its entries.
    const bool obrnuto = m_bPovrsina && m_pomerena.GetKontura()->GetSmer();
    for (int c = -1; c < BrojKontura() - 1; ++c)
    {
        if (BrojPomerenihStranica(c) != BrojStranica(c)) continue;
        for (int s = 0; s < BrojStranica(c); ++s)
        {
            const std::unique_ptr<CSegment2d> segment = PomerenaStranica(s, c);
            if (!segment) continue;
            const double r = UzdizanjeStranice(*segment);
            m_uzdizanja[GlobalniIndeks(s, c)] = obrnuto ? -r : r;
        }
    }
}

bool CPomeranjeStranicaKontureDlg::OblikujPoliliniju(const CPoliLinija2d& data,
                                                     const CArray<double, double>& ofseti,
                                                     CPoliLinija2d& rezultat,
                                                     const CArray<double, double>& uzdizanja,
                                                     const CToler& tol)
{
    bool ima = false;
    for (int i = 0; i < ofseti.GetSize(); ++i)
        if (ofseti[i] != 0) ima = true;
    CPoliLinija2d p = data;
    // With all offsets zero the offsetting is skipped and the sides are bent on a plain copy of
    // the given polyline.
    if (ima)
    {
        int status = 0;
        if (!data.AdvancedOffset(ofseti, status, p, 0, 0, 0, tol)) return false;
    }
    bool uspeh = true;
    // Offsetting may change the number of sides, so the loop stops at the shorter of the two.
    for (int i = 0; i < uzdizanja.GetSize() && i < p.BrojSegmenata(); ++i)
    {
        const double r = uzdizanja[i];
        const CTacka2d p1 = p.GetCvor(i), p2 = p.GetCvor(i + 1);
        const CTacka2d m = p1 + (p2 - p1) / 2;
        CVektor2d w = p2 - m;
        w.Normalizuj(tol);
        // Turns the unit vector along the chord to the side of the bend. For (0, 0) to (10, 0) the
        // middle is (5, 0): a rise of 2 puts the arc through (5, 2), a rise of -2 through (5, -2),
        // which is the counter-clockwise one.
        w.Rotacija(r > 0 ? M_PI / 2 : 3 * M_PI / 2);
        int greska = 0;
        // The arc goes through three points. If they give none, as when a rise of 0 puts them on
        // one line, greska is set and the straight chord takes its place.
        const CLuk2d luk(p1, m + w * std::fabs(r), p2, greska);
        const CDuz2d duz(p1, p2);
        if (!p.ZameniSegment(i, greska ? static_cast<const CSegment2d&>(duz) : luk, tol)) uspeh = false;
    }
    // The result is written only if every side could be replaced; otherwise the caller's polyline
    // stays as it was.
    if (uspeh) rezultat = p;
    return uspeh;
}

// Starts from the given outline each time, so the order of edits does not add up in the result.
// The work goes into a local outline, and a failure leaves the shaped one as it was.
bool CPomeranjeStranicaKontureDlg::Preracunaj(const CArray<double, double>& ofseti,
                                              const CArray<double, double>& uzdizanja)
{
    if (!m_bPovrsina)
    {
        CPoliLinija2d p;
        if (!OblikujPoliliniju(m_dataLinija, ofseti, p, uzdizanja, Tol())) return false;
        m_pomerenaLinija = p;
        return true;
    }
    CPovrsina2d p;
    if (!m_data.UradiPomerajPov2d(ofseti, p, uzdizanja, Tol())) return false;
    m_pomerena = p;
    return true;
}

void CPomeranjeStranicaKontureDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kOfsetSvih, m_edOfsetSvih);
    DDX_Control(dx, kOfsetIzabrane, m_edOfsetIzabrane);
    DDX_Control(dx, kUzdizanje, m_edUzdizanje);
}

BOOL CPomeranjeStranicaKontureDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    const CComplexUnit jedinica{CMeasurementUnit(1, 0)};
    for (CEditDoubleWithRange* e : {&m_edOfsetSvih, &m_edOfsetIzabrane, &m_edUzdizanje})
    {
        e->SetComplexUnit(jedinica);
        e->SetRange(-1000, 1000);
        e->SetFormat(CEditDoubleWithRange::Fixed, 1);
    }
    // Puts the unit's symbol over the text of the template.
    SetDlgItemText(23063, jedinica.Symbol());
    SetDlgItemText(23064, jedinica.Symbol());
    m_pregled.SetZoomAllGabarit(1);
    IzaberiStranicu(0, -1, true);
    OmoguciIzabranu();
    // FALSE because IzaberiStranicu has already set the focus; TRUE would let Windows move it to
    // the first control.
    return FALSE;
}

BOOL CPomeranjeStranicaKontureDlg::PreTranslateMessage(MSG* msg)
{
    // Only OK and Cancel close the dialog.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void CPomeranjeStranicaKontureDlg::OmoguciIzabranu()
{
    // Decided by the given outline, since that is what the array entries belong to.
    const bool ima = GlobalniIndeks(m_pregled.m_nStranica, m_pregled.m_nKontura) >= 0;
    for (int id : {23062, (int)kOfsetIzabrane, 23064, (int)kUzdizanje, 23066})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(ima);
}

void CPomeranjeStranicaKontureDlg::PrikaziOfsetSvih()
{
    int od = 0, doKraja = 0;
    Opseg(m_pregled.m_nKontura, od, doKraja);
    // False for a contour without sides, which keeps m_ofseti[od] from being read and leaves the
    // field empty. The field is also empty when the offsets differ.
    bool jednaki = doKraja > od;
    for (int i = od + 1; i < doKraja && jednaki; ++i)
        jednaki = m_ofseti[i] == m_ofseti[od];
    if (jednaki)
        m_edOfsetSvih.SetValue(m_ofseti[od] / m_dJedinicaPoMetru);
    else
        m_edOfsetSvih.SetEmpty();
}

void CPomeranjeStranicaKontureDlg::IzaberiStranicu(int stranica, int kontura, bool fokus)
{
    // The selection is stored first, because the calls below read it from the preview.
    m_pregled.m_nStranica = stranica;
    m_pregled.m_nKontura = kontura;
    OmoguciIzabranu();
    PrikaziOfsetSvih();
    IzracunajUzdizanja();
    const int i = GlobalniIndeks(stranica, kontura);
    if (i < 0)
    {
        m_edOfsetIzabrane.SetEmpty();
        return;
    }
    // Entries are in drawing units and the field takes metres: 5 units at 100 per metre are shown
    // from 0.05.
    m_edOfsetIzabrane.SetValue(m_ofseti[i] / m_dJedinicaPoMetru);
    m_edUzdizanje.SetValue(m_uzdizanja[i] / m_dJedinicaPoMetru);
    if (fokus)
    {
        m_edOfsetIzabrane.SetFocus();
        m_edOfsetIzabrane.SetSel(0, -1);
    }
}

void CPomeranjeStranicaKontureDlg::Greska()
{
    CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Zadana transformacija geometrije nije moguca"),
                                    ZA_PREVOD(L"Greska"), MB_ICONEXCLAMATION);
}

// Sets one offset on the sides of the selected side's contour; the other contours keep theirs. An
// empty field, which also stands for differing offsets, changes nothing.
void CPomeranjeStranicaKontureDlg::OfsetSvih()
{
    if (m_edOfsetSvih.IsEmpty()) return;
    const double v = m_edOfsetSvih.GetValue() * m_dJedinicaPoMetru;
    int od = 0, doKraja = 0;
    Opseg(m_pregled.m_nKontura, od, doKraja);
    CArray<double, double> ofseti;
    ofseti.Copy(m_ofseti);
    bool promena = false;
    for (int i = od; i < doKraja; ++i)
        if (!CToler::Jednaki(ofseti[i], v, Tol()))
        {
            ofseti[i] = v;
            promena = true;
        }
    if (!promena) return;
    if (!Preracunaj(ofseti, m_uzdizanja))
    {
        Greska();
        // m_ofseti is still unchanged, so selecting the same side again brings the last valid
        // offsets back into the fields.
        IzaberiStranicu(m_pregled.m_nStranica, m_pregled.m_nKontura, true);
        return;
    }
    m_ofseti.Copy(ofseti);
    if (GlobalniIndeks(m_pregled.m_nStranica, m_pregled.m_nKontura) >= 0)
        m_edOfsetIzabrane.SetValue(v / m_dJedinicaPoMetru);
    OmoguciIzabranu();
    m_pregled.RequestRedraw();
}

void CPomeranjeStranicaKontureDlg::OfsetIzabrane()
{
    const int i = GlobalniIndeks(m_pregled.m_nStranica, m_pregled.m_nKontura);
    if (m_edOfsetIzabrane.IsEmpty() || i < 0) return;
    const double v = m_edOfsetIzabrane.GetValue() * m_dJedinicaPoMetru;
    if (CToler::Jednaki(m_ofseti[i], v, Tol())) return;
    CArray<double, double> ofseti;
    ofseti.Copy(m_ofseti);
    ofseti[i] = v;
    if (!Preracunaj(ofseti, m_uzdizanja))
    {
        // Shows the stored offset again, so that the field and m_ofseti agree after the refusal.
        m_edOfsetIzabrane.SetValue(m_ofseti[i] / m_dJedinicaPoMetru);
        Greska();
        return;
    }
    m_ofseti.Copy(ofseti);
    PrikaziOfsetSvih();
    OmoguciIzabranu();
    m_pregled.RequestRedraw();
}

void CPomeranjeStranicaKontureDlg::Uzdizanje()
{
    const int i = GlobalniIndeks(m_pregled.m_nStranica, m_pregled.m_nKontura);
    if (i < 0 || m_edUzdizanje.IsEmpty()) return;
    // Refreshed first, so the typed value is compared with the present rise, and the other sides
    // go into the recomputation with the rises they have now.
    IzracunajUzdizanja();
    const double r = m_edUzdizanje.GetValue() * m_dJedinicaPoMetru;
    if (CToler::Jednaki(m_uzdizanja[i], r, Tol())) return;
    CArray<double, double> uzdizanja;
    uzdizanja.Copy(m_uzdizanja);
    uzdizanja[i] = r;
    if (!Preracunaj(m_ofseti, uzdizanja))
    {
        m_edUzdizanje.SetValue(m_uzdizanja[i] / m_dJedinicaPoMetru);
        Greska();
        return;
    }
    m_uzdizanja.Copy(uzdizanja);
    OmoguciIzabranu();
    m_pregled.RequestRedraw();
}

void CPomeranjeStranicaKontureDlg::OnEditNKillFocus(int id)
{
    const int i = GlobalniIndeks(m_pregled.m_nStranica, m_pregled.m_nKontura);
    switch (id)
    {
    case kOfsetSvih:
        OfsetSvih();
        break;
    case kOfsetIzabrane:
        OfsetIzabrane();
        break;
    case kUzdizanje:
        Uzdizanje();
        // Returns instead of breaking, so the rise field is not rewritten after its own edit; the
        // two offset cases go on to refresh it.
        return;
    default:
        return;
    }
    // The rise field follows the recomputed outline.
    IzracunajUzdizanja();
    if (i >= 0) m_edUzdizanje.SetValue(m_uzdizanja[i] / m_dJedinicaPoMetru);
}
