/*
 * Carries out the shared work behind the controls of the series dialogs: it fills and reads their
 * fields, applies edits to a series line and writes the results into the drawing. The functions
 * keep no state of their own; remembered values, lines and parameters belong to the dialog and
 * come in by reference. Edits of a line mostly run on a copy, so a refusal leaves the dialog's
 * line as it was. Functions that need the drawing open it through a local manager, read what they
 * want and close it before returning. Bar ends are numbered 1 and 2 towards the entities but 0 and
 * 1 in the arrays here.
 */
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"

#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/dialogs/IzborCrtaZaPrikazDlg.h"
#include "command/core/KomboOplataIStilova.h"
#include "cmdbarseries/dialogs/SegmentSerijeUDijalogu.h"
#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"

#include "command/formworks/DlgPrikazEntiteta.h"
#include "coresvc/Format.h"
#include "coresvc/OCArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/HostAppServices.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ResourceScope.h"

#include <cmath>
#include <memory>
#include <numbers>

// Lets the clicked box change first and touches the other one only when the result is on. Both may
// therefore be off, but a click never leaves both on: with Retko on, a click on Pun gives sPun 1
// and sRetko 0.
int CZajednickeGrupeSerije::KlikPunIliRetko(bool pun, CButton& punPrikaz, int& sPun, CButton& retko,
                                            int& sRetko)
{
    const int ukljuceno = pun ? KlikTrostanjsko(punPrikaz, sPun) : KlikTrostanjsko(retko, sRetko);
    if (ukljuceno)
    {
        (pun ? sRetko : sPun) = 0;
        (pun ? retko : punPrikaz).SetCheck(BST_UNCHECKED);
    }
    return ukljuceno;
}

int CZajednickeGrupeSerije::KlikTrostanjsko(CButton& polje, int& zapamceno)
{
    // An indeterminate box differs from BST_CHECKED and so turns on; after a click the remembered
    // value is 0 or 1, never the third state.
    const int novo = polje.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    polje.SetCheck(novo);
    zapamceno = novo == BST_CHECKED ? 1 : 0;
    return zapamceno;
}

double CZajednickeGrupeSerije::MetaraPoJedinici()
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    // 0.01 stands for a drawing in centimetres. Callers divide by the result, so a missing
    // document or a unit that is not positive must not yield zero.
    if (!dok) return 0.01;
    const double m = dok->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(dok);
    return m > 0 ? m : 0.01;
}

int CZajednickeGrupeSerije::BrojDecimalaDuzina(double metaraPoJedinici)
{
    return gfnAcuEditBrojDecimala(metaraPoJedinici);
}

// The index in gBazaKomentara is used directly as the combo index, so the combo has to keep the
// order of insertion; a sorting combo would select the wrong comment.
void CZajednickeGrupeSerije::PopuniKomentare(CComboBox& kombo, CString const& tekst, int& indeks,
                                             bool prvoPrikazivanje)
{
    kombo.ResetContent();
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        kombo.AddString(gBazaKomentara[i]);
    if (prvoPrikazivanje)
    {
        // The search goes on after a match, so of two equal comments the later one is selected.
        indeks = -1;
        for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
            if (gBazaKomentara[i] == tekst) indeks = i;
    }
    // On later showings indeks is the caller's remembered value, and the list may have become
    // shorter since; an index past its end falls back to the text.
    if (indeks >= 0 && indeks < kombo.GetCount())
        kombo.SetCurSel(indeks);
    else
    {
        // Clearing the selection also clears the edit part, so the text has to be written after
        // it.
        kombo.SetCurSel(-1);
        kombo.SetWindowText(tekst);
    }
}

// The list entry goes before the window text because during a selection change notification the
// edit part still holds the previous text.
CString CZajednickeGrupeSerije::Komentar(CComboBox& kombo)
{
    CString t;
    if (kombo.GetCurSel() >= 0)
        kombo.GetLBText(kombo.GetCurSel(), t);
    else
        kombo.GetWindowText(t);
    return t;
}

