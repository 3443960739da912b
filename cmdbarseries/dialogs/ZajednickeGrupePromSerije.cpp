/*
 * Supplies the logic that series dialogs share: which positions may be offered, how a segment's
 * law is edited or taken from the drawing, how the sides of an area are offset, and how a series
 * is added to or moved between positions. Law, line and area edits act on the position object
 * handed in, while the adding and moving steps write to the store through a CBaseManager. Adding
 * takes two calls in order: PozicijaNoveSerije opens the position for writing, and DodajNovuSeriju
 * adds the series and closes it. PremestiSeriju likewise first settles the target and then moves.
 */
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "ui/CComboBox.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <cmath>
#include <memory>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The entity kind of a constant series in cross section.
constexpr int kKonstSerijaUPoprecnomPreseku = 6;
} // namespace

// These two values are static, so they outlive a single dialog; PopuniVrstePrikaza preselects the
// items that match them.
int CZajednickeGrupePromSerije::s_nPrikaz1105 = 0;
int CZajednickeGrupePromSerije::s_nPrikaz1107 = 1;

// Mode 0 admits constant positions only, mode 1 variable ones only, and other modes both. A
// constant position must also have tgsPoli geometry, or tgsKrug in dialog kind 4, and hold nothing
// but series in cross section. One without series passes that last test.
bool CZajednickeGrupePromSerije::PodobnaPozicija(bool konstantna, int tipGeometrije,
                                                 CArray<int> const& tipoviSerija, int vrstaDijaloga, int mod)
{
    if (!konstantna) return mod != 0;
    if (mod == 1) return false;
    if (tipGeometrije != tgsPoli && !(vrstaDijaloga == 4 && tipGeometrije == tgsKrug)) return false;
    for (int i = 0; i < tipoviSerija.GetSize(); ++i)
        if (tipoviSerija[i] != kKonstSerijaUPoprecnomPreseku) return false;
    return true;
}

bool CZajednickeGrupePromSerije::PodobnaPozicija(CId const& pozicija, int vrstaDijaloga, int mod,
                                                 CId const& pozicijaSerije)
{
    // The position the series already lies under is accepted whatever its kind, so it does not
    // drop out of the choice.
    if (!pozicijaSerije.IsNull() && pozicija == pozicijaSerije) return true;
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    CArray<int> tipovi;
    std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(1));
    for (int i = 0; serije && i < serije->BrojElemenata(); ++i)
    {
        S4Entity* s = mgr.getentR(serije->DajId(i));
        // A series that cannot be opened is entered as -1, which differs from the cross section
        // kind and so rules out a constant position.
        tipovi.Add(s ? s->TipEntiteta() : -1);
        if (s) mgr.closeent(s);
    }
    const bool da =
        PodobnaPozicija(p->Konstantna() != 0, p->GetGeometrijuSipke().GetTip(), tipovi, vrstaDijaloga, mod);
    mgr.closeobj(p);
    return da;
}

// Compares the values as they look after rounding: with 2 decimals 12.341 and 12.344 both become
// 1234 and match, while 12.346 becomes 1235 and does not.
bool CZajednickeGrupePromSerije::IstoNaPrikazu(double a, double b, int decimale)
{
    const double f = std::pow(10.0, decimale);
    return std::llround(a * f) == std::llround(b * f);
}

// Builds a new law from the stored one with a single value replaced, and hands it to the position
// only when it is valid. False means the segment has no law, the value does not apply to its kind,
// or the law was refused.
bool CZajednickeGrupePromSerije::PromeniZakon(CVarPozicijaSipke& pozicija, int segment, EVrednost koja,
                                              double vrednost)
{
    const CFunkcijaSegmenta* stara = pozicija.GetFunSeg(segment);
    if (!stara) return false;
    CFunkcijaSegmenta nova;
    if (stara->GetTip() == CFunkcijaSegmenta::eProcenatL)
    {
        // A percentage law has just this one value, so a request to change another is refused.
        if (koja != kDsp) return false;
        // The share is held at 0.01 or more: 0.004 becomes 0.01, 0.25 stays.
        nova.InitProcL(vrednost < 0.01 ? 0.01 : vrednost);
    }
    else
    {
        double v[4] = {stara->GetDsp(), stara->GetDsk(), stara->GetFna(), stara->GetFnb()};
        // The enumerator serves as the index, so EVrednost must number its values 0 to 3 in the
        // order of this array.
        v[koja] = vrednost;
        // The length comes from the old law. A combination Init rejects returns here, before the
        // position is touched.
        if (!nova.Init(v[0], v[1], v[2], v[3], stara->GetL(), Tol())) return false;
    }
    return pozicija.SetFunSeg(segment, nova) != 0;
}

