/*
 * Runs the tiling of a slab area as a small state machine: Izvrsi repeats the step named by
 * m_nStanje, and each step sets the next state itself. The steps share m_Podaci, to which the
 * dialog also holds a pointer, so picks in the drawing and entries in the dialog work on the same
 * data. Adding or deleting an opening has to change the area and the segment map together, because
 * holes are found by index and segment data by a key built from the contour number. The last step
 * tiles, adjusts the series, and only then sets their display and labels.
 */
#include "cmdbarseries/KomandaPoplocavanjePloceSerijama.h"
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/core/UgaoJig.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/AcadLayers.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/DbSymbolTable.h"
#include "host/EdInput.h"
#include "ui/DialogTemplate.h"

#include <cmath>
#include <numbers>

void PPSes()
{
    CKomandaPoplocavanjePloceSerijama komanda;
    komanda.Izvrsi();
}

CKomandaPoplocavanjePloceSerijama::CKomandaPoplocavanjePloceSerijama()
{
    CBaseManager mgr;
    // If the document cannot be opened, the metres per unit keep the default of m_Podaci.
    if (CDokument* dok = CDokument::getR(mgr))
    {
        m_Podaci.m_dMetaraPoJedinici = dok->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(dok);
    }
}

// Defined here and not in the header, because the unique_ptr needs the full dialog class to delete
// it and the header only declares that class.
CKomandaPoplocavanjePloceSerijama::~CKomandaPoplocavanjePloceSerijama() = default;

// Rounding down rather than towards zero makes negative angles work: -pi/2 is -0.25 of a turn,
// floor gives -1, and the result is 3pi/2. An angle of 5pi/2 gives pi/2, and exactly 2pi gives 0.
double CKomandaPoplocavanjePloceSerijama::SvediUgao(double a)
{
    const double krug = 2 * std::numbers::pi;
    return a - std::floor(a / krug) * krug;
}

void CKomandaPoplocavanjePloceSerijama::Izvrsi()
{
    // One dialog object serves all the showings. It points into m_Podaci, which is declared before
    // m_pDlg and so outlives it.
    m_pDlg = std::make_unique<CPoplocavanjeSerijamaDlg>(&m_Podaci);
    while (m_nStanje != eKraj)
    {
        switch (m_nStanje)
        {
        case eUnosOblasti:
            UnosOblasti();
            break;
        case eDijalog:
            Dijalog();
            break;
        case ePoplocavanje:
            Poplocavanje();
            break;
        default:
            // An unknown state ends the loop, which would otherwise spin without a step to run.
            m_nStanje = eKraj;
        }
    }
}

void CKomandaPoplocavanjePloceSerijama::PodrazumevaniSegmenti(int granica, int kontura)
{
    CPoliLinija3d p;
    m_Podaci.m_Povrsina.GetKaoPoli3d(granica, p, CToler::gDefltTol);
    // Data already stored under the same contour and segment is overwritten with the defaults.
    for (int s = 0; s < p.BrojSegmenata(); ++s)
        m_Podaci.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(kontura, s)] = CPodaciSegmentaOblArm();
}

void CKomandaPoplocavanjePloceSerijama::UnosOblasti()
{
    // The dialog is the next step unless the pick is cancelled or the area fails the check for
    // large coordinates; both replace the state with the end.
    m_nStanje = eDijalog;
    if (!CAds::GetPovrsina3d(m_Podaci.m_Povrsina, L"Oblast"))
    {
        m_nStanje = eKraj;
        return;
    }
    if (!CProveraVelikihKoordinata::Provera(m_Podaci.m_Povrsina.GetGabarit()))
    {
        m_nStanje = eKraj;
        return;
    }
    // A copy of the area as picked, taken before the dialog can add or delete openings in
    // m_Povrsina.
    m_Podaci.m_PovrsinaUneta = m_Podaci.m_Povrsina;
    PodrazumevaniSegmenti(-1, 0);
    // Contour 0 is the outline, so the hole with index 0 is contour 1, and so on.
    for (int k = 1; k <= m_Podaci.m_Povrsina.GetPovrsina2d().BrojRupa(); ++k)
        PodrazumevaniSegmenti(k - 1, k);
}