void CZajednickeGrupeSerije::PopuniStilove(CComboBox& kombo, EKlasaStilaKotiranja klasa, CString const& ime)
{
    // Without a name nothing is selected, not even the style the list would offer first.
    if (CKomboOplataIStilova::PopuniStilove(kombo, klasa, ime) >= 0 && ime.IsEmpty()) kombo.SetCurSel(-1);
}

CString CZajednickeGrupeSerije::NazivStila(EKlasaStilaKotiranja klasa, int indeks)
{
    return CKomboOplataIStilova::ImeStila(klasa, indeks);
}

// Text typed into the edit part is ignored here, unlike in Komentar.
CString CZajednickeGrupeSerije::IzabraniTekst(CComboBox& kombo)
{
    CString t;
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), t);
    return t;
}

// The operation may fail halfway and leave its argument partly changed; since that is the copy,
// linija never shows a half-made edit.
bool CZajednickeGrupeSerije::IzmeniKopiju(CLinijaSerije& linija,
                                          std::function<bool(CLinijaSerije&)> const& izmena)
{
    CLinijaSerije kopija(linija);
    if (!izmena(kopija)) return false;
    linija = kopija;
    return true;
}

// One bar left out gives "-1", two give "-2"; zero leaves the string empty instead of showing "0".
CString CZajednickeGrupeSerije::TekstIskljucenihSipki(CSegmentLinijeSerije const& segment)
{
    CString t;
    if (const int n = segment.GetBrojIskljucenihSipkiIzBroja()) t.Format(L"%d", -n);
    return t;
}

// An index outside the line gives 0, as does a segment with zero pieces, which is tested first so
// that a circle cannot show -1. A circle whose last segment counts 12 shows 11; with a single
// segment, that one is also the last.
int CZajednickeGrupeSerije::PrikazaniBrojKomada(CLinijaSerije const& linija, int k)
{
    const auto& segmenti = linija.GetSegmenteLS();
    if (k < 0 || k >= segmenti.GetSize() || segmenti[k].ImaNulaKomada()) return 0;
    const bool poslednjiNaKrugu =
        linija.GetTipGeomLinije() == CLinijaSerije::eKrug && k == static_cast<int>(segmenti.GetSize()) - 1;
    return segmenti[k].GetBrojKomada() - (poslednjiNaKrugu ? 1 : 0);
}

// Format and range are set before the value, because switching between percent and length changes
// both and the new value belongs to the new limits.
void CZajednickeGrupeSerije::OsveziSegment(SKontroleSegmenta const& c, CLinijaSerije const& l, int k,
                                           bool procentualno, int decimale, double metaraPoJedinici,
                                           bool obavesti)
{
    const int n = static_cast<int>(l.GetSegmenteLS().GetSize());
    // Without segments or before the window exists nothing is touched, not even the labels or the
    // lock.
    if (n == 0 || !c.L.m_hWnd) return;
    // A selection that no longer exists, for instance after segments were removed, falls back to
    // the first segment.
    if (k < 0 || k >= n) k = 0;
    const CToler& tol = CToler::gDefltTol;
    if (procentualno)
    {
        c.L.SetFormat(CEditDoubleWithRange::Fixed, 2, obavesti);
        c.L.SetRange(0, 1e12, obavesti);
        c.L.SetValue(l.GetDuzinaSegmenta(k, 1, tol), obavesti);
    }
    else
    {
        c.L.SetFormat(CEditDoubleWithRange::Fixed, decimale, obavesti);
        // The 5 cm minimum in drawing units: 0.05 / 0.01 = 5 in a centimetre drawing, 0.05 / 0.001
        // = 50 in a millimetre one.
        c.L.SetRange(0.05 / metaraPoJedinici, 1e12, obavesti);
        // The line gives the length without its slope; dividing by the cosine turns it into the
        // length along the slope, so 4 at 60 degrees shows as 8. The percentage needs no such
        // step, as one slope holds for the whole line and cancels out.
        c.L.SetValue(l.GetDuzinaSegmenta(k, 0, tol) / std::cos(l.GetNagib()), obavesti);
    }
    const CSegmentLinijeSerije& segment = l.GetSegmenteLS()[k];
    c.e.SetValue(segment.GetRazmak(), obavesti);
    // Both labels are optional: a dialog without one passes null.
    if (c.razmak) c.razmak->SetWindowText(TekstEfektivnogRazmaka(l, k, decimale));
    c.n.SetValue(PrikazaniBrojKomada(l, k), obavesti);
    if (c.iskljucene)
        c.iskljucene->SetWindowText(segment.ImaNulaKomada() ? CString() : TekstIskljucenihSipki(segment));
    const bool zakljucan = l.DajOdrzavajBrojKomada(k) != 0;
    c.katanac.SetCheck(zakljucan ? BST_CHECKED : BST_UNCHECKED);
    c.katanac.SetIcon(zakljucan ? CButtonST::hIconKatanacZakljucan : CButtonST::hIconKatanacOtkljucan);
}

