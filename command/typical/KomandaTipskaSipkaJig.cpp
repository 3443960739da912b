/*
 * Places a typical shape interactively and turns the accepted preview into bars, a mesh in section
 * or formwork. DoIt steps m_nFaza through the picks; during each drag sampler stores the cursor
 * point in the world and update rebuilds the preview from it. The handlers work on copies of m_tle
 * and leave the constrained shape in m_radni, which DoIt copies back to m_tle once a pick is
 * accepted. A pick whose preview was invalid or empty is asked for again in the second, third and
 * inner point phases. The function for series works without the jig: it adds a position from the
 * dialog and hands back its transform.
 */
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/core/DodavanjeUModelSpace.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "command/core/KotiranjeInterface.h"
#include "command/typical/DlgTipska.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "uicontrols/StavrixMessageBox.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/CoordSystems.h"
#include "os/MessageBox.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"

#include <memory>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
// Axis argument of the marker distance and width calls. X is 1 and Y is 0, the same sense as the
// m_bOsaX flag, so the two must not be swapped for the usual order.
constexpr int kX = 1, kY = 0;

// Ten point tolerances, the smallest length accepted for a marker distance of the third point or
// for the width of a dragged projection. Anything shorter is treated as the cursor lying on the
// reference point.
double Tol10()
{
    return 10 * CToler::gDefltTol.GetTackaToler();
}

// The exact setting fails only when refused as infeasible: a distance shared by several free
// projections is feasible and left to the inner points.
int Egzaktno(CTipskiLinEnt& s, int osa, double d)
{
    int izvodljivo = 0;
    // The call has to be the left operand: it fills izvodljivo, and || evaluates it before the
    // flag is read. A refused but feasible distance therefore still counts as success.
    return s.SetOdstojanjeMedjuMarkerima(osa, d, izvodljivo) || izvodljivo;
}

int Drag(CTipskiLinEnt& s, int osa, double d)
{
    return s.SetOdstojanjeMedjuMarkerimaDrag(osa, d);
}

void SetLAkoProc(CTipskiLinEnt& s, double d)
{
    // The result of SetL is dropped here, so a refused L leaves the percentages in place; SaL is
    // the variant that replaces them with variables.
    if (s.ImaProcL()) s.SetL(d);
}

// The setting with L: percentages become variables when L is refused.
int SaL(CTipskiLinEnt& s, int osa, double d)
{
    if (s.ImaProcL() && !s.SetL(d)) s.ZameniProcentePromenljivama();
    // The distance is set whatever happened to L. Callers use this for previews already marked
    // invalid and ignore the result, since something near the cursor is to be drawn in any case.
    return Drag(s, osa, d);
}

// Gives the widths still undetermined a value, X before Y, so that the shape can be drawn; an axis
// that is already determined is left alone. It changes its argument, so it is called on preview
// copies: if the filled widths reached m_radni, no free projection would be left for the inner
// points.
int Kompletiraj(CTipskiLinEnt& s)
{
    if (!s.JeliOdredjenaDuzinaPoX() && !s.PostaviPromenljiveSirineNaTopoloske(kX)) return 0;
    if (!s.JeliOdredjenaDuzinaPoY() && !s.PostaviPromenljiveSirineNaTopoloske(kY)) return 0;
    return 1;
}

// Tells that the end marker lies before the start marker along X. The direction from insertion to
// cursor then runs against the shape's own X axis and the rotation needs another half turn: a
// cursor at 30 degrees gives 210.
int ObrnutX(CTipskiLinEnt const& s)
{
    return s.GetKrajMarkerX() < s.GetPocMarkerX();
}

int ObrnutY(CTipskiLinEnt const& s)
{
    return s.GetKrajMarkerY() < s.GetPocMarkerY();
}

CTransform Ucs()
{
    // acdbUcsMatrix gives the transform from the UCS into the world, so geometry built in the UCS
    // plane is multiplied by it directly, while picked world points need its inverse, as in UUcs.
    AcGeMatrix3d m;
    acdbUcsMatrix(m);
    return CTransform(m);
}

// A world point in the plane of the UCS.
CTacka2d UUcs(AcGePoint3d const& t, CTransform const& ucs)
{
    CTransform uUcs(ucs);
    uUcs.InvertujTransformaciju();
    CTacka u(t);
    u.Transformisi(uUcs);
    return CTacka2d(u);
}

double Odstojanje(AcGePoint3d const& a, AcGePoint3d const& b)
{
    return a.distanceTo(b);
}

// The angle of v, false when it has none.
bool Ugao(CVektor2d const& v, double& ugao)
{
    // The angle is zeroed before the length test because callers go on to use it for the invalid
    // preview even when false is returned for a vector within the point tolerance.
    ugao = 0;
    if (v.Duzina() <= CToler::gDefltTol.GetTackaToler()) return false;
    return v.GetAlfa(ugao, CToler::gDefltTol);
}

// The Z axis of the UCS as the normal of a straight geometry orthogonal to it.
void NormalaPrave(CGeometrijaSipke& g, CTransform const& ucs)
{
    CPoliLinija3d const& p = g.GetPoliLinija3d();
    // A single straight segment defines no plane of its own, so its normal has to come from
    // outside. Geometry with more segments or with an arc is left as it is.
    if (p.BrojSegmenata() != 1 || p.BrojLukova() != 0) return;
    CVektor z(0, 0, 1);
    z.Transformisi(ucs);
    const CVektor d(p.GetCvor(0), p.GetCvor(1));
    // Both vectors are normalised, so the product is the cosine of the angle between them and the
    // limit does not depend on the length of the bar. A line inclined to the Z axis, or parallel
    // to it, keeps the normal it had.
    if (std::fabs(z.GetAcGeVector().normal().dotProduct(d.GetAcGeVector().normal())) < 1e-9)
        g.SetNormala(z, CToler::gDefltTol);
}

// A polyline of the shape lifted into 3D; a special shape rises from its first node to its start
// height and from its last node to its end height.
CPoliLinija3d UProstor(CTipskiLinEnt const& s, CPoliLinija2d const& ravna)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d poli(ravna, tol);
    if (!s.GetSpecijalna() || poli.BrojCvorova() == 0) return poli;
    // Both end nodes are copied before any segment is added, because adding the rise at the start
    // changes the nodes of the polyline and the last node could no longer be looked up by its
    // count.
    const CTacka prvi = poli.GetCvor(0);
    const CTacka zadnji = poli.GetCvor(poli.BrojCvorova() - 1);
    // A height equal to 0 within tolerance adds no segment, which would have no length. With a
    // start height of 0.5 and an end height of 0, one vertical from the first node up to Z 0.5 is
    // added and the end stays flat.
    if (CToler::Razliciti(s.GetPocZ(), 0, tol))
        poli.DodajSegment(CDuz(prvi, CTacka(prvi.GetX(), prvi.GetY(), s.GetPocZ())), TPL_BILO_KOJI, 1, tol);
    if (CToler::Razliciti(s.GetKrajZ(), 0, tol))
        poli.DodajSegment(CDuz(zadnji, CTacka(zadnji.GetX(), zadnji.GetY(), s.GetKrajZ())), TPL_BILO_KOJI, 1,
                          tol);
    return poli;
}

