/*
 * Lets the user place dimensions whose line has several segments, around a bar picked at a point,
 * bars crossed by a fence, or a given entity. Pokreni moves through the steps in m_nKorak; in each
 * dragging step Prompt sets the texts and drag() has the host call sampler for input and update to
 * carry it into the sample. The sample owns temporary dimensions and draws them, and Napravi makes
 * the final ones from them. The steps share m_baza, where the current segment starts, and
 * m_tekuca, the point being dragged, so each change of step must leave both right for the next.
 */
#include "cmdrefs/ui/ViseSegKotaJig.h"

#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"
#include "cmdrefs/ui/KotaJig.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Misc.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/AcadCrtezKoteSipkeStd.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Instanca.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"
#include "host/CoordSystems.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeTol.h"
#include "settings/EntityDrawSettings.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/Funkcionalnost.h"

namespace
{
// The mode is a static that all dimension drawings share, so whoever changes it has to put it
// back.
void PostaviModVucenja(CAcadCrtezKoteSipkeStd::ETipDragModa mod)
{
    CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = mod;
}

const CToler& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

CViseSegKotaJigSample::CViseSegKotaJigSample()
{
    PostaviModVucenja(CAcadCrtezKoteSipkeStd::etdmBezPokazivaca);
}

CViseSegKotaJigSample::~CViseSegKotaJigSample()
{
    // Resetuj sets the mode for dragging, so the normal mode has to be set after it.
    Resetuj();
    PostaviModVucenja(CAcadCrtezKoteSipkeStd::etdmSve);
}

// Frees the candidates and returns to the empty state. Kandidat and NapraviNaOgradi start with it,
// so whatever the sample held before is lost.
void CViseSegKotaJigSample::Resetuj()
{
    // The array holds plain pointers and the sample owns them, so they are deleted before the
    // array is emptied.
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        delete m_kandidati[i];
    m_kandidati.RemoveAll();
    m_nMod = emNista;
    m_pocetak = m_tekst = CTacka();
    m_tacke.RemoveAll();
    m_pravac = PravacTekstaPoUglu(0);
    m_bVucenje = 0;
    // The line object itself is kept and only emptied; it is created when the first line is added.
    if (m_pLinije) m_pLinije->RemoveAll();
    PostaviModVucenja(CAcadCrtezKoteSipkeStd::etdmBezPokazivaca);
}

// Without vertices the text position stands in for the last one.
CTacka CViseSegKotaJigSample::Poslednja() const
{
    return m_tacke.GetSize() > 0 ? m_tacke[m_tacke.GetSize() - 1] : m_tekst;
}

void CViseSegKotaJigSample::Linija(const CTacka& a, const CTacka& b)
{
    if (!m_pLinije) m_pLinije = std::make_unique<CAcadGlobalGraphObj>();
    m_pLinije->AddLine(CDuz(a, b));
}

// Builds a single dimension for all the given entities, attached at A with its text at T. Callers
// add the vertices afterwards, because Resetuj clears them here.
void CViseSegKotaJigSample::Kandidat(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A,
                                     const CTacka& T, const CVektor& x)
{
    Resetuj();
    auto* kota = new CKota;
    for (int i = 0; i < ids.GetSize(); ++i)
        kota->AddEntity(ids[i], A);
    PostaviStilKandidata(mgr, *kota, false);
    kota->SetPolozajTeksta(T.GetAcGePoint());
    kota->SetPravacTeksta(x.GetAcGeVector());
    // From here the sample owns the dimension and Resetuj will delete it.
    m_kandidati.Add(kota);
    m_pocetak = A;
    m_tekst = T;
    m_pravac = x;
    m_nMod = emTacka;
}

// Leaves one vertex, with the text on the entity point itself, so the next point added becomes the
// second vertex.
void CViseSegKotaJigSample::NapraviUTacki(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A,
                                          const CVektor& x)
{
    Kandidat(mgr, ids, A, A, x);
    m_tacke.Add(A);
}

void CViseSegKotaJigSample::NapraviUDveTacke(CBaseManager& mgr, const OCArray<CId>& ids, const CTacka& A,
                                             const CTacka& T, const CVektor& x)
{
    // Points that coincide would give a line without length, so the single-vertex form is used.
    if (A.IsEqual(T, Tol()))
    {
        NapraviUTacki(mgr, ids, A, x);
        return;
    }
    Kandidat(mgr, ids, A, T, x);
    Linija(A, T);
    m_tacke.Add(A);
    m_tacke.Add(T);
}

// Makes one dimension for each group of crossed bars, with texts stacked from the fence's end E.
// Merging happens only when the caller asks for it and GrupeSeSpajaju agrees.
void CViseSegKotaJigSample::NapraviNaOgradi(CBaseManager& mgr, std::vector<SGrupaPreseka> grupe,
                                            const CTacka& S, const CTacka& E, const CVektor& x, bool spajanje)
{
    Resetuj();
    // Without groups the sample stays empty and in mode emNista.
    if (grupe.empty()) return;
    // Sorting comes first because grupe[0] takes the text place at E and its point becomes the
    // first vertex.
    SortirajOdTeksta(grupe, E);
    spajanje = spajanje && GrupeSeSpajaju(mgr, grupe, false);
    CVektor korak(0, 0, 0);
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        std::unique_ptr<CKota> k = KandidatGrupe(mgr, grupe[i], false);
        if (i == 0 && grupe.size() > 1)
        {
            const CVektor duz = E - S;
            // A fence without length cannot be normalised, so its null vector is passed on as it
            // is; otherwise popreko is perpendicular to the fence.
            const CVektor popreko = duz.IsNull(Tol()) ? duz : duz.Normal(Tol()) * CVektor::zVektor;
            korak = VektorSlaganja(S, E, popreko, RazmakRedova(mgr, k->GetKlasaStilaKotiranja()));
        }
        // The step counts the dimensions kept so far, not the groups. If the second of three
        // groups is merged into the first, the third group is placed at E + korak, not at E + 2 *
        // korak.
        k->SetPolozajTeksta((E + korak * m_kandidati.GetSize()).GetAcGePoint());
        k->SetPravacTeksta(x.GetAcGeVector());
        // A merged dimension is freed by its unique_ptr at the end of the pass; one that is kept
        // is released to the sample below.
        if (spajanje && m_kandidati.GetSize() > 0 && m_kandidati[m_kandidati.GetSize() - 1]->MergeWith(*k))
            continue;
        m_kandidati.Add(k.release());
    }
    const CTacka F = grupe[0].tacka;
    // The line is skipped when the points coincide, but both vertices are still added, so the jig
    // finds two either way.
    if (!F.IsEqual(E, Tol())) Linija(F, E);
    m_pocetak = F;
    m_tekst = E;
    m_pravac = x;
    m_tacke.Add(F);
    m_tacke.Add(E);
    m_nMod = emOgrada;
}