// Relies on the coupler kinds having consecutive values from tpPrvaSpojnica on: the first gives
// button 1, the third button 3.
int CZajednickeGrupeSerije::DugmeSpojnice(int tipPokazivaca)
{
    return tipPokazivaca >= tpPrvaSpojnica && tipPokazivaca <= tpPoslednjaSpojnica
               ? tipPokazivaca - tpPrvaSpojnica + 1
               : 0;
}

// The reverse of DugmeSpojnice for couplers only: any other kind becomes 0 there and comes back as
// tpBezSimbola, so its original value is lost.
int CZajednickeGrupeSerije::TipSpojnice(int dugme)
{
    return dugme >= 1 && dugme <= 3 ? tpPrvaSpojnica + dugme - 1 : tpBezSimbola;
}

double CZajednickeGrupeSerije::PoluprecnikSipke(CId const& pozicija)
{
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return -1;
    const CDokument* d = CDokument::getR(mgr);
    double r = -1;
    // The unit is a divisor below, so a document without a positive one leaves the radius at -1.
    if (d && d->GetKolikoJeMetaraACADUnit() > 0)
    {
        // A grade or item the standard lacks (a converted or imported drawing).
        const CCelikItem* celik = d->GetPropis().GetCelik(p->GetStrCelik());
        const COblikovanjeArmatureItem* oblik = celik ? celik->GetOblArm(p->GetStrOblArm()) : nullptr;
        // The diameter is in metres: 0.012 in a centimetre drawing gives 0.012 / 2 / 0.01 = 0.6
        // units.
        if (oblik) r = oblik->GetPrecnik() / 2 / d->GetKolikoJeMetaraACADUnit();
    }
    if (d) mgr.closeobj(d);
    mgr.closeobj(p);
    return r;
}

bool CZajednickeGrupeSerije::ProcitajSpojnice(CId const& pozicija, int& pocetak, int& kraj)
{
    // Cleared before anything can fail, so callers may ignore the result and still read "no
    // coupler" at both ends.
    pocetak = kraj = 0;
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    pocetak = p->GetTipKuke(1) == 3;
    kraj = p->GetTipKuke(2) == 3;
    mgr.closeobj(p);
    return true;
}

// A series without a coupler at an end adds nothing there, so its pointer kind cannot make the end
// count as mixed. A missing position leaves both flags 0 and is passed over the same way.
void CZajednickeGrupeSerije::SSpojniceSerija::Dodaj(ASerija const& s)
{
    int naKraju[2] = {0, 0};
    ProcitajSpojnice(s.GetParent(), naKraju[0], naKraju[1]);
    for (int k = 0; k < 2; ++k)
        if (naKraju[k])
        {
            spojnica[k] = 1;
            pokazivac[k].Dodaj(s.DajTipPokazivaca(k + 1));
        }
}

