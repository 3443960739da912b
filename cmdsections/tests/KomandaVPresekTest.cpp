// The section extraction command: a beam's stirrup series cut along its bars from the line
// through the dialog, the placement, the formwork and the section jigs into the drawing with
// its symbol and the remembered rows; a spiral cut across; what cuts nothing; several series;
// series with 3D bars; the cancels, which leave the drawing as it was.
#include "cmdsections/KomandaVPresek.h"
#include "PresekFixture.h"
#include "cmdsections/KomandePoprecnogPreseka.h"
#include "cmdsections/OplataVadjenihPreseka.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "cmdsections/VadjenjePresekaPoduznaSerijaDlg.h"
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "cmdsections/engine/PodaciUzengijeRasporeda.h"
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/Translator.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbCircle.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbExtents.h"
#include "settings/Funkcionalnost.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/Driver.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace KomandaVPresekTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CVadjenjePresekaPoduznaSerijaDlg Dlg;
typedef CSlaganjeVisePresekaDlg DlgSlaganja;

int gModul = 0;
std::vector<CId> gKotirane;
int gKoteOplate = 0;

class CBeleznik : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool) override { gKotirane.push_back(entitet); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

void BeleziKoteOplate(CKotiranjeOplate const&, SKoteOplateVadjenja const&, OCArray<AcDbObjectId>&)
{
    ++gKoteOplate;
}

CTacka T(double x, double y)
{
    return CTacka(x, y, 0);
}

struct SPoruka
{
    std::wstring tekst, naslov;
    UINT stil;
};

// Works the extraction and the alignment dialogs with their queued steps (one opening with none
// left fails and is cancelled) and keeps the product boxes with their text, caption and flags.
class CVozac : public ui::Driver
{
public:
    CVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~CVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        const int id = dialog.GetTemplateId();
        ++m_otvaranja[id];
        if (id != Dlg::IDD && id != DlgSlaganja::IDD) return;
        auto& red = m_koraci[id];
        if (red.empty())
        {
            ADD_FAILURE() << "dialog " << id << " opened once more";
            dialog.EndDialog(IDCANCEL);
            return;
        }
        auto k = red.front();
        red.erase(red.begin());
        k(dialog);
        uit::Pump();
    }
    bool TakesDialog(const CDialog& dialog) const override
    {
        if (const auto* k = dynamic_cast<const CStavrixMessageBoxA*>(&dialog))
        {
            m_stil = k->m_nStil;
            if (dialog.GetDlgItem(15002)) dialog.GetDlgItem(15002)->GetWindowText(m_tekst);
        }
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        m_kutije.push_back({m_tekst.GetString(), caption ? caption : L"", m_stil});
        return 0;
    }
    int OnMessageBox(const wchar_t* tekst, const wchar_t* naslov, UINT stil) override
    {
        m_kutije.push_back({tekst ? tekst : L"", naslov ? naslov : L"", stil});
        return 0;
    }
    bool Prazan() const
    {
        for (const auto& [id, red] : m_koraci)
            if (!red.empty()) return false;
        return true;
    }

    std::map<int, std::vector<std::function<void(CDialog&)>>> m_koraci;
    std::map<int, int> m_otvaranja;
    std::vector<SPoruka> m_kutije;
    mutable UINT m_stil = 0;
    mutable CString m_tekst;

private:
    ui::Driver* m_pre;
};

