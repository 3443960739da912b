/*
 * Makes constructive reinforcement along a picked line, over an area, on a section, or out of
 * existing constant series. The first three commands collect geometry in the drawing and pass it
 * to one dialog class, and PrikaziDoKraja then alternates between the dialog and further picks
 * until OK or Cancel. The conversion can be started from an option at the first prompt of the line
 * command. It checks each selected series, builds the pieces in memory while the series is open
 * for reading, and starts changing the drawing only when all of them could be built.
 */
#include "cmdbarseries/KomandeKonstruktivneArmature.h"
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/jigs/UnosDuzi.h"
#include "cmdbarseries/jigs/UnosOblastiIPravca.h"
#include "command/core/Ads.h"
#include "command/core/DuzinaJig.h"
#include "command/core/KotiranjeInterface.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDb.h"
#include "ui/DialogTemplate.h"

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Shows the dialog until it ends with OK (true) or Cancel; korak does the picks of the other
// exit states and sets the exit state to 1 when the pick was cancelled.
bool PrikaziDoKraja(CMontaznaArmaturaDlg& dlg, const std::function<void(CMontaznaArmaturaDlg&)>& korak)
{
    // The module that registered the dialog's template is this one.
    HINSTANCE modul = nullptr;
    ui::FindDialogTemplate(CMontaznaArmaturaDlg::IDD, &modul);
    for (;;)
    {
        // The dialog's module supplies the resources only while the dialog is open; it is taken
        // off before the picks in korak run.
        ui::PushResourceModule(modul);
        dlg.DoModal();
        ui::PopResourceModule();
        if (dlg.m_nIzlaz == CMontaznaArmaturaDlg::eIzlazOK) return true;
        if (dlg.m_nIzlaz == CMontaznaArmaturaDlg::eIzlazOdustani) return false;
        // The exit state is tested only right after a showing, so a pick cancelled in korak brings
        // the dialog up again and does not end the command.
        korak(dlg);
    }
}

void Kotiraj(const CId& id)
{
    if (std::unique_ptr<AKotiranjeInterface> k{AKotiranjeInterface::Factory()}) k->Kotiraj(id, false);
}
} // namespace

// Returns 1 only when duz holds a usable segment. Cancelling, or choosing the conversion, returns
// 0, and the caller then has nothing more to do.
int UnosDuziKontar(SUnosDuzi& unos, CDuz& duz)
{
    const CToler& tol = CToler::gDefltTol;
    unos.m_nKorak = 0;
    for (;;)
    {
        int opcija = -1;
        if (unos.m_nKorak == 0)
        {
            switch (CAds::GetPoint3d(L"Prva tacka", L"Konverzija", opcija, unos.m_prvaTacka, nullptr))
            {
            case RTNORM:
                // From here on the loop asks for the second point, with the first one as its base.
                // Results not handled in the switches just repeat the current prompt.
                unos.m_nKorak = 1;
                break;
            case RTKWORD:
                // The conversion runs here in full; the 0 afterwards keeps KomandaKontar from
                // opening its dialog.
                KonverzijaKonstSerija();
                return 0;
            case RTCAN:
                return 0;
            }
            continue;
        }
        switch (CAds::GetPoint3d(L"Krajnja tacka", L"", opcija, unos.m_krajnjaTacka, &unos.m_prvaTacka))
        {
        case RTNORM:
            // A second point equal to the first within the tolerance gives no direction, so the
            // prompt is repeated.
            if (unos.m_krajnjaTacka.IsNotEqual(unos.m_prvaTacka, tol))
            {
                duz.SetTemena(unos.m_prvaTacka, unos.m_krajnjaTacka);
                return !duz.IsEmpty(tol);
            }
            break;
        case RTCAN:
            return 0;
        }
    }
}

void KomandaKontar()
{
    const CToler& tol = CToler::gDefltTol;
    SUnosDuzi unos;
    CDuz duz;
    if (!UnosDuziKontar(unos, duz)) return;
    CVektor normala(0, 0, 1);
    normala.Transformisi(CTransform::GetConvert2dTo3d());
    // The normal of the current drawing plane serves only if it is perpendicular to the line. A
    // line from (0,0,0) to (0,0,3) in a horizontal plane is parallel to that normal, so some
    // normal of the line itself is taken instead.
    if (!normala.Ortogonalan(duz.GetVektor(), tol)) normala = duz.GetVektor().GetProizvoljnuNormalu(tol);
    CGabarit g;
    duz.GetGabarit(g);
    if (!CProveraVelikihKoordinata::Provera(g)) return;

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaLiniju(duz, normala);
    PrikaziDoKraja(dlg,
                   [](CMontaznaArmaturaDlg& d)
                   {
                       CDuzinaJig jig;
                       if (jig.Unos(0))
                           d.m_dUnetaDuzina = jig.GetDuzina();
                       else
                           d.m_nIzlaz = CMontaznaArmaturaDlg::eIzlazOdustani;
                   });
}