Adesk::Boolean CViseSegKotaJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    for (int i = 0; i < m_kandidati.GetSize(); ++i)
        m_kandidati[i]->worldDraw(wd);
    // For a shared text, one line joins the first and last text positions in the dimension line's
    // colour. Equal positions would give a line without length.
    if (ZajednickiTekst())
    {
        const CKota& prvi = *m_kandidati[0];
        const CKota& zadnji = *m_kandidati[m_kandidati.GetSize() - 1];
        const AcGePoint3d tacke[2] = {prvi.GetPolozajTeksta(), zadnji.GetPolozajTeksta()};
        if (!tacke[0].isEqualTo(tacke[1]))
        {
            wd->subEntityTraits().setColor(
                (Adesk::UInt16)CEntityDrawSettings::GetKotnaLinija(zadnji.GetKlasaStilaKotiranja(), tiNema)
                    .m_nBoja);
            wd->geometry().polyline(2, tacke);
        }
    }
    return true;
}

CViseSegKotaJig::CViseSegKotaJig() : m_pUzorak(std::make_unique<CViseSegKotaJigSample>()) {}

CViseSegKotaJig::CViseSegKotaJig(const CId& zadati) : CViseSegKotaJig()
{
    m_idZadati = zadati;
}

// The forced procedure is only a reserve: Procedura uses it when the settings give epkNema for the
// entity's class.
CViseSegKotaJig::CViseSegKotaJig(const CId& zadati, int procedura) : CViseSegKotaJig(zadati)
{
    m_bForsirano = true;
    m_nForsiranaProcedura = procedura;
}

