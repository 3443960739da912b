// Kontar, Kontob and Kontpr driven as a host script drives them (prompt answers and dialog
// 23003) on a drawing in centimetres.
#include "cmdbarseries/KomandeKonstruktivneArmature.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/tests/ZapamcenoMontazneArmature.h"
#include "command/core/KotiranjeInterface.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/CoordSystems.h"
#include "host/ScriptInput.h"
#include "settings/Funkcionalnost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KomandeKonstruktivneArmatureTests
{
namespace
{
const int kModul = 0;
const double kS = 0.01;

std::vector<std::pair<CId, bool>> gKote;

void Unesi(const std::vector<const wchar_t*>& ulaz)
{
    for (const wchar_t* l : ulaz)
        host::Input().Push(l);
}

// The live entities of model space when Kotiraj was called.
int gZiveKodKote = -1;
AcDbDatabase* gBaza = nullptr;

int Zive();

class TestKotiranje : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool varijanta) override
    {
        gKote.push_back({entitet, varijanta});
        gZiveKodKote = Zive();
    }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};
AKotiranjeInterface* NovoKotiranje()
{
    return new TestKotiranje;
}
AKotiranjeInterface* BezKotiranja()
{
    return nullptr;
}

class KomandeKonstruktivneArmatureTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_skripta);
        CMontaznaArmaturaDlg::RegistrujResurse((HINSTANCE)&kModul);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kS));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        gKote.clear();
        gZiveKodKote = -1;
        gBaza = m_db.get();
    }
    void TearDown() override
    {
        AKotiranjeInterface::Register(&BezKotiranja);
        ui::SetDriver(m_pre);
        CrtezFixture::TearDown();
    }
    // The dialog starts with nothing remembered from earlier tests and the spacing's start value.
    CZapamcenoMontazneArmature m_zapamceno{10.0};
    // The constructive reinforcement in the current formwork's list 0, read by f.
    int Komadi(const std::function<void(CMontaznaArmatura&)>& f = {})
    {
        int n = 0;
        m_ids.clear();
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AEntityIdArray> niz(o->EntityArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); ++i)
            if (auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(niz->DajId(i))))
            {
                ++n;
                m_ids.push_back(niz->DajId(i));
                if (f) f(*m);
                mgr.closeent(m);
            }
        mgr.closeobj(o);
        return n;
    }

public:
    static int ZiveU(AcDbDatabase& db)
    {
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(db))
            n += !id.isErased();
        return n;
    }

protected:
    CId m_oplata;
    // The ids Komadi found, in list order.
    std::vector<CId> m_ids;
    host::ScriptDriver m_skripta;
    ui::Driver* m_pre = nullptr;
};

const std::vector<const wchar_t*> kSedamPoDvadeset = {L"dialog 23003", L"focus 1124", L"set 1124 \"7\"",
                                                      L"focus 1111",   L"focus 1109", L"set 1109 \"120\"",
                                                      L"focus 1111",   L"ok"};

int Zive()
{
    return KomandeKonstruktivneArmatureTest::ZiveU(*gBaza);
}

TEST_F(KomandeKonstruktivneArmatureTest, KontarLaysSevenBarsAlongTheLine)
{
    std::vector<const wchar_t*> ulaz = {L"pt 0,0", L"enter", L"pt 0,0", L"pt 300,0"};
    ulaz.insert(ulaz.end(), kSedamPoDvadeset.begin(), kSedamPoDvadeset.end());
    AKotiranjeInterface::Register(&NovoKotiranje);
    Unesi(ulaz);
    KomandaKontar();
    EXPECT_TRUE(host::Input().Empty());
    // The same point and Enter asked the end point again.
    const std::wstring izlaz = Output();
    size_t puta = 0;
    for (size_t i = izlaz.find(L"Krajnja tacka"); i != std::wstring::npos;
         i = izlaz.find(L"Krajnja tacka", i + 1))
        ++puta;
    EXPECT_EQ(3u, puta) << izlaz;
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(1, m.DajVrstu());
                         EXPECT_EQ(m_oplata, m.GetParent());
                         EXPECT_NEAR(3.00, m.GetDuzinaSipke() * kS, 1e-9);
                         EXPECT_NEAR(1.20, m.GetSirina() * kS, 1e-9);
                         EXPECT_NEAR(0.20, m.GetStvarniRazmak() * kS, 1e-9);
                         EXPECT_EQ(7, m.DajBrojKomada());
                     }));
    // Kontar places no dimension.
    EXPECT_TRUE(gKote.empty());
}

