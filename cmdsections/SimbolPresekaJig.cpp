/*
 * Lets the user place a pair of linked section symbols by dragging: the sample holds and draws the
 * pair, the jig prepares it, runs two drags and has it added to the drawing. Pokreni first settles
 * the UCS, extents, style and label, then drags the position with m_nFaza 0 and the direction with
 * m_nFaza 1. During a drag, sampler stores the point or the angle in members and update applies it
 * to the target. The remembered settings are changed along the way, before the pair is placed.
 */
#include "cmdsections/SimbolPresekaJig.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/Rec.h"
#include "command/core/Ads.h"
#include "command/core/KotiranjeInterface.h"
#include "command/core/Misc.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Simbol.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/CoordSystems.h"
#include "host/DbExtents.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGeTol.h"
#include "settings/Funkcionalnost.h"

#include <memory>

CSimbolPresekaSample::CSimbolPresekaSample()
    : m_pIzvoriste(new CSimbolPresekaIzvoriste), m_pOdrediste(new CSimbolPresekaOdrediste)
{
    // The target has no id yet, so the source gets a plain pointer to it; Materijalizuj replaces
    // the pointer by ids and clears it.
    m_pIzvoriste->SetPrivremenoOdrediste(m_pOdrediste);
}

CSimbolPresekaSample::~CSimbolPresekaSample()
{
    // After a successful Materijalizuj both pointers are null and the deletes do nothing; after an
    // abandoned placement they free the pair.
    delete m_pIzvoriste;
    delete m_pOdrediste;
}

Adesk::Boolean CSimbolPresekaSample::subWorldDraw(AcGiWorldDraw* wd)
{
    if (m_pIzvoriste) m_pIzvoriste->worldDraw(wd);
    if (m_pOdrediste) m_pOdrediste->worldDraw(wd);
    return true;
}

bool CSimbolPresekaSample::Materijalizuj()
{
    if (!m_pIzvoriste || !m_pOdrediste) return false;
    CBaseManager mgr(nullptr, etlLevel1);
    CId idOdredista, idIzvorista;
    if (!mgr.addent(idOdredista, m_pOdrediste, ACDB_MODEL_SPACE)) return false;
    CSimbolPresekaOdrediste* odrediste = m_pOdrediste;
    // The target now belongs to the drawing, so the member is cleared at once; otherwise the
    // destructor would delete an entity of the database.
    m_pOdrediste = nullptr;
    if (!mgr.addent(idIzvorista, m_pIzvoriste, ACDB_MODEL_SPACE))
    {
        // The target is already in model space, so it is erased to leave no half pair there. The
        // source, still owned by the sample, must also drop its pointer to it.
        odrediste->erase();
        mgr.closeent(odrediste);
        m_pIzvoriste->SetPrivremenoOdrediste(nullptr);
        return false;
    }
    CSimbolPresekaIzvoriste* izvoriste = m_pIzvoriste;
    m_pIzvoriste = nullptr;
    // The links wait until here because the two ids are known only after both entities were added.
    odrediste->SetIzvoriste(idIzvorista);
    izvoriste->SetOdrediste(idOdredista);
    izvoriste->SetPrivremenoOdrediste(nullptr);
    mgr.closeent(odrediste);
    mgr.closeent(izvoriste);
    return true;
}

CSimbolPresekaJig::CSimbolPresekaJig(int fiksniKrajevi, int obrnuto, const CDuz& linija,
                                     const OCArray<AcDbObjectId>& ids, double razmera)
    : m_bFiksniKrajevi(fiksniKrajevi), m_bObrnuto(obrnuto), m_linija(linija), m_dRazmera(razmera)
{
    m_ids.Copy(ids);
}

AcDbEntity* CSimbolPresekaJig::entity() const
{
    // The jig interface wants a non-const pointer from a const method; the sample remains a member
    // of the jig, so the caller must not delete it.
    return const_cast<CSimbolPresekaSample*>(&m_sample);
}

