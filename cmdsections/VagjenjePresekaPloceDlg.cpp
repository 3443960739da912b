/*
 * Lets the user set up a section through a slab or wall: three grids list the bars along the
 * section, the bars across it and the meshes, two previews draw the section and the plan, and the
 * fields set the formwork. The records live in the layout of the section preview, and the grids
 * keep just indices into that array. A change to a zone or a cover is written first, then the
 * layout is computed anew, and the thickness field and the preview follow. The line and the
 * records must be handed over before the dialog is shown, since its initialisation reads them.
 * Lengths are in drawing units, so limits given in metres are divided by the metres per unit. Many
 * choices sit in class statics and greet the next opening.
 */
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/RazmeraPreseka.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/Rec.h"
#include "command/core/Misc.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "settings/Funkcionalnost.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

int CVagjenjePresekaPloceDlg::gm_bCrtaSe = 1;
int CVagjenjePresekaPloceDlg::gm_bKote = 1;
// This value means that no distance has been set yet. OnInitDialog recognises it and gives the
// common distance and the four sides 2 cm, so the zeros of the sides below do not reach the first
// opening.
double CVagjenjePresekaPloceDlg::gm_dRastojanjeOplate = -1000000;
double CVagjenjePresekaPloceDlg::gm_dRazmera = -1;
double CVagjenjePresekaPloceDlg::gm_dLevo = 0;
double CVagjenjePresekaPloceDlg::gm_dDesno = 0;
double CVagjenjePresekaPloceDlg::gm_dGore = 0;
double CVagjenjePresekaPloceDlg::gm_dDole = 0;
int CVagjenjePresekaPloceDlg::gm_nPrikazUOsnovi = 0;
int CVagjenjePresekaPloceDlg::gm_bParcijalniPresek = 0;
int CVagjenjePresekaPloceDlg::gm_nVrstaElementa = 0;
int CVagjenjePresekaPloceDlg::gm_bObrniStranu = 0;
HINSTANCE CVagjenjePresekaPloceDlg::s_hModul = nullptr;

IMPLEMENT_DYNCREATE(CGridCellCheckEvent, CGridCellCheck)

void CGridCellCheckEvent::OnClick(CPoint pointCellRelative)
{
    // The state is read before the base class handles the click, so a click that leaves the check
    // as it was does not cause a new layout. The dialog gets just the new state and applies it to
    // the selected row.
    const BOOL pre = GetCheck();
    CGridCellCheck::OnClick(pointCellRelative);
    if (GetCheck() != pre && m_pDijalog) m_pDijalog->PromenjenaGlavnaArmatura(GetCheck() ? 1 : 0);
}

namespace
{
typedef CVagjenjePresekaPloceDlg Dlg;

constexpr int kSlika = 16;
// The background of the picture strip, which the image list treats as transparent.
constexpr COLORREF kMaska = RGB(255, 0, 255);
constexpr COLORREF kIzabran = RGB(224, 224, 255), kBeo = RGB(255, 255, 255);
// Must stay equal to the starting value of gm_dRastojanjeOplate and to the one PonistiZapamceno
// writes, otherwise the first opening would take it for a real distance.
constexpr double kNijeZadato = -1000000;

// Twelve 16 x 16 pictures side by side; the last three are the bar, stirrup and variable ones
// in grey.
std::vector<BYTE> SlikeRedova()
{
    // The whole strip starts in the mask colour. Picture 5 is not drawn on below and so stays
    // transparent; SlikaPozicije uses it for rows without a mark.
    ui::RgbPixels p(12 * kSlika, kSlika, kMaska);
    auto tacka = [&](int slika, int x, int y, COLORREF c) { p.Dot(slika * kSlika + x, y, c); };
    const COLORREF zelena = RGB(0, 150, 0), crvena = RGB(210, 0, 0), crna = RGB(0, 0, 0),
                   plava = RGB(0, 0, 170), siva = RGB(150, 150, 150);
    // Pixels 3 to 12 leave a margin of three around the 16 pixel picture.
    for (int k = 3; k <= 12; ++k)
    {
        // Check mark and cross.
        tacka(0, k, k < 7 ? 8 + (k - 3) : 14 - (k - 6), zelena);
        tacka(1, k, k, crvena), tacka(1, k, 15 - k, crvena);
        // Number sign.
        tacka(2, 6, k, crna), tacka(2, 10, k, crna), tacka(2, k, 6, crna), tacka(2, k, 10, crna);
        // Arrows right and left.
        tacka(3, k, 8, crna), tacka(4, k, 8, crna);
        // The second pass draws the same three shapes in grey, three pictures further on: 6, 7 and
        // 8 become 9, 10 and 11. SlikaPozicije relies on this step of 3.
        for (int s = 0; s < 2; ++s)
        {
            const COLORREF c = s ? siva : plava;
            // A bar bent up at its ends, a closed stirrup, a bar with a varying length.
            tacka(6 + 3 * s, k, 11, c), tacka(6 + 3 * s, 3, k - 2, c), tacka(6 + 3 * s, 12, k - 2, c);
            tacka(7 + 3 * s, k, 3, c), tacka(7 + 3 * s, k, 12, c), tacka(7 + 3 * s, 3, k, c),
                tacka(7 + 3 * s, 12, k, c);
            // The sloping edge rises by one pixel for two across, from y = 12 at k = 3 to y = 8 at
            // k = 12.
            tacka(8 + 3 * s, k, 12, c), tacka(8 + 3 * s, k, 12 - (k - 3) / 2, c);
        }
    }
    // The arrow heads widen by one pixel a column, starting from the tip at x = 12 for the right
    // arrow and x = 3 for the left one.
    for (int j = 0; j < 3; ++j)
    {
        tacka(3, 12 - j, 8 - j, crna), tacka(3, 12 - j, 8 + j, crna);
        tacka(4, 3 + j, 8 - j, crna), tacka(4, 3 + j, 8 + j, crna);
    }
    return p.Bits();
}

CString Broj(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// The layer of the entity, a null id when it cannot be opened.
AcDbObjectId LejerEntiteta(CId const& id, CString* ime = nullptr)
{
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id.GetObjectId(), AcDb::kForRead) != Acad::eOk || !e) return AcDbObjectId();
    // Both layer values are read before close, after which the pointer may no longer be used.
    const AcDbObjectId lejer = e->layerId();
    if (ime) *ime = e->layer();
    e->close();
    return lejer;
}