// A position of the buffer's data on the canonical geometry, created by Tinv.
std::unique_ptr<CPozicijaSipke> NovaPozicija(STipskaTrBuffer const& buf, CGeometrijaSipke const& kanonska,
                                             CTransform const& Tinv, CString const& tipskiNaziv)
{
    auto nova = std::make_unique<CPozicijaSipke>();
    nova->SetGeometrijuSipke(kanonska);
    nova->SetRedniBr(buf.m_nBrojPozicije);
    nova->SetUzengija(buf.m_bUzengija);
    nova->SetTipKuke(1, buf.m_eTipKuke1);
    nova->SetTipKuke(2, buf.m_eTipKuke2);
    nova->SetStrCelik(buf.m_strCelik);
    nova->SetStrOblArm(buf.m_strOblArm);
    nova->PostaviStrDodatnuOznaku(buf.m_strDodatnaOznaka);
    // Tinv leads from the canonical position back to where the shape was built. The jig gives the
    // same transform to the bar, and the series function returns it to its caller, so geometry and
    // transform must come from the same T.
    nova->SetStvoriteljskuTr(Tinv);
    nova->SetStrTipskiNaziv(tipskiNaziv);
    return nova;
}

// The display of an instance from a set of display parameters (values below 0 are not set and
// leave the instance's own); zaobljen forces rounding.
void Prikaz(AInstanca& instanca, CParametriPrikazaEntiteta const& parametri, int zaobljen)
{
    // Forced rounding wins over the parameter: with zaobljen 1 and a parameter of 0 the instance
    // is still rounded. With zaobljen 0 a parameter of -1 changes nothing, 0 turns rounding off
    // and 1 turns it on.
    if (zaobljen || parametri.m_bPrikazZaobljen >= 0)
        instanca.SetPrikazZaobljen(zaobljen || parametri.m_bPrikazZaobljen == 1 ? 1 : 0);
    if (parametri.m_nPrikazSaDebljinom >= 0) instanca.SetPrikazSaDebljinom(parametri.m_nPrikazSaDebljinom);
    parametri.PrebaciUInstSopstvenePodatkePrikaza(instanca);
    if (parametri.m_dKoefVelKote > 0) instanca.SetKoefVelKote(parametri.m_dKoefVelKote);
}
} // namespace

CKomandaTipskaSipkaJig::CKomandaTipskaSipkaJig(CTipskiLinEnt const& tle, STipskaTrBuffer const& buf,
                                               STipskaMrezaUPresekuTrBuffer const& mreza, int vrsta,
                                               CSavijacGeometrijeSipke const& savijac)
    : m_tle(tle), m_buf(buf), m_mreza(mreza), m_savijac(savijac), m_nVrsta(vrsta)
{
    m_tle.DontUpdateMarkers();
    m_tle.ProbajRazresitiDuzineProj();
    // The working shape starts equal to the resolved one, so copying m_radni back to m_tle is
    // harmless even if no handler has written to it yet.
    m_radni = m_tle;
    int boja = CTipskiLinEntSample::evbOplata;
    if (vrsta == evSipka)
        boja = buf.m_bUzengija ? CTipskiLinEntSample::evbUzengija : CTipskiLinEntSample::evbSipka;
    else if (vrsta == evMrezaUPreseku)
        boja = CTipskiLinEntSample::evbMrezaUPreseku;
    // Both previews share colour and validity. m_obican holds the plain geometry from which the
    // objects are made, m_prikaz the geometry as shown, which for bars has passed through the
    // bender.
    m_obican.m_nVrstaBoje = m_prikaz.m_nVrstaBoje = boja;
}

bool CKomandaTipskaSipkaJig::Vuci()
{
    return drag() != kCancel;
}

bool CKomandaTipskaSipkaJig::OsaOdredjena() const
{
    // The axes are tested differently: X is done when its length is determined, Y already when it
    // follows from X.
    return m_bOsaX ? m_tle.JeliOdredjenaDuzinaPoX() != 0 : m_tle.YosaFunkcijaOdXose() != 0;
}

void CKomandaTipskaSipkaJig::PrevuciUnutrasnju()
{
    // Has to run before each inner drag: the index, the two end codes and the offset stored here
    // are what UpdateUnutrasnja uses to turn the cursor into a width and what the guide line is
    // drawn from.
    m_nProjekcija = m_tle.GetProjekcijuZaDragovanje(m_bOsaX, m_nPocKod, m_nKrajKod, m_dOfsetProj);
}

bool CKomandaTipskaSipkaJig::UnutrasnjeTacke()
{
    while (!OsaOdredjena())
    {
        PrevuciUnutrasnju();
        if (!Vuci()) return false;
        // A pick on an invalid preview is dropped. m_tle has not changed, so the next round works
        // on the same state; a valid pick fixes a projection in m_tle and the loop moves on until
        // the axis is determined.
        if (m_obican.m_bNevazeci) continue;
        m_tle = m_radni;
    }
    return true;
}