TEST_F(KomandeKonstruktivneArmatureTest, CancelAtAPromptOrInTheDialogMakesNothing)
{
    const std::vector<std::vector<const wchar_t*>> slucajevi = {
        {L"esc"},
        {L"pt 0,0", L"esc"},
        {L"pt 0,0", L"pt 300,0", L"dialog 23003", L"cancel"},
    };
    for (const auto& ulaz : slucajevi)
    {
        Unesi(ulaz);
        KomandaKontar();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Komadi());
    }
    // The keyword runs the conversion (nothing selected) and ends the command at once: no end
    // point is asked, no dialog shown.
    Unesi({L"kw Konverzija", L"select all:S4KONSTSERIJAOSNOVA", L"pt 300,0"});
    KomandaKontar();
    ASSERT_FALSE(host::Input().Empty());
    EXPECT_EQ(L"pt 300,0", host::Input().Front()->text);
    host::Input().Clear();
    EXPECT_EQ(0, Komadi());
}

TEST_F(KomandeKonstruktivneArmatureTest, KontarEndsWhereTheLargeCoordinateCheckWarns)
{
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    const CPodaciFunk_Generalno bile = opcije;
    const int iskljucena = CProveraVelikihKoordinata::m_bIskljuciProveru;
    opcije.PostaviGranicuVelikihKoordACU(1000);
    opcije.PostaviProveruVelikihKoord(1);
    struct SSlucaj
    {
        const char* ime;
        const wchar_t* prva;
        const wchar_t* krajnja;
        int bezProvere; // the check switched off
        int komada;
        const wchar_t* poruka; // null: neither the warning nor the host's erasure
    };
    const SSlucaj slucajevi[] = {
        {"at the limit", L"pt -1000,0", L"pt 1000,0", 0, 1, nullptr},
        {"just beyond it", L"pt 0,0", L"pt 1000.5,0", 0, 0, L"Upozorenje: koordinate su vece od granice"},
        {"at +-1e308", L"pt 1e308,0", L"pt -1e308,0", 0, 0, L"Upozorenje: koordinate su vece od granice"},
        // Unchecked, the bar of no finite length is made and the host erases it as it is closed.
        {"at +-1e308 unchecked", L"pt 1e308,0", L"pt -1e308,0", 1, 0,
         L"holds a value that is not a number: erased."},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CProveraVelikihKoordinata::m_bIskljuciProveru = s.bezProvere;
        std::vector<const wchar_t*> ulaz = {s.prva, s.krajnja};
        ulaz.insert(ulaz.end(), kSedamPoDvadeset.begin(), kSedamPoDvadeset.end());
        Unesi(ulaz);
        KomandaKontar();
        const std::wstring izlaz = Output();
        // A warning ends the command before its dialog: the dialog's answers stay.
        EXPECT_EQ(s.komada == 0 && !s.bezProvere, !host::Input().Empty());
        host::Input().Clear();
        EXPECT_EQ(s.komada, Komadi());
        EXPECT_EQ(s.komada, Zive());
        for (const wchar_t* poruka : {L"Upozorenje", L"not a number"})
            EXPECT_EQ(s.poruka && std::wstring(s.poruka).find(poruka) != std::wstring::npos,
                      izlaz.find(poruka) != std::wstring::npos)
                << izlaz;
        if (s.komada)
        {
            CBaseManager mgr;
            mgr.removeent(m_ids[0]);
        }
    }
    opcije = bile;
    CProveraVelikihKoordinata::m_bIskljuciProveru = iskljucena;
}