void KomandaKontob()
{
    const CToler& tol = CToler::gDefltTol;
    SUnosOblastiIPravca unos;
    CDuz pravac;
    CPovrsina3d oblast;
    if (!unos.Unesi(pravac, oblast)) return;
    CTacka a = pravac.GetTeme1(), b = pravac.GetTeme2();
    // The direction is carried into the frame of the area and loses its z there. A direction
    // perpendicular to the area shrinks to a point, and the command ends.
    a.Transformisi(oblast.GetInvTransform());
    b.Transformisi(oblast.GetInvTransform());
    const CDuz2d pravac2d(a.To2d(), b.To2d());
    if (pravac2d.IsEmpty(tol)) return;

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaOblast(pravac2d, oblast);
    // The label is made only after OK, from the id that the dialog gives for what it made.
    if (PrikaziDoKraja(dlg, [](CMontaznaArmaturaDlg& d) { d.KorakUCrtezu(); }))
        Kotiraj(dlg.DajIdNapravljene());
}

void KomandaKontpr()
{
    CPoliLinija2d poli2d;
    CTransform uRavan;
    if (!CAds::GetPovrsina3d_ili_Poli3d(poli2d, uRavan)) return;
    CPoliLinija3d presek(poli2d, CToler::gDefltTol);
    presek.Transformisi(uRavan);
    // The section was entered in its own plane, so the z axis of that plane, carried by the same
    // transformation, is its normal.
    CVektor normala(0, 0, 1);
    normala.Transformisi(uRavan);

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaPresek(presek, normala);
    if (PrikaziDoKraja(dlg, [](CMontaznaArmaturaDlg& d) { d.KorakUCrtezu(); }))
        Kotiraj(dlg.DajIdNapravljene());
}