CViseSegKotaJig::~CViseSegKotaJig() = default;

AcDbEntity* CViseSegKotaJig::entity() const
{
    return m_pUzorak.get();
}

int CViseSegKotaJig::Procedura() const
{
    const int p = GetProceduraKotiranja(m_eKlasaZadatog);
    return p == epkNema && m_bForsirano ? m_nForsiranaProcedura : p;
}

// True when the first pick on the given entity supplies two vertices at once, the point on the
// entity and the cursor, as NadjiUTacki builds them.
bool CViseSegKotaJig::DveTacke() const
{
    return !m_idZadati.IsNull() && (Procedura() == 2 || Procedura() == 3);
}

// Keeps the starting vertex from being undone, and for several candidates the fence segment as
// well. Two vertices are enough with one candidate, while three candidates need a third vertex.
bool CViseSegKotaJig::NazadPonudjen() const
{
    const CViseSegKotaJigSample& u = *m_pUzorak;
    return u.m_tacke.GetSize() > (u.m_kandidati.GetSize() > 1 ? 2 : 1);
}

// Pokreni tells the answers apart by their place in the keyword list: in Set/Izlaz/Ugao/Nazad they
// are kKW1, kKW1 + 1, kKW1 + 2 and kKW1 + 3. The order here and the tests there must change
// together, and so must the last number and the answer given to Enter.
void CViseSegKotaJig::Prompt()
{
    const CViseSegKotaJigSample& u = *m_pUzorak;
    switch (m_nKorak)
    {
    case ekPocetak:
        m_linija.Make(DveTacke() ? ZA_PREVOD(L"Tacka kote") : ZA_PREVOD(L"Pocetna tacka kote"),
                      ZA_PREVOD(L"Set/Izlaz/isKljucivanje"), 1);
        break;
    case ekLinija:
        if (u.m_tacke.GetSize() < 2)
            m_linija.Make(ZA_PREVOD(L"Tacka kote"), ZA_PREVOD(L"Set/Izlaz"), 1);
        else
            m_linija.Make(ZA_PREVOD(L"Tacka kote"),
                          NazadPonudjen() ? ZA_PREVOD(L"Set/Izlaz/Ugao/Nazad") : ZA_PREVOD(L"Set/Izlaz/Ugao"),
                          2);
        break;
    case ekUgao:
        m_linija.Make(ZA_PREVOD(L"Ugao teksta"), L"", -1);
        break;
    case ekTekstSpirale:
        m_linija.Make(ZA_PREVOD(L"Pozicija teksta"), ZA_PREVOD(L"Set/Izlaz"), 1);
        break;
    default:
        m_linija.Make(ZA_PREVOD(L"Tacka kote"), ZA_PREVOD(L"Set/Izlaz"), 1);
    }
    setDispPrompt(m_linija.TextCmdLine());
    setKeywordList(m_linija.TextInitGet());
}