// Returns 0 as soon as a drag is cancelled, before anything has been created, since objects are
// made after the last pick. A result of 1 means that all picks were given; the bar may still be
// left out, for instance by the coordinate check.
int CKomandaTipskaSipkaJig::DoIt(SDimensionData* data)
{
    auto prompt = [this](const wchar_t* rec, const wchar_t* nastavak)
    {
        CString s;
        s.Format(L"\n%s%s", (const wchar_t*)gPyLang.Do(rec), nastavak);
        setDispPrompt(s);
    };
    const AcGeTol& tol = AcGeContext::gTol;
    m_nFaza = efUmetanje;
    prompt(L"Tacka", L" 1:");
    if (!Vuci()) return 0;

    m_tle.GetStepeneSlobodeZaUnos(m_bFiksX, m_bFiksY);
    // Equal flags mean both axes fixed, where just the angle is missing, or both free, where the
    // second point gives the direction and a third one the two lengths. With one axis free the
    // second point gives its length and the angle together.
    if (m_bFiksX == m_bFiksY)
    {
        prompt(L"Tacka koja odredjuje ugao", L":");
        m_nFaza = m_bFiksX ? efUgao : efDrugaTacka;
    }
    else
    {
        prompt(L"Tacka", L" 2:");
        m_nFaza = efDrugaTacka;
    }
    // The update handlers signal a position they cannot use either with the invalid flag or by
    // leaving the preview empty, so both have to be checked before a pick is accepted.
    auto vazi = [this] { return !m_obican.m_bNevazeci && m_obican.m_geometrije.GetSize() > 0; };
    if (m_nFaza == efUgao)
    {
        if (!Vuci()) return 0;
    }
    else
    {
        do
            if (!Vuci()) return 0;
        while (m_druga.isEqualTo(m_umetanje, tol) || !vazi());
        if (!m_bFiksX && !m_bFiksY)
        {
            m_nFaza = efTreca;
            prompt(L"Tacka", L" 2:");
            do
                if (!Vuci()) return 0;
            while (m_druga.isEqualTo(m_umetanje, tol) || m_trecaProj.isEqualTo(m_umetanje, tol) || !vazi());
        }
        // Commits the accepted distances. From here the handlers copy an m_tle that already holds
        // the marker constraints. The angle phase does not need this step, as it changes m_dUgao
        // and not the shape.
        m_tle = m_radni;
        prompt(L"Unutrasnja tacka", L":");
        m_nFaza = efUnutrasnja;
        m_bOsaX = 1;
        bool preskoci = false;
        if (m_bFiksX)
        {
            if (m_tle.YosaFunkcijaOdXose())
                preskoci = true;
            else
                m_bOsaX = 0;
        }
        else if (m_tle.JeliOdredjenaDuzinaPoX())
            preskoci = true;
        if (!preskoci && !UnutrasnjeTacke()) return 0;

        // The degrees of freedom are read again because the widths just fixed along X may have
        // settled Y as well. A Y that is still free and does not follow from X gets its own round
        // of inner points.
        m_tle.GetStepeneSlobodeZaUnos(m_bFiksX, m_bFiksY);
        if (m_bOsaX && !m_bFiksY && !m_tle.YosaFunkcijaOdXose())
        {
            m_nFaza = efUnutrasnjaY;
            m_bOsaX = 0;
            if (!UnutrasnjeTacke()) return 0;
        }
    }
    while (m_tle.ImaLiNeodregjenihSrednjihTacakaLukova() >= 0)
    {
        m_nFaza = efLuk;
        // Cleared for each arc so that the first sample counts as a change even if the cursor
        // still stands where the previous arc was picked; until then UpdateLuk draws nothing.
        m_bLuk = 0;
        if (!Vuci()) return 0;
        m_tle = m_radni;
    }

    if (m_nVrsta == evSipka)
    {
        CId sipka;
        _MaterijalizujSipku(sipka);
        // The identifier stays null when no bar was added. With several polylines it is that of
        // the last bar added, so the dimensions go to that one.
        if (!sipka.IsNull())
            if (std::unique_ptr<AKotiranjeInterface> k{AKotiranjeInterface::Factory()})
                k->Kotiraj(sipka, false);
    }
    else if (m_nVrsta == evMrezaUPreseku)
    {
        CId mreza;
        NapraviMrezuUPreseku(mreza);
        if (!mreza.IsNull())
            if (std::unique_ptr<AKotiranjeInterface> k{AKotiranjeInterface::Factory()})
                k->Kotiraj(mreza, false);
    }
    else if (m_nVrsta == evOplata)
    {
        _MaterijalizujOplatu();
        if (data)
        {
            data->m_tIshodiste = m_tIshodiste;
            data->m_tPravacX = m_tPravacX;
            data->m_tPravacY = m_tPravacY;
            // Turns running coordinates into the lengths between them: n projections have n + 1
            // coordinates, and coordinates 0, 20, 70 give the entries 20 and 50. The entries are
            // appended to what the array already holds.
            for (int i = 0; i < m_tle.GetNizVrednostiProjX().GetSize(); ++i)
                data->m_nizX.Add(m_tle.GetDobijenuKoordX(i + 1) - m_tle.GetDobijenuKoordX(i));
            for (int i = 0; i < m_tle.GetNizVrednostiProjY().GetSize(); ++i)
                data->m_nizY.Add(m_tle.GetDobijenuKoordY(i + 1) - m_tle.GetDobijenuKoordY(i));
        }
    }
    return 1;
}

AcEdJig::DragStatus CKomandaTipskaSipkaJig::sampler()
{
    const AcGeTol& tol = AcGeContext::gTol;
    // Cleared on each call, since the second point phase turns on ortho mode and the setting would
    // otherwise carry over into the phases after it.
    setUserInputControls(static_cast<UserInputControls>(0));
    auto tacka = [&](AcGePoint3d& cuva, bool saBazom) -> DragStatus
    {
        AcGePoint3d t = cuva;
        const DragStatus s = saBazom ? acquirePoint(t, m_umetanje) : acquirePoint(t);
        // kNoChange is returned just for a normal status with an unmoved cursor, which spares a
        // rebuild of the preview. A cancel or any other status must pass through unchanged, or
        // drag would not see it.
        if (t.isEqualTo(cuva, tol)) return s == kNormal ? kNoChange : s;
        cuva = t;
        return s;
    };
    switch (m_nFaza)
    {
    case efUmetanje:
        return tacka(m_umetanje, false);
    case efUgao:
    {
        double ugao = m_dUgao;
        const DragStatus s = acquireAngle(ugao, m_umetanje);
        if (ugao == m_dUgao) return s == kNormal ? kNoChange : s;
        m_dUgao = ugao;
        return s;
    }
    case efDrugaTacka:
        setUserInputControls(kGovernedByOrthoMode);
        setSpecialCursorType(kRubberBand);
        return tacka(m_druga, true);
    case efUnutrasnja:
    case efUnutrasnjaY:
        return tacka(m_unutrasnja, false);
    case efTreca:
        return tacka(m_treca, false);
    case efLuk:
    {
        AcGePoint3d t = m_luk;
        const DragStatus s = acquirePoint(t);
        // Until the first sample of this arc is stored, an unmoved cursor is not reported as no
        // change, so update runs at least once for it.
        if (m_bLuk && t.isEqualTo(m_luk, tol)) return s == kNormal ? kNoChange : s;
        m_luk = t;
        m_bLuk = 1;
        return s;
    }
    default:
        return kCancel;
    }
}

Adesk::Boolean CKomandaTipskaSipkaJig::update()
{
    // Emptied before the phase handler runs, so a handler that returns early leaves no geometry
    // from the previous cursor position. DoIt relies on this: an empty preview makes it ask for
    // the point again.
    m_obican.Isprazni();
    m_prikaz.Isprazni();
    const CTransform ucs = Ucs();
    const CTacka2d p = UUcs(m_umetanje, ucs);
    switch (m_nFaza)
    {
    case efUmetanje:
        UpdateUmetanje(ucs, p);
        break;
    case efUgao:
        NapraviGeometrijuZaDrag(m_tle, m_dUgao, ucs, p, 0, 0);
        break;
    case efDrugaTacka:
        if (!m_bFiksX && !m_bFiksY)
            UpdateDrugaObeSlobodne(ucs, p);
        else
            UpdateDrugaJednaSlobodna(ucs, p);
        break;
    case efTreca:
        UpdateTreca(ucs, p);
        break;
    case efUnutrasnja:
    case efUnutrasnjaY:
        UpdateUnutrasnja(ucs, p);
        break;
    case efLuk:
        UpdateLuk(ucs, p);
        break;
    default:
        break;
    }
    return true;
}