void CKomandaPoplocavanjePloceSerijama::Dijalog()
{
    HINSTANCE modul = nullptr;
    ui::FindDialogTemplate(CPoplocavanjeSerijamaDlg::IDD, &modul);
    {
        // The template is looked up in the module that holds it, and that module supplies the
        // resources only while the dialog is open.
        CResourceScope resursi(modul);
        m_pDlg->DoModal();
    }
    switch (m_pDlg->m_nIzlaz)
    {
    case CPoplocavanjeSerijamaDlg::eIzlazOK:
        m_Podaci.m_idLejer = CId(StandardniLejerId(m_Podaci.m_nZona != 0 ? eslGornjaZona : eslDonjaZona));
        m_nStanje = ePoplocavanje;
        break;
    case CPoplocavanjeSerijamaDlg::eIzlazOtvor:
    {
        // Temporary graphics show the outline and the holes while the user picks; they are cleared
        // before the dialog returns.
        CAcadGlobalGraphObj grafika;
        PrikaziOblast(grafika);
        // Without added openings there is nothing to choose between, so adding starts at once.
        // Cancelling the choice leads back to the dialog with no change.
        if (m_Podaci.m_arrDodateRupe.GetSize() == 0)
            DodavanjeOtvora(grafika);
        else
        {
            int izbor = -1;
            if (CAds::GetOption(L"Izaberite", L"Dodavanje/Brisanje", izbor))
            {
                if (izbor == 0)
                    DodavanjeOtvora(grafika);
                else if (izbor == 1)
                    BrisanjeOtvora(grafika);
            }
        }
        grafika.RemoveAll();
        m_nStanje = eDijalog;
        break;
    }
    case CPoplocavanjeSerijamaDlg::eIzlazPravac2:
    {
        double ugao = 0;
        // This exit turns m_Armatura1 alone, so the two directions need not stay perpendicular. A
        // cancelled pick keeps the old angle.
        if (UnosUgla(ugao)) m_Podaci.m_Armatura1.m_dUgao = SvediUgao(ugao);
        m_nStanje = eDijalog;
        break;
    }
    case CPoplocavanjeSerijamaDlg::eIzlazPravac1:
    {
        double ugao = 0;
        if (UnosUgla(ugao))
        {
            m_Podaci.m_Armatura2.m_dUgao = SvediUgao(ugao);
            // This exit turns both directions and makes them perpendicular. The sum is reduced
            // again because it can pass a full turn: 300 degrees for m_Armatura2 gives 390, which
            // becomes 30 for m_Armatura1.
            m_Podaci.m_Armatura1.m_dUgao = SvediUgao(m_Podaci.m_Armatura2.m_dUgao + std::numbers::pi / 2);
        }
        m_nStanje = eDijalog;
        break;
    }
    default:
        m_nStanje = eKraj;
    }
}

bool CKomandaPoplocavanjePloceSerijama::UnosUgla(double& ugao)
{
    CUgaoJig jig;
    if (!jig.Unos()) return false;
    ugao = jig.GetUgao();
    return true;
}

void CKomandaPoplocavanjePloceSerijama::PrikaziOblast(CAcadGlobalGraphObj& grafika)
{
    const CPovrsina3d& p = m_Podaci.m_Povrsina;
    for (int i = -1; i < p.GetPovrsina2d().BrojRupa(); ++i)
    {
        CPoliLinija3d granica;
        p.GetKaoPoli3d(i, granica, CToler::gDefltTol);
        grafika.AddPoliLiniju3d(granica);
    }
}

void CKomandaPoplocavanjePloceSerijama::DodavanjeOtvora(CAcadGlobalGraphObj& grafika)
{
    const CToler& tol = CToler::gDefltTol;
    for (;;)
    {
        CPovrsina3d izabrana;
        if (!CAds::GetPovrsina3d(izabrana, L"Oblast")) return;
        // The picked area's own frame carried into the slab's frame.
        CTransform uPlocu = izabrana.GetTransform();
        uPlocu.DodajTransform(m_Podaci.m_Povrsina.GetInvTransform());
        // The opening has to lie in the plane of the slab, which is the xy plane in the slab's own
        // frame. An area in another plane is passed over and the user picks again.
        if (CRavan(uPlocu).IsNotEqual(CRavan(CTransform()), tol)) continue;
        // Only the outer contour of the picked area becomes the opening; holes inside that area
        // are not used.
        CPoliLinija3d obris(*izabrana.GetPovrsina2d().GetKontura(), tol);
        obris.Transformisi(uPlocu);
        CPoliLinija2d rupa;
        obris.GetProjektovanuPoli2dSaLukovima(rupa, tol);
        // The test and the change are made on a copy, so a refused opening leaves the slab as it
        // was.
        CPovrsina2d oblast = m_Podaci.m_Povrsina.GetPovrsina2d();
        if (!oblast.MozeSeDodatiRupa(rupa, tol))
        {
            acutPrintf(L"\n%s\n",
                       static_cast<const wchar_t*>(gPyLang.Do(L"Greska. Rupa ne moze da se doda.")));
            continue;
        }
        oblast.DodajRupu(rupa);
        m_Podaci.m_Povrsina.SetPovrsina2d(oblast);
        CPoliLinija3d rupa3d;
        m_Podaci.m_Povrsina.GetKaoPoli3d(oblast.BrojRupa() - 1, rupa3d, tol);
        m_Podaci.m_arrDodateRupe.Add(rupa3d);
        PodrazumevaniSegmenti(oblast.BrojRupa() - 1, m_Podaci.m_arrDodateRupe.GetSize());
        grafika.AddPoliLiniju3d(rupa3d);
    }
}