// Runs the steps until the user leaves or the given entity is done. Answers 0 for an ordinary end,
// kCancel for a given entity that cannot be dimensioned, and otherwise the drag status that
// stopped it.
int CViseSegKotaJig::Pokreni()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    m_nKorak = ekPocetak;
    const CVektor x = PravacTekstaPoUglu(0);
    if (!m_idZadati.IsNull())
    {
        CBaseManager mgr;
        if (TOtvoreno<const AInstanca> e{mgr, m_idZadati})
        {
            // The geometry and style class are copied out here, so the later steps need not open
            // the entity for them.
            m_bZadatiJeInstanca = true;
            e->DajGeometrijuInstance(m_geomZadatog);
            e->KlasaStilaKotiranja(&m_eKlasaZadatog);
        }
        if (!m_bZadatiJeInstanca) return kCancel;
        const bool spirala = m_geomZadatog.GetTip() == tgsSpirala;
        // A spiral needs its own setting or the forced constructor; other shapes need a procedure
        // other than epkNema.
        if (spirala && !m_bForsirano && !CFunkcionalnost::getR().m_Sipka.m_bProceduraKotiranjaSpirale)
            return kCancel;
        if (!spirala && Procedura() == epkNema) return kCancel;
        if (spirala)
        {
            // A spiral is dimensioned from the middle of its axis, so picking a start is skipped.
            // An axis from (0, 0, 0) to (0, 0, 8) gives (0, 0, 4).
            const CTacka sredina =
                m_geomZadatog.GetPocetakOseSpirale() +
                (m_geomZadatog.GetKrajOseSpirale() - m_geomZadatog.GetPocetakOseSpirale()) * 0.5;
            CProveraVelikihKoordinata::Provera(sredina);
            OCArray<CId> ids;
            ids.Add(m_idZadati);
            u.NapraviUTacki(mgr, ids, sredina, x);
            m_baza = m_tekuca = sredina.GetAcGePoint();
            m_nKorak = ekTekstSpirale;
        }
    }
    while (m_nKorak != ekKraj)
    {
        switch (m_nKorak)
        {
        case ekPocetak:
        {
            Prompt();
            DragStatus status = drag();
            // Enter counts as Izlaz here, in agreement with the prompt's default.
            if (status == kNull) status = DragStatus(kKW1 + 1);
            if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
                return 0;
            else if (status == kKW1 + 2)
                IskljuciEntitete(m_iskljuceni, m_pIsticanje, false);
            else if (status != kNormal)
                return status;
            else
            {
                CBaseManager mgr;
                // Something found at the point starts the line, or the text step for a spiral.
                // With nothing there, the same point becomes the start of a fence.
                const int nadjeno = NadjiUTacki(mgr);
                if (nadjeno != CIzborEntitetaKote::erNista)
                    m_nKorak = nadjeno == CIzborEntitetaKote::erSpirala ? ekTekstSpirale : ekLinija;
                else
                {
                    // Drops a candidate that update may have built while dragging, before the
                    // sample is set up for the fence.
                    u.Resetuj();
                    u.m_pocetak = u.m_tekst = CTacka(m_baza);
                    u.m_pravac = x;
                    u.m_nMod = CViseSegKotaJigSample::emOgrada;
                    m_nKorak = ekKrajOgrade;
                }
            }
            break;
        }
        case ekLinija:
        {
            Prompt();
            // Prompt uses the same limit of two vertices for its keywords, so the answers below
            // match what was offered.
            const int tacaka = u.m_tacke.GetSize();
            DragStatus status = VuciTackuLinije();
            // With two or more vertices Enter ends the line and goes on to the text angle; with
            // fewer it leaves the command.
            if (status == kNull) status = DragStatus(tacaka >= 2 ? kKW1 + 2 : kKW1 + 1);
            if (status == kNormal)
                DodajTacku(CTacka(m_tekuca));
            else if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
            {
                u.Resetuj();
                return 0;
            }
            else if (status == kKW1 + 2 && tacaka >= 2)
            {
                m_nKorak = ekUgao;
                // Sets the two points to the ends of the last segment: sampler measures the angle
                // from m_tekuca and takes the segment's direction as m_tekuca minus m_baza.
                m_baza = u.m_tacke[tacaka - 2].GetAcGePoint();
                m_tekuca = u.m_tacke[tacaka - 1].GetAcGePoint();
            }
            else if (status == kKW1 + 3)
            {
                // Only when offered: the first vertex is never taken back.
                if (NazadPonudjen()) Nazad();
            }
            else
                return status;
            break;
        }
        case ekUgao:
            if (u.m_kandidati.GetSize() > 0)
            {
                Prompt();
                // Makes the first angle count as a change even if it equals the one left from an
                // earlier dimension.
                m_bUgaoUzet = false;
                const DragStatus status = drag();
                if (status != kNormal) return status;
            }
            m_nKorak = ekPravljenje;
            break;
        case ekTekstSpirale:
        {
            Prompt();
            DragStatus status = drag();
            if (status == kNull) status = DragStatus(kKW1 + 1);
            if (status == kNormal)
            {
                if (u.m_kandidati.GetSize() > 0) u.m_kandidati[0]->SetPolozajTeksta(m_tekuca);
                m_nKorak = ekPravljenje;
            }
            else if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
                return 0;
            else
                return status;
            break;
        }
        case ekKrajOgrade:
        {
            Prompt();
            DragStatus status = drag();
            if (status == kNull) status = DragStatus(kKW1 + 1);
            if (status == kNormal)
            {
                CBaseManager mgr;
                bool spirala = false;
                // A fence that crosses nothing suitable ends the command.
                if (!NadjiNaOgradi(mgr, spirala)) return 0;
                // A spiral gets no further vertices or angle and is made at once; other bars go on
                // with the line from the fence's end.
                m_nKorak = spirala ? ekPravljenje : ekLinija;
                m_baza = m_tekuca;
            }
            else if (status == kKW1)
                PromeniStilove();
            else if (status == kKW1 + 1)
                return 0;
            else
                return status;
            break;
        }
        default:
            // Reached in step ekPravljenje. A given entity is dimensioned once; otherwise the
            // sample is cleared and the next start is asked for.
            Napravi();
            if (!m_idZadati.IsNull()) return 0;
            u.Resetuj();
            m_nKorak = ekPocetak;
        }
    }
    return 0;
}

