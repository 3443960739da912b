// The command PPLuc: a slab area tiled with one series of arc bars, either copies of the drawn
// arc moved along a straight side (constant series) or arcs across a ring sector (variable
// series).
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/PoplocLucnimSipkamaDlg.h"
#include "cmdbarseries/jigs/UnosLucneOblastiJig.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>
#include <numbers>

namespace
{
// Whether the current formwork can take another position; says so when it cannot.
bool ImaMesta()
{
    // The answer stays false when the document or its current formwork cannot be opened, so the
    // command ends then too. The manager lives in the inner block and is gone before the message
    // box waits for the user.
    bool ima = false;
    {
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getR(mgr))
        {
            if (TOtvoreno<COplata> o(mgr, dok->GetTekucaOplata()); o) ima = o->ImaMestaZaPozicije(1);
            mgr.closeobj(dok);
        }
    }
    if (ima) return true;
    CString poruka;
    poruka.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
    CStavrixMessageBox::MessageBoxW(poruka, L"Greska", MB_OK | MB_ICONERROR);
    return false;
}

// The series line of moved arcs: the outline must close, the line runs through the bars at P1
// along the move; t is where it crosses each bar.
bool KonstantnaSerija(const SLukURavni& r, CLinijaSerije& linija, double& t, int& obrnuto, const CToler& tol)
{
    const CLuk2d& luk = r.luk;
    const CTacka2d T1 = luk.GetTeme1(), T2 = luk.GetTeme2();
    // V carries the whole arc, so the outline is the arc, the side from T2 to D, the moved arc and
    // the side at T1. A zero move is refused first, since the two arcs would coincide and enclose
    // nothing.
    const CDuz2d S(T2, r.D);
    if (S.IsEmpty(tol)) return false;
    const CVektor2d V = r.D - T2;
    CPoliLinija2d obris;
    if (!obris.DodajSegment(luk, tol, false) || !obris.DodajSegment(S, tol, false) ||
        !obris.DodajSegment(CUnosLucneOblastiJig::Pomeren(luk, V), tol, false) ||
        !obris.DodajSegment(CDuz2d(T1, T1 + V), tol, false))
        return false;
    const CVektor2d C = T1 - T2;
    // The line through the middle of the chord along the move meets the arc where the series line
    // starts. With T1 (0,0), T2 (4,0) and D (4,3), V is (0,3) and M is (2,0), so P1 is the middle
    // of the arc; a slanted V shifts P1 away from it.
    const CTacka2d M = T2 + C * 0.5;
    int greska = 0;
    const CPrava2d sredina(M, V, greska, tol);
    if (greska) return false;
    CTacka2d P1, P2;
    if (luk.PreseciSaPravom(sredina, P1, P2, tol) < 1) return false;
    luk.ParamTacke(P1, t, tol);
    // An arc that runs against the sense of the outline has its parameter counted from the other
    // end, so 0.3 becomes 0.7. The flag goes back to PPLuc, which gives it to the series, and has
    // to agree with t.
    obrnuto = obris.GetSmer() != luk.GetSmer();
    if (obrnuto) t = 1.0 - t;
    double ugao = CVektor2d::PunUgao(C, V);
    // Half a turn does not change the direction of a line, so a negative angle is raised by pi:
    // -60 degrees becomes 120.
    if (ugao < 0.0) ugao += std::numbers::pi;
    CTacka B1(P1.To3d(0.0)), B2((P1 + V).To3d(0.0));
    B1.Transformisi(r.Ti);
    B2.Transformisi(r.Ti);
    CVektor normala = CVektor::zVektor;
    normala.Transformisi(r.Ti);
    if (!linija.SetDuz(CDuz(B1, B2), normala, tol)) return false;
    if (!linija.SetUgao(ugao, ASerija::VertGabKote(0, 1.0), tol, 1)) return false;
    linija.SetParamPresekaLS(0.5);
    // The bars are copies of one arc moved along V, so the line crosses the middle, the first and
    // the last bar at the same parameter.
    linija.SetParamPresekaSipkeSred(t);
    linija.SetParamPresekaSipkePoc(t);
    linija.SetParamPresekaSipkeKraj(t);
    return true;
}