void CKomandaPoplocavanjePloceSerijama::BrisanjeOtvora(CAcadGlobalGraphObj& grafika)
{
    const CToler& tol = CToler::gDefltTol;
    for (;;)
    {
        CString prompt;
        prompt.Format(L"\n%s: ", static_cast<const wchar_t*>(gPyLang.Do(L"Selektujte otvor")));
        ads_name entitet;
        ads_point tacka;
        // Any result other than a picked entity ends the deleting, a click on empty space
        // included.
        if (acedEntSel(prompt, entitet, tacka) != RTNORM) return;

        resbuf rb{};
        int pickbox = 0;
        // The pick box is measured in pixels. Two pixel points that far apart are turned into
        // drawing coordinates, and their x distance becomes the tolerance, so it follows the zoom.
        // If the variable cannot be read, the tolerance is zero.
        if (acedGetVar(L"PICKBOX", &rb) == RTNORM && rb.restype == RTSHORT) pickbox = rb.resval.rint;
        AcGePoint3d p0, p1;
        acedCoordFromPixelToWorld(CPoint(0, 0), p0);
        acedCoordFromPixelToWorld(CPoint(pickbox, pickbox), p1);
        const double tolerancija = std::fabs(p1.x - p0.x);

        AcGeMatrix3d ucs;
        acdbUcsMatrix(ucs);
        // The picked point comes in the user coordinate system. It is taken to world coordinates
        // and carried along the z axis of that system onto the plane of the slab, because the
        // picked entity may lie above or below it.
        CTacka uSvetu(AcGePoint3d(tacka[0], tacka[1], tacka[2]).transformBy(ucs));
        CVektor z = CVektor::zVektor;
        z.Transformisi(CTransform(ucs));
        int greska = 0;
        const CPrava prava(uSvetu, z, greska);
        CTacka presek;
        if (greska || CRavan(m_Podaci.m_Povrsina.GetTransform()).OdnosSaPravom(prava, presek, tol) != 3)
            return;
        presek.Transformisi(m_Podaci.m_Povrsina.GetInvTransform());
        const CTacka2d u2d = presek.To2d();

        CPovrsina2d oblast = m_Podaci.m_Povrsina.GetPovrsina2d();
        bool obrisana = false;
        // The index moves on only when a hole stays, because deleting one shifts the later holes
        // down into its place. One pick deletes each hole whose edge is within the tolerance.
        for (int j = 0; j < oblast.BrojRupa();)
        {
            CTacka2d najbliza;
            int segment = -1;
            if (oblast.GetRupu(j)->NajblizaTackaNaPoliliniji(u2d, najbliza, segment, tol) > tolerancija)
            {
                ++j;
                continue;
            }
            oblast.BrisiRupu(j);
            if (j < m_Podaci.m_arrDodateRupe.GetSize()) m_Podaci.m_arrDodateRupe.RemoveAt(j);
            // Contour j + 1 goes; the higher ones move down by one.
            const unsigned long obrisanaKontura = (unsigned long)j + 1;
            // The new keys are gathered in a second map, since changing keys in the map being
            // walked would disturb the walk. When hole 0 goes, contour 1 is dropped, and segment 3
            // of contour 2 moves from key 131075 to 65539.
            CMapaPodatakaSegmenata mapa;
            POSITION pos = m_Podaci.m_mapSegmenti.GetStartPosition();
            while (pos)
            {
                unsigned long kljuc = 0;
                CPodaciSegmentaOblArm s;
                m_Podaci.m_mapSegmenti.GetNextAssoc(pos, kljuc, s);
                const unsigned long kontura = kljuc / 65536ul;
                if (kontura == obrisanaKontura) continue;
                mapa[kontura > obrisanaKontura ? kljuc - 65536ul : kljuc] = s;
            }
            // The old map is emptied before the copy back; otherwise the data of the deleted
            // contour and the former highest keys would remain.
            m_Podaci.m_mapSegmenti.RemoveAll();
            pos = mapa.GetStartPosition();
            while (pos)
            {
                unsigned long kljuc = 0;
                CPodaciSegmentaOblArm s;
                mapa.GetNextAssoc(pos, kljuc, s);
                m_Podaci.m_mapSegmenti[kljuc] = s;
            }
            obrisana = true;
        }
        if (obrisana) m_Podaci.m_Povrsina.SetPovrsina2d(oblast);
        grafika.RemoveAll();
        PrikaziOblast(grafika);
    }
}

