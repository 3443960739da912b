/*
 * Runs the interactive placement of specifiers: an entity or a section line is picked, specifiers
 * are built in memory, follow the cursor as one temporary drawable and go into the drawing once
 * the point is accepted. The sample owns the specifiers until they are added; the jigs hold only
 * points, the current step and the prompts. The step is set before drag(), because sampler() and
 * update() choose by it what the cursor point means. sampler() stores the point, update() moves
 * the sample from its creation placement, and the command loop then adds the result.
 */
#include "cmdrefs/ui/SpecifikatorJig.h"

#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KotaJig.h"
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "command/core/Ads.h"
#include "command/core/EditRefInfo.h"
#include "command/core/Misc.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "coresvc/RegUtility.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "host/ge/AcGeTol.h"
#include "settings/ReportSettings.h"

namespace
{
const wchar_t kPozicija[] = ZA_PREVOD(L"Pozicija specifikatora");

// The name is read from the drawing on each call, so a change made in the style dialog shows at
// the next call. A drawing without a CDokument, or one whose CDokument cannot be opened, gives an
// empty name.
CString DefaultStilSpecifikatora()
{
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return CString();
    TOtvoreno<const CDokument> d{mgr, id};
    return d ? d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0) : CString();
}
} // namespace

// Both lists are cleared together because they share an index. The creation parameters stay, so
// the next specifier is made with the same ones.
void CSpecifikatorJigSample::Resetuj()
{
    m_specifikatori.clear();
    m_postavke.clear();
}

bool CSpecifikatorJigSample::Napravi(const CId& entitet, const CTacka& tacka)
{
    CSpecifikator* nov = nullptr;
    CTransform postavka;
    int redova = 0;
    double razmera = 0;
    const int ok = CSpecifikator::NapraviSpecifikatora(
        entitet, tacka, m_bSaTablicom, m_bVodoravno, m_dUgao, m_bLevo, m_bDesno, m_bGore, m_bDole, m_bObrtY,
        m_nBrojRedova, m_strStil, m_eVodoravno, m_eUspravno, m_bBezTablice, m_dSirina, nov, postavka, redova,
        razmera, 0);
    // Ownership is taken before the result is tested, so an object handed back along with a
    // failure is still deleted.
    std::unique_ptr<CSpecifikator> s(nov);
    if (!ok || !s) return false;
    m_specifikatori.push_back(std::move(s));
    // The placement must be stored for each specifier kept: Pomeri reads m_postavke at the
    // specifier's index.
    m_postavke.push_back(postavka);
    return true;
}

// The vector is the whole distance from the creation placement, not a step from the last position.
// Calls with (5,0) and then (8,0) leave a specifier 8 from its start, not 13, so repeated cursor
// moves do not add up.
void CSpecifikatorJigSample::Pomeri(const CVektor& pomak)
{
    CTransform translacija;
    translacija.Transliraj(pomak);
    for (size_t i = 0; i < m_specifikatori.size(); ++i)
    {
        CTransform t = m_postavke[i];
        t.DodajTransform(translacija);
        m_specifikatori[i]->SetTransform(t);
        m_specifikatori[i]->SetDefaultKote(nullptr);
    }
}

// Changes only the specifiers already made; m_strStil, which Napravi passes on for later ones,
// keeps its value.
void CSpecifikatorJigSample::PostaviStil(const CString& stil)
{
    for (const std::unique_ptr<CSpecifikator>& s : m_specifikatori)
        s->SetStilKotiranja(stil);
}

// Has to run before Napravi, which reads these members. The table flag is set here and nowhere
// else in the sample, so a specifier made without the dialog keeps the initial 0.
void CSpecifikatorJigSample::PreuzmiIzDijaloga(const CSpecifikatorSaTablicomDlg& dlg)
{
    m_bSaTablicom = 1;
    m_bVodoravno = dlg.m_bCrtajVodoravno;
    m_dUgao = dlg.m_dUgao;
    m_bLevo = dlg.m_bLevo;
    m_bDesno = dlg.m_bDesno;
    m_bGore = dlg.m_bGore;
    m_bDole = dlg.m_bDole;
    m_bObrtY = dlg.m_bObrtY;
    m_nBrojRedova = dlg.m_nBrojRedova;
    m_strStil = dlg.m_strStil;
    m_eVodoravno = dlg.m_eVodoravno;
    m_eUspravno = dlg.m_eUspravno;
    m_bBezTablice = dlg.m_bBezTablice;
    m_dSirina = dlg.m_dSirina;
}