// The series area of concentric arcs: the trapezoid between the chords of the inner and the
// outer arc, with its series line; ugao is the bar angle.
bool PromenljivaSerija(const SLukURavni& r, COblastSerije& oblast, CLinijaSerije& linija, double& ugao,
                       const CToler& tol)
{
    const CLuk2d& luk = r.luk;
    // The area is built from chords, and a chord grows with the angle only up to half a turn; a
    // wider arc is refused.
    if (CToler::Veci(luk.UgaonaDuzinaLuka(), std::numbers::pi, tol)) return false;
    int greska = 0;
    const CPrava2d prava(luk.GetCentar(), luk.GetTeme2(), greska, tol);
    if (greska) return false;
    // Only the distance along the radial line through T2 counts, which keeps the side of the ring
    // sector radial. With the centre at (0,0), T2 (5,0) and D (8,1), the projection is (8,0) and
    // the second arc gets radius 8.
    const CTacka2d projekcija = prava.ProjekcijaTacke(r.D, tol);
    CLuk2d kopija = luk;
    if (!kopija.PostaviPoluprecnik(CTacka2d::OdstojanjeTacaka(luk.GetCentar(), projekcija), tol))
        return false;
    kopija.Obrni();
    // The pick may lie inside or outside the drawn arc. The radii decide which arc is the inner
    // one, and the rest of the method works from it outwards.
    const bool nacrtanUnutra = luk.GetRadius() < kopija.GetRadius();
    const CLuk2d& unutrasnji = nacrtanUnutra ? luk : kopija;
    const CLuk2d& spoljasnji = nacrtanUnutra ? kopija : luk;
    const CTacka2d Mi = unutrasnji.SrednjaTacka(), Mo = spoljasnji.SrednjaTacka();
    // The bases of the trapezoid take the chord lengths: over 90 degrees, radii 5 and 8 give about
    // 7.07 and 11.31.
    const double ci = CTacka2d::OdstojanjeTacaka(unutrasnji.GetTeme1(), unutrasnji.GetTeme2());
    const double co = CTacka2d::OdstojanjeTacaka(spoljasnji.GetTeme1(), spoljasnji.GetTeme2());
    CVektor2d U = Mo - Mi;
    // Equal radii leave no height between the two middles, and the division below would be by
    // zero.
    if (U.Duzina() <= tol.GetTackaToler()) return false;
    U = U / U.Duzina();
    const CVektor2d W(-U.GetY(), U.GetX());
    // W is U turned a quarter to the left. i2 and o1 lie on its positive side, i1 and o2 on the
    // other, so the edges o2-i1, i1-i2, i2-o1 and o1-o2 close without crossing.
    const CTacka2d i1 = Mi - W * (ci / 2), i2 = Mi + W * (ci / 2);
    const CTacka2d o1 = Mo + W * (co / 2), o2 = Mo - W * (co / 2);
    CPoliLinija2d obris;
    if (!obris.DodajSegment(CDuz2d(o2, i1), tol, false) || !obris.DodajSegment(CDuz2d(i1, i2), tol, false) ||
        !obris.DodajSegment(CDuz2d(i2, o1), tol, false) || !obris.DodajSegment(CDuz2d(o1, o2), tol, false))
        return false;
    CPoliLinija3d obris3d(obris, tol);
    obris3d.Transformisi(r.Ti);
    if (!oblast.Init(obris3d, 0, tol) || !oblast.NapraviLinijuSerije(linija, -1.0, tol, 0)) return false;
    CVektor z = CVektor::zVektor;
    z.Transformisi(r.Ti);
    // A normal that points up in the drawing gives 0 and one that points down gives pi. A vertical
    // plane, whose normal has z equal to 0, gives pi as well.
    ugao = z.GetZ() > 0.0 ? 0.0 : std::numbers::pi;
    return true;
}

void PrikazSerije(AInstanca& i)
{
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaSerijeLucne;
    i.SetPrikazZaobljen(p.m_bPrikazZaobljen);
    i.SetPrikazSaDebljinom(p.m_nPrikazSaDebljinom);
    i.SetKoefVelKote(p.m_dKoefVelKote);
}

// The series goes to the position as an instance; the series id.
CId DodajSeriju(CBaseManager& mgr, const CId& pozicija, ASerija* serija, const CString& stil)
{
    // The chosen style becomes the default before the series is added, and stays so even if adding
    // fails.
    CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)1, stil, (EPodRazredStilaKotiranja)0);
    CId id;
    APozicijaSipke* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    const int niz = p ? p->EntityClassIndex(serija->isA()) : -1;
    // The series belongs to this function until the list takes it. A position that does not open,
    // or has no list for the class of the series, leads to the delete, and the returned id stays
    // null.
    if (niz >= 0)
        id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(niz))->DodajNovi(serija, mgr);
    else
        delete serija;
    mgr.closeobj(p);
    return id;
}
} // namespace