TEST_F(KomandeKonstruktivneArmatureTest, KontarPicksTheBarLengthAndTheWidthInTheDrawing)
{
    // Width pick cancelled (nothing changes), then picked; then the bar length picked.
    Unesi({L"pt 0,0", L"pt 300,0", L"dialog 23003", L"focus 1124", L"set 1124 \"7\"", L"focus 1111",
           L"click 3", L"esc", L"dialog 23003", L"click 3", L"pt 0,0", L"pt 0,150", L"dialog 23003",
           L"click 4", L"pt 0,0", L"pt 250,0", L"dialog 23003", L"ok"});
    KomandaKontar();
    EXPECT_TRUE(host::Input().Empty());
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_NEAR(2.50, m.GetDuzinaSipke() * kS, 1e-9);
                         EXPECT_NEAR(1.50, m.GetSirina() * kS, 1e-9);
                         EXPECT_EQ(7, m.DajBrojKomada());
                     }));
}

TEST_F(KomandeKonstruktivneArmatureTest, KontobCoversTheAreaAndDimensionsTheNewPiece)
{
    for (bool kotiranje : {true, false})
    {
        SCOPED_TRACE(kotiranje);
        AKotiranjeInterface::Register(kotiranje ? &NovoKotiranje : &BezKotiranja);
        Unesi({L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"pt 0,0", L"pt 100,0", L"dialog 23003",
               L"focus 1110", L"set 1110 \"20\"", L"focus 1111", L"ok"});
        KomandaKontob();
        EXPECT_TRUE(host::Input().Empty());
        // The outline was highlighted while the dimension was placed (its four sides beside the
        // new piece), and is gone now; only the pieces stay.
        EXPECT_EQ(kotiranje ? 1 : 2, Zive());
        ASSERT_EQ(1u, gKote.size());
        EXPECT_FALSE(gKote[0].second);
        EXPECT_EQ(5, gZiveKodKote);
    }
    ASSERT_EQ(2, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(2, m.DajVrstu());
                         EXPECT_EQ(16, m.DajBrojSipaka());
                         std::vector<CDuz2d> sipke;
                         m.DajDuzi2dSipaka(sipke);
                         for (const CDuz2d& s : sipke)
                             EXPECT_NEAR(4.00, s.Duzina() * kS, 1e-9);
                     }));
    ASSERT_EQ(1u, gKote.size());
    EXPECT_EQ(m_ids[0], gKote[0].first);
}

// The bars' plane stands on the UCS plane along the line; a line that leaves the UCS plane
// takes an arbitrary normal of its own.
TEST_F(KomandeKonstruktivneArmatureTest, KontarTakesTheNormalFromTheUcs)
{
    struct SSvetskiUcs
    {
        ~SSvetskiUcs() { host::SetUcsMatrix(AcGeMatrix3d()); }
    } svet;
    const CToler& tol = CToler::gDefltTol;
    // The UCS turned about world x: its y is world z and its z world -y.
    const AcGeMatrix3d uspravan = AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(1, 0, 0));
    struct Slucaj
    {
        const char* ime;
        AcGeMatrix3d ucs;
        const wchar_t* kraj;
        CVektor pravac;  // of the line, in the world
        CVektor normala; // null: an arbitrary normal of the line
    };
    const std::vector<Slucaj> slucajevi = {
        {"in a turned UCS plane", uspravan, L"pt 300,0", CVektor(1, 0, 0), CVektor(0, -1, 0)},
        {"up from the world plane", AcGeMatrix3d(), L"pt 0,0,300", CVektor(0, 0, 1), CVektor(0, 0, 0)},
        {"along the turned UCS's z", uspravan, L"pt 0,0,300", CVektor(0, -1, 0), CVektor(0, 0, 0)},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        host::SetUcsMatrix(c.ucs);
        std::vector<const wchar_t*> ulaz = {L"pt 0,0", c.kraj};
        ulaz.insert(ulaz.end(), kSedamPoDvadeset.begin(), kSedamPoDvadeset.end());
        Unesi(ulaz);
        KomandaKontar();
        EXPECT_TRUE(host::Input().Empty());
        CBaseManager mgr;
        auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(CId(ModelSpace(*m_db).back())));
        ASSERT_TRUE(m);
        CVektor pravac = m->GetDuz().GetVektor();
        pravac.Normalizuj(tol);
        const CVektor n = m->GetNormala();
        mgr.closeent(m);
        EXPECT_TRUE(pravac.IsEqual(c.pravac, tol));
        if (c.normala.IsNull(tol))
        {
            EXPECT_TRUE(n.IsEqual(c.pravac.GetProizvoljnuNormalu(tol), tol));
            EXPECT_TRUE(n.Ortogonalan(pravac, tol));
        }
        else
            EXPECT_TRUE(n.IsEqual(c.normala, tol));
    }
}