void CKomandaTipskaSipkaJig::UpdateUmetanje(CTransform const& ucs, CTacka2d const& p)
{
    // The free widths are filled in on a copy, just to have something to show at the cursor; m_tle
    // keeps them free for the following picks.
    CTipskiLinEnt s(m_tle);
    if (Kompletiraj(s)) NapraviGeometrijuZaDrag(s, m_dUgao, ucs, p, 0, 0);
}

void CKomandaTipskaSipkaJig::UpdateDrugaObeSlobodne(CTransform const& ucs, CTacka2d const& p)
{
    // Keeps the direction point as picked. UpdateTreca overwrites m_druga with the projection of
    // the third point, so it needs this copy to find the line through the insertion point again.
    m_ugaona = m_druga;
    const double d = Odstojanje(m_umetanje, m_druga);
    double a = 0;
    m_dUgao = 0;
    if (!Ugao(CVektor2d(p, UUcs(m_druga, ucs)), a))
    {
        CTipskiLinEnt c(m_tle);
        SaL(c, kX, d);
        NapraviGeometrijuZaDrag(c, 0, ucs, p, 1, 0);
        return;
    }
    m_dUgao = a + (ObrnutX(m_tle) ? kPi : 0);
    CTipskiLinEnt s(m_tle);
    if (s.ImaProcL() && !s.SetL(d))
    {
        CTipskiLinEnt c(m_tle);
        c.ZameniProcentePromenljivama();
        Drag(c, kX, d);
        NapraviGeometrijuZaDrag(c, m_dUgao, ucs, p, 1, 0);
        return;
    }
    if (!Drag(s, kX, d))
    {
        CTipskiLinEnt c(m_tle);
        SetLAkoProc(c, d);
        Drag(c, kX, d);
        NapraviGeometrijuZaDrag(c, m_dUgao, ucs, p, 1, 0);
        return;
    }
    // m_radni is not written in this phase: with both axes free the lengths are settled in
    // UpdateTreca, and from here the angle in m_dUgao and the point in m_ugaona are what carry
    // over.
    if (Kompletiraj(s)) NapraviGeometrijuZaDrag(s, m_dUgao, ucs, p, 0, 0);
}

void CKomandaTipskaSipkaJig::UpdateDrugaJednaSlobodna(CTransform const& ucs, CTacka2d const& p)
{
    const double d = Odstojanje(m_umetanje, m_druga);
    double a = 0;
    const bool imaUgao = Ugao(CVektor2d(p, UUcs(m_druga, ucs)), a);
    // The fixed axis keeps its length, so the distance from the insertion point to the cursor goes
    // to the other one.
    const int osa = m_bFiksX ? kY : kX;
    if (!imaUgao)
    {
        CTipskiLinEnt c(m_tle);
        SaL(c, osa, d);
        NapraviGeometrijuZaDrag(c, a, ucs, p, 1, 0);
        return;
    }
    const double saObrtomX = a + (ObrnutX(m_tle) ? kPi : 0);
    CTipskiLinEnt s(m_tle);
    if (s.ImaProcL() && !s.SetL(d))
    {
        CTipskiLinEnt c(m_tle);
        c.ZameniProcentePromenljivama();
        Drag(c, osa, d);
        NapraviGeometrijuZaDrag(c, saObrtomX, ucs, p, 1, 0);
        return;
    }
    if (m_bFiksX)
    {
        auto nevazeci = [&]
        {
            CTipskiLinEnt c(m_tle);
            Drag(c, kY, d);
            NapraviGeometrijuZaDrag(c, a, ucs, p, 1, 0);
        };
        if (!Drag(s, kY, d)) return nevazeci();
        // Two copies are kept apart. s has been dragged and gets its free widths filled for the
        // preview, while pp starts from m_tle and takes just the exact marker distance, so its
        // free projections remain open for the inner points.
        CTipskiLinEnt pp(m_tle);
        if (!Egzaktno(pp, kY, d)) return nevazeci();
        m_radni = pp;
        if (!s.JeliOdredjenaDuzinaPoY() && !s.PostaviPromenljiveSirineNaTopoloske(kY)) return nevazeci();
        // The cursor gives the direction of the shape's Y axis, which is a quarter turn ahead of
        // X. A cursor straight above the insertion point (90 degrees) gives a rotation of 0, or of
        // 180 degrees when the Y markers are reversed.
        NapraviGeometrijuZaDrag(s, a + (ObrnutY(m_tle) ? kPi : 0) - kPi / 2, ucs, p, 0, 0);
        return;
    }
    auto saL = [&](double ugao)
    {
        CTipskiLinEnt c(m_tle);
        SaL(c, kX, d);
        NapraviGeometrijuZaDrag(c, ugao, ucs, p, 1, 0);
    };
    if (!Drag(s, kX, d)) return saL(saObrtomX);
    CTipskiLinEnt pp(m_tle);
    SetLAkoProc(pp, d);
    if (!Egzaktno(pp, kX, d))
    {
        CTipskiLinEnt c(m_tle);
        Drag(c, kX, d);
        NapraviGeometrijuZaDrag(c, a, ucs, p, 1, 0);
        return;
    }
    m_radni = pp;
    if (!s.JeliOdredjenaDuzinaPoX() && !s.PostaviPromenljiveSirineNaTopoloske(kX)) return saL(a);
    NapraviGeometrijuZaDrag(s, saObrtomX, ucs, p, 0, 0);
}

void CKomandaTipskaSipkaJig::UpdateTreca(CTransform const& ucs, CTacka2d const& p)
{
    m_bTreca = 1;
    AcGeVector3d pravac = m_ugaona - m_umetanje;
    if (pravac.length() > 0) pravac.normalize();
    // Splits the cursor into a part along the line fixed by the second point and a part across it.
    // With insertion (0, 0), the line along X and the cursor at (40, 25), m_druga becomes (40, 0)
    // and m_trecaProj (0, 25), so the X markers are 40 apart and the Y markers 25.
    const double duz = (m_treca - m_umetanje).dotProduct(pravac);
    m_trecaProj = m_treca - pravac * duz;
    m_druga = m_umetanje + pravac * duz;
    const double m = Odstojanje(m_umetanje, m_druga);
    const double o = Odstojanje(m_umetanje, m_trecaProj);
    // Returns with an empty preview when either length is too small, which makes DoIt repeat the
    // pick.
    if (m < Tol10() || o < Tol10()) return;
    const double ugao = m_dUgao;
    auto nevazeci = [&](bool zameni, bool saL)
    {
        CTipskiLinEnt c(m_tle);
        if (zameni) c.ZameniProcentePromenljivama();
        if (saL) SetLAkoProc(c, m);
        Egzaktno(c, kX, m);
        Egzaktno(c, kY, o);
        Drag(c, kX, m);
        Drag(c, kY, o);
        NapraviGeometrijuZaDrag(c, ugao, ucs, p, 1, 0);
    };
    CTipskiLinEnt s(m_tle);
    if (s.ImaProcL() && !s.SetL(m)) return nevazeci(true, false);
    Egzaktno(s, kX, m);
    Egzaktno(s, kY, o);
    // X is set again after Y because the axes can be linked, and the setting for Y may have moved
    // what was settled for X. Results are ignored here; the drags below decide whether the
    // position holds.
    Egzaktno(s, kX, m);
    if (!Drag(s, kX, m) || !Drag(s, kY, o))
    {
        // The second attempt reverses the order of the axes and starts from a fresh copy, since
        // the failed one may have left s partly changed.
        CTipskiLinEnt f(m_tle);
        if (!(Drag(f, kY, o) && Drag(f, kX, m))) return nevazeci(false, true);
        s = f;
    }
    CTipskiLinEnt pp(m_tle);
    SetLAkoProc(pp, m);
    if (!Egzaktno(pp, kX, m) || !Egzaktno(pp, kY, o)) return nevazeci(false, false);
    Egzaktno(pp, kX, m);
    m_radni = pp;
    if (Kompletiraj(s))
        NapraviGeometrijuZaDrag(s, ugao, ucs, p, 0, 0);
    else
        nevazeci(false, false);
}