// Toggles the segment between a percentage law, starting at 0.2, and the position's initial law. A
// segment without a law also becomes a percentage one.
bool CZajednickeGrupePromSerije::PrebaciProcenat(CVarPozicijaSipke& pozicija, int segment)
{
    const CFunkcijaSegmenta* f = pozicija.GetFunSeg(segment);
    if (f && f->GetTip() == CFunkcijaSegmenta::eProcenatL)
        pozicija.InitFunSeg(segment);
    else
    {
        CFunkcijaSegmenta procenat;
        procenat.InitProcL(0.2);
        pozicija.SetFunSeg(segment, procenat);
    }
    // The law is fetched again, because the one read above has been replaced. The answer is thus
    // the state actually reached, even if the position refused the new law.
    f = pozicija.GetFunSeg(segment);
    return f && f->GetTip() == CFunkcijaSegmenta::eProcenatL;
}

CZajednickeGrupePromSerije::SOmogucenje
CZajednickeGrupePromSerije::OmogucenjeZakona(CVarPozicijaSipke const& pozicija, int segment, bool definise,
                                             int prikaz1105, bool segmentIskljucen, bool nekiIskljucen)
{
    SOmogucenje o;
    // A segment outside the position's range gets the default state of SOmogucenje.
    if (segment < 0 || segment >= pozicija.GetBrojFunSeg()) return o;
    const bool E = definise && prikaz1105 == 0 && !segmentIskljucen;
    const CFunkcijaSegmenta* f = pozicija.GetFunSeg(segment);
    o.dsp = E && f;
    // o.dsp already implies that f is not null, which makes the dereference valid. For a
    // percentage law dsp stays enabled and the other values do not.
    o.ostale = o.dsp && f->GetTip() != CFunkcijaSegmenta::eProcenatL;
    o.procenat = o.dsp && !nekiIskljucen;
    // Does not depend on f, so a segment whose law is missing can still be switched here.
    o.saCrteza = E;
    return o;
}

// Switching on toggles the segment in lista and offers the whole list to the position; switching
// off restores the segment's initial law and leaves lista alone. With lista {2, 4}, segment 2
// gives {4} and segment 5 gives {2, 4, 5}.
void CZajednickeGrupePromSerije::PreuzmiSaCrteza(CVarPozicijaSipke& pozicija, CArray<int, int>& lista,
                                                 int segment, bool ukljuceno)
{
    auto nekiBez = [&]
    {
        for (int i = 0; i < pozicija.GetBrojFunSeg(); ++i)
            if (!pozicija.GetFunSeg(i)) return true;
        return false;
    };
    if (!ukljuceno)
    {
        pozicija.InitFunSeg(segment);
        if (!nekiBez()) return;
        int razlog = 0;
        // Other segments may still lack a law. The position is first asked to accept an empty
        // list, and if it refuses, all segments are initialised.
        if (!pozicija.SetFunSegNull(CArray<int, int>(), razlog)) pozicija.InitFunSeg();
        return;
    }
    int gde = -1;
    for (int i = 0; i < lista.GetSize(); ++i)
        if (lista[i] == segment) gde = i;
    if (gde >= 0)
    {
        lista.RemoveAt(gde);
        // Once the last segment is taken out there is nothing to offer, and the position is not
        // called.
        if (lista.GetSize() == 0) return;
    }
    else
        lista.Add(segment);
    int razlog = 0;
    if (pozicija.SetFunSegNull(lista, razlog)) return;
    // Only an addition is taken back, never a removal. A refusal with reason 0 while all segments
    // have laws keeps the new entry, so the list can grow over several calls until the position
    // accepts it.
    if (gde < 0 && (razlog != 0 || nekiBez())) lista.RemoveAt(lista.GetSize() - 1);
}

// Left and right are fixed at sides 1 and 3. Up and down share sides 0 and 2, and which is which
// depends on whether segment zero lies on top.
int CZajednickeGrupePromSerije::StranaOfseta(int ofset, bool nultiSegmentGore)
{
    switch (ofset)
    {
    case kLevo:
        return 1;
    case kDesno:
        return 3;
    case kGore:
        return nultiSegmentGore ? 0 : 2;
    default:
        return nultiSegmentGore ? 2 : 0;
    }
}