TEST_F(KomandeKonstruktivneArmatureTest, CancelAtAKontobPromptOrInItsDialogMakesNothing)
{
    AKotiranjeInterface::Register(&NovoKotiranje);
    const std::vector<std::vector<const wchar_t*>> slucajevi = {
        {L"esc"},
        {L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"esc"},
        {L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"pt 0,0", L"pt 100,0", L"dialog 23003", L"cancel"},
    };
    for (const auto& ulaz : slucajevi)
    {
        Unesi(ulaz);
        KomandaKontob();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Komadi());
        EXPECT_EQ(0, Zive());
    }
    EXPECT_TRUE(gKote.empty());
}

// A direction across the area's plane has no direction in it: the command ends before the
// dialog, leaving nothing highlighted.
TEST_F(KomandeKonstruktivneArmatureTest, KontobEndsSilentlyOnADirectionAcrossTheArea)
{
    Unesi({L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"pt 50,50,0", L"pt 50,50,100", L"dialog 23003",
           L"ok"});
    KomandaKontob();
    ASSERT_FALSE(host::Input().Empty());
    EXPECT_EQ(L"dialog 23003", host::Input().Front()->text);
    host::Input().Clear();
    EXPECT_EQ(0, Komadi());
    EXPECT_EQ(0, Zive());
}

TEST_F(KomandeKonstruktivneArmatureTest, KontprTakesThePickedLengthAsTheBarLength)
{
    AKotiranjeInterface::Register(&NovoKotiranje);
    // A cancelled length pick reopens the dialog unchanged, the second pick gives 2.50 m.
    Unesi({L"pt 0,0", L"pt 400,0", L"enter", L"dialog 23003", L"click 4", L"esc", L"dialog 23003", L"click 4",
           L"pt 0,0", L"pt 0,250", L"dialog 23003", L"ok"});
    KomandaKontpr();
    EXPECT_TRUE(host::Input().Empty());
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(3, m.DajVrstu());
                         EXPECT_NEAR(2.50, m.GetDuzinaSipke() * kS, 1e-9);
                     }));
    ASSERT_EQ(1u, gKote.size());
    EXPECT_EQ(m_ids[0], gKote[0].first);
    // The piece alone: the section line shown during the pick is gone.
    EXPECT_EQ(1, Zive());
}