// The new position and series are built only after OK in the dialog, so a failed check, a
// cancelled pick or a cancelled dialog returns before this function opens the document for
// writing.
void PPLuc()
{
    if (!ImaMesta()) return;
    CUnosLucneOblastiJig jig;
    if (!jig.Do()) return;
    const CToler tol = CToler::gDefltTol;
    const bool konstantna = jig.m_bKonstantna != 0;
    const CTacka kraj = jig.GetKrajDuzi();
    {
        // The box takes in the end point as well as the arc, so a far move is tested too.
        CGabarit g;
        jig.m_luk.GetGabarit(g);
        g.ProsiriZaTacku(kraj);
        if (!CProveraVelikihKoordinata::Provera(g)) return;
    }
    CGeometrijaSipke sipka;
    {
        CPoliLinija3d p;
        if (!p.DodajSegment(CLuk(jig.m_luk), TPL_BILO_KOJI, 1, tol)) return;
        sipka.SetPoliLinija3d(p, CToler::gDefltTol);
    }
    SLukURavni r;
    if (!r.Postavi(jig.m_luk, kraj, tol)) return;

    CLinijaSerije linija;
    COblastSerije oblast;
    double t = 0.0, ugao = 0.0;
    int obrnuto = 0;
    // Just one of the two builders runs. For the constant series oblast and ugao keep their
    // starting values and are not used later; obrnuto matters to that series alone.
    if (konstantna ? !KonstantnaSerija(r, linija, t, obrnuto, tol)
                   : !PromenljivaSerija(r, oblast, linija, ugao, tol))
        return;
    // This has to come before the line is copied into the dialog, which then starts from the
    // default sparse display on each segment.
    for (int i = 0; i < linija.GetSegmenteLS().GetSize(); ++i)
        linija.PostaviRedakPrikazNaPodrazumevano(i);

    CPoplocLucnimSipkamaDlg dlg;
    dlg.m_linijaSerije = linija;
    if (dlg.DoModal() != IDOK) return;
    linija = dlg.m_linijaSerije;

    // The position stores the bar in its canonical place together with the way back to where it
    // was drawn. The bar needs the forward transformation and the position the inverse, so kanon
    // is copied before the inversion.
    CTransform kanon;
    sipka.GetTransformacijuUkanonskiPolozaj(kanon, CToler::gDefltTol);
    sipka.Transformisi(kanon);
    CTransform stvoriteljska = kanon;
    stvoriteljska.InvertujTransformaciju();
    std::unique_ptr<APozicijaSipke> nova;
    if (konstantna)
        nova = std::make_unique<CPozicijaSipke>();
    else
        nova = std::make_unique<CVarPozicijaSipke>();
    nova->SetGeometrijuSipke(sipka);
    nova->SetRedniBr(dlg.m_nRedniBr);
    nova->SetUzengija(dlg.m_bUzengija);
    nova->SetTipKuke(1, dlg.m_eTipKuke1);
    nova->SetTipKuke(2, dlg.m_eTipKuke2);
    nova->SetStrCelik(dlg.m_strCelik);
    nova->SetStrOblArm(dlg.m_strOblArm);
    nova->SetStvoriteljskuTr(stvoriteljska);
    // The cast succeeds only for the variable position. It gets the same area, line and angle as
    // the series further down; a change to one has to reach the other.
    if (auto* var = dynamic_cast<CVarPozicijaSipke*>(nova.get()))
    {
        var->SetOblastLinijuSerije(oblast, linija, 1, 0);
        var->SetUgao(ugao);
        // The single segment of the bar has no law of its own.
        CArray<int, int> bezFunkcije;
        bezFunkcije.Add(0);
        int razlog = 0;
        var->SetFunSegNull(bezFunkcije, razlog);
    }

    const CParametriPrikazaEntiteta& prikaz = g_parametriIzgledaSerijeLucne;
    CId idSerije;
    {
        CBaseManager mgr;
        CId idPozicije;
        CDokument* dok = CDokument::getW(mgr);
        if (!dok) return;
        if (konstantna) dok->SetTekucaOplata(dlg.m_idOplata);
        COplata* o = dynamic_cast<COplata*>(mgr.getobjW(dlg.m_idOplata));
        if (!o)
        {
            mgr.closeobj(dok);
            return;
        }
        // Reuse is offered only for the constant series and only when the setting is on. The
        // search looks for a position equal to nova in this formwork; -1 means that there is none.
        if (konstantna && CFunkcionalnost::getR().m_Sipka.m_bPostojecaPozicija)
        {
            const int i = o->NadjiJednakuPozicijuSipke(nova.get(), nullptr, nullptr, CToler::gDefltTol);
            if (i != -1)
            {
                const CId postojeca = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->DajId(i);
                int broj = 0;
                if (APozicijaSipke* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(postojeca)))
                {
                    broj = p->GetRedniBroj();
                    mgr.closeobj(p);
                }
                CString pitanje;
                pitanje.Format(L"$$%s %d.\r\n%s", gPyLang.Do(L"Zadata pozicija vec postoji, broj"), broj,
                               gPyLang.Do(L"Da li zelite da iskoristite postojecu poziciju ?"));
                if (CStavrixMessageBox::MessageBoxW(pitanje, L"Upozorenje", MB_YESNO | MB_ICONQUESTION) ==
                    IDYES)
                {
                    // Yes drops nova, so the addition below is skipped and the series joins the
                    // existing position. No keeps nova, and it is added next to its equal.
                    idPozicije = postojeca;
                    nova.reset();
                }
            }
        }
        // The list takes over the position here, so nova must not be used afterwards. A null id
        // means that nothing was added: the current position stays as it was, and the command ends
        // once both objects are closed.
        if (nova)
            idPozicije = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(nova.release(), mgr);
        if (!idPozicije.IsNull()) dok->SetTekucaPozicija(idPozicije);
        mgr.closeobj(o);
        mgr.closeobj(dok);
        if (idPozicije.IsNull()) return;

        if (konstantna)
        {
            // DodajSeriju takes over this raw pointer, in the other branch too, and also deletes
            // it on failure, so it must not be used after that call.
            auto* s = new CKonstSerijaUosnovi;
            s->SetLinijaSerije(linija);
            s->SetReprezentskaDuz(dlg.m_bReprezent);
            s->SetPunPrikaz(dlg.m_bPunPrikaz);
            s->SetSpecifikacija(dlg.m_bSpecifikacija);
            s->SetObostrano(dlg.m_bObostrano);
            s->SetKomentar(dlg.m_strKomentar);
            s->SetStilKotiranja(dlg.m_strStilKote);
            PrikazSerije(*s);
            s->PostaviCrtajOkvir(prikaz.m_bCrtajOkvir);
            s->SetRetko(prikaz.m_bRetko);
            s->SetObrnutoKanonskoZ(obrnuto);
            s->PostaviJeLiPravaGeometrijaReprezenta(dlg.m_bSavijanjeURavni);
            prikaz.PrebaciUInstSopstvenePodatkePrikaza(*s);
            idSerije = DodajSeriju(mgr, idPozicije, s, dlg.m_strStilKote);
        }
        else
        {
            auto* s = new CPromSerijaUosnovi;
            s->SetLinijaSerije(linija);
            s->SetOblastSerije(oblast);
            s->SetUgao(ugao);
            s->SetSpecifikacija(dlg.m_bSpecifikacija);
            s->SetObostrano(dlg.m_bObostrano);
            s->SetReprezent(dlg.m_bReprezent);
            s->SetKomentar(dlg.m_strKomentar);
            s->SetStilKotiranja(dlg.m_strStilKote);
            PrikazSerije(*s);
            s->PostaviCrtajOkvir(prikaz.m_bCrtajOkvir);
            prikaz.PrebaciUInstSopstvenePodatkePrikaza(*s);
            idSerije = DodajSeriju(mgr, idPozicije, s, dlg.m_strStilKote);
        }
    }
    // The block of the manager has ended, so labelling works by id on a closed series. Without a
    // labelling interface the series simply stays unlabelled.
    if (idSerije.IsNull()) return;
    if (std::unique_ptr<AKotiranjeInterface> k{AKotiranjeInterface::Factory()}) k->Kotiraj(idSerije, false);
}