CString CSimbolPresekaJig::KljucneReci() const
{
    CString reci;
    // The order of the keywords fixes the kKW1 offsets tested in Pokreni: Set 0, Izlaz 1, then
    // Razmera 2 and Labela 3, or Labela 2 when there are extents. Change both places together.
    if (m_gabarit.IsEmpty(CToler::gDefltTol))
    {
        CString razmera;
        gfnFormatDouble(razmera, m_dRazmera, 2, 0);
        reci.Format(L"$$%s<1:%s>/%s<%s>", gPyLang.Do(ZA_PREVOD(L"Set/Izlaz/Razmera")),
                    static_cast<const wchar_t*>(razmera), gPyLang.Do(ZA_PREVOD(L"Labela")),
                    static_cast<const wchar_t*>(m_strLabela));
    }
    else
        reci.Format(L"$$%s<%s>", gPyLang.Do(ZA_PREVOD(L"Set/Izlaz/Labela")),
                    static_cast<const wchar_t*>(m_strLabela));
    return reci;
}

void CSimbolPresekaJig::UnosLabele(const CString& sacuvana)
{
    CPerzistentniPodaciSimbolaPreseka& podaci = CPerzistentniPodaciSimbolaPreseka::Instance();
    CRec podrazumevana(CString(), podaci.m_nTipAlfabeta);
    ResetSectionLabel(podrazumevana);
    // When the remembered label does not fit its alphabet, the default stays the one the reset
    // gave.
    SetSectionLabelIfValid(podrazumevana, podaci.m_strLabela);
    CString prompt;
    prompt.Format(L"$$%s<%s>", gPyLang.Do(ZA_PREVOD(L"Labela")),
                  static_cast<const wchar_t*>(podrazumevana.m_strTekst));
    CString odgovor;
    if (!CAds::GetText(prompt, 1, odgovor)) return;
    if (odgovor.IsEmpty()) odgovor = podrazumevana.m_strTekst;
    m_strLabela = odgovor;
    m_sample.Odrediste()->SetLabela(odgovor);
    // 1 decimal, 2 letters, 0 neither.
    const int vrsta = SectionLabelKind(odgovor);
    // Such a label is still used on this symbol but not remembered: the next proposal could not
    // count on from it and would start over.
    if (vrsta == 0)
    {
        podaci.m_strLabela = sacuvana;
        return;
    }
    podaci.m_strLabela = odgovor;
    podaci.m_nTipAlfabeta = vrsta - 1;
}

