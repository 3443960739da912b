/*
 * Lets the user place bar sections and then their dimension line or labels, as a state machine
 * over m_nStanje. PomeriPresek collects the bar points in a temporary model space entity; Izvrsi
 * copies it into m_presek, gathers the dimension points there and copies the result back;
 * GetPresekId clones the temporary into its position's list. During a drag, sampler stores the
 * point or angle, update applies it to m_presek, and entity hands that object to the host. For an
 * existing section there is no temporary, and Izvrsi works on m_presek alone.
 */
#include "cmdsections/PoprecniPresekJig.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Misc.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/dimensions/MultiOrtoMod.h"
#include "geometryzvx/dimensions/OrtoMod.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/CoordSystems.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeTol.h"

#include <memory>

namespace
{
// The order matters: sampler compares states by range and takes everything up to esPozicijaOznake
// as a request for a point.
enum EStanjeJiga : int
{
    esPrvaTacka = 0,
    esSledecaTacka = 1,
    esPocetakKotneLinije = 2,
    esPocetakOznake = 3,
    esPozicijaOznake = 4,
    esUgaoOznake = 5,
    esGotovo = 6,
};

// The keywords must keep the order of ETipKotiranjaPoprecnogPreseka, because Izvrsi casts the
// keyword's index straight to that type. The third keyword, index 2, is tkppPojedinacno.
const wchar_t kTipoviKotiranja[] = ZA_PREVOD(L"Zvezdasto/Paralelno/pOjedinacno/Nepovezano/Bez kote");

struct SUcs
{
    AcGePoint3d o;
    AcGeVector3d x, y, z;
};

SUcs Ucs()
{
    AcGeMatrix3d m;
    acdbUcsMatrix(m);
    SUcs ucs;
    m.getCoordSystem(ucs.o, ucs.x, ucs.y, ucs.z);
    return ucs;
}

bool OrtoUkljucen()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Without a working database ortho counts as off.
    return db && db->orthomode();
}
} // namespace

CPoprecniPresekJig::CPoprecniPresekJig(const CPodaciPojedinacnogPreseka& podaci, CPoprecniPresek* postojeci)
{
    // Copied first, so that the values from podaci set below override those of the existing
    // section.
    if (postojeci) m_presek.copyFrom(postojeci);
    m_presek.SetSpecifikacija(podaci.m_bSpecifikacija);
    m_presek.SetTipKotiranja((ETipKotiranjaPoprecnogPreseka)podaci.m_nTipKotiranja);
    m_presek.SetParent(podaci.m_idPozicije);
    m_presek.SetKomentar(podaci.m_strKomentar);
    m_presek.SetStilKotiranja(podaci.m_strStilKotiranja);
    m_presek.SetScaleFactor(podaci.m_dScaleFactor);
    const CParametriPrikazaEntiteta& prikaz = podaci.m_parametriPrikaza;
    // -1 marks a setting in which merged sections differ; skipping it lets the section keep its
    // own value.
    if (prikaz.m_nPrikazSaDebljinom != -1) m_presek.SetPrikazSaDebljinom(prikaz.m_nPrikazSaDebljinom);
    if (prikaz.m_bPrikazZaobljen != -1) m_presek.SetPrikazZaobljen(prikaz.m_bPrikazZaobljen);
    if (prikaz.m_dKoefVelKote != -1.0) m_presek.SetKoefVelKote(prikaz.m_dKoefVelKote);
    prikaz.PrebaciUInstSopstvenePodatkePrikaza(m_presek);
    // Without a temporary, PomeriPresek answers kCancel, ImaPreseka false and GetPresekId a null
    // id.
    if (postojeci) return;
    // The clone belongs to the unique_ptr until addent succeeds. If that fails, the clone is freed
    // here and m_idPrivremenog stays null.
    std::unique_ptr<CPoprecniPresek> klon(m_presek.clone());
    CId id;
    if (!m_mgr.addent(id, klon.get(), ACDB_MODEL_SPACE)) return;
    m_mgr.closeent(klon.release());
    m_idPrivremenog = id;
}

CPoprecniPresekJig::~CPoprecniPresekJig()
{
    // The temporary goes whether the command was finished or cancelled; a finished section lives
    // on as the separate clone made by GetPresekId.
    if (!m_idPrivremenog.IsNull()) m_mgr.removeent(m_idPrivremenog);
    CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = -1;
}