// Shows the segment being dragged by adding a temporary last point to each dimension line, and
// takes it off again after the drag. The point becomes lasting only when DodajTacku runs on the
// result, and kOther repeats the drag.
AcEdJig::DragStatus CViseSegKotaJig::VuciTackuLinije()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    DragStatus status = kNormal;
    do
    {
        // update moves the texts during the drag, so their positions are saved here and restored
        // below.
        std::vector<AcGePoint3d> tekstovi;
        for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
        {
            CKota& k = *u.m_kandidati[i];
            tekstovi.push_back(k.GetPolozajTeksta());
            // With a shared text the lines of all candidates run to the first one's text;
            // otherwise each runs to its own.
            const CTacka cilj(u.ZajednickiTekst() ? u.m_kandidati[0]->GetPolozajTeksta()
                                                  : k.GetPolozajTeksta());
            for (int j = 0; j < k.CountEntities(); ++j)
                k.GetKotnaLinija(j).Add(cilj);
        }
        u.m_bVucenje = 1;
        status = drag();
        // Done for any status, cancel included, so the callers see the candidates as they were
        // before the drag.
        for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
        {
            CKota& k = *u.m_kandidati[i];
            for (int j = 0; j < k.CountEntities(); ++j)
            {
                CGeometrijaKotneLinije& l = k.GetKotnaLinija(j);
                if (l.GetSize() > 0) l.RemoveAt(l.GetSize() - 1, 1);
            }
            k.SetPolozajTeksta(tekstovi[i]);
        }
        u.m_bVucenje = 0;
    } while (status == kOther);
    return status;
}

// Makes P the new last vertex and text position. With vertices A and B, adding C puts B into the
// dimension lines and moves the texts to C; with only A, adding B just moves the texts.
void CViseSegKotaJig::DodajTacku(const CTacka& P)
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    const int n = u.m_tacke.GetSize();
    // A second click on the same place adds nothing, which keeps segments without length out of
    // the line.
    if (n > 0 && P.IsEqual(u.m_tacke[n - 1], Tol())) return;
    for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
    {
        CKota& k = *u.m_kandidati[i];
        if (n >= 2)
            for (int j = 0; j < k.CountEntities(); ++j)
                k.GetKotnaLinija(j).Add(u.m_tacke[n - 1]);
        k.SetPolozajTeksta(P.GetAcGePoint());
    }
    if (n > 0)
    {
        if (!u.m_pLinije) u.m_pLinije = std::make_unique<CAcadGlobalGraphObj>();
        u.m_pLinije->AddLine(CDuz(u.m_tacke[n - 1], P));
    }
    u.m_tacke.Add(P);
    u.m_tekst = P;
    m_baza = P.GetAcGePoint();
}