// On return razlike holds 0 for each side that was moved and the unapplied difference for the
// rest; pomerene marks the moved ones.
bool CZajednickeGrupePromSerije::OfsetujStrane(COblastSerije& oblast, double razlike[4], bool pomerene[4])
{
    COblastSerije kopija(oblast);
    bool ijedna = false;
    for (int i = 0; i < 4; ++i)
        pomerene[i] = false;
    // A side may be refused until another has moved, so refused sides are tried again after any
    // pass that moved something. Each success zeroes its difference, which limits the loop to five
    // passes: four that move one side each and one that moves none.
    for (bool prolaz = true; prolaz;)
    {
        prolaz = false;
        for (int i = 0; i < 4; ++i)
        {
            if (razlike[i] == 0 || !kopija.Ofsetuj(i, razlike[i], Tol())) continue;
            razlike[i] = 0;
            pomerene[i] = true;
            prolaz = ijedna = true;
        }
    }
    // The caller's area is replaced only if some side moved.
    if (ijedna) oblast = kopija;
    return ijedna;
}

// Carries the offsets over when the sides are renumbered: each goes to its old side, through mapa
// to the new side, and is read back by direction. With an unchanged mapa and segment zero passing
// from top to bottom, an upper offset of 5 on side 0 becomes the lower one.
void CZajednickeGrupePromSerije::ZameniOfsete(double ofseti[4], int const mapa[4], bool nultiGorePre,
                                              bool nultiGorePosle)
{
    // The temporary array is needed because ofseti is both source and target. mapa should name
    // each side once, as a side it leaves out yields 0.
    double poStranama[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k)
        poStranama[mapa[StranaOfseta(k, nultiGorePre)]] = ofseti[k];
    for (int k = 0; k < 4; ++k)
        ofseti[k] = poStranama[StranaOfseta(k, nultiGorePosle)];
}

void CZajednickeGrupePromSerije::PostaviLinijuSerije(APromSerija& serija, CVarPozicijaSipke& pozicija,
                                                     CLinijaSerije const& linija,
                                                     CEditWithCmndGCPrikazSipke& gore,
                                                     CEditWithCmndGCPrikazSipke& dole)
{
    serija.SetLinijaSerije(linija);
    // Only an original series passes its line on to the position; another one changes just itself.
    if (serija.GetOriginalna()) pozicija.SetLinijaSerije(linija, 0);
    AzurirajOrbite(gore, dole);
}

void CZajednickeGrupePromSerije::PostaviOblastSerije(APromSerija& serija, CVarPozicijaSipke& pozicija,
                                                     COblastSerije const& oblast,
                                                     CEditWithCmndGCPrikazSipke& gore,
                                                     CEditWithCmndGCPrikazSipke& dole)
{
    serija.SetOblastSerije(oblast);
    if (serija.GetOriginalna()) pozicija.SetOblastSerije(oblast, 1);
    // Comes last, so the previews are refreshed after both the series and the position have the
    // new area.
    AzurirajOrbite(gore, dole);
}

void CZajednickeGrupePromSerije::AzurirajOrbite(CEditWithCmndGCPrikazSipke& gore,
                                                CEditWithCmndGCPrikazSipke& dole)
{
    // A preview without a window is skipped, so this may be called before the controls exist.
    for (CEditWithCmndGCPrikazSipke* prikaz : {&gore, &dole})
        if (prikaz->m_hWnd) prikaz->AzurirajOrbitu();
}

void CZajednickeGrupePromSerije::DodajTipskuPoziciju(OCArray<CId>& pozicije,
                                                     OCArray<CTransform>& transformacije, CId const& pozicija,
                                                     CTransform const& t)
{
    // The two arrays run in parallel: the transform at an index belongs to the position at that
    // index, so they must grow and be emptied together.
    pozicije.Add(pozicija);
    transformacije.Add(t);
}

void CZajednickeGrupePromSerije::ObrisiTipskePozicije(OCArray<CId>& pozicije,
                                                      OCArray<CTransform>& transformacije)
{
    if (pozicije.GetSize() == 0) return;
    // The positions are deleted while their ids are still in the array; emptying it first would
    // lose track of them.
    CKonstSerijaPoDlg::ObrisiPozicije(pozicije);
    pozicije.RemoveAll();
    transformacije.RemoveAll();
}

// cilj is written even on failure, when it is the null id and the series has not been moved.
bool CZajednickeGrupePromSerije::PremestiSeriju(CId const& serija, CId const& stara, CId const& izabrana,
                                                CVarPozicijaSipke const* radna, CId& cilj)
{
    cilj = CiljPremestanja(izabrana, radna);
    if (cilj.IsNull()) return false;
    PremestiNaCilj(serija, stara, cilj);
    return true;
}

CId CZajednickeGrupePromSerije::CiljPremestanja(CId const& izabrana, CVarPozicijaSipke const* radna)
{
    using Varijabilnost = CManagerZaPromenuVarijabilnostiPozicija;
    // The conversion takes place here, so merely asking for the target can already change the
    // chosen position in the store.
    if (Varijabilnost::PozicijaMozeDaPostanePromenljiva(izabrana))
        return Varijabilnost::KonstantnaUPromenljivu(izabrana, radna);
    CBaseManager mgr;
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(izabrana));
    if (!p) return CId();
    mgr.closeobj(p);
    // A position that cannot be converted is a valid target only if it is variable already.
    return izabrana;
}