// A beam of 30 x 50 in a drawing at 1 : 50 and 0.01 m per unit, drawn in longitudinal section:
// Ø8 stirrups of position 3 (axis 24 x 44, hooks at both ends) in a constant series whose line
// runs from (0,3) to (300,3) with the height 44, spaced 15; 4Ø16 of position 1 along y 4.2 and
// 2Ø12 of position 2 along y 46, from x 0 to 300.
class KomandaVPresekTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->SetRazmera(50);
            mgr.closeobj(d);
        }
        auto& opcije = CFunkcionalnost::getW().m_PoprecniPresek;
        m_staraTol = opcije.m_VadjenjePreseka.m_dTolerancija;
        m_staroSimbol = opcije.m_VadjenjePreseka.m_bSimbolPreseka;
        m_staroUzengije = opcije.m_CeoPresek.m_bUzengije;
        opcije.m_VadjenjePreseka.m_dTolerancija = 0.1;
        opcije.m_VadjenjePreseka.m_bSimbolPreseka = 1;
        opcije.m_CeoPresek.m_bUzengije = 0;
        Prenumerisi(m_pozicija, 99);
        m_nSledeciBroj = 1;
        const CGeometrijaSipke duz(Poli({T(0, 0), T(300, 0)}));
        m_p16 = Pozicija(L"B500B", L"16", &duz);
        m_p12 = Pozicija(L"B500B", L"12", &duz);
        m_uzengija = Uzengija(24, 44);
        m_serija = Konst(m_uzengija, T(0, 3), T(300, 3), 44);
        m_dole = Sipka(m_p16, 4.2, 4);
        m_gore = Sipka(m_p12, 46, 2);
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        DlgSlaganja::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        gTipKotiranjaPoprecnogPreseka = 0;
        for (const wchar_t* t : {L"Zvezdasto", L"Greska", L"Preseceni objekti sadrze 3D sipke."})
            gPyLang.Do(t);
        AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CBeleznik); });
        gKotirane.clear();
        m_pravo = gpfnKotirajOplatuVadjenja;
        gpfnKotirajOplatuVadjenja = BeleziKoteOplate;
        gKoteOplate = 0;
        m_bBioLok = CZbirkaRasporeedaSipaka::gCritSec.Postoji();
        CZbirkaRasporeedaSipaka::gCritSec.Napravi();
        m_vozac.m_kutije.clear();
        // Labels start from "1" of the numbers, whatever earlier tests left.
        CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
        m_staraLabela = simbol.m_strLabela;
        m_nStariAlfabet = simbol.m_nTipAlfabeta;
        simbol.m_strLabela.Empty();
        simbol.m_nTipAlfabeta = 0;
    }
    void TearDown() override
    {
        if (!m_bBioLok) CZbirkaRasporeedaSipaka::gCritSec.Obrisi();
        CPerzistentniPodaciSimbolaPreseka::Instance().m_strLabela = m_staraLabela;
        CPerzistentniPodaciSimbolaPreseka::Instance().m_nTipAlfabeta = m_nStariAlfabet;
        gpfnKotirajOplatuVadjenja = m_pravo;
        AKotiranjeInterface::Register(nullptr);
        auto& opcije = CFunkcionalnost::getW().m_PoprecniPresek;
        opcije.m_VadjenjePreseka.m_dTolerancija = m_staraTol;
        opcije.m_VadjenjePreseka.m_bSimbolPreseka = m_staroSimbol;
        opcije.m_CeoPresek.m_bUzengije = m_staroUzengije;
        Dlg::PonistiZapamceno();
        host::Input().Clear();
        PresekFixture::TearDown();
    }

    CId Uzengija(double w, double h)
    {
        const CGeometrijaSipke g(Poli({T(0, h), T(0, 0), T(w, 0), T(w, h), T(0, h)}));
        const CId id = Pozicija(L"B500B", L"8", &g);
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(id));
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkKuka);
        mgr.closeobj(p);
        return id;
    }
    CId Konst(const CId& pozicija, const CTacka& a, const CTacka& b, double visina, double razmak = 15)
    {
        CLinijaSerije ls;
        EXPECT_EQ(1, ls.SetDuz(CDuz(a, b), CVektor::zVektor, CToler::gDefltTol));
        EXPECT_EQ(1, ls.SetDuzinaVisine(visina, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
        EXPECT_EQ(1, ls.SetRazmakNaSegmentu(0, razmak));
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetUgao(-std::numbers::pi / 2);
        s->SetLinijaSerije(ls);
        return U(pozicija, 1, s);
    }
    CId Sipka(const CId& pozicija, double y, int kolicina)
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(0, y, 0));
        s->SetTransform(t);
        s->SetKolicina(kolicina);
        return U(pozicija, 0, s);
    }
    static double UgaoSerije(const CId& id)
    {
        CBaseManager mgr;
        const auto* s = dynamic_cast<const AKonstSerijaPresek*>(mgr.getentR(id));
        const double u = s ? s->GetUgao() : NAN;
        if (s) mgr.closeent(s);
        return u;
    }

    // The extraction dialog with a = 3 and scale 25, then the extra steps and OK.
    void Dijalog(std::function<void(Dlg&)> koraci = {})
    {
        m_vozac.m_koraci[Dlg::IDD].push_back(
            [koraci](CDialog& c)
            {
                Dlg& d = static_cast<Dlg&>(c);
                uit::ReplaceText(Item(d, Dlg::kRazmera), L"25");
                Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
                if (koraci) koraci(d);
                if (::IsWindow(d.m_hWnd) && !d.IsEnded()) Klik(d, IDOK);
            });
    }
    void Otkazi(int idd)
    {
        m_vozac.m_koraci[idd].push_back([](CDialog& d) { uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL)); });
    }

    // What model space holds from the index on, by kind, in creation order.
    struct SNovi
    {
        std::vector<AcDbObjectId> svi, reprezenti, oplate, kote, preseci, simboli;
    };
    SNovi Novi(size_t od) const
    {
        SNovi n;
        const std::vector<AcDbObjectId> ids = ModelSpace(*m_db);
        for (size_t i = od; i < ids.size(); ++i)
        {
            if (ids[i].isErased()) continue;
            AcDbEntity* e = nullptr;
            if (acdbOpenAcDbEntity(e, ids[i], AcDb::kForRead) != Acad::eOk) continue;
            n.svi.push_back(ids[i]);
            if (dynamic_cast<CReprezent*>(e)) n.reprezenti.push_back(ids[i]);
            if (dynamic_cast<AcDbPolyline*>(e) || dynamic_cast<AcDbCircle*>(e)) n.oplate.push_back(ids[i]);
            if (dynamic_cast<AcDbDimension*>(e)) n.kote.push_back(ids[i]);
            if (dynamic_cast<CPoprecniPresek*>(e)) n.preseci.push_back(ids[i]);
            if (dynamic_cast<CSimbolPresekaOdrediste*>(e)) n.simboli.push_back(ids[i]);
            e->close();
        }
        return n;
    }
    size_t Broj() const { return ModelSpace(*m_db).size(); }

    static std::vector<CTacka> Tacke(const AcDbObjectId& id)
    {
        std::vector<CTacka> t;
        CBaseManager mgr;
        const auto* p = dynamic_cast<const CPoprecniPresek*>(mgr.getentR(CId(id)));
        if (!p) return t;
        for (int i = 0; i < p->BrojPreseka(); ++i)
            t.push_back(p->GetPresek(i));
        mgr.closeent(p);
        return t;
    }
    static void OcekujTacke(const std::vector<CTacka>& ocekivane, const std::vector<CTacka>& tacke)
    {
        ASSERT_EQ(ocekivane.size(), tacke.size());
        for (size_t i = 0; i < tacke.size(); ++i)
        {
            EXPECT_NEAR(ocekivane[i].GetX(), tacke[i].GetX(), 1e-3) << i;
            EXPECT_NEAR(ocekivane[i].GetY(), tacke[i].GetY(), 1e-3) << i;
        }
    }
    static CGabarit GabaritEntiteta(const AcDbObjectId& id)
    {
        CGabarit g;
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return g;
        AcDbExtents ext;
        if (e->getGeomExtents(ext) == Acad::eOk)
        {
            g.ProsiriZaTacku(CTacka(ext.minPoint().x, ext.minPoint().y, 0));
            g.ProsiriZaTacku(CTacka(ext.maxPoint().x, ext.maxPoint().y, 0));
        }
        e->close();
        return g;
    }
    static void OcekujGabarit(const CGabarit& g, double x0, double y0, double x1, double y1)
    {
        EXPECT_NEAR(x0, g.GetMinTeme().GetX(), 1e-3);
        EXPECT_NEAR(y0, g.GetMinTeme().GetY(), 1e-3);
        EXPECT_NEAR(x1, g.GetMaxTeme().GetX(), 1e-3);
        EXPECT_NEAR(y1, g.GetMaxTeme().GetY(), 1e-3);
    }
    // The saved drawing's bytes.
    std::string Sacuvano()
    {
        std::wstring why;
        const std::wstring file = (m_folder.Path() / "vpresek.dxf").wstring();
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(file.c_str(), &why));
        std::ifstream f(m_folder.Path() / "vpresek.dxf", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // The beam cut at x with the whole run answered: placement at (800,0), the formwork
    // dimensions, the sections of position 2 and 1 and the symbol.
    void Rez(double x, double px = 800)
    {
        const std::wstring a = L"pt " + std::to_wstring(x) + L",60",
                           b = L"pt " + std::to_wstring(x) + L",-10";
        const std::wstring p = L"pt " + std::to_wstring(px) + L",0";
        Answer({a.c_str(), b.c_str(), p.c_str(), L"angle 0", L"pt 780,-20", L"pt 820,110", L"pt 860,110",
                L"pt 820,-30", L"pt 860,-30", L"pt 900,40", L"pt 950,40"});
        VPresek();
    }

    CId m_p16, m_p12, m_uzengija, m_serija, m_dole, m_gore;
    double m_staraTol = 0;
    bool m_bBioLok = false;
    CString m_staraLabela;
    int m_nStariAlfabet = 0;
    int m_staroSimbol = 1, m_staroUzengije = 1;
    void (*m_pravo)(CKotiranjeOplate const&, SKoteOplateVadjenja const&, OCArray<AcDbObjectId>&) = nullptr;
    CVozac m_vozac;
};