// Takes back the last vertex: the last point stored in each dimension line becomes the text
// position. A line with two points gives up the second, while a line with one keeps it. Call it
// only when NazadPonudjen is true, since the vertex list must not be empty.
void CViseSegKotaJig::Nazad()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
    {
        CKota& k = *u.m_kandidati[i];
        for (int j = 0; j < k.CountEntities(); ++j)
        {
            CGeometrijaKotneLinije& l = k.GetKotnaLinija(j);
            if (l.GetSize() == 0) continue;
            k.SetPolozajTeksta(l[l.GetSize() - 1].GetAcGePoint());
            if (l.GetSize() > 1) l.RemoveAt(l.GetSize() - 1, 1);
        }
    }
    // One drawn line goes with one vertex, so the drawing and m_tacke stay in step.
    if (u.m_pLinije) u.m_pLinije->RemoveLast();
    u.m_tacke.RemoveAt(u.m_tacke.GetSize() - 1);
    u.m_tekst = u.Poslednja();
    m_baza = m_tekuca = u.m_tekst.GetAcGePoint();
}

// Offers what lies under the aperture at m_baza to the selection and builds the candidate from
// what it accepts. The answer names the kind found and decides the next step in Pokreni.
int CViseSegKotaJig::NadjiUTacki(CBaseManager& mgr)
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    const CTacka S(m_baza);
    CProveraVelikihKoordinata::Provera(S);
    CIzborEntitetaKote izbor(mgr, m_idZadati);
    {
        CSelectionConditionAperture uslov(m_baza);
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            izbor.PonudiUTacki(it, S);
    }
    // Returns before the sample is touched; Pokreni clears it itself in this case.
    if (izbor.Entiteti().GetSize() == 0) return CIzborEntitetaKote::erNista;
    const CVektor x = PravacTekstaPoUglu(0);
    if (DveTacke())
    {
        m_tekuca = m_kursor;
        u.NapraviUDveTacke(mgr, izbor.Entiteti(), S, CTacka(m_kursor), x);
        // The cursor is already the second vertex, so the next segment starts there and not at the
        // point on the entity.
        m_baza = m_kursor;
    }
    else
        u.NapraviUTacki(mgr, izbor.Entiteti(), S, x);
    return izbor.Rezultat();
}

// The same search along the fence from m_baza to m_tekuca, leaving out the entities the user
// excluded. On false neither the sample nor spirala has been changed.
bool CViseSegKotaJig::NadjiNaOgradi(CBaseManager& mgr, bool& spirala)
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    const CTacka S(m_baza), E(m_tekuca);
    const CDuz ograda(S, E);
    CGabarit gabarit;
    ograda.GetGabarit(gabarit);
    CProveraVelikihKoordinata::Provera(gabarit);
    CIzborEntitetaKote izbor(mgr, CId());
    {
        CSelectionConditionFence uslov(m_baza, m_tekuca);
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            izbor.PonudiNaOgradi(it, ograda, m_iskljuceni);
    }
    if (izbor.Entiteti().GetSize() == 0) return false;
    spirala = izbor.Rezultat() == CIzborEntitetaKote::erSpirala;
    // Crossings are grouped first because each group makes one dimension.
    u.NapraviNaOgradi(mgr, GrupisiPreseke(izbor.Entiteti(), izbor.Tacke()), S, E, PravacTekstaPoUglu(0),
                      CFunkcionalnost::getR().m_Sipka.m_bSpajanjeKota != 0);
    return true;
}