// Constant series in plan of positions of the current formwork, for the conversion.
class KonverzijaTest : public KomandeKonstruktivneArmatureTest
{
protected:
    // A position of the current formwork (constant unless promenljiva) with the bar, steel
    // "B500B" and bar type "RA"; podesi sets its hooks.
    CId Pozicija(const CPoliLinija3d& sipka, int promenljiva = 0,
                 const std::function<void(APozicijaSipke&)>& podesi = {})
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        APozicijaSipke* p =
            promenljiva ? static_cast<APozicijaSipke*>(new CVarPozicijaSipke) : new CPozicijaSipke;
        p->SetRedniBr(++m_nPozicija);
        p->SetGeometrijuSipke(CGeometrijaSipke(sipka));
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"RA");
        if (podesi) podesi(*p);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    CId Serija(const CId& pozicija, const CLinijaSerije& linija,
               const std::function<void(CKonstSerijaUosnovi&)>& podesi = {})
    {
        CBaseManager mgr;
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        if (podesi) podesi(*s);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }
    // The series is in the drawing and in its position's list 1.
    bool Postoji(const CId& serija, const CId& pozicija)
    {
        CBaseManager mgr;
        S4Entity* s = mgr.getentR(serija);
        mgr.closeent(s);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(1));
        bool u = false;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            u = u || lista->DajId(i) == serija;
        mgr.closeobj(p);
        return s && u;
    }
    void Konvertuj()
    {
        Unesi({L"kw Konverzija", L"select all:S4KONSTSERIJAOSNOVA"});
        KomandaKontar();
        EXPECT_TRUE(host::Input().Empty());
    }
    int m_nPozicija = 0;
};

// Bars 3.00 m along y, crossed in the middle.
CPoliLinija3d Sipka()
{
    return Poli({CTacka(0, 0, 0), CTacka(0, 300, 0)});
}

// A bar of one arc segment.
CPoliLinija3d Luk()
{
    int greska = 0;
    CPoliLinija3d p;
    p.DodajSegment(CLuk(CTacka(0, 0, 0), CTacka(50, 150, 0), CTacka(0, 300, 0), greska), TPL_KRAJ, 0,
                   CToler::gDefltTol);
    EXPECT_EQ(1, p.BrojSegmenata());
    EXPECT_EQ(1, p.BrojLukova());
    return p;
}

// A straight line along x from the origin split at the given lengths, with the given counts
// per segment; bars across it.
CLinijaSerije Linija(const std::vector<double>& duzine, const std::vector<int>& komada)
{
    const CToler& tol = CToler::gDefltTol;
    double ukupno = 0;
    for (double d : duzine)
        ukupno += d;
    CLinijaSerije l;
    EXPECT_EQ(1, l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(ukupno, 0, 0)), CVektor(0, 0, 1), tol));
    l.SetUgao(std::numbers::pi / 2, -1, tol, 0);
    CArray<double, double> podela;
    double x = 0;
    for (size_t i = 0; i + 1 < duzine.size(); ++i)
        podela.Add((x += duzine[i]) / ukupno);
    l.NapraviPodeluSegmenata(podela, tol);
    EXPECT_EQ((int)komada.size(), l.GetSegmenteLS().GetSize());
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        EXPECT_EQ(1, l.SetBrojKomadaNaSegmentu(i, komada[i]));
    l.SetParamPresekaLS(0.5);
    return l;
}

// One piece of constructive reinforcement: where its bar line lies across x, its count and
// its width and spacing in drawing units.
struct SKomad
{
    double x;
    int n;
    double sirina, razmak;
};