const std::vector<CTacka> kGore12 = {T(802.586, 85.414), T(845.414, 85.414)};
const std::vector<CTacka> kDole16 = {T(802.869, 2.869), T(816.956, 2.400), T(831.044, 2.400),
                                     T(845.131, 2.869)};

// The cut at x = 150: in creation order the stirrup representative (rectangle 800..848 x 0..88,
// scale factor 2, "/15", rounded), the formwork outline with its dimensions, the sections of
// position 2 and position 1 and the symbol pair "1" whose target reads "1-1" and "R=1:25"; the
// memory holds both rows and the formwork values; the stirrup is not dimensioned with the
// option off.
TEST_F(KomandaVPresekTest, TheBeamCutAt150BecomesItsSection)
{
    const size_t pre = Broj();
    Dijalog();
    Rez(150);
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_TRUE(m_vozac.m_kutije.empty());
    const SNovi n = Novi(pre);
    ASSERT_EQ(1u, n.reprezenti.size());
    ASSERT_EQ(1u, n.oplate.size());
    ASSERT_EQ(2u, n.preseci.size());
    ASSERT_EQ(1u, n.simboli.size());
    // Creation order: representative, outline, sections, symbol.
    EXPECT_EQ(n.svi.front(), n.reprezenti[0]);
    EXPECT_EQ(n.svi[1], n.oplate[0]);
    EXPECT_LT(std::find(n.svi.begin(), n.svi.end(), n.oplate[0]),
              std::find(n.svi.begin(), n.svi.end(), n.preseci[0]));
    {
        CBaseManager mgr;
        const auto* r = dynamic_cast<const CReprezent*>(mgr.getentR(CId(n.reprezenti[0])));
        ASSERT_TRUE(r);
        EXPECT_EQ(m_uzengija, r->GetParent());
        EXPECT_EQ(CString(L"/15"), r->GetKomentar());
        EXPECT_NEAR(2, r->GetScaleFactor(), 1e-9);
        EXPECT_EQ(1, r->GetPrikazZaobljen());
        CGabarit g = r->GetGeometrijuSipke().GetPoliLinija3d().GetGabarit();
        mgr.closeent(r);
        OcekujGabarit(g, 800, 0, 848, 88);
    }
    OcekujGabarit(GabaritEntiteta(n.oplate[0]), 794, -6, 854, 94);
    EXPECT_EQ(1, gKoteOplate);
    OcekujTacke(kGore12, Tacke(n.preseci[0]));
    OcekujTacke(kDole16, Tacke(n.preseci[1]));
    {
        CBaseManager mgr;
        const auto* s = dynamic_cast<const CSimbolPresekaOdrediste*>(mgr.getentR(CId(n.simboli[0])));
        ASSERT_TRUE(s);
        EXPECT_EQ(CString(L"1"), s->GetLabela());
        CString gore, dole;
        s->DajRedove(gore, dole);
        mgr.closeent(s);
        EXPECT_EQ(CString(L"1-1"), gore);
        EXPECT_EQ(CString(L"R=1:25"), dole);
    }
    EXPECT_TRUE(gKotirane.empty());
}

// Two cuts of the beam, at 150 and at 300 (the second one from the memory): everything each
// adds to the drawing, as it draws.
TEST_F(KomandaVPresekTest, EveryEntityOfTwoCutsAsItDraws)
{
    std::string zapis;
    auto snimi = [&](size_t od, const char* ime)
    {
        zapis += std::string("##### ") + ime + "\n";
        zapis += OpisOd(*m_db, od);
    };
    size_t pre = Broj();
    Dijalog();
    Rez(150);
    EXPECT_TRUE(m_vozac.Prazan());
    snimi(pre, "the cut at 150");
    pre = Broj();
    Dijalog();
    Rez(300, 1000);
    EXPECT_TRUE(m_vozac.Prazan());
    snimi(pre, "the cut at 300");
    uzorak::Proveri("cmdsections/tests/uzorci/KomandaVPresek.txt", zapis);
}