std::vector<CId> CSpecifikatorJigSample::DodajUCrtez()
{
    CPlanKreiranja plan;
    for (std::unique_ptr<CSpecifikator>& s : m_specifikatori)
        plan.DodajEntitet(CId(), 0, std::move(s));
    // The pointers were moved into the plan and are null now. The lists must be emptied before
    // anything draws or moves the sample, since both dereference every element.
    Resetuj();
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    if (!r) return {};
    // Linking works on the ids the plan returned, so it comes after the plan has been applied. A
    // specifier that cannot be opened stays in the drawing and in the returned list, but is not
    // linked here.
    for (const CId& id : r.entiteti)
        if (TOtvoreno<const CSpecifikator> s{mgr, id}) s->ManageLinkToEntity(&mgr, true);
    return r.entiteti;
}

Adesk::Boolean CSpecifikatorJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    for (const std::unique_ptr<CSpecifikator>& s : m_specifikatori)
        s->worldDraw(wd);
    // True tells AutoCAD that the drawing is complete and no drawing per viewport is needed.
    return true;
}

bool gfnIzaberiStilSpecifikatora(const CId& entitet, CString& stil)
{
    SEditRefInfo info(Specifikator, tiSipka, tgsPoli);
    if (!entitet.IsNull())
    {
        // The entity describes the style context, but the class is put back to the specifier,
        // since the style wanted is the specifier's and not the entity's own.
        info = SEditRefInfo(entitet, nullptr);
        info.klasa = Specifikator;
    }
    CString izabran = DefaultStilSpecifikatora();
    if (!gfnIzaberiStilKote(info, izabran)) return false;
    // The result is the drawing's default read again after OK, not the name in izabran. On cancel
    // stil is left untouched.
    stil = DefaultStilSpecifikatora();
    return true;
}

void IzaberiStilSpecifikatora(CSpecifikatorJigSample& uzorak)
{
    CString stil;
    if (gfnIzaberiStilSpecifikatora(
            uzorak.BrojSpecifikatora() > 0 ? uzorak.Specifikator(0).GetEntity() : CId(), stil))
        uzorak.PostaviStil(stil);
}

// The drawing is opened twice: briefly for reading, to leave early when the settings are already
// there, and for writing only once the settings are loaded. If the named set-up cannot be fetched,
// the mark stays 0 and the next call tries again.
void gfnInicijalizujIzvestajDokumenta()
{
    {
        CBaseManager mgr;
        CId id;
        if (!CDokument::exists(mgr, id)) return;
        TOtvoreno<const CDokument> d{mgr, id};
        if (!d || d->GetInitReport() != 0) return;
    }
    const CString podrazumevano = CTabelaHartija::GetDefaultName();
    wchar_t ime[4096] = {};
    CRegUtility().ReadText(L"Init", L"ReportCfg", ime, 4096, podrazumevano, 1);
    CTabelaHartija tabela;
    tabela.LoadFromFile();
    CString naziv(ime);
    if (!tabela.DoesHartijaExist(naziv)) naziv = podrazumevano;
    CReportSettings podesavanja;
    if (!tabela.GetHartija(naziv, podesavanja)) return;
    CBaseManager mgr;
    CId id;
    if (!CDokument::exists(mgr, id)) return;
    if (TOtvoreno<CDokument> d{mgr, id, true})
    {
        d->GetReportSettingsW() = podesavanja;
        d->SetInitReport(1);
    }
}

// ---- Spec and TSpec ----

AcDbEntity* CSpecifikatorJig::entity() const
{
    return const_cast<CSpecifikatorJigSample*>(&m_uzorak);
}

// Meshes and CMontaznaArmatura are refused in both modes; with the table, also a bar whose
// position has spiral geometry. A bar whose position cannot be opened is accepted.
bool CSpecifikatorJig::Prihvata(const CId& id) const
{
    CBaseManager mgr;
    TOtvoreno<const AInstanca> e{mgr, id};
    if (!e || dynamic_cast<const CMreza*>(e.get()) || dynamic_cast<const CMontaznaArmatura*>(e.get()))
        return false;
    if (m_nMod == 1 && dynamic_cast<const ASipka*>(e.get()))
        if (TOtvoreno<const APozicijaSipke> p{mgr, e->GetParent()})
            return p->GetGeometrijuSipke().GetTip() != tgsSpirala;
    return true;
}