// What a row of the grids along and across shows of its record's bar position; the id the cut
// entity's, to find the record again after sorting.
SPozInfo RedPozicije(CPodaciVagjenjePresekaPloce const& zapis)
{
    SPozInfo red;
    red.m_idPozicije = zapis.GetIdEntiteta();
    // A position that is missing or of another type leaves the row with its defaults and the
    // entity id set above.
    CBaseManager mgr;
    S4Object* o = mgr.getobjR(zapis.GetIdPoz());
    if (auto* p = dynamic_cast<APozicijaSipke*>(o))
    {
        red.m_nRedniBroj = p->GetRedniBroj();
        p->DajSavijenuKanonizovanuPolilinijuPozicije(red.m_poliOblik, nullptr, false, nullptr);
        red.m_bUzengija = p->GetUzengija();
        red.m_strCelik = p->GetStrCelik();
        red.m_strOblArm = p->GetStrOblArm();
        red.m_bVarijabilna = p->Konstantna() ? 0 : 1;
        red.m_nBrojPostavljenih = p->BrojEntiteta();
        red.m_nBrojZaSpecifikaciju = p->BrojKomadaZaSpecifikaciju();
    }
    // Closed through the base pointer, so an object that failed the cast is closed as well.
    if (o) mgr.closeobj(o);
    return red;
}

} // namespace

// Picks the picture from the kind of bar and two counts. A varying length wins over a stirrup, and
// a stirrup over a plain bar. A placed position with nothing for the specification turns grey: a
// stirrup placed 4 times with 0 pieces gives 7 + 3 = 10. With neither placed nor specified pieces
// it gets the empty picture 5, and with specified pieces alone the coloured one.
int CVagjenjePresekaPloceDlg::SlikaPozicije(SPozInfo const& red)
{
    const int d = red.m_bVarijabilna ? 8 : (red.m_bUzengija ? 7 : 6);
    const bool f = red.m_nBrojZaSpecifikaciju < 1;
    if (red.m_nBrojPostavljenih) return f ? d + 3 : d;
    return f ? 5 : d;
}