// Returns 0 when the points are placed, otherwise the status that ended the drag. With tacke given
// there is no dialogue: all points are added at once.
int CPoprecniPresekJig::PomeriPresek(const OCArray<CTacka>* tacke, const CVektor* normala)
{
    if (m_idPrivremenog.IsNull()) return kCancel;
    m_nStanje = esPrvaTacka;
    if (tacke)
    {
        if (tacke->IsEmpty()) return kCancel;
        auto* presek = static_cast<CPoprecniPresek*>(m_mgr.getentW(m_idPrivremenog));
        if (!presek) return kCancel;
        for (int i = 0; i < tacke->GetSize(); ++i)
            presek->DodajPresek((*tacke)[i]);
        presek->SetNormala(normala ? *normala : CVektor::zVektor);
        m_mgr.closeent(presek);
        m_nStanje = esGotovo;
        return 0;
    }
    while (m_nStanje != esGotovo)
    {
        Prompt();
        const DragStatus status = drag();
        // kKW1 is "Nazad" and kKW1 + 1 is "Kraj". Taking back the only point returns to
        // esPrvaTacka, whose prompt has no "Nazad".
        if (status == kNormal || status == kKW1)
        {
            auto* presek = static_cast<CPoprecniPresek*>(m_mgr.getentW(m_idPrivremenog));
            if (!presek) return kCancel;
            if (status == kNormal)
            {
                CProveraVelikihKoordinata::Provera(m_poslednja);
                // Placed points go into the temporary at once, while m_presek carries only the bar
                // under the cursor.
                presek->DodajPresek(m_poslednja);
                presek->SetNormala(m_normala);
                m_nStanje = esSledecaTacka;
            }
            else if (presek->BrisiPoslednjiPresek() && presek->BrojPreseka() == 0)
                m_nStanje = esPrvaTacka;
            m_mgr.closeent(presek);
        }
        else if (status == kKW1 + 1 || status == kNull)
            m_nStanje = esGotovo;
        else
            return status;
    }
    return 0;
}

bool CPoprecniPresekJig::ImaPreseka()
{
    if (m_idPrivremenog.IsNull()) return false;
    // The temporary is asked and not m_presek, since m_presek holds the dragged point even when
    // nothing has been placed.
    const S4Entity* e = m_mgr.getentR(m_idPrivremenog);
    auto* presek = dynamic_cast<const CPoprecniPresek*>(e);
    const bool ima = presek && presek->BrojPreseka() > 0;
    m_mgr.closeent(e);
    return ima;
}

void CPoprecniPresekJig::SetTipKotiranja(ETipKotiranjaPoprecnogPreseka tip)
{
    // Both copies are set, because Izvrsi overwrites m_presek with the temporary and would bring
    // the old type back.
    m_presek.SetTipKotiranja(tip);
    if (m_idPrivremenog.IsNull()) return;
    if (auto* presek = static_cast<CPoprecniPresek*>(m_mgr.getentW(m_idPrivremenog)))
    {
        presek->SetTipKotiranja(tip);
        m_mgr.closeent(presek);
    }
}