// The entity for the style choice is the given one, or else the first entity of the first
// candidate. If the choice is abandoned nothing changes; otherwise the candidates already shown
// are restyled too.
void CViseSegKotaJig::PromeniStilove()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    CId referenca = m_idZadati;
    if (referenca.IsNull() && u.m_kandidati.GetSize() > 0 && u.m_kandidati[0]->CountEntities() > 0)
        referenca = u.m_kandidati[0]->GetEntity(0);
    if (!IzaberiStiloveKote(referenca)) return;
    CBaseManager mgr;
    PrimeniStiloveKandidata(mgr, u.m_kandidati);
}

// Turns the candidates that have entities into final dimensions. The candidates stay with the
// sample until its next Resetuj.
void CViseSegKotaJig::Napravi()
{
    CBaseManager mgr;
    for (int i = 0; i < m_pUzorak->m_kandidati.GetSize(); ++i)
        if (m_pUzorak->m_kandidati[i]->CountEntities() > 0)
            NapraviKotu(mgr, *m_pUzorak->m_kandidati[i], true);
    // The angle step changed the mode, so it is put back for the next drag.
    PostaviModVucenja(CAcadCrtezKoteSipkeStd::etdmBezPokazivaca);
}

// Reads one input for the current step: a start point, a further point or an angle. kNoChange
// spares the host an update when nothing moved.
AcEdJig::DragStatus CViseSegKotaJig::sampler()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    // Enter is refused in the angle step, where Pokreni would return any status other than kNormal
    // and end the command.
    setUserInputControls(
        (UserInputControls)(kAccept3dCoordinates | (m_nKorak == ekUgao ? 0 : kNullResponseAccepted)));
    if (m_nKorak == ekPocetak)
    {
        setSpecialCursorType(kNoSpecialCursor);
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p);
        if (status != kNormal) return status;
        const AcGePoint3d sirova = CMisc::GMP(p, 1);
        AcGePoint3d pocetak = sirova;
        // For a given entity the start lies on the entity, while m_kursor keeps the point the user
        // shows; update uses both as the two ends of the first segment.
        if (m_bZadatiJeInstanca && m_geomZadatog.GetTip() != tgsSpirala)
            pocetak = TackaNaZadatom(m_geomZadatog, Procedura(), sirova);
        // Has to be compared before m_kursor takes the new point.
        const bool isto = sirova.isEqualTo(m_kursor, AcGeContext::gTol);
        m_kursor = sirova;
        m_baza = pocetak;
        return isto ? kNoChange : kNormal;
    }
    if (m_nKorak != ekUgao)
    {
        AcGePoint3d p;
        DragStatus status;
        // Passing m_baza makes the host draw a band from the fence's start; in the other steps the
        // candidates show the segment themselves.
        if (m_nKorak == ekKrajOgrade)
            status = acquirePoint(p, m_baza);
        else
        {
            setSpecialCursorType(kNoSpecialCursor);
            status = acquirePoint(p);
        }
        if (status != kNormal) return status;
        AcGePoint3d t = CMisc::GMP(p, 1);
        if (m_nKorak != ekKrajOgrade && OrtoUkljucen()) t = Ortogonalno(m_baza, t);
        m_kursor = t;
        // Tested after the ortho step, so two cursor places that Ortogonalno brings to the same
        // point count as no change.
        if (t.isEqualTo(m_tekuca, AcGeContext::gTol)) return kNoChange;
        m_tekuca = t;
        return kNormal;
    }
    setKeywordList(L"");
    double ugao = 0;
    const DragStatus status = acquireAngle(ugao, m_tekuca);
    if (status != kNormal) return status;
    // The stored angle counts only once this step has taken one, hence the flag.
    if (m_bUgaoUzet && ugao == m_dUgao) return kNoChange;
    // With a shared text, a direction that does not suit the last segment is ignored and the last
    // accepted angle stays.
    if (u.ZajednickiTekst() &&
        !PravacDozvoljenPremaOgradi(PravacTekstaPoUglu(ugao), CTacka(m_tekuca) - CTacka(m_baza)))
        return kNoChange;
    m_dUgao = ugao;
    m_bUgaoUzet = true;
    return kNormal;
}