TEST_F(KonverzijaTest, SeriesBecomeOnePieceOfConstructiveReinforcementPerSegment)
{
    struct Slucaj
    {
        const char* ime;
        CLinijaSerije linija;
        std::vector<SKomad> komadi;
    };
    const std::vector<Slucaj> slucajevi = {
        {"one segment of 7", Linija({120}, {7}), {{60, 7, 120, 20}}},
        // The denser segment owns the shared bar: 4, 6 without its start and 4 without its
        // start; bars at 0 15 30 45 | 65 85 105 125 145 | 170 195 220.
        {"segments of 4, 6 and 4",
         Linija({45, 100, 75}, {4, 6, 4}),
         {{15, 4, 45, 15}, {105, 5, 100, 20}, {195, 3, 75, 25}}},
        // The second segment keeps one bar of its own: a count and no width.
        {"a segment with one bar", Linija({10, 30}, {2, 2}), {{0, 2, 10, 10}, {40, 1, 0, 0}}},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId pozicija = Pozicija(Sipka());
        const CId serija = Serija(pozicija, c.linija,
                                  [](CKonstSerijaUosnovi& s)
                                  {
                                      s.SetKomentar(L"ploca");
                                      s.SetObostrano(1);
                                      s.SetSpecifikacija(0);
                                      s.SetSopstvenaBoja(3);
                                      s.PostaviJeLiSopstvenaBojaSimbola(1);
                                      s.PostaviSopstvenuBojuSimbola(5);
                                  });
        Konvertuj();
        EXPECT_FALSE(Postoji(serija, pozicija));
        CString stil;
        {
            CBaseManager mgr;
            stil = CDokument::getR(mgr)->GetStilKoteR().DajDefaultNazivStila(MontArm, 0);
        }
        std::vector<SKomad> komadi;
        Komadi(
            [&](CMontaznaArmatura& m)
            {
                komadi.push_back(
                    {m.GetDuz().GetTeme1().GetX(), m.DajBrojKomada(), m.GetSirina(), m.GetRazmak()});
                EXPECT_EQ(CMontaznaArmatura::evLinija, m.DajVrstu());
                EXPECT_EQ(m_oplata, m.GetParent());
                EXPECT_NEAR(300, m.GetDuzinaSipke(), 1e-9);
                // The bar line is the series' bar: across the line, crossed in its middle.
                EXPECT_NEAR(-150, m.GetDuz().GetTeme1().GetY(), 1e-6);
                EXPECT_NEAR(150, m.GetDuz().GetTeme2().GetY(), 1e-6);
                EXPECT_NEAR(1, m.GetNormala().GetZ(), 1e-12);
                EXPECT_EQ(CString(L"ploca"), m.GetKomentar());
                EXPECT_EQ(1, m.GetObostrano());
                EXPECT_EQ(0, m.GetSpecifikacija());
                EXPECT_EQ(3, m.GetSopstvenaBoja());
                EXPECT_EQ(1, m.DajJeLiSopstvenaBojaSimbola());
                EXPECT_EQ(5, m.DajSopstvenuBojuSimbola());
                EXPECT_EQ(CString(L"B500B"), m.GetStrCelik());
                EXPECT_EQ(CString(L"RA"), m.GetStrOblArm());
                EXPECT_EQ(stil, m.GetStilKotiranja());
                EXPECT_EQ(1.0, m.GetScaleFactor());
            });
        ASSERT_EQ(c.komadi.size(), komadi.size());
        for (size_t i = 0; i < komadi.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_NEAR(c.komadi[i].x, komadi[i].x, 1e-6);
            EXPECT_EQ(c.komadi[i].n, komadi[i].n);
            EXPECT_NEAR(c.komadi[i].sirina, komadi[i].sirina, 1e-6);
            EXPECT_NEAR(c.komadi[i].razmak, komadi[i].razmak, 1e-6);
        }
        // The saved drawing reads back with the pieces and without the series.
        {
            std::unique_ptr<AcDbDatabase> procitan = SavedAndRead();
            size_t montazne = 0, serije = 0;
            for (const AcDbObjectId& id : ModelSpace(*procitan))
            {
                AcDbObject* o = id.object();
                montazne += dynamic_cast<CMontaznaArmatura*>(o) != nullptr;
                serije += dynamic_cast<CKonstSerijaUosnovi*>(o) != nullptr;
            }
            EXPECT_EQ(c.komadi.size(), montazne);
            EXPECT_EQ(0u, serije);
        }
        // The next case starts from an empty formwork.
        CBaseManager mgr;
        for (const CId& id : m_ids)
            mgr.removeent(id);
    }
}