// Builds the dialog template and registers it with the row pictures. It must run before Prikazi,
// which looks for resources in the module remembered here.
void CVagjenjePresekaPloceDlg::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Vadjenje preseka"), 520, 340, 40);
    s.DodajGrupu(ZA_PREVOD(L"Paralelni preseci"), 5, 5, 150, 75);
    // This static, like the two below it, just marks a place and is created without WS_VISIBLE.
    // NapraviGrid puts a grid where it stands.
    s.Dodaj({L"Static", L"", kGridParalelnih, WS_CHILD, 0, RECT{10, 16, 140, 60}});
    s.DodajGrupu(ZA_PREVOD(L"Upravni preseci"), 5, 82, 150, 75);
    s.Dodaj({L"Static", L"", kGridUpravnih, WS_CHILD, 0, RECT{10, 93, 140, 60}});
    s.DodajGrupu(ZA_PREVOD(L"Mreze"), 5, 159, 150, 75);
    s.Dodaj({L"Static", L"", kGridMreza, WS_CHILD, 0, RECT{10, 170, 140, 60}});
    s.DodajPregled(kPresek, 160, 5, 355, 110);
    s.DodajPregled(kOsnova, 160, 120, 200, 160);
    s.DodajGrupu(ZA_PREVOD(L"Lejer"), 5, 236, 150, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Gornja zona"), 10, 249, 50);
    s.DodajKombo(kGornjaZona, 62, 247, 88);
    s.DodajTekst(-1, ZA_PREVOD(L"Donja zona"), 10, 265, 50);
    s.DodajKombo(kDonjaZona, 62, 263, 88);
    // BS_CHECKBOX does not toggle by itself, so the handlers have to set the check mark of this
    // box and the others like it.
    s.DodajPotvrdu(kParcijalni, ZA_PREVOD(L"Parcijalni presek"), 5, 287, 80, BS_CHECKBOX);
    s.DodajKombo(kPrikaz, 90, 285, 120);
    s.DodajKombo(kVrstaElementa, 215, 285, 60);
    s.DodajPotvrdu(kObrniStranu, ZA_PREVOD(L"Obrni stranu"), 280, 287, 80, BS_CHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Crtanje oplate"), 365, 120, 150, 120);
    s.DodajPotvrdu(kCrtaSe, ZA_PREVOD(L"Crta se"), 370, 132, 60, BS_CHECKBOX);
    s.DodajPotvrdu(kKote, ZA_PREVOD(L"Kote"), 435, 132, 60, BS_CHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"a ="), 370, 147, 35);
    s.DodajPolje(kRastojanje, 410, 145);
    s.DodajKombo(kStilDimenzija, 370, 161, 140);
    // The ids and the captions below must keep the same order. They fill two columns and two rows:
    // i = 3 gives column 1 and row 1, so its caption lands at 445, 195 and its field at 480, 193.
    const int strane[] = {kLevo, kDesno, kGore, kDole};
    const wchar_t* const nazivi[] = {ZA_PREVOD(L"a levo ="), ZA_PREVOD(L"a desno ="), ZA_PREVOD(L"a gore ="),
                                     ZA_PREVOD(L"a dole =")};
    for (int i = 0; i < 4; ++i)
    {
        s.DodajTekst(-1, nazivi[i], 370 + 75 * (i % 2), 179 + 16 * (i / 2), 35);
        s.DodajPolje(strane[i], 405 + 75 * (i % 2), 177 + 16 * (i / 2), 35);
    }
    s.DodajTekst(-1, ZA_PREVOD(L"Dpl ="), 370, 213, 35);
    s.DodajPolje(kDebljina, 405, 211);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmera"), 365, 250, 35);
    s.DodajTekst(-1, L"$$1 : ", 402, 250, 15);
    s.DodajKombo(kRazmera, 420, 248, 60, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Labela"), 365, 264, 150, 28);
    s.DodajPolje(kLabela, 370, 275, 60);
    s.Registruj(module, 400, 318, kDef, L"DEF");
    // Static because the resource structure below carries a pointer to these pixels, which
    // therefore stay valid after this method returns.
    static const std::vector<BYTE> slike = SlikeRedova();
    const ui::SBitmapResource slika{kSlikeRedova, 12 * kSlika, kSlika, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

INT_PTR CVagjenjePresekaPloceDlg::Prikazi()
{
    // The scope must live until DoModal returns, because the template and the row pictures are
    // loaded during that call.
    CResourceScope resursi(s_hModul);
    return DoModal();
}

// Reads the drawing unit and passes the remembered choices to the layout, so that it is configured
// before any records arrive.
CVagjenjePresekaPloceDlg::CVagjenjePresekaPloceDlg(CWnd* parent) : CDialog(IDD, parent)
{
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            // A unit that is zero or negative is ignored and the member keeps its default, since
            // the limits are later divided by it.
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    // The previews reach the dialog through these pointers, which stay valid because the previews
    // are its own members.
    m_presek.m_pDijalog = this;
    m_osnova.m_pDijalog = this;
    CRasporedPresekaPloce& r = m_presek.Raspored();
    r.PostaviObrniStranu(gm_bObrniStranu);
    r.PostaviTipElementa(gm_nVrstaElementa);
    r.PostaviParcijalni(gm_bParcijalniPresek, m_dMetaraPoJedinici);
}

CVagjenjePresekaPloceDlg::~CVagjenjePresekaPloceDlg() = default;

// Repeats the values of the definitions at the top and must be changed together with them. The
// next opening then starts with distances of 2 cm again.
void CVagjenjePresekaPloceDlg::PonistiZapamceno()
{
    gm_bCrtaSe = gm_bKote = 1;
    gm_dRastojanjeOplate = -1000000;
    gm_dRazmera = -1;
    gm_dLevo = gm_dDesno = gm_dGore = gm_dDole = 0;
    gm_nPrikazUOsnovi = gm_bParcijalniPresek = gm_nVrstaElementa = gm_bObrniStranu = 0;
}

// Has to be called before Prikazi, since OnInitDialog hands the line on to the plan preview.
void CVagjenjePresekaPloceDlg::PostaviLinijuPreseka(CDuz const& linija, int obrnuta)
{
    m_linija = linija;
    m_bObrnuta = obrnuta;
}

// Fills the layout's own array, on which the dialog then works: zones, main bars and the turned
// side are changed there. OnInitDialog takes the layers, the rows and the thickness from it, so it
// must be filled before Prikazi.
void CVagjenjePresekaPloceDlg::PostaviPodatkePreseka(OCArray<CPodaciVagjenjePresekaPloce> const& podaci)
{
    m_presek.Raspored().Podaci().Copy(podaci);
}

// Turns the selected row into an index of a record. The selection is one number running through
// the three grids in turn, so the sizes of the earlier grids are taken off. With 2 rows along and
// 3 across, row 4 becomes 4 - 2 = 2, the third row across. Without a selection the result is -1.
int CVagjenjePresekaPloceDlg::DajIndeksSelektovanog() const
{
    int red = m_nSelektovanRed;
    if (red < 0) return -1;
    for (CArray<int> const* redovi : {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza})
    {
        if (red < redovi->GetSize()) return (*redovi)[red];
        red -= (int)redovi->GetSize();
    }
    return -1;
}

CId CVagjenjePresekaPloceDlg::DajIdSelektovanog() const
{
    const int i = DajIndeksSelektovanog();
    auto const& podaci = m_presek.Raspored().Podaci();
    // No selection, or an index outside the records, gives an empty id.
    if (i < 0 || i >= podaci.GetSize()) return CId();
    return podaci[i].GetIdEntiteta();
}

// The ids come in the order of the records, not in the sorted order of the grids.
void CVagjenjePresekaPloceDlg::DajIdoveEntiteta(CArray<CId>& ids) const
{
    ids.RemoveAll();
    auto const& podaci = m_presek.Raspored().Podaci();
    for (int i = 0; i < podaci.GetSize(); ++i)
        ids.Add(podaci[i].GetIdEntiteta());
}

int CVagjenjePresekaPloceDlg::DajObrniStranu() const
{
    return m_presek.Raspored().DajObrniStranu();
}

void CVagjenjePresekaPloceDlg::DajZastitneSlojeve(double& aLevo, double& aDesno, double& aGore, double& aDole,
                                                  double& Dpl) const
{
    aLevo = gm_dLevo;
    aDesno = gm_dDesno;
    aGore = gm_dGore;
    aDole = gm_dDole;
    Dpl = m_dDebljinaPloce;
}

void CVagjenjePresekaPloceDlg::DajKonturuOplate(CPoliLinija3d& out) const
{
    m_presek.Raspored().DajKonturuOplate(out, gm_dLevo, gm_dDesno, gm_dGore, gm_dDole, m_dDebljinaPloce);
}

// Builds the transform that lays the section flat with the lower corner of its formwork at the
// origin. The axes come from the line and the normal, and a shift follows that is measured on the
// contour already transformed.
void CVagjenjePresekaPloceDlg::DajTransformacijuPreseka(CDuz const& linija, CVektor const& normala,
                                                        CTransform& out) const
{
    out.SetJed();
    CToler const& tol = CToler::gDefltTol;
    CVektor ose[3] = {linija.GetTeme2() - linija.GetTeme1(), CVektor(), normala};
    ose[0].Normalizuj(tol);
    // The normal times the line direction gives the third axis at right angles to both, in the
    // order of a right-handed system.
    ose[1] = ose[2] * ose[0];
    ose[1].Normalizuj(tol);
    const CTransform ucs = CTransform::GetConvert3dTo2d();
    for (CVektor& o : ose)
    {
        o.Transformisi(ucs);
        o.Normalizuj(tol);
    }
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    out.PrevediSistemUSistem(ose, linija.GetTeme1(), svet, CTacka(0, 0, 0));
    CPoliLinija3d kontura;
    DajKonturuOplate(kontura);
    // Without a contour there is nothing to measure, so the start of the line remains the
    // reference point.
    if (kontura.BrojCvorova() == 0) return;
    kontura.Transformisi(out);
    CGabarit g;
    kontura.GetGabarit(g);
    // The smallest corner moves to the origin: a contour beginning at -3, -2 shifts the result by
    // 3, 2.
    out.Transliraj(CTacka(0, 0, 0) - g.GetMinTeme());
}

// Binds controls to members and moves no values. The numbers go through SetValue and the handlers,
// so a new field needs code there as well.
void CVagjenjePresekaPloceDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kPresek, m_presek);
    DDX_Control(dx, kOsnova, m_osnova);
    DDX_Control(dx, kRastojanje, m_edRastojanje);
    DDX_Control(dx, kLevo, m_edLevo);
    DDX_Control(dx, kDesno, m_edDesno);
    DDX_Control(dx, kGore, m_edGore);
    DDX_Control(dx, kDole, m_edDole);
    DDX_Control(dx, kDebljina, m_edDebljina);
    DDX_Control(dx, kGornjaZona, m_cbGornja);
    DDX_Control(dx, kDonjaZona, m_cbDonja);
    DDX_Control(dx, kPrikaz, m_cbPrikaz);
    DDX_Control(dx, kVrstaElementa, m_cbVrsta);
    DDX_Control(dx, kStilDimenzija, m_cbStilDimenzija);
    DDX_Control(dx, kRazmera, m_cbRazmera);
}

void CVagjenjePresekaPloceDlg::Omoguci(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

// The order of the steps matters. The grids must exist before they are filled, the usual layers
// may move bars to another face, and the thickness needs the covers, which may get their first
// values here.
BOOL CVagjenjePresekaPloceDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_osnova.PostaviLinijuPreseka(m_linija, m_bObrnuta);
    // No row is selected yet, so the first grid that gets rows selects its first one while it is
    // filled.
    m_nSelektovanRed = -1;
    NapraviGrid(0, kGridParalelnih);
    NapraviGrid(1, kGridUpravnih);
    NapraviGrid(2, kGridMreza);

    // The layers of the cut entities, each once.
    m_aLejeri.RemoveAll();
    CArray<CString> imena;
    auto const& podaci = m_presek.Raspored().Podaci();
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        CString ime;
        const AcDbObjectId lejer = LejerEntiteta(podaci[i].GetIdEntiteta(), &ime);
        // An entity that could not be opened adds no layer to the choice.
        if (lejer.isNull()) continue;
        bool ima = false;
        for (int j = 0; j < m_aLejeri.GetSize() && !ima; ++j)
            ima = m_aLejeri[j] == lejer;
        if (ima) continue;
        m_aLejeri.Add(lejer);
        imena.Add(ime);
    }
    for (CComboBox* cb : {&m_cbGornja, &m_cbDonja})
    {
        // The "none" item takes place 0, so layer j of m_aLejeri is item j + 1 in both combos.
        cb->AddString(gPyLang.Do(L"Nijedan"));
        for (int j = 0; j < imena.GetSize(); ++j)
            cb->AddString(imena[j]);
    }
    // The usual layers of the faces taken as the user's choice.
    for (int gornja = 1; gornja >= 0; --gornja)
    {
        CComboBox& cb = gornja ? m_cbGornja : m_cbDonja;
        // The first index is the face, 0 for the lower and 1 for the upper. The second name is
        // tried when the first is not in the list.
        const wchar_t* const imeLejera[2][2] = {{L"S3_DZ", L"S4_DZ"}, {L"S3_GZ", L"S4_GZ"}};
        int izbor = cb.FindStringExact(-1, imeLejera[gornja][0]);
        if (izbor < 0) izbor = cb.FindStringExact(-1, imeLejera[gornja][1]);
        cb.SetCurSel(izbor > 0 ? izbor : 0);
        // SetCurSel sends no CBN_SELCHANGE, so the choice has to be applied by hand. The test for
        // more than 0 leaves out both "not found" and the "none" item.
        if (izbor > 0) IzabranLejer(gornja);
    }

    CheckDlgButton(kCrtaSe, gm_bCrtaSe ? BST_CHECKED : BST_UNCHECKED);
    if (!gm_bCrtaSe)
    {
        // Dimensions depend on the formwork being drawn, so the remembered choice is dropped
        // together with it.
        gm_bKote = 0;
        Omoguci(kKote, false);
    }
    CheckDlgButton(kObrniStranu, DajObrniStranu() ? BST_CHECKED : BST_UNCHECKED);
    const double u = m_dMetaraPoJedinici;
    const int decimale = gfnAcuEditBrojDecimala(u);
    CheckDlgButton(kKote, gm_bKote ? BST_CHECKED : BST_UNCHECKED);
    // The limits run from 1 cm to 10 m: with 0.01 metres per unit the field takes 1 to 1000. The
    // left and right distances may be negative, which makes the formwork narrower than the bars,
    // while the top and bottom ones are at least 1 cm.
    m_edRastojanje.SetRange(0.01 / u, 10 / u);
    m_edLevo.SetRange(-10 / u, 10 / u);
    m_edDesno.SetRange(-10 / u, 10 / u);
    m_edGore.SetRange(0.01 / u, 10 / u);
    m_edDole.SetRange(0.01 / u, 10 / u);
    for (CEditDoubleWithRange* e : {&m_edRastojanje, &m_edLevo, &m_edDesno, &m_edGore, &m_edDole})
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
    // First opening since loading or since PonistiZapamceno: the five distances get 2 cm, which is
    // 20 when a unit is a millimetre.
    if (gm_dRastojanjeOplate == kNijeZadato)
        gm_dRastojanjeOplate = gm_dLevo = gm_dDesno = gm_dGore = gm_dDole = 0.02 / u;
    m_edRastojanje.SetValue(gm_dRastojanjeOplate);
    // Also decides whether the common distance just written stays, as it is emptied when the four
    // sides differ.
    OsveziZastitneSlojeve();
    // The scale is remembered by OK only.
    double razmera = gm_dRazmera;
    CMisc::PostaviPoljeZaRazmeru(m_cbRazmera, razmera);

    PopuniGridove();
    CheckDlgButton(kParcijalni, gm_bParcijalniPresek ? BST_CHECKED : BST_UNCHECKED);

    // The extent must be known before PraviloSirine, which compares the formwork width with a
    // minimum.
    m_presek.Raspored().OdrediOpseg();
    PraviloSirine();
    m_edDebljina.SetRange(0, 100000);
    m_edDebljina.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    // The space the reinforcement needs is the largest value found among the records: the diameter
    // for bars cut across, the slab thickness stored in the record for the others.
    double najveca = 0;
    for (int i = 0; i < podaci.GetSize(); ++i)
        najveca = std::max(najveca, podaci[i].GetVrsta() == CPodaciVagjenjePresekaPloce::evPopreko
                                        ? podaci[i].GetPrecnik()
                                        : podaci[i].GetDebljinaPloce());
    // The thickness is the whole one, covers included: a largest value of 15 with covers of 2 and
    // 2 gives 19. The layout below needs it.
    m_dDebljinaPloce = najveca + gm_dGore + gm_dDole;
    Rasporedi();
    PrikaziDebljinu();
    m_presek.SetZoomAllGabarit(1);

    // The ids in m_idoviStilova go with the items of the combo, and OnOK uses the selected index
    // for both.
    CEntityStoreUtils::InitComboStilDimenz(m_cbStilDimenzija, m_idoviStilova, gm_bKote);
    // The place of an item is the stored value: 0 for the cut reinforcement and 1 for everything,
    // so the order must not change.
    m_cbPrikaz.AddString(gPyLang.Do(L"Armatura zahvacena presekom"));
    m_cbPrikaz.AddString(gPyLang.Do(L"Sve"));
    m_cbPrikaz.SetCurSel(gm_nPrikazUOsnovi);
    m_osnova.PostaviNacinPrikaza(gm_nPrikazUOsnovi);
    m_osnova.SetZoomAllGabarit(1);
    // Here too the place is the value, 0 for a slab and 1 for a wall. DajNazivZone and OnOK test
    // for 1.
    m_cbVrsta.AddString(gPyLang.Do(L"Ploca"));
    m_cbVrsta.AddString(gPyLang.Do(L"Zid"));
    m_cbVrsta.SetCurSel(gm_nVrstaElementa);
    PredloziLabelu();
    UpdateData(FALSE);
    return TRUE;
}