int CSpecifikatorJig::Pokreni()
{
    OCArray<AcRxClass*> klase;
    klase.Add(AInstanca::desc());
    for (;;)
    {
        m_uzorak.Resetuj();
        m_nKorak = ekIzbor;
        CId entitet;
        CTacka izabrana;
        while (entitet.IsNull())
        {
            // The keyword index follows the order in "Set/Izlaz": 0 is Set, 1 is Izlaz. With no
            // entity and any other value, such as the initial -1, the command ends as cancelled.
            int rec = -1;
            const CId id = CAds::SelectEntity(ZA_PREVOD(L"Selektovanje objekta"), ZA_PREVOD(L"Set/Izlaz"),
                                              klase, izabrana, rec);
            if (!id.IsNull())
            {
                if (Prihvata(id)) entitet = id;
                continue;
            }
            if (rec == 0)
                IzaberiStilSpecifikatora(m_uzorak);
            else if (rec == 1)
                return 0;
            else
                return kCancel;
        }
        if (m_nMod == 1)
        {
            // Only OK goes on: any other answer of the dialog is a cancel.
            if (!gfnNoviSpecifikatorSaTablicom(entitet, [&](const CSpecifikatorSaTablicomDlg& dlg)
                                               { m_uzorak.PreuzmiIzDijaloga(dlg); }))
                return kCancel;
            gfnInicijalizujIzvestajDokumenta();
        }
        CTacka bazna = izabrana;
        bazna.Transformisi(CTransform::GetConvert2dTo3d());
        // Both points start equal, so the first cursor position counts as a move only if it
        // differs from the base point.
        m_bazna = m_tekuca = bazna.GetAcGePoint();
        if (!m_uzorak.Napravi(entitet, bazna)) continue;

        m_nKorak = ekPostavljanje;
        m_linija.Make(kPozicija, ZA_PREVOD(L"Set"), -1);
        for (;;)
        {
            setDispPrompt(m_linija.TextCmdLine());
            setKeywordList(m_linija.TextInitGet());
            const DragStatus status = drag();
            if (status == kKW1)
            {
                // The same specifier is restyled and dragged on; m_tekuca is kept, so it does not
                // jump back to the base point.
                IzaberiStilSpecifikatora(m_uzorak);
                continue;
            }
            if (status != kNormal) return status;
            break;
        }
        m_nKorak = ekPostavljen;
        m_uzorak.DodajUCrtez();
    }
}

AcEdJig::DragStatus CSpecifikatorJig::sampler()
{
    if (m_nKorak != ekPostavljanje) return kNoChange;
    setUserInputControls(kAccept3dCoordinates);
    setSpecialCursorType(kNoSpecialCursor);
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p);
    if (status != kNormal) return status;
    AcGePoint3d t = CMisc::GMP(p, 1);
    if (OrtoUkljucen()) t = Ortogonalno(m_bazna, t);
    // An unchanged point is reported as no change, which spares the preview a redraw while the
    // cursor rests.
    if (t.isEqualTo(m_tekuca, AcGeContext::gTol)) return kNoChange;
    m_tekuca = t;
    return kNormal;
}

Adesk::Boolean CSpecifikatorJig::update()
{
    if (m_nKorak == ekIzbor)
    {
        m_tekuca = m_bazna;
        return true;
    }
    if (m_nKorak != ekPostavljanje) return true;
    // Back at the base point the specifiers take their creation placement, without a redraw.
    m_uzorak.Pomeri(CTacka(m_tekuca) - CTacka(m_bazna));
    return !m_tekuca.isEqualTo(m_bazna, AcGeContext::gTol);
}

// ---- MSpec ----

AcDbEntity* CMultiSpecifikatorJig::entity() const
{
    return const_cast<CSpecifikatorJigSample*>(&m_uzorak);
}

// Set is handled inside the loop, so a caller sees only other answers. Izlaz, the second keyword,
// arrives as kKW1 + 1.
int CMultiSpecifikatorJig::Pitaj(const wchar_t* prompt, const wchar_t* kljucneReci, int podrazumevana)
{
    m_linija.Make(prompt, kljucneReci, podrazumevana);
    for (;;)
    {
        setDispPrompt(m_linija.TextCmdLine());
        setKeywordList(m_linija.TextInitGet());
        const DragStatus status = drag();
        if (status != kKW1) return status;
        IzaberiStilSpecifikatora(m_uzorak);
    }
}