int CPoprecniPresekJig::Izvrsi()
{
    m_nPostavljenihOznaka = 0;
    CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = 0;
    m_presek.BrisiSveKote();
    if (!m_idPrivremenog.IsNull())
    {
        const S4Entity* e = m_mgr.getentR(m_idPrivremenog);
        // Replaces the single dragged bar in m_presek with all the bars placed by PomeriPresek.
        if (e) m_presek.copyFrom(e);
        m_mgr.closeent(e);
    }
    // Holds for the time of the dragging; rcppSve is set again before the result is copied to the
    // temporary.
    m_presek.SetRezimCrtanja(rcppPostojeceTacke);
    const int tip = m_presek.GetTipKotiranja();
    m_nStanje = tip == tkppPojedinacno ? esPozicijaOznake
                : tip == tkppBezKote   ? esGotovo
                                       : esPocetakKotneLinije;

    // The labels placed, each marked by a small circle while the jig runs.
    CAcadGlobalGraphObj oznake;
    while (m_nStanje != esGotovo)
    {
        Prompt();
        const DragStatus status = drag();
        if (m_nStanje == esPozicijaOznake && m_presek.BrojKota() > 0)
            oznake.AddCircle(m_presek.GetKota(m_presek.BrojKota() - 1), 0.1, CVektor::zVektor);
        // A status of kKW1 + 2 gives 2, which is tkppPojedinacno. The angle prompt offers no
        // keywords, so its status is never read as a type.
        const int izbor = status - kKW1;
        const bool kljucna = m_nStanje != esUgaoOznake && izbor >= tkppZvezdasto && izbor <= tkppBezKote;
        // An empty answer neither places a point nor ends the command; the same prompt comes
        // again.
        if (status == kNull && m_nStanje != esUgaoOznake) continue;
        // Any other ending, such as a cancel, leaves before the copy back, so the temporary keeps
        // the dimensions it had.
        if (status != kNormal && !kljucna) return status;
        if (kljucna)
        {
            const auto novi = (ETipKotiranjaPoprecnogPreseka)izbor;
            m_presek.SetTipKotiranja(novi);
            if (novi == tkppPojedinacno)
            {
                // Already placing labels: nothing more.
                if (m_nStanje == esPozicijaOznake) continue;
                // The label counter needs no reset: it grows only in esPozicijaOznake, and
                // switching from there to another type zeroes it.
                m_presek.BrisiSveKote();
                m_nStanje = esPozicijaOznake;
            }
            else if (novi == tkppBezKote)
            {
                m_presek.BrisiSveKote();
                m_nPostavljenihOznaka = 0;
                m_nStanje = esGotovo;
            }
            else if (m_nStanje != esPocetakKotneLinije)
            {
                // Reached after the first point of a line or from the labels: the points picked so
                // far are dropped and the line starts over. While the state is still
                // esPocetakKotneLinije, only the type changes.
                m_presek.BrisiSveKote();
                m_nPostavljenihOznaka = 0;
                m_nStanje = esPocetakKotneLinije;
            }
            continue;
        }
        switch (m_nStanje)
        {
        case esPocetakKotneLinije:
            // The unconnected type takes its direction from an angle, the other line types from a
            // second point.
            m_nStanje = m_presek.GetTipKotiranja() == tkppNepovezano ? esUgaoOznake : esPocetakOznake;
            break;
        case esPozicijaOznake:
            // One label is placed per bar. With 3 bars the counter runs 1, 2, 3 and the third
            // label ends the loop; until then it is the index of the next label and of the bar
            // being dragged.
            if (++m_nPostavljenihOznaka == m_presek.BrojPreseka())
            {
                m_nStanje = esGotovo;
                CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = -1;
                // Rebuilds the list in the same order with at most one label per bar.
                OCArray<CTacka> kote;
                for (int i = 0; i < m_presek.BrojKota() && i < m_presek.BrojPreseka(); ++i)
                    kote.Add(m_presek.GetKota(i));
                m_presek.BrisiSveKote();
                for (int i = 0; i < kote.GetSize(); ++i)
                    m_presek.DodajKotu(kote[i]);
            }
            else
                CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = m_nPostavljenihOznaka;
            break;
        // The second point or the angle completes the line.
        default:
            m_nStanje = esGotovo;
        }
    }
    m_presek.SetRezimCrtanja(rcppSve);
    // For an existing section the result stays in m_presek alone.
    if (!m_idPrivremenog.IsNull())
        if (auto* presek = static_cast<CPoprecniPresek*>(m_mgr.getentW(m_idPrivremenog)))
        {
            presek->copyFrom(&m_presek);
            m_mgr.closeent(presek);
        }
    return 0;
}