int CSimbolPresekaJig::Pokreni(int zadataLabela, const CString& labela)
{
    m_gabarit.SetEmpty();
    m_strStil.Empty();
    m_strLabela.Empty();
    m_tacka[0] = m_tacka[1] = m_tacka[2] = 0;
    m_dUgao = 0;
    m_nFaza = 0;
    // This exit and the one for a failed mapping come before the remembered label is touched, so
    // they have nothing to restore.
    if (m_linija.IsEmpty(CToler::gDefltTol)) return kCancel;

    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d o;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(o, x, y, z);
    m_ucsPocetak = CTacka(o.x, o.y, o.z);
    m_ucsX = CVektor(x.x, x.y, x.z);
    m_ucsZ = CVektor(z.x, z.y, z.z);
    int greska = 0;
    // Brings world points into the plane of the UCS, so that the extents are measured along its
    // axes.
    const CCoordMapping mapa(m_ucsPocetak, m_ucsX, CVektor(y.x, y.y, y.z), greska, CToler::gDefltTol);
    if (greska) return kCancel;

    double razmeraCrteza = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        for (int i = 0; i < m_ids.GetSize(); ++i)
        {
            AcDbExtents okvir;
            bool ima = false;
            // An id the manager does not give as an entity is opened through the host instead; an
            // object without extents adds nothing to m_gabarit.
            if (const S4Entity* e = mgr.getentR(CId(m_ids[i])))
            {
                ima = e->getGeomExtents(okvir) == Acad::eOk;
                mgr.closeent(e);
            }
            else
            {
                AcDbEntity* h = nullptr;
                if (acdbOpenObject(h, m_ids[i], AcDb::kForRead) == Acad::eOk)
                {
                    ima = h->getGeomExtents(okvir) == Acad::eOk;
                    h->close();
                }
            }
            if (!ima) continue;
            for (const AcGePoint3d& p : {okvir.minPoint(), okvir.maxPoint()})
                m_gabarit.ProsiriZaTacku(mapa.To2d(CTacka(p.x, p.y, p.z)));
        }
        if (const CDokument* d = CDokument::getR(mgr))
        {
            m_strStil = d->GetStilKoteR().DajDefaultNazivStila(
                static_cast<int>(EKlasaStilaKotiranja::SimbolPreseka), 0);
            razmeraCrteza = d->GetRazmera();
            mgr.closeobj(d);
        }
    }

    CPerzistentniPodaciSimbolaPreseka& podaci = CPerzistentniPodaciSimbolaPreseka::Instance();
    // Taken before the proposal overwrites it; a cancelled position drag and a typed label of
    // neither kind put it back.
    const CString sacuvana = podaci.m_strLabela;
    CRec predlog(CString(), podaci.m_nTipAlfabeta);
    ResetSectionLabel(predlog);
    // A remembered "7" proposes "8"; an empty or unfitting one leaves the label of the reset.
    if (!podaci.m_strLabela.IsEmpty() && SetSectionLabelIfValid(predlog, podaci.m_strLabela))
        AdvanceSectionLabel(predlog);
    m_strLabela = podaci.m_strLabela = predlog.m_strTekst;
    // An empty given label (a cleared label edit) means the proposal.
    if (zadataLabela && !labela.IsEmpty())
    {
        if (const int vrsta = SectionLabelKind(labela))
        {
            podaci.m_strLabela = labela;
            podaci.m_nTipAlfabeta = vrsta - 1;
        }
        m_strLabela = labela;
    }

    CSimbolPresekaIzvoriste& izvoriste = *m_sample.Izvoriste();
    CSimbolPresekaOdrediste& odrediste = *m_sample.Odrediste();
    if (m_bFiksniKrajevi)
    {
        const EZavrsetakIzvorista z = m_bObrnuto ? ezObrnutSimbol : ezSimbol;
        izvoriste.SetZavrsetak1(z);
        izvoriste.SetZavrsetak2(z);
    }
    else
    {
        izvoriste.SetZavrsetak1(static_cast<EZavrsetakIzvorista>(podaci.m_nZavrsetak1));
        izvoriste.SetZavrsetak2(static_cast<EZavrsetakIzvorista>(podaci.m_nZavrsetak2));
    }
    izvoriste.SetUpravanTekst(podaci.m_bUpravanTekst);
    if (podaci.m_bJednodelan)
        izvoriste.SetParamRupe();
    else
        izvoriste.SetParamRupe(0.2, 1 - 2 * 0.2);
    izvoriste.SetNormala(m_ucsZ);
    odrediste.SetNormala(m_ucsZ);
    izvoriste.SetIzvoriste(m_linija);
    odrediste.SetLabela(m_strLabela);
    odrediste.SetStilKotiranja(m_strStil);

    odrediste.SetPravacOdredista(m_ucsX);
    if (m_gabarit.IsEmpty(CToler::gDefltTol))
        odrediste.SetPozicijaOdredista(m_ucsPocetak);
    else
    {
        // Starts the target above the section: half of b left of the centre and half of a over the
        // top edge. With extents from 0 to 100 in x, top 50, a = 10 and b = 40, the point is (30,
        // 55) in the UCS plane.
        double a = 0, b = 0;
        odrediste.GetGabaritOdredista(a, b);
        CTacka2d p;
        p.Set(m_gabarit.GetCentar().GetX() - b / 2, m_gabarit.GetMaxTeme().GetY() + a / 2);
        odrediste.SetPozicijaOdredista(mapa.To3d(p));
    }

    const bool bezGabarita = m_gabarit.IsEmpty(CToler::gDefltTol);
    for (;;)
    {
        // Built anew on every pass, since the keyword text shows the current label and scale,
        // which the branches below may have changed.
        m_linijaKomande.Make(ZA_PREVOD(L"Pozicija teksta"), KljucneReci(), 1);
        setDispPrompt(m_linijaKomande.TextCmdLine());
        setKeywordList(m_linijaKomande.TextInitGet());
        int status = drag();
        if (status == kNull) status = kKW1 + 1;
        if (status == kNormal) break;
        if (status == kKW1)
        {
            std::unique_ptr<AKotiranjeInterface> kotiranje(AKotiranjeInterface::Factory());
            if (!kotiranje) continue;
            SEditRefInfo vrsta(SEditRefInfo::etSimbolPreseka);
            CString stil = m_strStil;
            if (kotiranje->IzaberiStilKote(&vrsta, &stil))
            {
                odrediste.SetStilKotiranja(stil);
                m_strStil = stil;
            }
        }
        else if (status == kKW1 + 1)
            return 2;
        else if (status == kKW1 + 2 && bezGabarita)
        {
            // The answer goes into a copy, so a refused or out-of-range number leaves the current
            // scale as it was and the prompt comes back.
            double razmera = m_dRazmera;
            if (CAds::GetDouble(ZA_PREVOD(L"Razmera"), razmera) && razmera >= 0.01 && razmera <= 10000)
                m_dRazmera = razmera;
        }
        else if (status == kKW1 + (bezGabarita ? 3 : 2))
            UnosLabele(sacuvana);
        else if (status == kCancel)
        {
            podaci.m_strLabela = sacuvana;
            return kCancel;
        }
        else
            return status;
    }

    const CTacka tacka(m_tacka[0], m_tacka[1], m_tacka[2]);
    odrediste.SetPozicijaOdredista(tacka);
    // Scales the target about its own position, so it changes size without moving: a drawing at
    // 1:100 and a section at 1:50 give the factor 2. The test also keeps a scale of 0 out of the
    // division.
    if (m_dRazmera > 0)
    {
        CTransform skaliranje;
        skaliranje.Skaliraj(tacka, razmeraCrteza / m_dRazmera);
        odrediste.transformBy(skaliranje.GetAcGeMatrix3d());
    }

    // Switches sampler and update from the point to the angle; the position stored in m_tacka
    // stays fixed from now on and serves as the base point of the angle.
    m_nFaza = 1;
    m_linijaKomande.Make(ZA_PREVOD(L"Pravac teksta"), L"", -1);
    setDispPrompt(m_linijaKomande.TextCmdLine());
    setKeywordList(L"");
    // A normal end of the drag is 0; with any other status the pair is not added, and the sample
    // frees it with the jig.
    if (const int status = drag()) return status;
    // The same rotation as in update, from the UCS X axis and not from the current direction, so
    // that repeated angles do not add up.
    CVektor pravac = m_ucsX;
    pravac.Rotiranje(m_dUgao, m_ucsZ);
    odrediste.SetPravacOdredista(pravac);
    return m_sample.Materijalizuj() ? 0 : kCancel;
}