void CKomandaTipskaSipkaJig::UpdateUnutrasnja(CTransform const& ucs, CTacka2d const& p)
{
    const bool faza5 = m_nFaza == efUnutrasnjaY;
    // The reference point lies on the axis being divided: the projected third point in the
    // separate Y phase, otherwise the second point, including the case where X is fixed and the
    // second point was picked along Y.
    const AcGePoint3d& ref = faza5 ? m_trecaProj : m_druga;
    const double u = Odstojanje(m_umetanje, ref);
    const double v = Odstojanje(m_umetanje, m_druga);
    const double w = Odstojanje(m_umetanje, m_trecaProj);
    const CTacka2d ref2d = UUcs(ref, ucs);
    double a = 0;
    const bool imaUgao = Ugao(CVektor2d(p, ref2d), a);
    const int osa = m_bOsaX ? kX : kY;
    const int obrnut = m_bOsaX ? ObrnutX(m_tle) : ObrnutY(m_tle);
    const double osnovni = m_bOsaX ? a : a - kPi / 2;
    auto rezerva = [&](double ugao)
    {
        CTipskiLinEnt c(m_tle);
        SaL(c, osa, u);
        if (faza5) Drag(c, kX, v);
        NapraviGeometrijuZaDrag(c, ugao, ucs, p, 1, 0);
    };
    if (!imaUgao) return rezerva(osnovni);
    CTacka2d a2 = p, b2 = ref2d;
    // Reversed markers are swapped so that the segment runs towards increasing coordinates of the
    // shape, the sense in which the projection offset is measured.
    if (obrnut) std::swap(a2, b2);
    const CVektor2d seg(a2, b2);
    const double duzina = seg.Duzina();
    if (duzina < Tol10()) return rezerva(osnovni);
    const CVektor2d doTacke(a2, UUcs(m_unutrasnja, ucs));
    // Fraction of the segment at which the cursor projects onto it. For a segment from (0, 0) to
    // (100, 0) and the cursor at (30, 12) it is 3000 / 10000 = 0.3, so D is 30.
    const double t = (seg.GetX() * doTacke.GetX() + seg.GetY() * doTacke.GetY()) / (duzina * duzina);
    const double D = t * duzina;
    double M = m_nPocKod < m_nKrajKod ? D - m_dOfsetProj : m_dOfsetProj - D;
    // Codes 0 and 2 are the two ends of the projection and 1 its middle, so codes one apart cover
    // half of it. With D 30 and offset 10, codes 0 and 2 give a width of 20, codes 0 and 1 give
    // 40.
    if (std::abs(m_nPocKod - m_nKrajKod) == 1) M *= 2;
    if (!(M > Tol10())) return rezerva(osnovni + (m_nPocKod < m_nKrajKod && obrnut ? kPi : 0));

    CTipskiLinEnt s(m_tle);
    // Constants are assigned through one index that runs over the X projections first and then the
    // Y ones: with 3 projections in X, projection 1 in Y has index 4.
    const int indeks = m_bOsaX ? m_nProjekcija : m_nProjekcija + m_tle.GetNizVrednostiProjX().GetSize();
    s.DodeliProjekcijiKonstVrednost(indeks, M);
    if (m_bOsaX)
    {
        const double ugao = a + (ObrnutX(m_tle) ? kPi : 0);
        auto nevazeci = [&]
        {
            CTipskiLinEnt c(m_tle);
            SaL(c, kX, u);
            NapraviGeometrijuZaDrag(c, ugao, ucs, p, 1, 0);
        };
        const bool yTreca = m_bTreca && !s.JeliOdredjenaDuzinaPoY();
        if (yTreca && !Egzaktno(s, kY, w)) return nevazeci();
        if (!s.RazresenoOdstojanjeIzmedjuMarkera(kX) && !Egzaktno(s, kX, u)) return nevazeci();
        if (yTreca && !Egzaktno(s, kY, w)) return nevazeci();
        // Snapshot with the new width and the exact marker distances but before any drag. It
        // becomes m_radni, and it is also the state to return to when the first order of drags
        // fails.
        const CTipskiLinEnt b(s);
        if (m_bTreca)
        {
            bool ok = true;
            if (!s.JeliOdredjenaDuzinaPoY() && !Egzaktno(s, kY, w)) ok = Drag(s, kY, w) != 0;
            if (ok && !s.JeliOdredjenaDuzinaPoX()) ok = Drag(s, kX, u) != 0;
            if (!ok)
            {
                // Drags X before Y this time, from the snapshot, because the failed attempt may
                // already have altered s.
                s = b;
                if (!s.JeliOdredjenaDuzinaPoX() && !Drag(s, kX, u)) return nevazeci();
                if (!s.JeliOdredjenaDuzinaPoY() && !Drag(s, kY, w)) return nevazeci();
            }
        }
        else if (!s.JeliOdredjenaDuzinaPoX() && !Drag(s, kX, u))
            return nevazeci();
        m_radni = b;
        if (Kompletiraj(s)) NapraviGeometrijuZaDrag(s, ugao, ucs, p, 0, 1);
        return;
    }
    const double ugao = a + (ObrnutY(m_tle) ? kPi : 0) - kPi / 2;
    auto nevazeci = [&]
    {
        CTipskiLinEnt c(m_tle);
        Drag(c, kY, u);
        if (faza5) Drag(c, kX, v);
        NapraviGeometrijuZaDrag(c, ugao, ucs, p, 1, 0);
    };
    // b takes the exact distances and is kept as m_radni; s is dragged for the preview. In the
    // separate Y phase both must also hold the X distance v, or fixing a Y width could undo the
    // length chosen earlier.
    CTipskiLinEnt b(s);
    if (!b.RazresenoOdstojanjeIzmedjuMarkera(kY) && !Egzaktno(b, kY, u)) return nevazeci();
    if (faza5 && !b.RazresenoOdstojanjeIzmedjuMarkera(kX) && !Egzaktno(b, kX, v)) return nevazeci();
    if (!Drag(s, kY, u)) return nevazeci();
    if (faza5 && !Drag(s, kX, v)) return nevazeci();
    m_radni = b;
    if (Kompletiraj(s)) NapraviGeometrijuZaDrag(s, ugao, ucs, p, 0, 1);
}