void CZajednickeGrupeSerije::SSpojniceSerija::Primeni(ASerija& radna, int& pocetak, int& kraj,
                                                      std::function<void(int, bool)> const& osvezi) const
{
    pocetak = spojnica[0];
    kraj = spojnica[1];
    for (int k = 0; k < 2; ++k)
    {
        // False both when the kinds differ and when no series has a coupler at this end; the
        // working series then keeps the kind it had.
        const bool slazu = Slazu(k);
        if (slazu) radna.PostaviTipPokazivaca(k + 1, pokazivac[k].vrednost);
        // Called after the working series has its new kind, so the callback can already read it
        // from there.
        osvezi(k + 1, slazu);
    }
}

// The predicate runs while the document and the formwork are open for reading, and it is not asked
// about further positions of a formwork once one fits.
void CZajednickeGrupeSerije::NadjiOplate(OCArray<CId>& oplate, std::function<bool(CId const&)> const& podobna)
{
    // Emptied before the early returns, so without a drawing the caller gets an empty list and not
    // the previous one.
    oplate.RemoveAll();
    if (!acdbHostApplicationServices()->workingDatabase()) return;
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
    for (int i = 0; i < lista->BrojElemenata(); ++i)
    {
        const CId idOplate = lista->DajId(i);
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
        if (!o) continue;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int k = 0; k < pozicije->BrojElemenata(); ++k)
            if (podobna(pozicije->DajId(k)))
            {
                oplate.Add(idOplate);
                // Leaves just the inner loop: the formwork is listed once however many of its
                // positions fit, and it is still closed below.
                break;
            }
        mgr.closeobj(o);
    }
    mgr.closeobj(d);
}

bool CZajednickeGrupeSerije::UgaoOdPrvogSegmenta(CLinijaSerije const& linija, double ugaoUcs, double& ugao)
{
    CToler const& tol = CToler::gDefltTol;
    if (linija.GetPoli3d().BrojSegmenata() < 1) return false;
    CVektor smer(std::cos(ugaoUcs), std::sin(ugaoUcs), 0);
    // The picked angle is a direction in the plane of the user's coordinate system; it has to be
    // brought into space before it can be compared with the line's 3D segment.
    smer.Transformisi(CTransform::GetConvert2dTo3d());
    CDuz duz;
    CLuk luk;
    const bool jeLuk = linija.GetPoli3d().GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
    // GetSegment fills either the line or the arc and tells which. The cast gives both branches
    // the base type, so the reference binds to the filled object itself and not to a copy.
    ASegment3d const& prvi = jeLuk ? static_cast<ASegment3d const&>(luk) : duz;
    // For an arc this is the direction from its first to its last point, not the tangent at its
    // start.
    CVektor tetiva(prvi.GetTeme1(), prvi.GetTeme2());
    tetiva.Normalizuj(tol);
    ugao = CVektor::UgaoRef(tetiva, smer, linija.GetNormaluNaRavan());
    return true;
}

bool CZajednickeGrupeSerije::OfsetujStranu(CLinijaSerije& linija, int strana, double razlika, bool lukIznad,
                                           double velicina)
{
    CToler const& tol = CToler::gDefltTol;
    // The vertical sides are told apart by a flag that swaps with the arc: with lukIznad up is 1
    // and down 0, without it up is 0 and down 1. Any strana other than 0, 1 or 2 is handled as
    // down.
    const int gore = lukIznad ? 1 : 0;
    switch (strana)
    {
    case 0:
        return linija.OfsetujHorz(razlika, 1, velicina, tol);
    case 1:
        return linija.OfsetujHorz(razlika, 0, velicina, tol);
    case 2:
        return linija.OfsetujVert(razlika, gore, velicina, tol);
    default:
        return linija.OfsetujVert(razlika, 1 - gore, velicina, tol);
    }
}