AcEdJig::DragStatus CSimbolPresekaJig::sampler()
{
    if (m_nFaza == 0)
    {
        // Accepting a null response lets Enter reach Pokreni as kNull, where it is treated as
        // Izlaz; the angle drag below does not ask for it.
        setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted));
        setKeywordList(m_linijaKomande.TextInitGet());
        AcGePoint3d p;
        const DragStatus status = acquirePoint(p);
        if (status != kNormal) return status;
        p = CMisc::GMP(p, 1);
        // An unchanged point is reported as such, which spares an update and a redraw; the angle
        // is handled alike.
        if (p.isEqualTo(AcGePoint3d(m_tacka[0], m_tacka[1], m_tacka[2]))) return kNoChange;
        m_tacka[0] = p.x;
        m_tacka[1] = p.y;
        m_tacka[2] = p.z;
        return kNormal;
    }
    if (m_nFaza == 1)
    {
        setUserInputControls(kAccept3dCoordinates);
        double ugao = 0;
        const DragStatus status = acquireAngle(ugao, AcGePoint3d(m_tacka[0], m_tacka[1], m_tacka[2]));
        if (status != kNormal) return status;
        if (ugao == m_dUgao) return kNoChange;
        m_dUgao = ugao;
        return kNormal;
    }
    return kNoChange;
}

Adesk::Boolean CSimbolPresekaJig::update()
{
    CSimbolPresekaOdrediste* odrediste = m_sample.Odrediste();
    // The sample has no target once Materijalizuj has handed it over.
    if (!odrediste) return true;
    if (m_nFaza == 0)
        odrediste->SetPozicijaOdredista(CTacka(m_tacka[0], m_tacka[1], m_tacka[2]));
    else if (m_nFaza == 1)
    {
        CVektor pravac = m_ucsX;
        pravac.Rotiranje(m_dUgao, m_ucsZ);
        odrediste->SetPravacOdredista(pravac);
    }
    return true;
}

void RunSimbolPresekaJig(int fiksniKrajevi, int obrnuto, const CDuz& linija, const OCArray<AcDbObjectId>& ids,
                         double razmera, int zadataLabela, const CString& labela)
{
    if (!ids.IsEmpty() && CFunkcionalnost::getR().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka == 0)
        return;
    // The jig lives only for this call: what was not added to the drawing is deleted on return.
    CSimbolPresekaJig jig(fiksniKrajevi, obrnuto, linija, ids, razmera);
    jig.Pokreni(zadataLabela, labela);
}