CId CPoprecniPresekJig::GetPresekId()
{
    if (m_idPrivremenog.IsNull()) return CId();
    const S4Entity* e = m_mgr.getentR(m_idPrivremenog);
    auto* privremeni = dynamic_cast<const CPoprecniPresek*>(e);
    // Cloned while the temporary is open. From here on the clone is independent, and every early
    // return frees it.
    std::unique_ptr<CPoprecniPresek> klon(privremeni ? privremeni->clone() : nullptr);
    m_mgr.closeent(e);
    if (!klon) return CId();
    const bool broji = klon->GetSpecifikacija() && klon->KolicinaZaSpecifikaciju() > 0;
    // Read before the parent is cleared, since this id is needed below to open the position.
    const CId idPozicije = klon->GetParent();
    klon->SetParent(CId());
    // An erased or refused position takes nothing.
    S4Object* o = idPozicije.IsNull() ? nullptr : m_mgr.getobjW(idPozicije);
    auto* pozicija = dynamic_cast<APozicijaSipke*>(o);
    if (!pozicija)
    {
        m_mgr.closeobj(o);
        return CId();
    }
    // Raised only around EntityArrayW, and only for a section that does not count in the schedule,
    // so the position does not keep the flag.
    if (!broji) pozicija->SetSkipZapTab(1);
    std::unique_ptr<AEntityIdArray> lista(pozicija->EntityArrayW(2));
    if (!broji) pozicija->SetSkipZapTab(0);
    // Release hands the clone to the list. Without a list the clone stays with its unique_ptr and
    // the answer is a null id.
    const CId id = lista ? lista->DodajNovi(klon.release(), m_mgr) : CId();
    // The list was obtained from the position, so it is let go before the position is closed.
    lista.reset();
    if (CDokument* dokument = CDokument::getW(m_mgr))
    {
        // The position becomes the current one whether or not DodajNovi gave an id.
        dokument->SetTekucaPozicija(idPozicije);
        m_mgr.closeobj(dokument);
    }
    m_mgr.closeobj(pozicija);
    return id;
}

void CPoprecniPresekJig::Prompt()
{
    const int tip = m_presek.GetTipKotiranja();
    switch (m_nStanje)
    {
    case esPrvaTacka:
        m_linija.Make(ZA_PREVOD(L"Polozaj poprecnog preseka sipke"), L"", -1);
        break;
    case esSledecaTacka:
        // Index 1 points at "Kraj", in line with PomeriPresek, where an empty answer ends the
        // placing just as "Kraj" does.
        m_linija.Make(ZA_PREVOD(L"Polozaj poprecnog preseka sipke"), ZA_PREVOD(L"Nazad/Kraj"), 1);
        break;
    case esPocetakKotneLinije:
        m_linija.Make(ZA_PREVOD(L"Pocetna tacka kotne linije"), kTipoviKotiranja, tip);
        break;
    case esPocetakOznake:
        m_linija.Make(ZA_PREVOD(L"Pocetna tacka oznake"), kTipoviKotiranja, tip);
        break;
    case esPozicijaOznake:
        m_linija.Make(ZA_PREVOD(L"Pozicija oznake"), kTipoviKotiranja, tip);
        break;
    default:
        m_linija.Make(ZA_PREVOD(L"Ugao oznake"), L"", -1);
    }
    setDispPrompt(m_linija.TextCmdLine());
    setKeywordList(m_linija.TextInitGet());
}

// Picks the base point from which the cursor is held to the x or y direction, depending on the
// state and the dimensioning type.
CTacka CPoprecniPresekJig::Orto(const CTacka& tacka, const CVektor& x, const CVektor& y) const
{
    const int n = m_presek.BrojPreseka();
    const int tip = m_presek.GetTipKotiranja();
    if (m_nStanje == esPocetakKotneLinije && n > 0)
    {
        if (tip == tkppParalelno)
        {
            // For parallel dimensioning every bar is offered as a base.
            OCArray<CTacka> tacke;
            for (int i = 0; i < n; ++i)
                tacke.Add(m_presek.GetPresek(i));
            return CMultiOrtoMod(tacka, x, y, tacke).Tacka(tacka);
        }
        if (tip == tkppZvezdasto || tip == tkppNepovezano)
        {
            // The base is the mean of the bar points: bars at x = 0, 10 and 20 give x = 10. The
            // test n > 0 above protects the division.
            CVektor zbir(0, 0, 0);
            for (int i = 0; i < n; ++i)
                zbir += CVektor(m_presek.GetPresek(i));
            return COrtoMod(CTacka::origin + zbir / n, x, y).Tacka(tacka);
        }
        return tacka;
    }
    // The second point is aligned with the first dimension point, which PostaviKotu has stored at
    // index 0.
    if (m_nStanje == esPocetakOznake && n > 0 && m_presek.BrojKota() > 0 &&
        (tip == tkppZvezdasto || tip == tkppParalelno))
        return COrtoMod(m_presek.GetKota(0), x, y).Tacka(tacka);
    return COrtoMod(CTacka::origin, x, y).Tacka(tacka);
}