void CKomandaTipskaSipkaJig::UpdateLuk(CTransform const& ucs, CTacka2d const& p)
{
    if (!m_bLuk) return;
    CTacka2d t = UUcs(m_luk, ucs);
    CTransform2d T;
    T.Transliraj(CVektor2d(p.GetX() * -1, p.GetY() * -1));
    // Undoes the placement, first the shift and then the rotation, so the point is given relative
    // to the start marker. With insertion (10, 0) and a 90 degree angle, a cursor at (10, 5)
    // becomes (0, 5) and then (5, 0).
    T.Rotiraj(CTacka2d(0, 0), -m_dUgao);
    t.Transformisi(T);
    CTipskiLinEnt c(m_tle);
    // A refused point leaves the preview empty and m_radni as it was.
    if (!c.PostaviSrednjuTackuLuka(t, CToler::gDefltTol)) return;
    NapraviGeometrijuZaDrag(c, m_dUgao, ucs, p, 0, 0);
    m_radni = c;
}

void CKomandaTipskaSipkaJig::NapraviGeometrijuZaDrag(CTipskiLinEnt const& tle, double ugao,
                                                     CTransform const& ucs, CTacka2d const& umetanje,
                                                     int nevazeci, int vodilja)
{
    // Stored as a member because UpdateTreca and UpdateLuk work with the angle of the last preview
    // drawn.
    m_dUgao = ugao;
    m_obican.m_bNevazeci = m_prikaz.m_bNevazeci = nevazeci;
    CTipskiLinEnt s(tle);
    // Invalid shapes arrive with free widths and are completed here; valid ones come ready from
    // their handlers. If completion fails, the preview stays empty with the flag already set.
    if (nevazeci && !Kompletiraj(s)) return;
    const CToler& tol = CToler::gDefltTol;
    OCArray<CPoliLinija2d> polilinije;
    s.GetDobijenePoliLinije(polilinije, tol);
    // The start marker must land on the insertion point, so it is moved to the origin before the
    // rotation. With the marker at (5, 0), 90 degrees and insertion (100, 50), the point (15, 0)
    // goes to (10, 0), (0, 10) and finally (100, 60).
    const CTacka2d c = s.GetMarkerDobijeniPos(s.GetPocMarkerX(), s.GetPocMarkerY());
    CTransform2d T;
    T.Transliraj(CVektor2d(-c.GetX(), -c.GetY()));
    T.Rotiraj(CTacka2d(0, 0), ugao);
    T.Transliraj(CVektor2d(umetanje.GetX(), umetanje.GetY()));
    for (int i = 0; i < polilinije.GetSize(); ++i)
    {
        CPoliLinija2d ravna(polilinije[i]);
        // Stops at the first empty polyline, so those after it are not drawn or made either.
        if (ravna.BrojCvorova() == 0) break;
        ravna.Transformisi(T);
        // The end heights are added before the transform of the UCS, so they rise along its Z axis
        // and not along that of the world.
        CPoliLinija3d poli = UProstor(s, ravna);
        poli.Transformisi(ucs);
        CSavijenaGeometrijaSipke g;
        g.m_geometrija.SetPoliLinija3d(poli, tol);
        NormalaPrave(g.m_geometrija, ucs);
        m_obican.m_geometrije.Add(g);
        if (m_nVrsta == evSipka)
        {
            CSavijenaGeometrijaSipke savijena;
            int uspeh = 0;
            // The bent geometry goes to the displayed preview alone. m_obican keeps the unbent
            // one, because the position and the bar are made from that.
            m_savijac.Modifikuj(uspeh, g.m_geometrija, savijena.m_geometrija, &savijena.m_mapa);
            m_prikaz.m_geometrije.Add(savijena);
        }
        else
            m_prikaz.m_geometrije.Add(g);
    }
    const int nX = s.GetNizVrednostiProjX().GetSize(), nY = s.GetNizVrednostiProjY().GetSize();
    auto uSvet = [&](CTacka2d t)
    {
        t.Transformisi(T);
        CTacka u(t);
        u.Transformisi(ucs);
        return u;
    };
    if (vodilja && m_nProjekcija >= 0)
    {
        auto koord = [&](bool poX)
        {
            const int i = m_nProjekcija;
            auto k = [&](int j) { return poX ? s.GetDobijenuKoordX(j) : s.GetDobijenuKoordY(j); };
            // The guide passes through the point of the projection that follows the cursor: its
            // lower end for code 0, its upper end for 2 and the middle otherwise. For ends at 20
            // and 60 these are 20, 60 and 40.
            return m_nKrajKod == 0 ? k(i) : m_nKrajKod == 2 ? k(i + 1) : (k(i) + k(i + 1)) / 2;
        };
        CDuz linija;
        if (m_bOsaX)
        {
            const double x = koord(true);
            linija = CDuz(uSvet(CTacka2d(x, 0)), uSvet(CTacka2d(x, s.GetDobijenuKoordY(nY))));
        }
        else
        {
            const double y = koord(false);
            linija = CDuz(uSvet(CTacka2d(0, y)), uSvet(CTacka2d(s.GetDobijenuKoordX(nX), y)));
        }
        m_obican.m_vodilja = m_prikaz.m_vodilja = linija;
        m_obican.m_bImaVodilju = m_prikaz.m_bImaVodilju = 1;
    }
    if (m_nVrsta == evOplata)
    {
        // Without projections on an axis a length of 1 stands in, so that the point still differs
        // from the origin and gives a direction. DoIt copies these three points for the
        // dimensions, so they belong to the last preview drawn.
        const double x = nX ? s.GetDobijenuKoordX(nX) : 1;
        const double y = nY ? s.GetDobijenuKoordY(nY) : 1;
        m_tIshodiste = uSvet(CTacka2d(0, 0));
        m_tPravacX = uSvet(CTacka2d(x, 0));
        m_tPravacY = uSvet(CTacka2d(0, y));
    }
}