// Sides are tried one by one without rollback: a refused side keeps its old offset while the
// others still move, so the four may differ afterwards even when the result is true. The caller's
// common value svi is not updated here.
bool CZajednickeGrupeSerije::OfsetujSve(CLinijaSerije& linija, double vrednost, double svi,
                                        double* const ofseti[4], bool const otvorene[4], bool lukIznad,
                                        double velicina)
{
    bool pomereno = false;
    auto pomeri = [&](int strana)
    {
        double& ofset = *ofseti[strana];
        // The line moves by the difference from what is already applied: from 2 to a typed 5 it
        // moves by 3. The offset is stored only after the line accepts, otherwise the next
        // difference would start from a move that never happened.
        if (otvorene[strana] && vrednost != ofset &&
            OfsetujStranu(linija, strana, vrednost - ofset, lukIznad, velicina))
            ofset = vrednost, pomereno = true;
    };
    const int redosled[2][4] = {{2, 3, 0, 1}, {0, 1, 2, 3}};
    // From a common 0 to 5 the order is left, right, up, down; from 5 to 3 it is up, down, left,
    // right. Unknown common values take the second order too.
    const bool raste = svi != SOfsetiPromSerije::kRazliciti && vrednost > svi;
    for (int strana : redosled[raste ? 1 : 0])
        pomeri(strana);
    return pomereno;
}

void CZajednickeGrupeSerije::UpisiSpojnice(ASerija& serija, ASerija const& izvor, bool pocetak, bool kraj)
{
    int naPocetku = 0, naKraju = 0;
    // The position is not opened at all when neither end is asked for.
    if (!(pocetak || kraj) || !ProcitajSpojnice(serija.GetParent(), naPocetku, naKraju)) return;
    if (pocetak && naPocetku) serija.PostaviTipPokazivaca(1, izvor.DajTipPokazivaca(1));
    if (kraj && naKraju) serija.PostaviTipPokazivaca(2, izvor.DajTipPokazivaca(2));
}

// The dialog answers with an index into the class's configuration list, which need not match the
// combo's order, so the style is carried over by name. Reading stil back from the combo keeps it
// equal to what is shown.
bool CZajednickeGrupeSerije::StilIzDijaloga(CComboBox& kombo, EKlasaStilaKotiranja klasa, CString& stil)
{
    const int i = gfnStartDlgStilKoteIzDijaloga(klasa, stil);
    if (i < 0) return false;
    PopuniStilove(kombo, klasa, NazivStila(klasa, i));
    stil = IzabraniTekst(kombo);
    return true;
}

// Typed text gives indeks -1; together the two values are what PopuniKomentare needs to show the
// same comment again.
CString CZajednickeGrupeSerije::ZapamtiKomentar(CComboBox& kombo, int& indeks, CString& tekst)
{
    indeks = kombo.GetCurSel();
    tekst = Komentar(kombo);
    return tekst;
}

// The three remembered values are written into parametri before the dialog opens and stay there
// when it is cancelled.
bool CZajednickeGrupeSerije::IzgledOsnoveIzDijaloga(CParametriPrikazaEntiteta& parametri, int maska, bool nov,
                                                    ASerija& serija, int pun, int retko, int savijanje)
{
    parametri.m_bPunPrikaz = pun;
    parametri.m_bRetko = retko;
    parametri.m_bPravaGeometrijaReprezenta = savijanje;
    return IzgledIzDijaloga(parametri, maska, CParametriPrikazaEntiteta::evpSerijaUOsnovi, nov, serija);
}