// A non-null result stays open for writing in mgr; the caller passes both on to DodajNovuSeriju,
// which closes it.
CVarPozicijaSipke* CZajednickeGrupePromSerije::PozicijaNoveSerije(CBaseManager& mgr, CId const& izabrana,
                                                                  bool definise,
                                                                  CVarPozicijaSipke const* radna)
{
    CId cilj = izabrana;
    if (definise && !cilj.IsNull())
        cilj = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(cilj, radna);
    if (cilj.IsNull()) return nullptr;
    auto* pozicija = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(cilj));
    if (!pozicija) return nullptr;
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicija(cilj);
        mgr.closeobj(d);
    }
    return pozicija;
}

CId CZajednickeGrupePromSerije::DodajNovuSeriju(CBaseManager& mgr, CVarPozicijaSipke* pozicija, ASerija* nova,
                                                EKlasaStilaKotiranja klasa, CString const& stil)
{
    // Set before the series is handed to the array, because a refused series is deleted and may
    // not be touched afterwards.
    nova->SetStilKotiranja(stil);
    // The style also becomes the default for its class, whether or not the array accepts the
    // series.
    CDefaultStilKoteEntiteta::Objekat().Postavi(klasa, stil, 0);
    // The array deletes an entity it refuses and answers a null id.
    const CId id = std::unique_ptr<AEntityIdArray>(pozicija->EntityArrayW(1))->DodajNovi(nova, mgr);
    mgr.closeobj(pozicija);
    return id;
}

void CZajednickeGrupePromSerije::OsveziDefinisanuPoziciju(CBaseManager& mgr, CId const& pozicija,
                                                          CVarPozicijaSipke const* radna)
{
    if (auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(pozicija)))
    {
        p->PrekopirajBitneClanove(radna);
        // Runs after the copying, so the series follow the new data and not the old.
        p->OsveziPromenljiveSerije();
        mgr.closeobj(p);
    }
}

void CZajednickeGrupePromSerije::PostaviTekucuPoziciju(CBaseManager& mgr, CId const& pozicija)
{
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicija(pozicija);
        mgr.closeobj(d);
    }
}

void CZajednickeGrupePromSerije::PremestiNaCilj(CId const& serija, CId const& stara, CId const& cilj)
{
    using Varijabilnost = CManagerZaPromenuVarijabilnostiPozicija;
    CBaseManager mgr;
    CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, cilj, serija);
    // Tested after the move, when the series no longer lies under the old position, which may then
    // turn constant.
    if (Varijabilnost::VarijabilnaPozicijaMozeDaPostaneKonstantna(stara, CId(), 1))
        Varijabilnost::PromenljivaUKonstantnu(stara, CId());
}

void CZajednickeGrupePromSerije::PopuniVrstePrikaza(CComboBox& kombo1105, CComboBox& kombo1107)
{
    // Emptied first, so filling the boxes again does not double the items.
    kombo1105.ResetContent();
    // The order of the texts sets the item indices that StavkaPrikaza has to match.
    for (const wchar_t* t : {L"Geometrija pozicije", L"Sipke iz izabrane oplate", L"Sve sipke"})
        kombo1105.AddString(gPyLang.Do(t));
    kombo1107.ResetContent();
    for (const wchar_t* t : {L"Prikaz serije", L"3D Prikaz serije"})
        kombo1107.AddString(gPyLang.Do(t));
    kombo1105.SetCurSel(StavkaPrikaza(s_nPrikaz1105));
    kombo1107.SetCurSel(StavkaPrikaza(s_nPrikaz1107));
}

// The fields stand in the order dsp, dsk, fna, fnb. Without a law all four are emptied; a
// percentage law fills only the first.
void CZajednickeGrupePromSerije::PrikaziZakon(CEditDoubleWithRange (&polja)[4], CFunkcijaSegmenta const* f)
{
    if (!f)
    {
        for (CEditDoubleWithRange& e : polja)
            e.SetEmpty(true);
        return;
    }
    const bool procenat = f->GetTip() == CFunkcijaSegmenta::eProcenatL;
    polja[0].SetValue(f->GetDsp(), true);
    const double ostale[3] = {f->GetDsk(), f->GetFna(), f->GetFnb()};
    for (int i = 1; i < 4; ++i)
        if (procenat)
            polja[i].SetEmpty(true);
        else
            polja[i].SetValue(ostale[i - 1], true);
}