// The beam's stirrup record as the memory keys it.
OCArray<CPodaciSerijeZaPresek> Zapisi(const CId& serija)
{
    OCArray<CPodaciSerijeZaPresek> z;
    CPodaciSerijeZaPresek r;
    r.m_idSerije = serija;
    z.Add(r);
    return z;
}

// The formwork values the memory holds for the stirrups of the records.
int ZapamcenaOplata(const OCArray<CPodaciSerijeZaPresek>& zapisi, CPodaciZaOplatu& nadjen)
{
    OCArray<CPoliLinija2d> oplate;
    CPodaciSerijeZaPresek::DajOplateU2d(zapisi, oplate);
    OCArray<CPodaciUzengijeRasporeda> uz;
    CPodaciUzengijeRasporeda::Napravi(uz, zapisi);
    CPodaciZaOplatu upit;
    upit.PostaviOplate(uz, oplate);
    return CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.NagjiJednakePodatke(upit, nadjen);
}

// After the cut the memory holds the formwork values (a = 3) and both rows with the envelope
// height 44; a second cut at x = 300 opens the dialog with a = 3, lays the bars as the first
// one did and proposes the symbol "2".
TEST_F(KomandaVPresekTest, TheMemoryHoldsTheRowsAndASecondCutStartsFromThem)
{
    Dijalog();
    Rez(150);
    const OCArray<CPodaciSerijeZaPresek> zapisi = Zapisi(m_serija);
    {
        CPodaciZaOplatu nadjen;
        ASSERT_EQ(1, ZapamcenaOplata(zapisi, nadjen));
        EXPECT_DOUBLE_EQ(3, nadjen.DajRastojanje());
    }
    {
        // The rows of an engine laid on the same bars find their remembered rows.
        OCArray<CId> sipke;
        CArray<double> visine;
        CPreseciSipkiSaUzengijom::NadjiSipkeKojeSekuKSPod(CDuz(T(150, -10), T(150, 60)), m_serija, sipke,
                                                          visine, 1, 0, 0, CToler::gDefltTol);
        CPreseciSipkiSaUzengijom e;
        e.Vaspostavi(zapisi, sipke, visine, 0, CToler::gDefltTol);
        OCArray<CPodaciTackeZaCrtanje> tacke;
        CArray<int> pocetci;
        e.NapraviPresekeZaDijalog(tacke, pocetci, CToler::gDefltTol, 1, 0);
        ASSERT_EQ(2, e.DajNizPravaca().GetSize());
        for (int i = 0; i < 2; ++i)
        {
            SCOPED_TRACE(i);
            CRasporedSipakaPravca upit, nadjen;
            e.DajNizPravaca()[i].PopuniRasporedSipaka(upit, zapisi);
            ASSERT_EQ(
                1, CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka.NagjiNajslicnijePodatke(upit, nadjen));
            EXPECT_DOUBLE_EQ(44, nadjen.DajVisinuGabarita());
            EXPECT_DOUBLE_EQ(upit.DajVisinu(), nadjen.DajVisinu());
        }
    }

    const size_t pre = Broj();
    std::wstring rastojanje;
    m_vozac.m_koraci[Dlg::IDD].push_back(
        [&](CDialog& c)
        {
            Dlg& d = static_cast<Dlg&>(c);
            rastojanje = Tekst(d, Dlg::kRastojanje);
            Klik(d, IDOK);
        });
    Rez(300, 1000);
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_DOUBLE_EQ(3, std::stod(rastojanje));
    const SNovi n = Novi(pre);
    ASSERT_EQ(2u, n.preseci.size());
    auto pomereno = [](std::vector<CTacka> t)
    {
        for (CTacka& p : t)
            p = CTacka(p.GetX() + 200, p.GetY(), 0);
        return t;
    };
    OcekujTacke(pomereno(kGore12), Tacke(n.preseci[0]));
    OcekujTacke(pomereno(kDole16), Tacke(n.preseci[1]));
    ASSERT_EQ(1u, n.simboli.size());
    CBaseManager mgr;
    const auto* s = dynamic_cast<const CSimbolPresekaOdrediste*>(mgr.getentR(CId(n.simboli[0])));
    ASSERT_TRUE(s);
    EXPECT_EQ(CString(L"2"), s->GetLabela());
    mgr.closeent(s);
}

// A line that cuts nothing of the beam, or cuts its stirrups at 30 degrees, makes nothing and
// says nothing; with no plan series in model space the slab road does not start either.
TEST_F(KomandaVPresekTest, ALineThatCutsNothingMakesNothing)
{
    const double d = 40 * std::tan(std::numbers::pi / 6);
    struct
    {
        const char* ime;
        CTacka a, b;
    } const slucajevi[] = {
        {"x = 700", T(700, 60), T(700, -10)},
        {"30 degrees to the stirrups", T(150 - d, -15), T(150 + d, 65)},
        {"past the beam's end", T(300.5, 60), T(300.5, -10)},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const size_t pre = Broj();
        const std::wstring a = L"pt " + std::to_wstring(c.a.GetX()) + L"," + std::to_wstring(c.a.GetY());
        const std::wstring b = L"pt " + std::to_wstring(c.b.GetX()) + L"," + std::to_wstring(c.b.GetY());
        Answer({a.c_str(), b.c_str()});
        VPresek();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(pre, Broj());
        EXPECT_TRUE(m_vozac.m_kutije.empty());
        EXPECT_TRUE(m_vozac.m_otvaranja.empty());
    }
    // Esc at either point.
    for (std::vector<const wchar_t*> odgovori : {std::vector<const wchar_t*>{L"esc"}, {L"pt 150,60", L"esc"}})
    {
        const size_t pre = Broj();
        for (const wchar_t* o : odgovori)
            host::Input().Push(o);
        VPresek();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(pre, Broj());
        EXPECT_TRUE(m_vozac.m_otvaranja.empty());
    }
}