// Carries what sampler read into the sample. The answer false tells the host that there is nothing
// new to draw.
Adesk::Boolean CViseSegKotaJig::update()
{
    CViseSegKotaJigSample& u = *m_pUzorak;
    switch (m_nKorak)
    {
    case ekPocetak:
    {
        m_tekuca = m_baza;
        // Without a given entity there is nothing to show until the start has been picked.
        if (m_idZadati.IsNull() || !m_bZadatiJeInstanca) return true;
        CBaseManager mgr;
        // The dimension is built again only when the entity or its start point differs; a cursor
        // that moves elsewhere just shifts the text.
        const bool isti = u.m_kandidati.GetSize() == 1 && u.m_kandidati[0]->CountEntities() == 1 &&
                          u.m_kandidati[0]->GetEntity(0) == m_idZadati &&
                          u.m_kandidati[0]->GetEntityPos(0).IsEqual(CTacka(m_baza), Tol());
        if (!isti)
        {
            OCArray<CId> ids;
            ids.Add(m_idZadati);
            u.NapraviUTacki(mgr, ids, CTacka(m_baza), PravacTekstaPoUglu(0));
        }
        u.m_kandidati[0]->SetPolozajTeksta(m_kursor);
        u.m_kandidati[0]->SetPravacTeksta(PravacTekstaPoUglu(0).GetAcGeVector());
        // Set afresh each time, because NapraviUTacki leaves one vertex and an unchanged candidate
        // still has the earlier cursor position.
        u.m_tacke.RemoveAll();
        u.m_tacke.Add(CTacka(m_baza));
        u.m_tacke.Add(CTacka(m_kursor));
        u.m_tekst = CTacka(m_kursor);
        return true;
    }
    case ekLinija:
    {
        // A segment without length has no direction to stack along, so the sample stays as it is.
        if (CTacka(m_tekuca).IsEqual(CTacka(m_baza), Tol())) return false;
        CVektor korak(0, 0, 0);
        if (u.ZajednickiTekst())
        {
            CBaseManager mgr;
            korak = VektorSlaganja(u.Poslednja(), CTacka(m_tekuca), u.m_pravac,
                                   RazmakRedova(mgr, u.m_kandidati[0]->GetKlasaStilaKotiranja()));
        }
        // With a shared text, three candidates stand at the cursor, one step and two steps away;
        // otherwise korak is null and they share one place.
        for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
            u.m_kandidati[i]->SetPolozajTeksta((CTacka(m_tekuca) + korak * i).GetAcGePoint());
        return true;
    }
    case ekUgao:
    {
        const CVektor d = PravacTekstaPoUglu(m_dUgao);
        // This mode lasts for the angle step; Napravi or Resetuj sets the usual one again.
        PostaviModVucenja(CAcadCrtezKoteSipkeStd::etdmBezPokazivacaSaPravcem);
        const int n = u.m_tacke.GetSize();
        // The stacking step depends on the text direction, so the texts of a fence are placed
        // again from the last vertex for each new angle.
        if (u.m_nMod == CViseSegKotaJigSample::emOgrada && u.m_kandidati.GetSize() > 0 && n >= 2)
        {
            CBaseManager mgr;
            const CVektor korak =
                VektorSlaganja(u.m_tacke[n - 2], u.m_tacke[n - 1], d,
                               RazmakRedova(mgr, u.m_kandidati[0]->GetKlasaStilaKotiranja()));
            for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
                u.m_kandidati[i]->SetPolozajTeksta((u.m_tacke[n - 1] + korak * i).GetAcGePoint());
        }
        u.m_pravac = d.Normal(Tol());
        for (int i = 0; i < u.m_kandidati.GetSize(); ++i)
            u.m_kandidati[i]->SetPravacTeksta(u.m_pravac.GetAcGeVector());
        return true;
    }
    case ekTekstSpirale:
        // Only the text follows the cursor; the start in the middle of the axis stays.
        if (u.m_kandidati.GetSize() > 0) u.m_kandidati[0]->SetPolozajTeksta(m_tekuca);
        return true;
    default:
        return true;
    }
}