bool CZajednickeGrupeSerije::IzgledIzDijaloga(CParametriPrikazaEntiteta& parametri, int maska, int vrsta,
                                              bool nov, AInstanca& radni)
{
    const auto v = static_cast<CParametriPrikazaEntiteta::EVrstaParam>(vrsta);
    // The added bits remain in parametri even after a cancel.
    parametri.m_nImaPodatke |= maska;
    if (!gfnStartDlgPrikazEntitetaIzDijaloga(parametri, v)) return false;
    if (nov)
        if (CParametriPrikazaEntiteta* podrazumevani = CParametriPrikazaEntiteta::DajGlobalne(v))
            *podrazumevani = parametri;
    parametri.PrebaciUInstSopstvenePodatkePrikaza(radni);
    // Saving takes just the kind and not parametri, so it has to follow the copy into the
    // defaults; for an entity that is not new the defaults are saved as they were.
    CParametriPrikazaEntiteta::SnimiUReg(v);
    return true;
}

// The two transfers run in opposite directions: a new series receives its own display data from
// parametri, an edited one supplies them. Without defaults for the kind nothing is changed in
// either case.
void CZajednickeGrupeSerije::PocetniIzgled(CParametriPrikazaEntiteta& parametri, int vrsta, bool uredjivanje,
                                           ASerija& radna)
{
    const CParametriPrikazaEntiteta* podrazumevani = CParametriPrikazaEntiteta::DajGlobalne(vrsta);
    if (!podrazumevani) return;
    if (!uredjivanje)
    {
        parametri = *podrazumevani;
        parametri.PrebaciUInstSopstvenePodatkePrikaza(radna);
        return;
    }
    parametri.m_bCrtajOkvir = radna.DajCrtajOkvir();
    parametri.m_nPrikazSaDebljinom = radna.GetPrikazSaDebljinom();
    parametri.m_dKoefVelKote = radna.GetKoefVelKote();
    parametri.m_bPrikazZaobljen = radna.GetPrikazZaobljen();
    parametri.PrebaciSopstvenePodatkePrikaza(radna);
    // Set last, so the flags of the defaults replace whatever the parameters held after the
    // transfer.
    parametri.m_nImaPodatke = podrazumevani->m_nImaPodatke;
}

bool CZajednickeGrupeSerije::CrteIzDijaloga(CLinijaSerije const& linija, int tip, CLinijaSerije& izabrana)
{
    CIzborCrtaZaPrikazDlg dlg;
    dlg.SetLinijaSerije(linija, static_cast<EtipSerije>(tip));
    INT_PTR rezultat;
    {
        // The dialog's resources are looked up in this module while the scope lives, so DoModal
        // has to run inside the block.
        CResourceScope resursi(ghKomandeSerijaModul);
        rezultat = dlg.DoModal();
    }
    if (rezultat != IDOK) return false;
    izabrana = dlg.GetLinijaSerije();
    return true;
}

// The dialog must have a line and k must be one of its segments. The changed copy is handed over
// before PromenjenSegment, which would otherwise show the old lock.
void CZajednickeGrupeSerije::PrebaciKatanac(AInterfaceKaDijalogu& dijalog,
                                            CEditWithCmndGCLinijaSerije& prikaz, int k)
{
    CLinijaSerije kopija(*dijalog.DajLinijuSerije());
    kopija.PostaviOdrzavajBrojKomada(k, kopija.DajOdrzavajBrojKomada(k) ? 0 : 1);
    dijalog.PostaviLinijuSerije(kopija);
    dijalog.PromenjenSegment(k);
    if (prikaz.m_hWnd) prikaz.RequestRedraw();
}

bool CZajednickeGrupeSerije::SaRazmakom(CLinijaSerije const& linija, int k, double razmak,
                                        CLinijaSerije& nova)
{
    // Compared within the tolerance, so rounding differences do not count as an edit. The segment
    // is read without a range check: k has to be valid.
    if (!CToler::Razliciti(razmak, linija.GetSegmenteLS()[k].GetRazmak(), CToler::gDefltTol)) return false;
    CLinijaSerije kopija(linija);
    if (!PostaviRazmakSegmenta(kopija, k, razmak)) return false;
    // Assigned last and from the copy, so nova may be the same object as linija.
    nova = kopija;
    return true;
}