// Esc in the dialog or in the placement jig leaves the saved drawing byte for byte as it was,
// also after the series was turned in the dialog and that turn accepted with OK.
TEST_F(KomandaVPresekTest, ACancelBeforePlacementLeavesTheDrawingAsItWas)
{
    struct
    {
        const char* ime;
        bool okret, dijalogOk;
        std::vector<const wchar_t*> odgovori;
    } const slucajevi[] = {
        {"Esc in the dialog", false, false, {L"pt 150,60", L"pt 150,-10"}},
        {"turned, then Esc in the dialog", true, false, {L"pt 150,60", L"pt 150,-10"}},
        {"Esc in the placement jig", false, true, {L"pt 150,60", L"pt 150,-10", L"esc"}},
        {"turned, OK, then Esc in the placement jig", true, true, {L"pt 150,60", L"pt 150,-10", L"esc"}},
        {"turned, OK, then Esc at the angle", true, true, {L"pt 150,60", L"pt 150,-10", L"pt 800,0", L"esc"}},
    };
    // The current dimension style set, as a saved drawing has it (OK makes its choice current).
    ASSERT_EQ(Acad::eOk, m_db->setDimstyle(m_db->dimstyle()));
    const std::string pre = Sacuvano();
    const double ugao = UgaoSerije(m_serija);
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        bool okrenut = false;
        m_vozac.m_koraci[Dlg::IDD].push_back(
            [&](CDialog& dd)
            {
                Dlg& d = static_cast<Dlg&>(dd);
                if (c.okret)
                {
                    Klik(d, Dlg::kRotacija);
                    okrenut = UgaoSerije(m_serija) != ugao;
                }
                Klik(d, c.dijalogOk ? IDOK : IDCANCEL);
            });
        for (const wchar_t* o : c.odgovori)
            host::Input().Push(o);
        VPresek();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_TRUE(m_vozac.Prazan());
        EXPECT_EQ(c.okret, okrenut);
        EXPECT_DOUBLE_EQ(ugao, UgaoSerije(m_serija));
        EXPECT_TRUE(pre == Sacuvano());
    }
}

// Esc in the second section jig erases the representative, the outline and the first section and
// ends the command there: no stirrup dimensioned (option on), no symbol, the input left unread.
// Without the cancel the option on dimensions the stirrup representative once.
TEST_F(KomandaVPresekTest, ACancelInASectionJigEndsTheCommand)
{
    CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije = 1;
    const size_t pre = Broj();
    Dijalog();
    Answer({L"pt 150,60", L"pt 150,-10", L"pt 800,0", L"angle 0", L"pt 780,-20", L"pt 820,110", L"pt 860,110",
            L"esc", L"pt 900,40", L"pt 950,40"});
    VPresek();
    ASSERT_TRUE(host::Input().Front());
    EXPECT_EQ(L"pt 900,40", host::Input().Front()->text);
    host::Input().Clear();
    EXPECT_TRUE(Novi(pre).svi.empty());
    EXPECT_TRUE(gKotirane.empty());

    Dijalog();
    Rez(150);
    const SNovi n = Novi(pre);
    ASSERT_EQ(1u, n.reprezenti.size());
    ASSERT_EQ(1u, gKotirane.size());
    EXPECT_EQ(CId(n.reprezenti[0]), gKotirane[0]);
}

// A cut series whose stirrup is a polyline off one plane is skipped and told at the end, with
// the error icon, alone or before a cut beam series that is extracted.
TEST_F(KomandaVPresekTest, SeriesWith3dBarsAreSkippedAndToldAtTheEnd)
{
    const CGeometrijaSipke g3d(Poli({T(0, 44), T(0, 0), CTacka(24, 0, 5), T(24, 44), T(0, 44)}));
    const CId poz3d = Pozicija(L"B500B", L"8", &g3d);
    Konst(poz3d, T(400, 3), T(700, 3), 44);
    Konst(poz3d, T(0, 3), T(300, 3), 44);
    {
        // The beam series again after the 3D one in drawing order.
        CBaseManager mgr;
        S4Entity* e = mgr.getentW(m_serija);
        ASSERT_TRUE(e);
        e->erase();
        mgr.closeent(e);
    }
    m_serija = Konst(m_uzengija, T(0, 3), T(300, 3), 44);
    struct
    {
        const char* ime;
        bool greda;
    } const slucajevi[] = {{"alone", false}, {"before the beam", true}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        m_vozac.m_kutije.clear();
        const size_t pre = Broj();
        if (c.greda)
        {
            Dijalog();
            Rez(150);
        }
        else
        {
            Answer({L"pt 500,60", L"pt 500,-10"});
            VPresek();
        }
        ASSERT_EQ(1u, m_vozac.m_kutije.size());
        EXPECT_EQ(L"Preseceni objekti sadrze 3D sipke.", m_vozac.m_kutije[0].tekst);
        EXPECT_EQ(L"Greska", m_vozac.m_kutije[0].naslov);
        EXPECT_EQ((UINT)MB_ICONERROR, m_vozac.m_kutije[0].stil & (MB_ICONERROR | MB_ICONWARNING |
                                                                  MB_ICONQUESTION | MB_ICONINFORMATION));
        EXPECT_EQ(c.greda, !Novi(pre).preseci.empty());
        host::Input().Clear();
    }
}

// The spiral of the tests: axis (0,0)-(0,300) in the XY plane, base radius 15.
CGeometrijaSipke GeometrijaSpirale()
{
    CGeometrijaSipke g;
    EXPECT_TRUE(g.SetSpirala(T(0, 0), T(0, 300), 15, 10, CVektor(0, 0, 1)));
    return g;
}

// The line through (0,150) at the angle (degrees) to the cross direction, 80 long.
CDuz Kroz(double stepeni, double duzina = 80)
{
    const double u = stepeni * std::numbers::pi / 180;
    const CVektor v(std::cos(u) * duzina / 2, std::sin(u) * duzina / 2, 0);
    return CDuz(T(0, 150) - v, T(0, 150) + v);
}