// Creates one grid in place of its marker: 0 for bars along, 1 for bars across, 2 for meshes. Row
// 0 holds the headings and column 0 the numbers, so data rows start at 1.
void CVagjenjePresekaPloceDlg::NapraviGrid(int koji, int mesto)
{
    CGridCtrl& g = m_grid[koji];
    g.CreateInPlaceOf(this, mesto, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    g.SetFixedRowCount(1);
    g.SetFixedColumnCount(1);
    g.SetListMode(TRUE);
    g.SetEditable(FALSE);
    g.SetRowResize(FALSE);
    g.SetColumnResize(FALSE);
    g.SetHandleTabKey(FALSE);
    g.EnableTitleTips(FALSE);
    // The grid's own selection is off; the dialog shows its selected row by colouring the cells.
    g.EnableSelection(FALSE);
    g.SetTrackFocusCell(FALSE);
    if (koji < 2) g.SetSingleRowSelection(TRUE);
    // The three grids share one image list, made with the first of them. Grid 0 must therefore be
    // created before the others.
    if (koji == 0)
    {
        m_slike.DeleteImageList();
        m_slike.Create(kSlikeRedova, kSlika, 1, kMaska);
    }
    g.SetImageList(&m_slike);
    CRect klijent;
    g.GetClientRect(&klijent);
    // Room for the vertical scroll bar is kept free, so the columns still fit when it appears. In
    // each grid the widths add up to this value, for meshes 48 + 60 + (sirina - 108).
    const int sirina = klijent.Width() - GetSystemMetrics(SM_CXVSCROLL);
    g.SetColumnCount(koji == 0 ? 2 : 3);
    g.SetColumnWidth(0, 48);
    if (koji == 0) g.SetColumnWidth(1, sirina - 48);
    if (koji == 1) g.SetColumnWidth(1, sirina - 96), g.SetColumnWidth(2, 48);
    if (koji == 2) g.SetColumnWidth(1, 60), g.SetColumnWidth(2, sirina - 108);
    const wchar_t* const zaglavlja[3][2] = {{L"Zona", nullptr}, {L"Zona", L"Glav."}, {L"Tip", L"Zona"}};
    g.SetItemImage(0, 0, 2);
    for (int c = 0; c < 2; ++c)
    {
        if (!zaglavlja[koji][c]) continue;
        g.SetItemText(0, c + 1, gPyLang.Do(zaglavlja[koji][c]));
        g.SetItemFormat(0, c + 1, DT_CENTER);
    }
}

// Names the face of a record. Zone 1 is the lower or rear one and 2 the upper or front one,
// depending on slab or wall. Other values mean both faces, with a separate name for bars across
// that are not marked as lying on both sides.
CString CVagjenjePresekaPloceDlg::DajNazivZone(CPodaciVagjenjePresekaPloce const& zapis, int popreko)
{
    const bool zid = gm_nVrstaElementa == 1;
    switch (zapis.GetZona())
    {
    case 1:
        return gPyLang.Do(zid ? L"iza" : L"donja");
    case 2:
        return gPyLang.Do(zid ? L"ispred" : L"gornja");
    default:
        return gPyLang.Do(popreko && !zapis.GetObostrano() ? L"dvosecno" : L"Obostrano");
    }
}

// Gives the running number of the grid's first row, the sum of the rows in the grids before it.
// With 2 rows along and 3 across, the meshes start at 5.
int CVagjenjePresekaPloceDlg::PrviRed(int koji) const
{
    CArray<int> const* redovi[] = {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza};
    int prvi = 0;
    for (int k = 0; k < koji; ++k)
        prvi += (int)redovi[k]->GetSize();
    return prvi;
}

// The reverse of PrviRed: splits a running number into a grid and its row, with 1 added for the
// heading. The outputs hold a usable result just when it returns true.
bool CVagjenjePresekaPloceDlg::GridIRed(int red, int& koji, int& redGrida) const
{
    CArray<int> const* redovi[] = {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza};
    if (red < 0) return false;
    for (koji = 0; koji < 3; ++koji)
    {
        if (red < redovi[koji]->GetSize())
        {
            redGrida = red + 1;
            return true;
        }
        red -= (int)redovi[koji]->GetSize();
    }
    return false;
}

// Colours the row from column 1 on and leaves the number column alone. A row of -1 or a grid
// without a window is ignored.
void CVagjenjePresekaPloceDlg::ObojiRed(int red, COLORREF boja)
{
    int koji = 0, r = 0;
    if (!GridIRed(red, koji, r) || !m_grid[koji].m_hWnd) return;
    for (int c = 1; c < m_grid[koji].GetColumnCount(); ++c)
        m_grid[koji].SetItemBkColour(r, c, boja);
}

// The order is required: the running numbers of the second and third grid are counted from the row
// arrays of those before them.
void CVagjenjePresekaPloceDlg::PopuniGridove()
{
    PopuniGrid(0);
    PopuniGrid(1);
    PopuniMreze();
}

// Rebuilds the rows of one bar grid from the records: collects them, sorts them by position
// number, links each row back to its record and then fills the cells. The index array is what
// turns a row into a record elsewhere.
void CVagjenjePresekaPloceDlg::PopuniGrid(int koji)
{
    auto& podaci = m_presek.Raspored().Podaci();
    CArray<int>& redovi = koji == 0 ? m_aRedoviParalelnih : m_aRedoviUpravnih;
    OCArray<SPozInfo>& pozicije = koji == 0 ? m_aPozParalelnih : m_aPozUpravnih;
    const int vrsta =
        koji == 0 ? CPodaciVagjenjePresekaPloce::evPoDuzini : CPodaciVagjenjePresekaPloce::evPopreko;
    std::vector<int> zapisi;
    std::vector<SPozInfo> info;
    for (int i = 0; i < podaci.GetSize(); ++i)
        if (podaci[i].GetVrsta() == vrsta)
        {
            zapisi.push_back(i);
            info.push_back(RedPozicije(podaci[i]));
        }
    std::sort(info.begin(), info.end(),
              [](SPozInfo const& a, SPozInfo const& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    // Each row back to the first record not yet taken with its cut entity.
    std::vector<bool> uzet(zapisi.size(), false);
    redovi.RemoveAll();
    pozicije.RemoveAll();
    for (SPozInfo& red : info)
    {
        for (size_t j = 0; j < zapisi.size(); ++j)
        {
            // Two records may name the same entity. The taken flags give each of them its own row
            // instead of using the first record twice.
            if (uzet[j] || podaci[zapisi[j]].GetIdEntiteta() != red.m_idPozicije) continue;
            uzet[j] = true;
            redovi.Add(zapisi[j]);
            // Until now this field held the cut entity as a search key; from here on it holds the
            // position.
            red.m_idPozicije = podaci[zapisi[j]].GetIdPoz();
            pozicije.Add(red);
            break;
        }
    }
    const int prvi = PrviRed(koji);
    // Selects the first row when nothing is selected yet. A selection that exists is kept as a
    // running number.
    if (m_nSelektovanRed < 0 && redovi.GetSize() > 0) m_nSelektovanRed = prvi;
    CGridCtrl& g = m_grid[koji];
    if (!g.m_hWnd) return;
    g.SetRowCount((int)redovi.GetSize() + 1);
    for (int r = 0; r < redovi.GetSize(); ++r)
    {
        const CPodaciVagjenjePresekaPloce& zapis = podaci[redovi[r]];
        g.SetItemText(r + 1, 0, Broj(pozicije[r].m_nRedniBroj));
        g.SetItemImage(r + 1, 0, SlikaPozicije(pozicije[r]));
        g.SetItemText(r + 1, 1, DajNazivZone(zapis, koji));
        if (koji == 1)
        {
            // The cell type is set before the cell is fetched, since changing the type replaces
            // the cell and would lose its pointer and check.
            g.SetCellType(r + 1, 2, RUNTIME_CLASS(CGridCellCheckEvent));
            if (auto* c = dynamic_cast<CGridCellCheckEvent*>(g.GetCell(r + 1, 2)))
            {
                c->m_pDijalog = this;
                c->SetCheck(zapis.GetGlavnaArm() ? TRUE : FALSE);
            }
            g.SetItemState(r + 1, 2, GVIS_READONLY);
        }
        for (int c = 1; c < g.GetColumnCount(); ++c)
            g.SetItemBkColour(r + 1, c, prvi + r == m_nSelektovanRed ? kIzabran : kBeo);
    }
    g.Invalidate();
    const int izabrani = m_nSelektovanRed - prvi;
    // Scrolls to the selected row when it lies in this grid, otherwise to the top.
    g.EnsureVisible(izabrani >= 0 && izabrani < redovi.GetSize() ? izabrani + 1 : 1, 0);
}

// Does for meshes what PopuniGrid does for bars, with the mesh name and a picture of its state. A
// change of zone has to come through here to show in the grid.
void CVagjenjePresekaPloceDlg::PopuniMreze()
{
    auto& podaci = m_presek.Raspored().Podaci();
    m_aRedoviMreza.RemoveAll();
    m_aPozMreza.RemoveAll();
    struct SRed
    {
        int zapis, broj, slika;
        CString naziv;
    };
    std::vector<SRed> redovi;
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        if (podaci[i].GetVrsta() != CPodaciVagjenjePresekaPloce::evMreza) continue;
        SRed red{i, 0, 0, CString()};
        CBaseManager mgr;
        if (auto const* p = dynamic_cast<CPozicijaMreze const*>(mgr.getobjR(podaci[i].GetIdPoz())))
        {
            red.broj = p->GetRedniBroj();
            // The check mark stands for a mesh that goes into the specification or has an added
            // quantity. Of the rest, a mesh placed in the drawing gets the cross and one not
            // placed gets the number sign.
            const bool x = !p->IdeUSpecifikaciju() && !p->GetDodataKolicina();
            red.slika = x ? (p->BrojEntiteta() ? 1 : 2) : 0;
            red.naziv = p->GetNazivMreze();
            mgr.closeobj(p);
        }
        // By insertion: equal numbers keep the order of the records.
        auto mesto = std::upper_bound(redovi.begin(), redovi.end(), red.broj,
                                      [](int broj, SRed const& r) { return broj < r.broj; });
        redovi.insert(mesto, red);
    }
    for (SRed const& r : redovi)
    {
        m_aRedoviMreza.Add(r.zapis);
        m_aPozMreza.Add(podaci[r.zapis].GetIdPoz());
    }
    const int prvi = PrviRed(2);
    if (m_nSelektovanRed < 0 && !redovi.empty()) m_nSelektovanRed = prvi;
    CGridCtrl& g = m_grid[2];
    if (!g.m_hWnd) return;
    g.SetRowCount((int)redovi.size() + 1);
    for (int r = 0; r < (int)redovi.size(); ++r)
    {
        g.SetItemText(r + 1, 0, Broj(redovi[r].broj));
        g.SetItemImage(r + 1, 0, redovi[r].slika);
        g.SetItemText(r + 1, 1, redovi[r].naziv);
        g.SetItemText(r + 1, 2, DajNazivZone(podaci[redovi[r].zapis], 0));
        for (int c = 1; c < 3; ++c)
            g.SetItemBkColour(r + 1, c, prvi + r == m_nSelektovanRed ? kIzabran : kBeo);
    }
    g.Invalidate();
    const int izabrani = m_nSelektovanRed - prvi;
    g.EnsureVisible(izabrani >= 0 && izabrani < (int)redovi.size() ? izabrani + 1 : 1, 0);
}

// Takes a click on a grid row as the new selection. The heading, rows out of range and the row
// already selected change nothing.
void CVagjenjePresekaPloceDlg::Izaberi(int koji, int redGrida)
{
    CArray<int> const* redovi[] = {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza};
    if (redGrida < 1 || redGrida > redovi[koji]->GetSize()) return;
    const int red = PrviRed(koji) + redGrida - 1;
    if (red == m_nSelektovanRed) return;
    // The old row must lose its colour before the number changes, because ObojiRed finds it by
    // that number.
    ObojiRed(m_nSelektovanRed, kBeo);
    m_nSelektovanRed = red;
    ObojiRed(m_nSelektovanRed, kIzabran);
    for (CGridCtrl& g : m_grid)
        if (g.m_hWnd) g.Invalidate();
    m_presek.RequestRedraw();
    m_osnova.RequestRedraw();
}

// A right click on the zone column moves the bar or mesh to another face. That column is 2 for
// meshes and 1 for the bars.
void CVagjenjePresekaPloceDlg::DesniKlik(int koji, int red, int kolona)
{
    CArray<int> const* redovi[] = {&m_aRedoviParalelnih, &m_aRedoviUpravnih, &m_aRedoviMreza};
    if (red < 1 || red > redovi[koji]->GetSize() || kolona != (koji == 2 ? 2 : 1)) return;
    CPodaciVagjenjePresekaPloce& zapis = m_presek.Raspored().Podaci()[(*redovi[koji])[red - 1]];
    const int zona = zapis.GetZona();
    int nova = zona;
    // Bars across go round 1, 2, 3 and back to 1, except that one lying on both sides stays at 3.
    // The others swap between 1 and 2, and a 3 stays.
    if (koji == 1)
        nova = zona == 3 && zapis.GetObostrano() ? 3 : zona % 3 + 1;
    else if (zona != 3)
        nova = zona == 1 ? 2 : 1;
    if (nova == zona) return;
    zapis.SetZona(nova);
    if (koji == 2)
        PopuniMreze();
    else
        PopuniGrid(koji);
    // The zone takes part in the layout, so the records are laid out again before the redraw.
    Rasporedi();
    PrikaziDebljinu();
    m_presek.RequestRedraw();
}

// Writes the main bar mark to the record of the selected row. When the selection is not in the
// grid of bars across, nothing happens.
void CVagjenjePresekaPloceDlg::PromenjenaGlavnaArmatura(int glavna)
{
    int koji = 0, r = 0;
    if (!GridIRed(m_nSelektovanRed, koji, r) || koji != 1) return;
    m_presek.Raspored().Podaci()[m_aRedoviUpravnih[r - 1]].SetGlavnaArm(glavna);
    Rasporedi();
    PrikaziDebljinu();
    m_presek.RequestRedraw();
}

// Moves the records on the chosen layer from the opposite face to this one. Records of zone 3
// stay, and choosing "none" changes nothing.
void CVagjenjePresekaPloceDlg::IzabranLejer(int gornja)
{
    CComboBox& cb = gornja ? m_cbGornja : m_cbDonja;
    CComboBox& drugi = gornja ? m_cbDonja : m_cbGornja;
    const int izbor = cb.GetCurSel();
    if (izbor < 1 || izbor > m_aLejeri.GetSize()) return;
    // One layer cannot stand for both faces, so the other combo falls back to "none".
    if (drugi.GetCurSel() == izbor) drugi.SetCurSel(0);
    const AcDbObjectId lejer = m_aLejeri[izbor - 1];
    const int sa = gornja ? 1 : 2;
    bool promena = false;
    auto& podaci = m_presek.Raspored().Podaci();
    for (int i = 0; i < podaci.GetSize(); ++i)
    {
        if (podaci[i].GetZona() != sa || LejerEntiteta(podaci[i].GetIdEntiteta()) != lejer) continue;
        // Swaps the two faces: 3 - 1 = 2 and 3 - 2 = 1.
        podaci[i].SetZona(3 - sa);
        promena = true;
    }
    if (!promena) return;
    Rasporedi();
    m_presek.RequestRedraw();
    PopuniGridove();
}

// Hands the current element kind, partial setting, covers and thickness to the layout and has the
// records placed. It does not redraw, so the callers ask for that afterwards.
void CVagjenjePresekaPloceDlg::Rasporedi()
{
    CRasporedPresekaPloce& r = m_presek.Raspored();
    r.PostaviTipElementa(gm_nVrstaElementa);
    r.PostaviParcijalni(gm_bParcijalniPresek, m_dMetaraPoJedinici);
    r.RasporediPodatke(gm_dLevo, gm_dDesno, gm_dGore, gm_dDole, m_dDebljinaPloce);
}

// Does nothing while the field has no window.
void CVagjenjePresekaPloceDlg::PrikaziDebljinu()
{
    if (m_edDebljina.m_hWnd) m_edDebljina.SetValue(m_dDebljinaPloce, true);
}

// Derives the common distance from the four sides. With 2, 2, 2 and 3 the field is emptied and the
// static becomes 0, which stands for "the sides differ". Typed values cannot be mistaken for it,
// since the top and bottom fields do not accept 0.
void CVagjenjePresekaPloceDlg::PreracunajRastojanje()
{
    if (gm_dLevo == gm_dDesno && gm_dLevo == gm_dGore && gm_dLevo == gm_dDole)
    {
        gm_dRastojanjeOplate = gm_dLevo;
        m_edRastojanje.SetValue(gm_dRastojanjeOplate, true);
    }
    else
    {
        gm_dRastojanjeOplate = 0;
        m_edRastojanje.SetEmpty(true);
    }
}

// Writes the four sides into their fields and derives the common one. The fields are enabled even
// when the formwork is not drawn, because the layout uses the covers in either case.
void CVagjenjePresekaPloceDlg::OsveziZastitneSlojeve()
{
    for (int id : {kRastojanje, kLevo, kDesno, kGore, kDole})
        Omoguci(id, true);
    m_edLevo.SetValue(gm_dLevo, true);
    m_edDesno.SetValue(gm_dDesno, true);
    m_edGore.SetValue(gm_dGore, true);
    m_edDole.SetValue(gm_dDole, true);
    PreracunajRastojanje();
}

// Keeps the formwork at least 5 cm wide. In metres, bars spanning 0.03 with sides of -0.01 leave
// 0.01, so both sides become 0.02 and the width 0.07. The extent must have been determined before
// the call.
void CVagjenjePresekaPloceDlg::PraviloSirine()
{
    CRasporedPresekaPloce const& r = m_presek.Raspored();
    if (0.05 / m_dMetaraPoJedinici <= r.DajMaxX() - r.DajMinX() + gm_dLevo + gm_dDesno) return;
    gm_dLevo = gm_dDesno = 0.02 / m_dMetaraPoJedinici;
    m_edLevo.SetValue(gm_dLevo, true);
    m_edDesno.SetValue(gm_dDesno, true);
}

// Takes over a number once its field loses the focus. A value that did not change returns early
// where it is compared, so moving through the fields causes no new layout.
void CVagjenjePresekaPloceDlg::OnEditNKillFocus(int id)
{
    CRasporedPresekaPloce const& r = m_presek.Raspored();
    switch (id)
    {
    case kRastojanje:
    {
        // An empty field means that the sides differ, and leaving it empty keeps them as they are.
        if (m_edRastojanje.IsEmpty())
        {
            gm_dRastojanjeOplate = 0;
            return;
        }
        const double v = m_edRastojanje.GetValue();
        // When the static is 0 the sides differ, so the typed number is applied to all four of
        // them.
        if (gm_dRastojanjeOplate != 0 && v == gm_dRastojanjeOplate) return;
        gm_dRastojanjeOplate = v;
        // The thickness follows the change of the top and bottom covers, which leaves the space
        // between them alone: 19 with covers of 2 becomes 21 with covers of 3. This must precede
        // the next line, which overwrites the old covers.
        m_dDebljinaPloce = std::max(0.0, m_dDebljinaPloce + (v - gm_dGore) + (v - gm_dDole));
        gm_dLevo = gm_dDesno = gm_dGore = gm_dDole = v;
        OsveziZastitneSlojeve();
        Rasporedi();
        PrikaziDebljinu();
        m_presek.RequestRedraw();
        PreracunajRastojanje();
        return;
    }
    case kLevo:
    case kDesno:
    {
        CEditDoubleWithRange& e = id == kLevo ? m_edLevo : m_edDesno;
        double& strana = id == kLevo ? gm_dLevo : gm_dDesno;
        const double druga = id == kLevo ? gm_dDesno : gm_dLevo;
        const double v = e.GetValue();
        if (v == strana) return;
        // A side that would make the formwork narrower than 5 cm is refused and the old value
        // returns. In metres, bars spanning 0.10 with 0.02 on the other side do not allow -0.08,
        // as 0.04 would remain.
        if (0.05 / m_dMetaraPoJedinici > r.DajMaxX() - r.DajMinX() + v + druga)
        {
            e.SetValue(strana, true);
            return;
        }
        strana = v;
        // The side distances do not change the thickness, so that field is left alone.
        PreracunajRastojanje();
        m_presek.RequestRedraw();
        return;
    }
    case kGore:
    case kDole:
    {
        CEditDoubleWithRange& e = id == kGore ? m_edGore : m_edDole;
        double& strana = id == kGore ? gm_dGore : gm_dDole;
        const double v = e.GetValue();
        if (v == strana) return;
        // One cover growing from 2 to 3 takes the thickness from 19 to 20. The old cover is needed
        // here and is replaced afterwards.
        m_dDebljinaPloce = std::max(0.0, m_dDebljinaPloce + v - strana);
        strana = v;
        Rasporedi();
        PrikaziDebljinu();
        PreracunajRastojanje();
        m_presek.RequestRedraw();
        return;
    }
    case kDebljina:
        // A typed thickness is taken as the whole one, and the covers keep their values.
        m_dDebljinaPloce = m_edDebljina.GetValue();
        Rasporedi();
        PrikaziDebljinu();
        m_presek.RequestRedraw();
        return;
    default:
        return;
    }
}

// Flips the setting and puts the check mark to match. As it writes through the reference, a static
// passed in changes at once, before OK.
void CVagjenjePresekaPloceDlg::Prekidac(int id, int& vrednost)
{
    vrednost = !vrednost;
    CheckDlgButton(id, vrednost ? BST_CHECKED : BST_UNCHECKED);
}

// Used when the turned side or the element kind changes. The grids are filled again because the
// zone names differ between slab and wall.
void CVagjenjePresekaPloceDlg::Preuredi()
{
    Rasporedi();
    m_presek.RequestRedraw();
    m_osnova.RequestRedraw();
    PopuniGridove();
}

void CVagjenjePresekaPloceDlg::CrtaSe()
{
    Prekidac(kCrtaSe, gm_bCrtaSe);
    if (!gm_bCrtaSe)
    {
        gm_bKote = 0;
        CheckDlgButton(kKote, BST_UNCHECKED);
    }
    // Dimensions can be chosen just while the formwork is drawn, and a dimension style just while
    // both are on.
    Omoguci(kKote, gm_bCrtaSe != 0);
    Omoguci(kStilDimenzija, gm_bCrtaSe && gm_bKote);
    OsveziZastitneSlojeve();
    m_presek.RequestRedraw();
}

BOOL CVagjenjePresekaPloceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED)
    {
        switch (id)
        {
        case kCrtaSe:
            CrtaSe();
            return TRUE;
        case kKote:
            Prekidac(kKote, gm_bKote);
            Omoguci(kStilDimenzija, gm_bKote != 0);
            return TRUE;
        case kParcijalni:
            Prekidac(kParcijalni, gm_bParcijalniPresek);
            // The order matters: the partial setting affects the extent, the width rule needs that
            // extent, and the zoom comes last to show the result.
            m_presek.Raspored().PostaviParcijalni(gm_bParcijalniPresek, m_dMetaraPoJedinici);
            m_presek.Raspored().OdrediOpseg();
            PraviloSirine();
            m_presek.SetZoomAllGabarit(1);
            return TRUE;
        case kObrniStranu:
            // The turned side is kept in the layout and reaches its static in OnOK, unlike the
            // settings that go through Prekidac.
            m_presek.Raspored().PostaviObrniStranu(!DajObrniStranu());
            CheckDlgButton(kObrniStranu, DajObrniStranu() ? BST_CHECKED : BST_UNCHECKED);
            Preuredi();
            return TRUE;
        default:
            break;
        }
    }
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case kGornjaZona:
        case kDonjaZona:
            IzabranLejer(id == kGornjaZona ? 1 : 0);
            return TRUE;
        case kPrikaz:
            m_osnova.PostaviNacinPrikaza(m_cbPrikaz.GetCurSel());
            // The other display mode may cover a different area, so the plan is zoomed to its
            // extents again.
            m_osnova.SetZoomAllGabarit(1);
            return TRUE;
        case kVrstaElementa:
            gm_nVrstaElementa = m_cbVrsta.GetCurSel();
            Preuredi();
            return TRUE;
        default:
            break;
        }
    }
    // The remaining commands, among them the OK and Cancel buttons, go on to the base class.
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CVagjenjePresekaPloceDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    for (int koji = 0; nm && koji < 3; ++koji)
    {
        // The row and column exist only in messages of the grids, so the sender is checked through
        // the common header before they are read.
        if (!m_grid[koji].m_hWnd || nm->hdr.hwndFrom != m_grid[koji].m_hWnd) continue;
        if (nm->hdr.code == GVN_SELCHANGED)
        {
            Izaberi(koji, nm->iRow);
            return TRUE;
        }
        if (nm->hdr.code == NM_RCLICK)
        {
            DesniKlik(koji, nm->iRow, nm->iColumn);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Proposes a label for the section symbol, or hides the field when symbols are switched off. OnOK
// reads that hidden state as "no label".
void CVagjenjePresekaPloceDlg::PredloziLabelu()
{
    CWnd* labela = GetDlgItem(kLabela);
    if (!labela) return;
    if (!CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka)
        return (void)labela->ShowWindow(SW_HIDE);
    // The label after the one placed last, when it is valid in the alphabet.
    const CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
    CRec rec(CString(), simbol.m_nTipAlfabeta);
    // Starts from the initial label of the alphabet, which remains the proposal when no earlier
    // label is usable.
    ResetSectionLabel(rec);
    const bool posle = !simbol.m_strLabela.IsEmpty() && SetSectionLabelIfValid(rec, simbol.m_strLabela);
    if (posle) AdvanceSectionLabel(rec);
    labela->SetWindowText(rec.m_strTekst);
}

// Checks the scale and the dimension style before storing anything. If one of them fails, the
// dialog stays open and the choices made here are not written.
void CVagjenjePresekaPloceDlg::OnOK()
{
    UpdateData(TRUE);
    double razmera = 0;
    if (!ProcitajRazmeruIzKomboa(*this, m_cbRazmera, razmera)) return;
    // The formwork dimensions need a style of the drawing.
    const int stil = m_cbStilDimenzija.GetCurSel();
    if (stil < 0 || stil >= m_idoviStilova.GetSize())
    {
        GotoDlgCtrl(&m_cbStilDimenzija);
        return;
    }
    // An empty common distance leaves the static at its present value, so sides that differ are
    // not overwritten.
    if (!m_edRastojanje.IsEmpty()) gm_dRastojanjeOplate = m_edRastojanje.GetValue();
    gm_dRazmera = razmera;
    m_cbStilDimenzija.GetLBText(stil, m_strStilDimenzija);
    m_idStilDimenzija = m_idoviStilova[stil];
    if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase())
        db->setDimstyle(m_idStilDimenzija);
    // The records get the turned side just for a wall and 0 for a slab, while the static below
    // remembers the box itself.
    const int obrni = DajObrniStranu() && gm_nVrstaElementa == 1 ? 1 : 0;
    auto& podaci = m_presek.Raspored().Podaci();
    for (int i = 0; i < podaci.GetSize(); ++i)
        podaci[i].PostaviObrniStranu(obrni);
    gm_nPrikazUOsnovi = m_cbPrikaz.GetCurSel();
    // The control's own style bit is tested, not IsWindowVisible, which also depends on the dialog
    // being visible.
    if (CWnd* w = GetDlgItem(kLabela); w && (::GetWindowLongPtrW(w->m_hWnd, GWL_STYLE) & WS_VISIBLE))
        w->GetWindowText(m_strLabela);
    else
        m_strLabela.Empty();
    gm_bObrniStranu = DajObrniStranu();
    EndDialog(IDOK);
}