namespace
{
// The ids of the created series that are series in the drawing, in order.
CArray<CId, CId const&> Serije(const OCArray<CPodaciNapravljeneSerije>& napravljene)
{
    CArray<CId, CId const&> ids;
    CBaseManager mgr;
    for (int i = 0; i < napravljene.GetSize(); ++i)
        if (S4Entity* e = mgr.getentR(napravljene[i].m_id))
        {
            if (dynamic_cast<ASerija*>(e)) ids.Add(napravljene[i].m_id);
            mgr.closeent(e);
        }
    return ids;
}

void PrikazSerije(ASerija& s)
{
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaSerije;
    s.SetPrikazZaobljen(p.m_bPrikazZaobljen);
    s.SetPrikazSaDebljinom(p.m_nPrikazSaDebljinom);
    s.SetKoefVelKote(p.m_dKoefVelKote);
    s.PostaviCrtajOkvir(p.m_bCrtajOkvir);
    p.PrebaciUInstSopstvenePodatkePrikaza(s);
    // Full and sparse display exist here only for the constant series. The true bar geometry is
    // set only if full display is on after the line above.
    if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(&s))
    {
        k->SetPunPrikaz(p.m_bPunPrikaz);
        k->SetRetko(p.m_bRetko);
        if (k->GetPunPrikaz()) k->PostaviJeLiPravaGeometrijaReprezenta(p.m_bPravaGeometrijaReprezenta);
    }
}

} // namespace

void CKomandaPoplocavanjePloceSerijama::Poplocavanje()
{
    // Tiling is the last step whatever its outcome, so the state is set first. The constructor of
    // popl does the tiling, and the ids, messages and starting data are then read from it.
    m_nStanje = eKraj;
    const CPoplOblastiSer popl(&m_Podaci, 0);
    for (const CPoplOblastiSer::SPoruka& p : popl.GetPoruke())
        CStavrixMessageBox::MessageBoxW(p.m_strPoruka, p.m_strNaslov, p.m_nIkona);
    CArray<CId, CId const&> ids = Serije(popl.GetArrId());
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(ids, popl.GetMapPocPodataka(), 1);
    // In the lower zone the second group of series is adjusted on its own, with its own starting
    // data, and only then joins ids, so that the loop below gives it display and labels too.
    if (m_Podaci.m_nZona == 0)
    {
        CArray<CId, CId const&> podeone = Serije(popl.GetArrIdPodeona());
        CPodesavanjePolozajaSerija::PodesavanjePolozaja(podeone, popl.GetMapPocPodatakaPodeona(), 1);
        ids.Append(podeone);
    }

    const AcDbObjectId lejer = StandardniLejerId(m_Podaci.m_nZona == 0 ? eslDonjaZona : eslGornjaZona);
    {
        AcDbLayerTableRecord* zapis = nullptr;
        const Acad::ErrorStatus status = acdbOpenObject(zapis, lejer, AcDb::kForWrite);
        S4_ASSERT(status == Acad::eOk);
        if (status == Acad::eOk)
        {
            // A layer that is switched off would hide the new series and their labels. If the
            // layer cannot be opened, the labelling still goes on.
            if (zapis->isOff()) zapis->setIsOff(false);
            zapis->close();
        }
    }

    CBaseManager mgr;
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        auto* pSerija = dynamic_cast<ASerija*>(mgr.getentW(ids[i]));
        S4_ASSERT(pSerija);
        if (!pSerija) continue;
        // The display is set before the label is made, while the series is open for writing.
        PrikazSerije(*pSerija);
        CKota::KotirajSeriju(mgr, ids[i], *pSerija, m_Podaci.m_strStilKote, lejer);
        mgr.closeent(pSerija);
    }
}