// Both silhouettes crossed and at most 20 degrees to the cross direction, either way round.
TEST(LinijaSeceSpiraluTest, CrossesBothSilhouettesWithinTwentyDegrees)
{
    const CGeometrijaSipke g = GeometrijaSpirale();
    struct
    {
        const char* ime;
        CDuz linija;
        int sece;
    } const slucajevi[] = {
        {"across", Kroz(0), 1},
        {"across, the other way", CDuz(T(40, 150), T(-40, 150)), 1},
        {"19.9 degrees", Kroz(19.9), 1},
        {"-19.9 degrees", Kroz(-19.9), 1},
        {"20.1 degrees", Kroz(20.1), 0},
        {"25 degrees", Kroz(25), 0},
        {"along the axis", CDuz(T(0, -10), T(0, 310)), 0},
        {"one silhouette only", CDuz(T(-10, 150), T(40, 150)), 0},
        {"just reaching both", CDuz(T(-15, 150), T(15, 150)), 1},
        {"beyond the axis' end", CDuz(T(-40, 301), T(40, 301)), 0},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.sece, LinijaSeceSpiralu(g, c.linija)) << c.ime;
    CGeometrijaSipke ravna(Poli({T(0, 0), T(0, 300)}));
    EXPECT_EQ(0, LinijaSeceSpiralu(ravna, Kroz(0)));
}

// The beam drawing with a spiral of position 4 (Ø8) and 6Ø16 of position 5 along it at x 12.4.
class KomandaVPresekSpiralaTest : public KomandaVPresekTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandaVPresekTest::SetUp());
        const CGeometrijaSipke g = GeometrijaSpirale();
        m_pSpirala = Pozicija(L"B500B", L"8", &g);
        m_spirala = U(m_pSpirala, 0, new CSipka);
        const CGeometrijaSipke uzduz(Poli({T(0, 0), T(0, 300)}));
        m_p6 = Pozicija(L"B500B", L"16", &uzduz);
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(12.4, 0, 0));
        s->SetTransform(t);
        s->SetKolicina(6);
        U(m_p6, 0, s);
    }
    CId m_pSpirala, m_spirala, m_p6;
};