namespace
{
// A series becomes constructive reinforcement when its position is constant with a straight
// polyline bar (one segment, no arc) without hooks of kind 1 or 2 and its line is not radial.
bool MozeUKonstruktivnu(const CKonstSerijaUosnovi& serija, const APozicijaSipke& pozicija)
{
    const CGeometrijaSipke& g = pozicija.GetGeometrijuSipke();
    auto kuka = [&](int kraj)
    {
        const int tip = pozicija.GetTipKuke(kraj);
        return tip == etkKuka || tip == etkKukaObrnuta;
    };
    // NapraviKomade passes on only one straight segment and a bar length, so bends, arcs and these
    // hooks would be lost in the conversion.
    return pozicija.Konstantna() && g.GetTip() == tgsPoli && g.GetPoliLinija3d().BrojSegmenata() == 1 &&
           g.GetPoliLinija3d().BrojLukova() == 0 && !kuka(1) && !kuka(2) &&
           !serija.GetLinijaSerije().GetRadijalno();
}

// One piece per segment with bars: on the middle bar of the segment, over the segment's
// length at its spacing. The series line lies in the drawing while the new pieces keep their
// geometry unscaled: it is brought into the series' unscaled frame and the series' scale goes
// to the piece. False when the bars and the segments do not agree.
bool NapraviKomade(const CKonstSerijaUosnovi& serija, const APozicijaSipke& pozicija, const CString& stil,
                   std::vector<std::unique_ptr<CMontaznaArmatura>>& komadi)
{
    const CToler& tol = CToler::gDefltTol;
    const CLinijaSerije& linija = serija.GetLinijaSerije();
    const OCArray<CSegmentLinijeSerije>& segmenti = linija.GetSegmenteLS();
    const double m = pozicija.GetGeometrijuSipke().Duzina();
    const double L = serija.GetDuzinaReprezenta();
    OCArray<CDuz> reprezenti;
    // One segment needs just a key bar, and index 0 is used below. With more segments the bars of
    // the whole series are listed, so that the middle one of each segment can be found by
    // counting.
    if (segmenti.GetSize() == 1)
        linija.GetKljucneReprezente(L, serija.GetParamPresekRepSred(), serija.GetParamPresekRepPoc(),
                                    serija.GetParamPresekRepKraj(), reprezenti, tol);
    else
        serija.GetReprezente(L, serija.GetParamPresekRepSred(), serija.GetParamPresekRepPoc(),
                             serija.GetParamPresekRepKraj(), reprezenti, tol);
    const CVektor normala = linija.GetNormaluNaRavan();
    const CTransform skala = serija.GetTransformSkal();
    CTransform uNeskalirani = skala;
    // A scale that cannot be inverted leaves no way into the unscaled frame, so nothing is built.
    if (!uNeskalirani.InvertujTransformaciju()) return false;
    const double s = serija.GetScaleFactor();

    int r = 0;
    for (int i = 0; i < segmenti.GetSize(); ++i)
    {
        const CSegmentLinijeSerije& seg = segmenti[i];
        int a = seg.GetBrojKomada();
        int k = 0;
        if (segmenti.GetSize() > 1)
        {
            if (seg.ImaNulaKomada()) continue;
            // Only bars that are really there count, because r has to keep step with the list of
            // bars. Segments of 5 and 4 bars give k = 0 + 4/2 = 2 and r = 5, then k = 5 + 3/2 = 6
            // and r = 9.
            a -= seg.GetBrojIskljucenihSipkiIzBroja();
            if (a <= 0) continue;
            k = r + (a - 1) / 2;
            r += a;
        }
        // The counts and the list disagree. Pieces already made stay in komadi, whose owner frees
        // them.
        if (k >= reprezenti.GetSize()) return false;
        CDuz duz = reprezenti[k];
        duz.Transformisi(uNeskalirani);
        auto komad = std::make_unique<CMontaznaArmatura>();
        komad->SetDuz(duz, normala);
        komad->SetDuzinaSipke(m);
        // A single bar has no spacing, so only its count is set. Otherwise length and spacing are
        // divided by the scale: 2000 and 200 at scale 2 are stored as 1000 and 100.
        if (a < 2)
            komad->PostaviBrojKomada(a);
        else
            komad->SetLEN(linija.GetDuzinaSegmenta(i, 0, tol) / s, seg.GetRazmak() / s, a);
        // The scale is applied after the unscaled geometry is set, which puts the piece back at
        // the size and place of the series.
        komad->transformBy(skala.GetAcGeMatrix3d());
        komad->SetKomentar(serija.GetKomentar());
        komad->SetObostrano(serija.GetObostrano());
        komad->SetStilKotiranja(stil);
        komad->SetCelikOblArm(pozicija.GetStrCelik(), pozicija.GetStrOblArm());
        komad->SetSpecifikacija(serija.GetSpecifikacija());
        komad->PrebaciSopstvenePodatkePrikaza(serija);
        komadi.push_back(std::move(komad));
    }
    return true;
}

// Replaces one series by constructive reinforcement of its position's formwork in a
// transaction of its own. The series goes only when every new piece is in the formwork and
// the series left its position; otherwise the new pieces go and the series stays.
void KonvertujSeriju(const CId& idSerije)
{
    CBaseManager mgr;
    auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
    if (!serija) return;
    const CId idPozicije = serija->GetParent();
    auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!pozicija || !MozeUKonstruktivnu(*serija, *pozicija))
    {
        mgr.closeobj(pozicija);
        mgr.closeent(serija);
        return;
    }
    CString stil;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        stil = dok->GetStilKoteR().DajDefaultNazivStila(MontArm, 0);
        mgr.closeobj(dok);
    }
    // The pieces are built while both objects are open for reading. Both are closed before the
    // same ids are opened for writing, and a failure up to this point has changed nothing in the
    // drawing.
    std::vector<std::unique_ptr<CMontaznaArmatura>> komadi;
    const bool napravljeni = NapraviKomade(*serija, *pozicija, stil, komadi);
    const CId idOplate = pozicija->GetParent();
    mgr.closeobj(pozicija);
    mgr.closeent(serija);
    if (!napravljeni) return;

    std::vector<CId> novi;
    bool sviDodati = true;
    for (std::unique_ptr<CMontaznaArmatura>& komad : komadi)
    {
        auto* oplata = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
        // The list takes over a piece only if the formwork opened; otherwise komadi still owns it.
        // The first null id stops the loop, and the pieces not yet handed over are freed with
        // komadi.
        const CId id =
            oplata ? std::unique_ptr<AEntityIdArray>(oplata->EntityArrayW(0))->DodajNovi(komad.release(), mgr)
                   : CId();
        mgr.closeobj(oplata);
        if (id.IsNull())
        {
            sviDodati = false;
            break;
        }
        // Only pieces that were really added are noted, so the cleanup at the end removes exactly
        // these.
        novi.push_back(id);
    }

    bool uklonjena = false;
    if (sviDodati)
        if (auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(idPozicije)))
        {
            uklonjena = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->UkloniId(idSerije, mgr);
            mgr.closeobj(p);
        }
    // The series is erased only after it has left the list of its position. If the erasing fails,
    // uklonjena tells that the id has to go back into that list.
    if (uklonjena && mgr.removeent(idSerije)) return;
    // The series stays: back into its position's list, and the new pieces go.
    if (uklonjena)
        if (auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(idPozicije)))
        {
            std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajId(idSerije, mgr);
            mgr.closeobj(p);
        }
    for (const CId& id : novi)
        mgr.removeent(id);
}
} // namespace

void KonverzijaKonstSerija()
{
    // The ids are gathered before the first conversion, because a conversion erases series and the
    // selection should not be walked meanwhile. Each series has its own manager, so one that
    // cannot be converted does not stop the others.
    std::vector<CId> serije;
    {
        CSelectionConditionKSO uslov;
        for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
            serije.push_back(it);
    }
    for (const CId& id : serije)
        KonvertujSeriju(id);
}

void Kontar()
{
    KomandaKontar();
}
void Kontob()
{
    KomandaKontob();
}
void Kontpr()
{
    KomandaKontpr();
}