TEST_F(KonverzijaTest, SeriesThatAreNoStraightBarsOfAConstantPositionAreLeftAlone)
{
    struct Slucaj
    {
        const char* ime;
        CPoliLinija3d sipka;
        int promenljiva;
        std::function<void(APozicijaSipke&)> pozicija;
        std::function<void(CLinijaSerije&)> linija;
    };
    const std::vector<Slucaj> slucajevi = {
        {"bent bar", Poli({CTacka(0, 0, 0), CTacka(0, 300, 0), CTacka(50, 300, 0)}), 0, {}, {}},
        {"arc bar", Luk(), 0, {}, {}},
        {"hook 1 at the start", Sipka(), 0, [](APozicijaSipke& p) { p.SetTipKuke(1, etkKuka); }, {}},
        {"hook 2 at the end", Sipka(), 0, [](APozicijaSipke& p) { p.SetTipKuke(2, etkKukaObrnuta); }, {}},
        {"variable position", Sipka(), 1, {}, {}},
        {"radial line",
         Sipka(),
         0,
         {},
         [](CLinijaSerije& l)
         {
             int greska = 0;
             l.SetLuk(CLuk(CTacka(0, 0, 0), CTacka(60, 30, 0), CTacka(120, 0, 0), greska), CToler::gDefltTol);
             l.SetRadijalno(1, -1, CToler::gDefltTol, 0);
             ASSERT_TRUE(l.GetRadijalno());
         }},
    };
    std::vector<std::pair<CId, CId>> ostale;
    for (const Slucaj& c : slucajevi)
    {
        CLinijaSerije l = Linija({120}, {7});
        if (c.linija) c.linija(l);
        const CId pozicija = Pozicija(c.sipka, c.promenljiva, c.pozicija);
        ostale.push_back({Serija(pozicija, l), pozicija});
    }
    // A thread or a coupler at an end does not stop it.
    const CId pozicija = Pozicija(Sipka(), 0, [](APozicijaSipke& p) { p.SetTipKuke(2, etkNavoj); });
    const CId serija = Serija(pozicija, Linija({120}, {7}));
    Konvertuj();
    for (size_t i = 0; i < ostale.size(); ++i)
        EXPECT_TRUE(Postoji(ostale[i].first, ostale[i].second)) << slucajevi[i].ime;
    EXPECT_FALSE(Postoji(serija, pozicija));
    EXPECT_EQ(1, Komadi());
}

// The pieces of a scaled series keep its bars where the series draws them.
TEST_F(KonverzijaTest, AScaledSeriesKeepsItsBars)
{
    const CId serija =
        Serija(Pozicija(Sipka()), Linija({120}, {7}), [](CKonstSerijaUosnovi& s) { s.SetScaleFactor(2); });
    std::vector<CPoliLinija3d> sipke;
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        ASSERT_TRUE(s);
        s->DajSipke(sipke);
        mgr.closeent(s);
    }
    ASSERT_EQ(7u, sipke.size());
    Konvertuj();
    std::vector<CDuz> nove;
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(2.0, m.GetScaleFactor());
                         m.DajSipke(nove);
                     }));
    ASSERT_EQ(sipke.size(), nove.size());
    // The piece lays its bars from the other side.
    std::reverse(nove.begin(), nove.end());
    for (size_t i = 0; i < nove.size(); ++i)
    {
        SCOPED_TRACE(i);
        for (auto [a, b] :
             {std::pair{sipke[i].GetCvor(0), nove[i].GetTeme1()}, {sipke[i].GetCvor(1), nove[i].GetTeme2()}})
        {
            EXPECT_NEAR(a.GetX(), b.GetX(), 1e-6);
            EXPECT_NEAR(a.GetY(), b.GetY(), 1e-6);
        }
    }
}

// A piece the formwork refuses keeps the series whole: the pieces made before it go again.
TEST_F(KonverzijaTest, ASeriesStaysWhenTheFormworkRefusesAPiece)
{
    const CId pozicija = Pozicija(Sipka());
    const CId serija = Serija(pozicija, Linija({45, 100, 75}, {4, 6, 4}));
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        std::unique_ptr<AEntityIdArray> lista(o->EntityArrayW(0));
        lista->PostaviKapacitet(lista->BrojElemenata() + 1);
        mgr.closeobj(o);
    }
    const int zive = Zive();
    Konvertuj();
    EXPECT_TRUE(Postoji(serija, pozicija));
    EXPECT_EQ(0, Komadi());
    EXPECT_EQ(zive, Zive());
}
} // namespace
} // namespace KomandeKonstruktivneArmatureTests