void CKomandaTipskaSipkaJig::_MaterijalizujSipku(CId& sipka)
{
    sipka = CId();
    const CToler& tol = CToler::gDefltTol;
    // The extents are gathered over all polylines before the check, so one that lies too far out
    // stops the whole shape and no part of it is created.
    CGabarit gabarit;
    for (int i = 0; i < m_obican.m_geometrije.GetSize(); ++i)
        gabarit.Prosiri(m_obican.m_geometrije[i].m_geometrija.GetPoliLinija3d().GetGabarit());
    // A bar beyond the large-coordinate limit is not made: the command ends with the warning.
    if (!CProveraVelikihKoordinata::Provera(gabarit)) return;
    int prethodniBroj = 0;
    for (int i = 0; i < m_obican.m_geometrije.GetSize(); ++i)
    {
        CGeometrijaSipke geometrija(m_obican.m_geometrije[i].m_geometrija);
        CTransform T;
        // Geometry is stored in its canonical position and the placement separately in Tinv. This
        // lets NadjiJednakuPozicijuSipke recognise an equal shape that was placed elsewhere.
        geometrija.GetTransformacijuUkanonskiPolozaj(T, tol);
        geometrija.Transformisi(T);
        CTransform Tinv(T);
        Tinv.InvertujTransformaciju();
        std::unique_ptr<CPozicijaSipke> nova = NovaPozicija(m_buf, geometrija, Tinv, m_tle.GetIme());

        // The bar belongs to this function until DodajNovi takes it, so each way out before that
        // deletes it and closes the document if it was opened.
        auto* bar = new CSipka;
        bar->SetTipPokazivaca(1, m_buf.m_eTipPokazivaca1);
        bar->SetTipPokazivaca(2, m_buf.m_eTipPokazivaca2);
        bar->SetKomentar(m_buf.m_strKomentar);
        bar->SetKolicina(m_buf.m_nKolicina);
        bar->SetObostrano(m_buf.m_bObostrano);
        bar->SetSpecifikacija(m_buf.m_bSpecifikacija);
        Prikaz(*bar, m_buf.m_parametriPrikaza, m_buf.m_bUzengija);
        bar->SetTransform(Tinv);

        const int podRazred =
            m_buf.m_bUzengija && CFunkcionalnost::getR().m_Generalno.DajOdvojenPoslKoriscenUzengija() ? 1 : 0;
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)0, m_buf.m_strStilKote,
                                                    (EPodRazredStilaKotiranja)podRazred);

        CBaseManager mgr;
        CDokument* dok = CDokument::getW(mgr);
        if (!dok)
        {
            delete bar;
            return;
        }
        dok->SetTekucaOplata(m_buf.m_idOplata);
        COplata* oplata = dynamic_cast<COplata*>(mgr.getobjW(m_buf.m_idOplata));
        if (!oplata)
        {
            mgr.closeobj(dok);
            delete bar;
            S4_FATAL(L"pOplata");
            return;
        }
        // A second polyline's position takes the first free number above the first one's.
        if (prethodniBroj)
        {
            // Example: after position 4 the first four free numbers are requested. If they are 2,
            // 3, 6 and 7, the loop skips 2 and 3 and takes 6.
            CArray<int, int> slobodni;
            // At most that many free numbers lie below it, so the first one above is among them.
            if (oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(prethodniBroj, slobodni))
                for (int k = 0; k < slobodni.GetSize(); ++k)
                    if (slobodni[k] > prethodniBroj)
                    {
                        nova->SetRedniBr(slobodni[k]);
                        break;
                    }
        }
        CId idPozicije;
        // With this setting on, an equal position of the formwork is offered for reuse. If
        // accepted, idPozicije is set, the new position is discarded by its owner and
        // prethodniBroj keeps its value, as no number was used up.
        if (CFunkcionalnost::getR().m_Sipka.m_bPostojecaPozicija)
        {
            const int c = oplata->NadjiJednakuPozicijuSipke(nova.get(), nullptr, nullptr, tol);
            if (c >= 0)
            {
                const CId postojeca = std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayR(0))->DajId(c);
                int broj = 0;
                if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(postojeca)))
                {
                    broj = p->GetRedniBroj();
                    mgr.closeobj(p);
                }
                CString pitanje;
                pitanje.Format(
                    L"%s %d.\r\n%s", (const wchar_t*)gPyLang.Do(L"Zadata pozicija vec postoji, broj"), broj,
                    (const wchar_t*)gPyLang.Do(L"Da li zelite da iskoristite postojecu poziciju ?"));
                if (::MessageBoxW(nullptr, pitanje, gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONQUESTION) ==
                    IDYES)
                    idPozicije = postojeca;
            }
        }
        if (idPozicije.IsNull())
        {
            // The number has to be read before release gives the position away, because nova is
            // empty afterwards.
            prethodniBroj = nova->GetRedniBroj();
            idPozicije =
                std::unique_ptr<AObjectIdArray>(oplata->ObjectArrayW(0))->DodajNovi(nova.release(), mgr);
        }
        oplata->ZaprljaneTablice(1);
        mgr.closeobj(oplata);
        auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije));
        if (!pozicija)
        {
            mgr.closeobj(dok);
            delete bar;
            continue;
        }
        // The list takes over the bar, and sipka is overwritten in each round.
        sipka = std::unique_ptr<AEntityIdArray>(pozicija->EntityArrayW(0))->DodajNovi(bar, mgr);
        dok->SetTekucaPozicija(idPozicije);
        mgr.closeobj(pozicija);
        mgr.closeobj(dok);
    }
}

void CKomandaTipskaSipkaJig::_MaterijalizujOplatu()
{
    OCArray<AcDbObjectId> ids;
    for (int i = 0; i < m_obican.m_geometrije.GetSize(); ++i)
        MaterijalizujOplatu(m_obican.m_geometrije[i].m_geometrija.GetPoliLinija3d(), ids, 0);
}