AcEdJig::DragStatus CPoprecniPresekJig::sampler()
{
    const SUcs ucs = Ucs();
    // Read again at each sample, so the normal follows the current user coordinate system;
    // PomeriPresek stores it with the placed point.
    m_normala = ucs.z;
    int kontrole = kAccept3dCoordinates;
    // The first point cannot be skipped with an empty answer; the later point prompts accept one.
    if (m_nStanje >= esSledecaTacka && m_nStanje <= esPozicijaOznake) kontrole |= kNullResponseAccepted;
    // The start of the dimension line is left out of the host's ortho, because its base comes from
    // the bars through Orto.
    if (m_nStanje == esSledecaTacka || m_nStanje == esPocetakOznake || m_nStanje == esPozicijaOznake)
        kontrole |= kGovernedByOrthoMode;
    setUserInputControls((UserInputControls)kontrole);
    setKeywordList(m_nStanje == esUgaoOznake ? L"" : m_linija.TextInitGet());
    if (m_nStanje <= esPozicijaOznake)
    {
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p);
        if (status != kNormal) return status;
        CTacka tacka(CMisc::GMP(p, 1));
        if (OrtoUkljucen() && (m_nStanje == esPocetakKotneLinije || m_nStanje == esPocetakOznake))
            tacka = Orto(tacka, ucs.x, ucs.y);
        // Compared after the alignment, so cursor moves that end in the same aligned point cause
        // no update.
        if (tacka.GetAcGePoint().isEqualTo(m_poslednja.GetAcGePoint(), AcGeContext::gTol)) return kNoChange;
        m_poslednja = tacka;
        return kNormal;
    }
    if (m_nStanje == esUgaoOznake)
    {
        double ugao = 0;
        // The angle is measured from the start of the line. This state does not change
        // m_poslednja, so update can still use it as the base.
        const DragStatus status = acquireAngle(ugao, m_poslednja.GetAcGePoint());
        if (status != kNormal) return status;
        // A typed angle equal to the last one still gives the label its direction.
        if (ugao == m_dUgao && m_presek.BrojKota() >= 2) return kNoChange;
        m_dUgao = ugao;
        return kNormal;
    }
    return kNoChange;
}

Adesk::Boolean CPoprecniPresekJig::update()
{
    switch (m_nStanje)
    {
    case esPrvaTacka:
    case esSledecaTacka:
        m_presek.SetNormala(m_normala.Normal(CToler::gDefltTol));
        // Index 0 is overwritten at each sample, so the dragged section shows one moving bar and
        // does not grow.
        if (!m_presek.SetPresek(0, m_poslednja)) m_presek.DodajPresek(m_poslednja);
        break;
    case esPocetakKotneLinije:
        PostaviKotu(0, m_poslednja);
        break;
    case esPocetakOznake:
        PostaviKotu(1, m_poslednja);
        break;
    case esPozicijaOznake:
        // The first sample for a label appends it and later ones move it, until Izvrsi raises the
        // counter.
        PostaviKotu(m_nPostavljenihOznaka, m_poslednja);
        break;
    case esUgaoOznake:
    {
        const SUcs ucs = Ucs();
        CVektor pravac(ucs.x);
        pravac.Rotiranje(m_dUgao, CVektor(ucs.z));
        // The second point lies one unit from the first: from (5, 5) an angle of pi/2 gives (5, 6)
        // when the user axes match the world's.
        PostaviKotu(1, m_poslednja + pravac.Normal(CToler::gDefltTol));
        break;
    }
    default:
        break;
    }
    return true;
}

AcDbEntity* CPoprecniPresekJig::entity() const
{
    // The host needs a modifiable pointer from a const method. The object remains a member of the
    // jig and must not be deleted by the receiver.
    return const_cast<CPoprecniPresek*>(&m_presek);
}

void CPoprecniPresekJig::PostaviKotu(int i, const CTacka& tacka)
{
    // Appending puts the point at index i only when i equals the current count, so the indices
    // must be used in order from 0.
    if (!m_presek.SetKota(i, tacka)) m_presek.DodajKotu(tacka);
}