void CMultiSpecifikatorJig::NadjiPreseke()
{
    const CDuz presek{CTacka(m_prva), CTacka(m_druga)};
    CGabarit gabarit;
    presek.GetGabarit(gabarit);
    CProveraVelikihKoordinata::Provera(gabarit);
    m_preseci.RemoveAll();
    m_entiteti.RemoveAll();
    CBaseManager mgr;
    CSelectionConditionFence uslov(m_prva, m_druga);
    for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
    {
        const CId id = it;
        TOtvoreno<const AInstanca> e{mgr, id};
        if (!e || dynamic_cast<const CMontaznaArmatura*>(e.get())) continue;
        CGeometrijaInstance g;
        e->DajGeometrijuInstance(g);
        OCArray<CTacka> tacke;
        // The fence selection only proposes candidates; the entity's geometry decides. An entity
        // crossed several times counts once, at the first point returned, and the two lists grow
        // together so that one index serves both.
        if (!g.PresecaDuz(presek, &tacke) || tacke.GetSize() == 0) continue;
        m_preseci.Add(tacke[0]);
        m_entiteti.Add(id);
    }
}

int CMultiSpecifikatorJig::Pokreni()
{
    for (;;)
    {
        m_uzorak.Resetuj();
        m_nKorak = ekPrvaTacka;
        int status = Pitaj(ZA_PREVOD(L"Prva tacka preseka"), ZA_PREVOD(L"Set/Izlaz"), 1);
        if (status == kKW1 + 1) return 0;
        if (status != kNormal) return status;
        m_nKorak = ekDrugaTacka;
        status = Pitaj(ZA_PREVOD(L"Druga tacka preseka"), ZA_PREVOD(L"Set/Izlaz"), 1);
        if (status == kKW1 + 1) return 0;
        if (status != kNormal) return status;
        m_nKorak = ekPostavljanje;
        NadjiPreseke();
        // The index is a member because sampler() and update() read the current crossing point
        // through it during the drag.
        for (m_nTekuci = 0; m_nTekuci < m_entiteti.GetSize(); ++m_nTekuci)
        {
            if (!m_uzorak.Napravi(m_entiteti[m_nTekuci], m_preseci[m_nTekuci])) continue;
            m_tackaVucenja = m_preseci[m_nTekuci].GetAcGePoint();
            status = Pitaj(kPozicija, ZA_PREVOD(L"Set/Izlaz"), 1);
            if (status != kNormal) return status;
            // Each specifier is added as soon as it is placed, so leaving at the third keeps the
            // first two. Adding also empties the sample, so the next drag shows only the next
            // specifier.
            m_uzorak.DodajUCrtez();
        }
        m_nKorak = ekKraj;
    }
}

AcEdJig::DragStatus CMultiSpecifikatorJig::sampler()
{
    setUserInputControls((UserInputControls)(kAccept3dCoordinates | kNullResponseAccepted));
    AcGePoint3d p;
    DragStatus status;
    if (m_nKorak == ekDrugaTacka)
    {
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(p, m_prva);
    }
    else
    {
        setSpecialCursorType(kNoSpecialCursor);
        status = acquirePoint(p);
    }
    if (status != kNormal) return status;
    AcGePoint3d t = CMisc::GMP(p, 1);
    AcGePoint3d* cilj = &m_prva;
    if (m_nKorak == ekDrugaTacka)
        cilj = &m_druga;
    else if (m_nKorak == ekPostavljanje)
    {
        // Ortho is measured from the crossing point, and only during placement; the points of the
        // section line are taken as given.
        if (OrtoUkljucen()) t = Ortogonalno(m_preseci[m_nTekuci].GetAcGePoint(), t);
        cilj = &m_tackaVucenja;
    }
    if (t.isEqualTo(*cilj, AcGeContext::gTol)) return kNoChange;
    *cilj = t;
    return kNormal;
}

Adesk::Boolean CMultiSpecifikatorJig::update()
{
    switch (m_nKorak)
    {
    case ekPrvaTacka:
        // The second point starts at the first, so until the cursor leaves it the line has no
        // length and the next step reports nothing to redraw.
        m_druga = m_prva;
        return true;
    case ekDrugaTacka:
        return !m_druga.isEqualTo(m_prva, AcGeContext::gTol);
    case ekPostavljanje:
        m_uzorak.Pomeri(CTacka(m_tackaVucenja) - m_preseci[m_nTekuci]);
        return true;
    default:
        return true;
    }
}