void CKomandaTipskaSipkaJig::NapraviMrezuUPreseku(CId& idMreze)
{
    idMreze = CId();
    const CToler& tol = CToler::gDefltTol;
    CBaseManager mgr;
    auto mreza = std::make_unique<CMrezaUPreseku>();
    mreza->SetIndeksSecenja(m_mreza.m_nIndeksSecenja);
    // A mesh takes the first polyline alone, even if the shape has several.
    if (m_obican.m_geometrije.GetSize() > 0)
    {
        CGeometrijaSipke geometrija(m_obican.m_geometrije[0].m_geometrija);
        CPoliLinija3d const& p = geometrija.GetPoliLinija3d();
        if (p.BrojSegmenata() == 1 && p.BrojLukova() == 0)
        {
            CVektor z(0, 0, 1);
            z.Transformisi(Ucs());
            const AcGeVector3d zv = z.GetAcGeVector().normal();
            const AcGeVector3d d = CVektor(p.GetCvor(0), p.GetCvor(1)).GetAcGeVector().normal();
            const AcGeVector3d zxd = zv.crossProduct(d);
            CVektor normala;
            // A straight mesh gets its normal from the Z axis of the UCS: Z itself when
            // orthogonal, an arbitrary normal when parallel, otherwise the direction orthogonal to
            // the mesh that is nearest to Z. For d = (0.6, 0, 0.8) the products give (-0.48, 0,
            // 0.36), normalised to (-0.8, 0, 0.6).
            if (std::fabs(zv.dotProduct(d)) < 1e-9)
                normala = CVektor(zv);
            else if (zxd.isZeroLength())
                normala = CVektor(d).GetProizvoljnuNormalu(tol);
            else
                normala = CVektor(d.crossProduct(zxd).normal());
            geometrija.SetNormala(normala, tol);
        }
        mreza->SetGeometriju(geometrija);
    }
    mreza->PostaviBocneTacke(m_mreza.m_nBocneTacke);
    mreza->SetKomentar(m_mreza.m_strKomentar);
    CDefaultStilKoteEntiteta::Objekat().Postavi(EKlasaStilaKotiranja::Mreza, m_mreza.m_strStilKote, 0);
    mreza->SetUpravnuDuzinu(m_mreza.m_dUpravnaDuzina);
    mreza->GetArrayTabli() = m_mreza.m_tabli;
    mreza->SetStanjePoplocanosti(m_mreza.m_nStanjePoplocanosti);
    mreza->SetPodatkePoplocavanja(m_mreza.m_poplocavanje);
    Prikaz(*mreza, g_parametriIzgledaMrezePopPresek, 0);
    mreza->SetUpravno(m_mreza.m_bUpravnoPoplocavanje);
    mreza->SetObrnutiSmer(m_mreza.m_bObrniGeometrijuZaPopl);

    CDokument* dok = CDokument::getW(mgr);
    if (!dok) return;
    dok->SetTekucaPozicijaMreze(m_mreza.m_idPozicijaMreze);
    dok->SetTekucaOplata(m_mreza.m_idOplata);
    if (auto* pozicija = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(m_mreza.m_idPozicijaMreze)))
    {
        // Without a length across the cut the mesh adds nothing to the tables.
        if (!mreza->GetImaUpravnuDuzinu()) pozicija->SetSkipZapTab(1);
        // The skip flag is in force just while the list is obtained and is cleared right after, so
        // it does not stay on the position for later changes.
        std::unique_ptr<AEntityIdArray> lista(pozicija->EntityArrayW(1));
        pozicija->SetSkipZapTab(0);
        // The mesh is released to the list only if there is one; otherwise its owner frees it and
        // idMreze stays null, which DoIt reads as nothing to dimension.
        if (lista) idMreze = lista->DodajNovi(mreza.release(), mgr);
        mgr.closeobj(pozicija);
    }
    mgr.closeobj(dok);
    if (idMreze.IsNull()) return;
    if (auto* m = dynamic_cast<CMrezaUPreseku*>(mgr.getentW(idMreze)))
    {
        // Done once the mesh has its identifier and after the position and the document have been
        // closed, on the object opened again from the manager.
        m->GenerisiIndexeSecenja();
        mgr.closeent(m);
    }
}

namespace
{
// Whether the formwork takes one more bar position.
bool OplataImaMesta(CBaseManager& mgr, CId const& id)
{
    // A formwork that cannot be opened counts as having no room.
    TOtvoreno<COplata> o(mgr, id);
    return o && o->ImaMestaZaPozicije(1);
}

// Whether some formwork of the document takes one more bar position.
bool NekaOplataImaMesta()
{
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    if (!dok) return false;
    bool ima = false;
    {
        // The inner block destroys the list before the document it came from is closed. The loop
        // ends at the first formwork with room.
        std::unique_ptr<AObjectIdArray> oplate(dok->ObjectArrayR(0));
        for (int i = 0; oplate && !ima && i < oplate->BrojElemenata(); ++i)
            ima = OplataImaMesta(mgr, oplate->DajId(i));
    }
    mgr.closeobj(dok);
    return ima;
}
} // namespace

// Adds a position of a typical shape chosen in the dialog, without a drag and without a bar. The
// three references are written just before the return of 1, so on a refusal, a cancelled dialog or
// a failed opening the caller's values stay unchanged. A null oplata skips the check of one
// particular formwork.
int gfnStartKomandaTipskaSipkaZaSerije(CId& oplata, CId& pozicija, CTransform& polozaj, int ceoPresek)
{
    if (!oplata.IsNull())
    {
        // The manager lives just for this check and is gone before the modal dialog opens.
        CBaseManager mgr;
        if (!OplataImaMesta(mgr, oplata)) return 0;
    }
    {
        // The database is loaded here just to see whether it holds anything, and the block frees
        // it before the dialog starts.
        CBazaTipskihObjekata baza;
        baza.Load(etoSipka);
        if (baza.m_niz.GetSize() == 0)
        {
            CStavrixMessageBox::MessageBoxW(L"Baza tipskih sipki je prazna.", L"Upozorenje",
                                            MB_OK | MB_ICONWARNING);
            return 0;
        }
    }
    // With every formwork full the dialog would offer none.
    if (!NekaOplataImaMesta())
    {
        CString poruka;
        poruka.Format(L"$$%s", (const wchar_t*)gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
        CStavrixMessageBox::MessageBoxW(poruka, L"Greska", MB_OK | MB_ICONERROR);
        return 0;
    }
    STipskaTrBuffer buf;
    buf.m_idPozicija = pozicija;
    CDlgTipska dlg(buf, nullptr);
    dlg.SetPozvanaZaSeriju(oplata);
    dlg.SetPozvanaZaCeoPresek(ceoPresek);
    // Makes the host look up the dialog's resources in this module. The handle must be popped
    // after DoModal whatever the answer was, so the pop comes before the test for IDOK.
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    const INT_PTR odgovor = dlg.DoModal();
    acDocManager->popResourceHandle();
    if (odgovor != IDOK) return 0;
    CSavijacGeometrijeSipke savijac;
    dlg.PopuniSavijac(savijac, 0);

    const CToler& tol = CToler::gDefltTol;
    CTipskiLinEnt const& tle = dlg.GetTipskiLinEnt();
    OCArray<CPoliLinija2d> polilinije;
    tle.GetDobijenePoliLinije(polilinije, tol);
    if (polilinije.GetSize() == 0 || polilinije[0].BrojCvorova() == 0) return 0;
    CGeometrijaSipke geometrija;
    // No UCS and no insertion point take part here: the first polyline is used in the shape's own
    // coordinates, and polozaj therefore leads from the canonical position to those.
    geometrija.SetPoliLinija3d(UProstor(tle, polilinije[0]), tol);
    CTransform T;
    geometrija.GetTransformacijuUkanonskiPolozaj(T, tol);
    geometrija.Transformisi(T);
    // Runs after the move to the canonical position and with an identity transform, so a straight
    // bar orthogonal to the Z axis there gets that axis as its normal.
    NormalaPrave(geometrija, CTransform());
    CTransform Tinv(T);
    Tinv.InvertujTransformaciju();
    std::unique_ptr<CPozicijaSipke> nova = NovaPozicija(buf, geometrija, Tinv, tle.GetIme());

    CBaseManager mgr;
    CDokument* dok = CDokument::getW(mgr);
    if (!dok) return 0;
    dok->SetTekucaOplata(buf.m_idOplata);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(buf.m_idOplata));
    if (!o)
    {
        mgr.closeobj(dok);
        return 0;
    }
    // Ownership passes to the list of the formwork. A null identifier means that nothing was
    // added, and it is tested after both objects are closed so that no path leaves them open.
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(nova.release(), mgr);
    mgr.closeobj(o);
    mgr.closeobj(dok);
    if (id.IsNull()) return 0;
    oplata = buf.m_idOplata;
    pozicija = id;
    polozaj = Tinv;
    return 1;
}