// The line across the spiral: the representative circle of radius 30 about (900,0) without a
// comment, the formwork circle of radius 36, one section of the six bars on the circle inside,
// a symbol; nothing remembered for the beam's stirrups. A cancelled dialog or placement, or a
// line at 25 degrees, makes nothing.
TEST_F(KomandaVPresekSpiralaTest, ALineAcrossTheSpiralMakesItsSection)
{
    const size_t pre = Broj();
    // Cancelled in the dialog, then in the placement jig: nothing.
    Otkazi(Dlg::IDD);
    Answer({L"pt -40,150", L"pt 40,150"});
    VPresek();
    Dijalog();
    Answer({L"pt -40,150", L"pt 40,150", L"esc"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_EQ(pre, Broj());
    EXPECT_EQ(2, m_vozac.m_otvaranja[Dlg::IDD]);
    Dijalog();
    Answer({L"pt -40,150", L"pt 40,150", L"pt 900,0", L"angle 0", L"pt 960,-60", L"pt 950,60", L"pt 990,60",
            L"pt 1000,0", L"pt 1050,0"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_TRUE(host::Input().Empty());
    const SNovi n = Novi(pre);
    ASSERT_EQ(1u, n.reprezenti.size());
    EXPECT_EQ(n.svi.front(), n.reprezenti[0]);
    {
        CBaseManager mgr;
        const auto* r = dynamic_cast<const CReprezent*>(mgr.getentR(CId(n.reprezenti[0])));
        ASSERT_TRUE(r);
        EXPECT_EQ(m_pSpirala, r->GetParent());
        EXPECT_EQ(CString(), r->GetKomentar());
        const CGabarit g = r->GetGeometrijuSipke().GetPoliLinija3d().GetGabarit();
        mgr.closeent(r);
        OcekujGabarit(g, 870, -30, 930, 30);
    }
    ASSERT_EQ(1u, n.oplate.size());
    OcekujGabarit(GabaritEntiteta(n.oplate[0]), 864, -36, 936, 36);
    ASSERT_EQ(1u, n.preseci.size());
    OcekujTacke(
        {T(927.6, 0), T(913.8, 23.902), T(886.2, 23.902), T(872.4, 0), T(886.2, -23.902), T(913.8, -23.902)},
        Tacke(n.preseci[0]));
    EXPECT_EQ(1u, n.simboli.size());
    EXPECT_TRUE(m_vozac.m_kutije.empty());
    {
        // The beam's formwork values were not remembered.
        CPodaciZaOplatu nadjen;
        EXPECT_EQ(0, ZapamcenaOplata(Zapisi(m_serija), nadjen));
    }

    const size_t posle = Broj();
    const CDuz koso = Kroz(25);
    const std::wstring a =
        L"pt " + std::to_wstring(koso.GetTeme1().GetX()) + L"," + std::to_wstring(koso.GetTeme1().GetY());
    const std::wstring b =
        L"pt " + std::to_wstring(koso.GetTeme2().GetX()) + L"," + std::to_wstring(koso.GetTeme2().GetY());
    Answer({a.c_str(), b.c_str()});
    const int otvaranja = m_vozac.m_otvaranja[Dlg::IDD];
    VPresek();
    EXPECT_EQ(otvaranja, m_vozac.m_otvaranja[Dlg::IDD]);
    EXPECT_EQ(posle, Broj());
}

// A second beam series above the first whose band touches it along the line: the alignment
// dialog opens first and its Cancel ends the command; a turn accepted there is undone by a
// Cancel in the extraction dialog; a further band apart from them makes nothing, silently.
TEST_F(KomandaVPresekTest, SeveralSeriesOpenTheAlignmentDialogFirst)
{
    const CId gornja = Konst(Uzengija(24, 20), T(0, 47), T(300, 47), 20);
    ASSERT_EQ(Acad::eOk, m_db->setDimstyle(m_db->dimstyle()));
    const std::string pre = Sacuvano();
    const double ugao = UgaoSerije(m_serija), ugaoGornje = UgaoSerije(gornja);
    Otkazi(DlgSlaganja::IDD);
    Answer({L"pt 150,80", L"pt 150,-10"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_EQ(0, m_vozac.m_otvaranja[Dlg::IDD]);
    EXPECT_TRUE(pre == Sacuvano());

    bool okrenuta = false;
    m_vozac.m_koraci[DlgSlaganja::IDD].push_back(
        [&](CDialog& d)
        {
            Klik(d, DlgSlaganja::kRotacija);
            okrenuta = UgaoSerije(m_serija) != ugao || UgaoSerije(gornja) != ugaoGornje;
            Klik(d, IDOK);
        });
    Otkazi(Dlg::IDD);
    Answer({L"pt 150,80", L"pt 150,-10"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_TRUE(okrenuta);
    EXPECT_DOUBLE_EQ(ugao, UgaoSerije(m_serija));
    EXPECT_DOUBLE_EQ(ugaoGornje, UgaoSerije(gornja));
    EXPECT_TRUE(pre == Sacuvano());
    EXPECT_TRUE(m_vozac.m_kutije.empty());

    // A third band from 70 to 90, apart from the second one's.
    Konst(Uzengija(24, 20), T(0, 70), T(300, 70), 20);
    m_vozac.m_otvaranja.clear();
    const size_t n = Broj();
    Answer({L"pt 150,100", L"pt 150,-10"});
    VPresek();
    EXPECT_TRUE(m_vozac.m_otvaranja.empty());
    EXPECT_EQ(n, Broj());
    EXPECT_TRUE(m_vozac.m_kutije.empty());
}

// The stacking set in the alignment dialog is what the extraction dialog gets: the current
// section moved 7 across is moved there too, not the default stacking.
TEST_F(KomandaVPresekTest, TheAlignmentDialogsStackingReachesTheExtraction)
{
    Konst(Uzengija(24, 20), T(0, 47), T(300, 47), 20);
    std::vector<CVektor> podrazumevano, slozeno, predato;
    const auto translacije = [](const OCArray<CPodaciSerijeZaPresek>& serije)
    {
        std::vector<CVektor> t;
        for (int i = 0; i < serije.GetSize(); ++i)
            t.push_back(serije[i].m_translacija);
        return t;
    };
    m_vozac.m_koraci[DlgSlaganja::IDD].push_back(
        [&](CDialog& c)
        {
            DlgSlaganja& d = static_cast<DlgSlaganja&>(c);
            podrazumevano = translacije(d.DajSerije());
            Kucaj(d, DlgSlaganja::kXp, L"7", DlgSlaganja::kYp);
            Klik(d, IDOK);
            slozeno = translacije(d.DajSerije());
        });
    m_vozac.m_koraci[Dlg::IDD].push_back(
        [&](CDialog& c)
        {
            predato = translacije(static_cast<Dlg&>(c).m_pregled.DajSerije());
            uit::Click(::GetDlgItem(c.m_hWnd, IDCANCEL));
        });
    Answer({L"pt 150,80", L"pt 150,-10"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    ASSERT_EQ(2u, podrazumevano.size());
    ASSERT_EQ(2u, slozeno.size());
    ASSERT_EQ(2u, predato.size());
    double razmak = 0;
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(slozeno[i].IsEqual(predato[i], CToler::gDefltTol)) << i;
        razmak += std::fabs((slozeno[i] - podrazumevano[i]).GetX());
    }
    // Whichever section is current, the two stand 7 further apart across than by default.
    const double predatRazmak = (predato[1] - predato[0]).GetX(),
                 podrazumevanRazmak = (podrazumevano[1] - podrazumevano[0]).GetX();
    EXPECT_NEAR(7, std::fabs(predatRazmak - podrazumevanRazmak), 1e-9);
    EXPECT_GT(razmak, 0);
}

// With two stacked series the extraction takes the bars of both bands, the upper band's Ø12 pair
// at 60 too, not only those of the first series; the pair at 75, above both bands, stays out.
TEST_F(KomandaVPresekTest, StackedSeriesTakeOnlyTheBarsBetweenTheirCuts)
{
    Konst(Uzengija(24, 20), T(0, 47), T(300, 47), 20);
    const CId iznad = Sipka(m_p12, 75, 2), uGornjoj = Sipka(m_p12, 60, 2);
    std::set<CId> sipke;
    m_vozac.m_koraci[DlgSlaganja::IDD].push_back([](CDialog& d) { Klik(d, IDOK); });
    m_vozac.m_koraci[Dlg::IDD].push_back(
        [&](CDialog& c)
        {
            const OCArray<CPravac>& redovi = static_cast<Dlg&>(c).m_pregled.DajEngine().DajNizPravaca();
            for (int r = 0; r < redovi.GetSize(); ++r)
                for (int i = 0; i < redovi[r].m_nizSipki.GetSize(); ++i)
                    sipke.insert(redovi[r].m_nizSipki[i]);
            uit::Click(::GetDlgItem(c.m_hWnd, IDCANCEL));
        });
    Answer({L"pt 150,80", L"pt 150,-10"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    EXPECT_EQ(1u, sipke.count(m_dole));
    EXPECT_EQ(1u, sipke.count(m_gore));
    EXPECT_EQ(1u, sipke.count(uGornjoj));
    EXPECT_EQ(0u, sipke.count(iznad));
    EXPECT_EQ(3u, sipke.size());
}

// With no longitudinal object cut the slab road runs when model space holds a plan series,
// whether the line cuts it (its dialog opens) or not (nothing, no message).
TEST_F(KomandaVPresekTest, WithoutALongitudinalCutASlabInPlanTakesTheSlabRoad)
{
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
    CVagjenjePresekaPloceDlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
    const CGeometrijaSipke duz(Poli({T(1000, 0), T(1500, 0)}));
    const CId poz = Pozicija(L"B500B", L"12", &duz);
    CLinijaSerije ls;
    ls.SetDuz(CDuz(T(1250, 10), T(1250, 490)), CVektor::zVektor, CToler::gDefltTol);
    ls.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
    ls.SetRazmakNaSegmentu(0, 15);
    ls.SetParamPresekaLS(0.5);
    ls.PostaviRedakPrikazNaPodrazumevano(0);
    auto* serija = new CKonstSerijaUosnovi;
    serija->SetLinijaSerije(ls);
    U(poz, 1, serija);
    struct
    {
        const char* ime;
        const wchar_t *a, *b;
        int dijalog;
    } const slucajevi[] = {
        {"the plan series cut", L"pt 1250,-20", L"pt 1250,520", 1},
        {"nothing cut", L"pt 2000,-20", L"pt 2000,520", 0},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        m_vozac.m_otvaranja.clear();
        const size_t pre = Broj();
        Answer({c.a, c.b});
        VPresek();
        EXPECT_EQ(c.dijalog, m_vozac.m_otvaranja[CVagjenjePresekaPloceDlg::IDD]);
        EXPECT_EQ(0, m_vozac.m_otvaranja[Dlg::IDD]);
        EXPECT_EQ(pre, Broj());
        EXPECT_TRUE(m_vozac.m_kutije.empty());
        host::Input().Clear();
    }
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
}

// A beam cut takes the longitudinal road only: a slab in plan the same line crosses is left to
// its own command.
TEST_F(KomandaVPresekTest, ACutBeamLeavesASlabInPlanAlone)
{
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
    CVagjenjePresekaPloceDlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
    const CGeometrijaSipke duz(Poli({T(100, 20), T(200, 20)}));
    const CId poz = Pozicija(L"B500B", L"12", &duz);
    CLinijaSerije ls;
    ls.SetDuz(CDuz(T(150, 10), T(150, 40)), CVektor::zVektor, CToler::gDefltTol);
    ls.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
    ls.SetRazmakNaSegmentu(0, 15);
    ls.SetParamPresekaLS(0.5);
    ls.PostaviRedakPrikazNaPodrazumevano(0);
    auto* serija = new CKonstSerijaUosnovi;
    serija->SetLinijaSerije(ls);
    U(poz, 1, serija);
    Dijalog();
    Rez(150);
    EXPECT_EQ(1, m_vozac.m_otvaranja[Dlg::IDD]);
    EXPECT_EQ(0, m_vozac.m_otvaranja[CVagjenjePresekaPloceDlg::IDD]);
    host::Input().Clear();
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
}

// The model-space walk keeps the entities it was made with: one appended while it runs is not
// visited, one erased before it is reached is skipped.
TEST_F(KomandaVPresekTest, TheModelSpaceWalkToleratesEntitiesMadeMeanwhile)
{
    const std::vector<AcDbObjectId> pre = ModelSpace(*m_db);
    ASSERT_LE(3u, pre.size());
    std::vector<CId> vidjeni;
    CBaseManager mgr;
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        vidjeni.push_back(it.getId());
        if (vidjeni.size() == 1)
        {
            Sipka(m_p16, 20, 1);
            S4Entity* e = mgr.getentW(CId(pre.back()));
            ASSERT_TRUE(e);
            e->erase();
            mgr.closeent(e);
        }
    }
    ASSERT_EQ(pre.size() - 1, vidjeni.size());
    for (size_t i = 0; i < vidjeni.size(); ++i)
        EXPECT_EQ(CId(pre[i]), vidjeni[i]);
}

// A variable position of vertical bars 30 long over the area (400,0) (700,0) (700,80) (400,50),
// its series line from (700,20) to (400,20) spaced 15, drawn in longitudinal section, with 2Ø16
// along y 10 from x 400 to 700 (inside the band) and 2Ø16 along y 100 (outside it).
TEST_F(KomandaVPresekTest, AVariableSeriesIsCutWithinItsBandAndRemembersNoFormwork)
{
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(Poli({T(400, 0), T(700, 0), T(700, 80), T(400, 50), T(400, 0)}), 1,
                             CToler::gDefltTol));
    const CId serija = PromSerijaPoduzno(oblast, CDuz(T(700, 20), T(400, 20)));
    const CGeometrijaSipke duz(Poli({T(400, 0), T(700, 0)}));
    const CId p16 = Pozicija(L"B500B", L"16", &duz);
    const CId unutra = Sipka(p16, 10, 2), van = Sipka(p16, 100, 2);

    OCArray<CId> nadjene;
    m_vozac.m_koraci[Dlg::IDD].push_back(
        [&](CDialog& c)
        {
            Dlg& d = static_cast<Dlg&>(c);
            const OCArray<CPodaciSerijeZaPresek>& serije = d.DajRaspored().DajPodatkeSerijaZaPresek();
            EXPECT_EQ(1, serije.GetSize());
            for (int r = 0; r < d.DajRaspored().DajNizPravaca().GetSize(); ++r)
                nadjene.Append(d.DajRaspored().DajNizPravaca()[r].m_nizSipki);
            Klik(d, IDOK);
        });
    Answer({L"pt 550,120", L"pt 550,-10", L"pt 900,0", L"angle 0", L"pt 880,-20"});
    VPresek();
    EXPECT_TRUE(m_vozac.Prazan());
    host::Input().Clear();
    std::vector<CId> ids;
    for (int i = 0; i < nadjene.GetSize(); ++i)
        ids.push_back(nadjene[i]);
    EXPECT_NE(std::find(ids.begin(), ids.end(), unutra), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), van), ids.end());
    CPodaciZaOplatu nadjen;
    EXPECT_EQ(0, ZapamcenaOplata(Zapisi(serija), nadjen));
}
} // namespace
} // namespace KomandaVPresekTests