bool CZajednickeGrupeSerije::SaBrojemKomada(CLinijaSerije const& linija, int k, int broj, CLinijaSerije& nova)
{
    // On a circle whose last segment counts 12 the field shows 11, so leaving 11 in it is no
    // change.
    if (broj == PrikazaniBrojKomada(linija, k)) return false;
    CLinijaSerije kopija(linija);
    if (!kopija.SetBrojKomadaNaSegmentu(k, broj)) return false;
    nova = kopija;
    return true;
}

double CZajednickeGrupeSerije::UgaoUStepenima(CLinijaSerije const& linija)
{
    // fmod keeps the sign of the angle: -450 gives -90, which the next line turns into 270; 750
    // gives 30.
    const double ugao = std::fmod(linija.GetUgao() * 180.0 / std::numbers::pi, 360.0);
    return ugao < 0 ? ugao + 360.0 : ugao;
}

// Takes over nova in every case: it ends up in the position or is deleted, so after a null id the
// caller must not touch it. A position of another class than CPozicijaSipke counts as missing.
CId CZajednickeGrupeSerije::DodajSeriju(CBaseManager& mgr, CId const& pozicija, ASerija* nova)
{
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija));
    if (!p)
    {
        delete nova;
        return CId();
    }
    // The array deletes an entity it refuses and answers a null id.
    const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(nova, mgr);
    mgr.closeobj(p);
    return id;
}

void CZajednickeGrupeSerije::PostaviPodrazumevaniStil(ASerija& serija, EKlasaStilaKotiranja klasa)
{
    if (!acdbHostApplicationServices()->workingDatabase()) return;
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        serija.SetStilKotiranja(dok->GetStilKoteR().DajDefaultNazivStila(klasa, 0));
        mgr.closeobj(dok);
    }
}

// The buttons are given the addresses of the two values, which therefore have to stay in place as
// long as the buttons use them.
void CZajednickeGrupeSerije::PripremiSpojnice(CBitmapBtnSTSpojnica& pocetak, int& naPocetku,
                                              CBitmapBtnSTSpojnica& kraj, int& naKraju)
{
    pocetak.SetEnumSource(&naPocetku);
    pocetak.PostaviZaLevuStranu(1);
    pocetak.PostaviOsveziRoditelja(0);
    kraj.SetEnumSource(&naKraju);
    kraj.PostaviZaLevuStranu(0);
    kraj.PostaviOsveziRoditelja(0);
}

// The typed text is replaced by the current value, whatever the answer.
bool CZajednickeGrupeSerije::KaoPrikazano(CEditDoubleWithRange& polje, double tekuce, double uneto)
{
    polje.SetValue(tekuce, true);
    // Reading the field back rounds the value to the shown decimals, which makes the exact
    // comparison below work: 12.3456 shown with two decimals reads back as 12.35 and equals a
    // typed 12.35.
    if (polje.m_hWnd) polje.ValidateAndStoreDataFromGUI();
    return polje.GetValue() == uneto;
}

// Combo positions serve as indexes into the grade's array, so the combo must not sort. Without a
// grade the loop does not run, nothing is selected and precnik keeps its value.
int CZajednickeGrupeSerije::PopuniOblikeArmature(CComboBox& kombo, CCelikItem const* celik, double& precnik)
{
    kombo.ResetContent();
    int izbor = -1;
    for (int i = 0; celik && i < celik->m_oaiArr.GetSize(); ++i)
    {
        kombo.AddString(celik->m_oaiArr[i].GetNaziv());
        if (CToler::Jednaki(celik->m_oaiArr[i].GetPrecnik(), precnik, CToler::gDefltTol)) izbor = i;
    }
    // When no type has the diameter, the first is taken and precnik changes with it: 12 among 8,
    // 10 and 14 becomes 8.
    if (izbor < 0 && kombo.GetCount() > 0) izbor = 0;
    kombo.SetCurSel(izbor);
    if (izbor >= 0) precnik = celik->m_oaiArr[izbor].GetPrecnik();
    return izbor;
}
