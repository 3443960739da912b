// The beam command driven as a script: the page loop forward and back with either cantilever,
// a measure asked from a page, cancel on a page and at the placement, the beam written into the
// current formwork, a full formwork, editing the stored input.
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/framework/ui/tests/KomandaWizarda.h"
#include "elementwizards/beam/tests/GredaFixture.h"
#include "elementwizards/beam/ui/KomandaKontGreda.h"
#include "elementwizards/beam/ui/PreseciKontGrede.h"
#include "elementwizards/beam/ui/RasporedKontGrede.h"
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "coresvc/RegUtility.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Referenca.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Simbol.h"
#include "entitystore/TekstUCrtezu.h"
#include "host/AcGiWorldDraw.h"
#include "settings/Funkcionalnost.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/Specifikator.h"
#include "settings/EntityDrawSettings.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbDimension.h"
#include "host/AcDbMText.h"
#include "host/AcDbEntity.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "settings/AcadTextStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace KomandaKontGredaTests
{
namespace
{
class KomandaKontGredaTest : public StraniceFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StraniceFixture::SetUp());
        m_preModul = ghElementWizardsInstance;
        static const int modul = 0;
        ghElementWizardsInstance = (HINSTANCE)&modul;
        CKontGreda1Dlg::RegistrujResurse(ghElementWizardsInstance);
        CKontGredaKonz2Dlg::RegistrujResurse(ghElementWizardsInstance);
        CKontGreda4Dlg::RegistrujResurse(ghElementWizardsInstance);
        CKontGreda3Dlg::RegistrujResurse(ghElementWizardsInstance);
        CKontGredaSekGrDlg::RegistrujResurse(ghElementWizardsInstance);
        // Formwork drawn and dimensioned, nothing else of the layout.
        Greda().m_bSpecifikatori = 0;
        Greda().m_bPreseci = 0;
    }
    void TearDown() override
    {
        ghElementWizardsInstance = m_preModul;
        StraniceFixture::TearDown();
    }

    // The command on the data answered by the lines: the script used up without a failure, the
    // resource stack as deep as before, the large-coordinate check on.
    void Pokreni(const CWizardKontGreda& ulaz, std::initializer_list<const wchar_t*> linije)
    {
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        host::Input().Clear();
        for (const wchar_t* l : linije)
            host::Input().Push(l);
        const int dubina = ui::ResourceModuleDepth();
        KomandaKontGreda(&ulaz);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
        host::Input().Clear();
        EXPECT_EQ(0, CProveraVelikihKoordinata::m_bIskljuciProveru);
    }

    static std::vector<CId> Lista(int lista)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::vector<CId> ids;
        std::unique_ptr<AObjectIdArray> a(d ? d->ObjectArrayR(lista) : nullptr);
        for (int i = 0; a && i < a->BrojElemenata(); ++i)
            ids.push_back(a->DajId(i));
        a.reset();
        if (d) mgr.closeobj(d);
        return ids;
    }
    static std::vector<CId> Wizardi() { return Lista(1); }
    static std::vector<CId> Oplate() { return Lista(0); }
    static CId TekucaOplata()
    {
        CBaseManager mgr;
        TOtvoreno<const CDokument> d(mgr, DokumentId());
        return d ? d->GetTekucaOplata() : CId();
    }
    static CId DokumentId()
    {
        CBaseManager mgr;
        CId id;
        CDokument::exists(mgr, id);
        return id;
    }
    static int BrojPozicija(const CId& oplata)
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, oplata);
        std::unique_ptr<AObjectIdArray> a(o ? o->ObjectArrayR(0) : nullptr);
        return a ? a->BrojElemenata() : -1;
    }
    // The bars and series of the formwork's positions.
    static std::vector<CId> Instance(const CId& oplata)
    {
        std::vector<CId> ids;
        for (const CId& p : Sadrzaj(oplata, 0, false))
            for (int lista : {0, 1})
                for (const CId& id : Sadrzaj(p, lista, true))
                    ids.push_back(id);
        return ids;
    }
    static std::vector<CId> Sadrzaj(const CId& vlasnik, int lista, bool entiteti)
    {
        return komanda_wizarda::Lista(vlasnik, lista, entiteti);
    }
    // The entities of model space of the class name.
    static std::vector<AcDbObjectId> UModelu(const wchar_t* klasa = nullptr)
    {
        return komanda_wizarda::UModelu(klasa);
    }

    HINSTANCE m_preModul = nullptr;
};

const wchar_t* const kNapred = L"click 26000";
const wchar_t* const kNazad = L"click 26001";
// A new formwork of the beam.
const wchar_t* const kG1 = L"set 26409 \"G1\"";

TEST_F(KomandaKontGredaTest, PagesFollowTheCantileversForwardAndBack)
{
    struct Slucaj
    {
        const char* naziv;
        int leva, desna;
        std::initializer_list<const wchar_t*> linije;
    };
    const Slucaj slucajevi[] = {
        {"no cantilever",
         0,
         0,
         {L"dialog 26031", kG1, kNapred, L"dialog 26033", kNazad, L"dialog 26031", kNapred, L"dialog 26033",
          kNapred, L"dialog 26036", kNazad, L"dialog 26033", L"cancel"}},
        {"left cantilever",
         1,
         0,
         {L"dialog 26031", kG1, kNapred, L"dialog 26032", kNazad, L"dialog 26031", kNapred, L"dialog 26032",
          kNapred, L"dialog 26033", kNazad, L"dialog 26032", kNapred, L"dialog 26033", kNapred,
          L"dialog 26036", kNazad, L"dialog 26033", L"cancel"}},
        {"right cantilever",
         0,
         1,
         {L"dialog 26031", kG1, kNapred, L"dialog 26033", kNapred, L"dialog 26032", kNazad, L"dialog 26033",
          kNapred, L"dialog 26032", kNapred, L"dialog 26036", kNazad, L"dialog 26032", L"cancel"}},
        {"both cantilevers",
         1,
         1,
         {L"dialog 26031", kG1, kNapred, L"dialog 26032", kNapred, L"dialog 26033", kNapred, L"dialog 26032",
          kNapred, L"dialog 26036", kNazad, L"dialog 26032", kNazad, L"dialog 26033", kNazad, L"dialog 26032",
          kNazad, L"dialog 26031", L"cancel"}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        CWizardKontGreda ulaz = Greda();
        ulaz.m_bLevaKonzola = s.leva;
        ulaz.m_bDesnaKonzola = s.desna;
        const CId pre = TekucaOplata();
        const size_t oplata = Oplate().size();
        Pokreni(ulaz, s.linije);
        // The formwork G1 the basic page made is gone again, the earlier one current.
        EXPECT_EQ(oplata, Oplate().size());
        EXPECT_EQ(pre, TekucaOplata());
        EXPECT_TRUE(Wizardi().empty());
        EXPECT_TRUE(UModelu().empty());
    }
}

TEST_F(KomandaKontGredaTest, MeasureFromAPageShowsItAgainWithTheLengthOrCancelled)
{
    // Span length measured 250 cm; the measure of the next one cancelled at its second point.
    Pokreni(Greda(), {L"dialog 26031", kG1, kNapred, L"dialog 26033", L"click 26223", L"pt 0,0", L"pt 250,0",
                      L"dialog 26033", L"click 26223", L"pt 0,0", L"esc", L"dialog 26033", kNapred,
                      L"dialog 26036", kNapred, L"pt 0,0"});
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    CBaseManager mgr;
    TOtvoreno<const CWizard> wizard(mgr, w[0]);
    ASSERT_TRUE(wizard && wizard->HasData());
    const auto& greda = dynamic_cast<const CWizardKontGreda&>(wizard->GetData());
    EXPECT_NEAR(2.5, greda.DajPolje(0).m_dDuzina, 1e-9);
    EXPECT_NEAR(5, greda.DajPolje(1).m_dDuzina, 1e-9);
}

TEST_F(KomandaKontGredaTest, BeamGoesIntoTheCurrentFormworkLinkedToItsStoredInput)
{
    const std::initializer_list<const wchar_t*> kraj = {
        L"dialog 26031", kG1, kNapred, L"dialog 26033", kNapred, L"dialog 26036", kNapred, L"pt 0,0"};
    Pokreni(Greda(), kraj);
    const std::vector<CId> w = Wizardi();
    ASSERT_EQ(1u, w.size());
    // The anchorage concrete is the next run's default.
    wchar_t beton[100] = {};
    CRegUtility().ReadText(L"Init", L"Default sidrenje", beton, 100, L"", 1);
    EXPECT_EQ(std::wstring(L"C25/30"), std::wstring(beton));
    const CId oplata = TekucaOplata();
    EXPECT_GT(BrojPozicija(oplata), 0);
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, oplata);
        ASSERT_TRUE(o);
        EXPECT_EQ(CString(L"G1"), o->GetNaziv());
    }
    // Formwork on its layer; the chain of 3 spans on 4 supports at factor 1.
    const std::vector<AcDbObjectId> linije = UModelu(L"AcDbPolyline");
    ASSERT_FALSE(linije.empty());
    for (const AcDbObjectId& id : linije)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
        EXPECT_EQ(std::wstring(L"S4_OP"), std::wstring(e->layer()));
        e->close();
    }
    const std::vector<AcDbObjectId> kote = UModelu(L"AcDbRotatedDimension");
    EXPECT_GE(kote.size(), 3u);
    for (const AcDbObjectId& id : kote)
    {
        AcDbRotatedDimension* k = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(k, id, AcDb::kForRead));
        EXPECT_DOUBLE_EQ(1.0, k->dimlfac());
        k->close();
    }
    // Every bar and series links the wizard; the series draw their dimension line.
    int sipke = 0, serije = 0;
    for (const CId& id : Instance(oplata))
    {
        CBaseManager mgr;
        S4Entity* o = mgr.getentR(id);
        const auto* i = dynamic_cast<const AInstanca*>(o);
        ASSERT_TRUE(i);
        EXPECT_EQ(w[0], i->GetWizard());
        if (const auto* s = dynamic_cast<const AKonstSerijaPresek*>(o))
        {
            ++serije;
            EXPECT_EQ(1, s->GetCrtajKotnuLiniju());
        }
        else
            ++sipke;
        mgr.closeent(o);
    }
    EXPECT_GT(sipke, 0);
    EXPECT_GT(serije, 0);

    // The same input again: the same stored wizard; one change: a second one, the first
    // drawing kept.
    const size_t entiteti = UModelu().size();
    const size_t instance = Instance(oplata).size();
    Pokreni(Greda(), kraj);
    EXPECT_EQ(w, Wizardi());
    EXPECT_EQ(2 * entiteti, UModelu().size());
    EXPECT_EQ(2 * instance, Instance(oplata).size());
    CWizardKontGreda druga = Greda();
    druga.m_dZastitniSloj = 0.035;
    Pokreni(druga, kraj);
    ASSERT_EQ(2u, Wizardi().size());
    EXPECT_EQ(w[0], Wizardi()[0]);
}

// The chain's texts and arrows stand 2.5 mm high on paper: at 1:50 in a drawing in centimetres
// 2.5 x 50 = 125 mm, 12.5 drawing units.
TEST_F(KomandaKontGredaTest, DimensionTextsStandTheirPaperHeightAtTheDrawingsScale)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetRazmera(50);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    Pokreni(Greda(),
            {L"dialog 26031", kG1, kNapred, L"dialog 26033", kNapred, L"dialog 26036", kNapred, L"pt 0,0"});
    const std::vector<AcDbObjectId> kote = UModelu(L"AcDbRotatedDimension");
    ASSERT_FALSE(kote.empty());
    for (const AcDbObjectId& id : kote)
    {
        AcDbRotatedDimension* k = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(k, id, AcDb::kForRead));
        EXPECT_DOUBLE_EQ(5, k->dimscale());
        for (const std::unique_ptr<AcDbEntity>& e : k->shownEntities())
            if (auto* t = dynamic_cast<AcDbMText*>(e.get()))
            {
                EXPECT_DOUBLE_EQ(12.5, t->textHeight());
            }
        k->close();
    }
}

TEST_F(KomandaKontGredaTest, CancelAtThePlacementKeepsOnlyTheStoredInput)
{
    const size_t oplata = Oplate().size();
    const CId pre = TekucaOplata();
    Pokreni(Greda(),
            {L"dialog 26031", kG1, kNapred, L"dialog 26033", kNapred, L"dialog 26036", kNapred, L"esc"});
    EXPECT_EQ(1u, Wizardi().size());
    EXPECT_EQ(oplata, Oplate().size());
    EXPECT_EQ(pre, TekucaOplata());
    EXPECT_TRUE(UModelu().empty());
}

TEST_F(KomandaKontGredaTest, FullFormworkIsToldOnceAndKeepsWhatCameBefore)
{
    // The beam in the current formwork, which has no free number.
    OstaviSlobodnih(0);
    const int pozicije = BrojPozicija(TekucaOplata());
    Pokreni(Greda(), {L"dialog 26031", kNapred, L"dialog 26033", kNapred, L"dialog 26036", kNapred, L"pt 0,0",
                      L"msgbox ok"});
    EXPECT_EQ(1u, Wizardi().size());
    EXPECT_EQ(pozicije, BrojPozicija(TekucaOplata()));
    EXPECT_FALSE(UModelu(L"AcDbPolyline").empty());
    EXPECT_FALSE(UModelu(L"AcDbRotatedDimension").empty());
    EXPECT_TRUE(UModelu(L"CSipka").empty());
}

const std::initializer_list<const wchar_t*> kDoKraja = {
    L"dialog 26031", kG1, kNapred, L"dialog 26033", kNapred, L"dialog 26036", kNapred, L"pt 0,0"};

// The extents of a lightweight polyline, x and y.
CGabarit2d Gabarit(const AcDbObjectId& id)
{
    CGabarit2d g;
    AcDbPolyline* p = nullptr;
    if (acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk) return g;
    for (unsigned i = 0; i < p->numVerts(); ++i)
    {
        AcGePoint2d t;
        p->getPointAt(i, t);
        g.ProsiriZaTacku(CTacka2d(t.x, t.y));
    }
    p->close();
    return g;
}

TEST(NaslovGrede, FormworkNameFiveBlanksAndTheCount)
{
    EXPECT_EQ(CString(L"G1     N=1"), NaslovGrede(L"G1", 1));
    EXPECT_EQ(CString(L"     N=3"), NaslovGrede(L"", 3));
    EXPECT_EQ(CString(L"Greda 12     N=12"), NaslovGrede(L"Greda 12", 12));
}

TEST_F(KomandaKontGredaTest, TitleTextIsStyleThirteenLeftBottomAtItsHeightOrNothingWithoutModelSpace)
{
    CTransform pomak;
    pomak.Transliraj(CVektor(1000, 2000, 0));
    const double visina = NapraviTekst(L"G1     N=1", CTacka(10, 20, 0), 0, pomak, 2.0);
    const epgFont& font = GetSettingsFont(ES4StilTeksta(13));
    // Scale 50, 100 units a metre.
    EXPECT_NEAR(50 * font.m_dVisina * 100 * 2.0, visina, 1e-9);
    const std::vector<AcDbObjectId> tekstovi = UModelu(L"AcDbText");
    ASSERT_EQ(1u, tekstovi.size());
    AcDbText* t = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(t, tekstovi[0], AcDb::kForRead));
    EXPECT_STREQ(L"G1     N=1", t->textString());
    EXPECT_EQ(AcDb::kTextLeft, t->horizontalMode());
    EXPECT_EQ(AcDb::kTextBottom, t->verticalMode());
    EXPECT_TRUE(AcGePoint3d(1010, 2020, 0).isEqualTo(t->alignmentPoint()));
    EXPECT_TRUE(AcGeVector3d(0, 0, 1).isEqualTo(t->normal()));
    EXPECT_NEAR(visina, t->height(), 1e-9);
    EXPECT_EQ(TextStyleId(ES4StilTeksta(13)), t->textStyle());
    EXPECT_EQ(font.m_nBoja, t->colorIndex());
    t->close();

    // No drawing to take it: no height, nothing added.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(0, NapraviTekst(L"x", CTacka(), 0, CTransform(), 2.0));
    acdbHostApplicationServices()->setWorkingDatabase(db);
    EXPECT_EQ(1u, UModelu(L"AcDbText").size());
}

TEST_F(KomandaKontGredaTest, WithoutSectionsAndSpecifiersTheFrameEnclosesBeamChainAndASpanHeightAbove)
{
    Pokreni(Greda(), kDoKraja);
    const std::vector<AcDbObjectId> tekstovi = UModelu(L"AcDbText");
    ASSERT_EQ(1u, tekstovi.size());
    AcDbText* t = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(t, tekstovi[0], AcDb::kForRead));
    EXPECT_STREQ(L"G1     N=1", t->textString());
    const AcGePoint3d naslov = t->alignmentPoint();
    const double h = t->height();
    t->close();
    EXPECT_TRUE(UModelu(L"CSpecifikator").empty());

    // The frame is the largest polyline; the title line spans it under the title.
    const std::vector<AcDbObjectId> linije = UModelu(L"AcDbPolyline");
    ASSERT_GE(linije.size(), 3u);
    CGabarit2d okvir, greda;
    for (const AcDbObjectId& id : linije)
    {
        const CGabarit2d g = Gabarit(id);
        if (okvir.IsEmptyPoX() || g.GetDeltaX() * g.GetDeltaY() > okvir.GetDeltaX() * okvir.GetDeltaY())
            okvir = g;
    }
    int naslovnih = 0;
    for (const AcDbObjectId& id : linije)
    {
        const CGabarit2d g = Gabarit(id);
        if (g == okvir) continue;
        if (std::abs(g.GetDeltaY()) < 1e-9 && std::abs(g.GetDeltaX() - okvir.GetDeltaX()) < 1e-9)
        {
            ++naslovnih;
            EXPECT_NEAR(naslov.y - 0.3 * h, g.GetMinTeme().GetY(), 1e-6);
            continue;
        }
        greda.ProsiriZaTacku(g.GetMinTeme());
        greda.ProsiriZaTacku(g.GetMaxTeme());
    }
    EXPECT_EQ(1, naslovnih);
    ASSERT_FALSE(greda.IsEmptyPoX());
    EXPECT_TRUE(okvir.Podskup(greda, CToler::gDefltTol));
    // One span height (0.5 m) above the beam, the gap, then the title's room.
    const double g = 0.3 * Greda().NajvecaVisina() * 100;
    EXPECT_NEAR(greda.GetMaxTeme().GetY() + Greda().DajPolje(0).m_dVisina * 100 + g + 2.1 * h,
                okvir.GetMaxTeme().GetY(), 1e-6);
    EXPECT_NEAR(greda.GetMaxTeme().GetY() + Greda().DajPolje(0).m_dVisina * 100 + g, naslov.y, 1e-6);
    EXPECT_NEAR(okvir.GetMinTeme().GetX() + g, naslov.x, 1e-6);
    // The chain's lines lie inside, twice its distance left below the beam.
    for (const AcDbObjectId& id : UModelu(L"AcDbRotatedDimension"))
    {
        AcDbRotatedDimension* k = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(k, id, AcDb::kForRead));
        EXPECT_GT(k->dimLinePoint().y, okvir.GetMinTeme().GetY());
        k->close();
    }
    EXPECT_NEAR(greda.GetMinTeme().GetY() - 2 * Greda().m_dOdstojanjeKote - g, okvir.GetMinTeme().GetY(),
                1e-6);
}

TEST_F(KomandaKontGredaTest, SpecifiersUnderTheBeamForEveryBarAndOnePerStirrupPositionInARow)
{
    // Labels far longer than the bars, as in a drawing at a small scale.
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    gEntDrawSett.getW().m_Sipka.m_Specifikator.m_Font.m_dVisina *= 8;
    struct SVrati
    {
        const CEntityPropertyDataSet& s;
        ~SVrati() { gEntDrawSett.getW() = s; }
    } vrati{sacuvana};
    Greda().m_bSpecifikatori = 1;
    Pokreni(Greda(), kDoKraja);
    const CId oplata = TekucaOplata();
    std::vector<CId> sipke;
    std::set<CId> pozicijeUzengija;
    for (const CId& id : Instance(oplata))
    {
        CBaseManager mgr;
        S4Entity* o = mgr.getentR(id);
        if (dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(o))
            pozicijeUzengija.insert(o->GetParent());
        else
            sipke.push_back(id);
        mgr.closeent(o);
    }
    ASSERT_FALSE(sipke.empty());
    ASSERT_FALSE(pozicijeUzengija.empty());

    double najnizaKota = 1e300;
    for (const AcDbObjectId& id : UModelu(L"AcDbRotatedDimension"))
    {
        AcDbRotatedDimension* k = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(k, id, AcDb::kForRead));
        najnizaKota = std::min(najnizaKota, k->dimLinePoint().y);
        k->close();
    }

    std::vector<CId> oznaceneSipke;
    std::set<CId> oznacenePozicije;
    std::vector<double> redX;
    std::vector<CGabarit> okviri;
    double redY = 0;
    for (const AcDbObjectId& a : UModelu(L"CSpecifikator"))
    {
        CBaseManager mgr;
        TOtvoreno<const CSpecifikator> s(mgr, CId(a));
        ASSERT_TRUE(s);
        TOtvoreno<const AInstanca> e(mgr, s->GetEntity());
        ASSERT_TRUE(e);
        CTacka nula(0, 0, 0);
        nula.Transformisi(s->GetTransform());
        if (dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(&*e))
        {
            EXPECT_TRUE(oznacenePozicije.insert(e->GetParent()).second);
            redX.push_back(nula.GetX());
            if (redX.size() == 1) redY = nula.GetY();
            continue;
        }
        oznaceneSipke.push_back(s->GetEntity());
        // Under the beam and its chain.
        EXPECT_LT(nula.GetY(), najnizaKota);
        CGabarit g;
        ASSERT_EQ(0, s->DajGabarit(g, 0));
        okviri.push_back(g);
    }
    // The bar specifiers' frames clear of each other (touching at most).
    for (size_t i = 0; i < okviri.size(); ++i)
        for (size_t j = i + 1; j < okviri.size(); ++j)
        {
            SCOPED_TRACE(testing::Message() << i << " and " << j);
            const CGabarit &a = okviri[i], &b = okviri[j];
            const double e = 1e-6;
            EXPECT_TRUE(a.GetMaxTeme().GetX() <= b.GetMinTeme().GetX() + e ||
                        b.GetMaxTeme().GetX() <= a.GetMinTeme().GetX() + e ||
                        a.GetMaxTeme().GetY() <= b.GetMinTeme().GetY() + e ||
                        b.GetMaxTeme().GetY() <= a.GetMinTeme().GetY() + e);
        }
    std::sort(sipke.begin(), sipke.end());
    std::sort(oznaceneSipke.begin(), oznaceneSipke.end());
    EXPECT_EQ(sipke, oznaceneSipke);
    EXPECT_EQ(pozicijeUzengija, oznacenePozicije);
    // The row goes right, under the bar specifiers.
    for (size_t i = 1; i < redX.size(); ++i)
        EXPECT_GT(redX[i], redX[i - 1]);
    EXPECT_LT(redY, najnizaKota);
}

// The sections of a beam of three spans, every cut switched on, drawn 1:50 with sections 1:20.
class PreseciKontGredeTest : public KomandaKontGredaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandaKontGredaTest::SetUp());
        Greda().m_bPreseci = 1;
        Greda().m_dRazmeraPreseka = 20;
        CPoljeGrede& p = Greda().DajPolje(0);
        p.m_dRazmakUzengija = 0.2;
        p.m_bProguscenje = 1;
        p.m_dRazmakProguscenja = 0.1;
    }
    static constexpr int kRezova = 9;
    static constexpr double kRho = 50.0 / 20.0;

    template <class T> static std::vector<T*> Otvori(const wchar_t* klasa, CBaseManager& mgr)
    {
        std::vector<T*> e;
        for (const AcDbObjectId& id : UModelu(klasa))
            if (auto* t = dynamic_cast<T*>(mgr.getentR(CId(id)))) e.push_back(t);
        return e;
    }
};

TEST_F(PreseciKontGredeTest, SectionsGoIntoTheirPositionsWithNumberedLinkedSymbolsAboveTheBeam)
{
    Pokreni(Greda(), kDoKraja);
    CBaseManager mgr;
    const double u = 100, vrh = 2 * Greda().NajvecaVisina() * u;
    const std::vector<CPoprecniPresek*> preseci = Otvori<CPoprecniPresek>(L"CPoprecniPresek", mgr);
    ASSERT_GE(preseci.size(), (size_t)kRezova);
    for (CPoprecniPresek* s : preseci)
    {
        EXPECT_FALSE(s->GetWizard().IsNull());
        EXPECT_DOUBLE_EQ(kRho, s->GetScaleFactor());
        const std::vector<CId> lista = Sadrzaj(s->GetParent(), 2, true);
        EXPECT_NE(lista.end(), std::find(lista.begin(), lista.end(), CId(s->objectId())));
        // Its position is a bar's, not the stirrup's.
        CBaseManager m2;
        TOtvoreno<const APozicijaSipke> poz(m2, s->GetParent());
        ASSERT_TRUE(poz);
        EXPECT_FALSE(poz->GetUzengija());
        for (int i = 0; i < s->BrojPreseka(); ++i)
            EXPECT_GT(s->GetPresek(i).GetY(), vrh);
        mgr.closeent(s);
    }
    std::set<std::wstring> labele;
    for (CSimbolPresekaOdrediste* o : Otvori<CSimbolPresekaOdrediste>(L"CSimbolPresekaOdrediste", mgr))
    {
        labele.insert((const wchar_t*)o->GetLabela());
        EXPECT_GT(o->GetPozicijaOdredista().GetY(), vrh);
        EXPECT_DOUBLE_EQ(kRho, o->GetScaleFactor());
        TOtvoreno<const CSimbolPresekaIzvoriste> izv(mgr, o->GetIzvoriste());
        ASSERT_TRUE(izv);
        EXPECT_EQ(CId(o->objectId()), izv->GetOdrediste());
        mgr.closeent(o);
    }
    std::set<std::wstring> ocekivane;
    for (int i = 1; i <= kRezova; ++i)
        ocekivane.insert(std::to_wstring(i));
    EXPECT_EQ(ocekivane, labele);
    EXPECT_EQ((size_t)kRezova, UModelu(L"CSimbolPresekaIzvoriste").size());
}

TEST_F(PreseciKontGredeTest, StirrupLabelsShowTheSpacingAtTheCutOrNothingWithTheOptionOff)
{
    struct SSlucaj
    {
        int uzengije;
        size_t kota;
    };
    const int bilo = CFunkcionalnost::getR().m_PoprecniPresek.m_CeoPresek.m_bUzengije;
    for (const SSlucaj& c : {SSlucaj{1, kRezova}, SSlucaj{0, 0}})
    {
        SCOPED_TRACE(c.uzengije);
        CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije = c.uzengije;
        const size_t pre = UModelu(L"CKota").size(), preReprezenata = UModelu(L"CReprezent").size();
        Pokreni(Greda(), kDoKraja);
        EXPECT_EQ(c.kota, UModelu(L"CKota").size() - pre);
        // One representative stirrup per section: no trial one is left.
        const std::vector<AcDbObjectId> reprezenti = UModelu(L"CReprezent");
        ASSERT_EQ(preReprezenata + kRezova, reprezenti.size());
        std::vector<std::wstring> komentari;
        for (size_t i = preReprezenata; i < reprezenti.size(); ++i)
        {
            CBaseManager mgr;
            TOtvoreno<const CReprezent> r(mgr, CId(reprezenti[i]));
            ASSERT_TRUE(r);
            EXPECT_FALSE(r->GetWizard().IsNull());
            komentari.push_back((const wchar_t*)r->GetKomentar());
        }
        // Span 0 densified at its supports; spans 1 and 2 plain.
        EXPECT_EQ((std::vector<std::wstring>{L"/10", L"/20", L"/10", L"/20", L"/20", L"/20", L"/20", L"/20",
                                             L"/20"}),
                  komentari);
    }
    CFunkcionalnost::getW().m_PoprecniPresek.m_CeoPresek.m_bUzengije = bilo;
}

TEST_F(PreseciKontGredeTest, SectionDimensionsShowTrueLengths)
{
    Pokreni(Greda(), kDoKraja);
    const double B = Greda().DajPolje(0).m_dSirina * 100, H = Greda().DajPolje(0).m_dVisina * 100;
    int kota = 0;
    for (const AcDbObjectId& id : UModelu(L"AcDbRotatedDimension"))
    {
        AcDbRotatedDimension* k = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(k, id, AcDb::kForRead));
        if (std::abs(k->dimlfac() - 1.0) > 1e-9)
        {
            ++kota;
            EXPECT_NEAR(1 / kRho, k->dimlfac(), 1e-12);
            const double duzina =
                (CTacka(k->xLine2Point()) - CTacka(k->xLine1Point())).Duzina() * k->dimlfac();
            EXPECT_TRUE(std::abs(duzina - B) < 1e-6 || std::abs(duzina - H) < 1e-6) << duzina;
        }
        k->close();
    }
    EXPECT_GE(kota, 2 * kRezova);
}

TEST_F(PreseciKontGredeTest, RightOfTheBeamTheSectionsFormOneRowInCreationOrder)
{
    Greda().m_nMestoZaPreseke = 1;
    Pokreni(Greda(), kDoKraja);
    CBaseManager mgr;
    std::vector<std::pair<int, double>> red;
    for (CSimbolPresekaOdrediste* o : Otvori<CSimbolPresekaOdrediste>(L"CSimbolPresekaOdrediste", mgr))
    {
        red.emplace_back(std::stoi(std::wstring((const wchar_t*)o->GetLabela())),
                         o->GetPozicijaOdredista().GetX());
        mgr.closeent(o);
    }
    ASSERT_EQ((size_t)kRezova, red.size());
    std::sort(red.begin(), red.end());
    EXPECT_GT(red.front().second, Greda().UkupnaDuzina() * 100);
    for (size_t i = 1; i < red.size(); ++i)
        EXPECT_GT(red[i].second, red[i - 1].second);
}

TEST_F(PreseciKontGredeTest, ACutTheEngineGivesNoRowsForLeavesNoSectionStirrupOrSymbol)
{
    Greda().m_bPreseci = 0;
    Pokreni(Greda(), kDoKraja);
    std::vector<CId> sipke;
    for (const CId& id : Instance(TekucaOplata()))
    {
        CBaseManager mgr;
        TOtvoreno<const AInstanca> e(mgr, id);
        if (e && !dynamic_cast<const CKonstSerijaUpoduznomPreseku*>(&*e)) sipke.push_back(id);
    }
    ASSERT_GE(sipke.size(), 2u);
    const size_t entiteta = UModelu().size();
    // A bar where the stirrup series belongs: the engine takes no rows from it.
    SRezGrede rez;
    rez.deo = 0;
    rez.serija = sipke[0];
    rez.donja = sipke[0];
    rez.gornja = sipke[1];
    SRasporedKontGrede r;
    r.Citaj(Greda());
    SPreseciKontGrede p;
    p.Citaj(Greda(), r);
    CPostavljeniPreseci postavljeni(0.1);
    NapraviPresekGrede(rez, Greda(), CTransform(), CId(), postavljeni, 1.0, r, p, CToler::gDefltTol);
    EXPECT_EQ(0, postavljeni.Broj());
    EXPECT_EQ(entiteta, UModelu().size());
}

// The labels over the sections are drawn magnified with their scale: each stays clear of every
// section's bars and inside the frame.
TEST_F(PreseciKontGredeTest, MagnifiedLabelsStayClearOfTheSectionsAndInsideTheFrame)
{
    Pokreni(Greda(), kDoKraja);
    CGabarit2d okvir;
    for (const AcDbObjectId& id : UModelu(L"AcDbPolyline"))
    {
        const CGabarit2d g = Gabarit(id);
        if (okvir.IsEmptyPoX() || g.GetDeltaX() * g.GetDeltaY() > okvir.GetDeltaX() * okvir.GetDeltaY())
            okvir = g;
    }
    ASSERT_FALSE(okvir.IsEmptyPoX());
    CBaseManager mgr;
    std::vector<CTacka> tacke;
    for (CPoprecniPresek* s : Otvori<CPoprecniPresek>(L"CPoprecniPresek", mgr))
    {
        for (int i = 0; i < s->BrojPreseka(); ++i)
            tacke.push_back(s->GetPresek(i));
        mgr.closeent(s);
    }
    ASSERT_FALSE(tacke.empty());
    const std::vector<CSimbolPresekaOdrediste*> labele =
        Otvori<CSimbolPresekaOdrediste>(L"CSimbolPresekaOdrediste", mgr);
    ASSERT_EQ((size_t)kRezova, labele.size());
    for (CSimbolPresekaOdrediste* o : labele)
    {
        SCOPED_TRACE((const wchar_t*)o->GetLabela());
        double visina = 0, sirina = 0;
        o->GetGabaritOdredista(visina, sirina);
        const CTacka t = o->GetPozicijaOdredista();
        const CGabarit2d g(CTacka2d(t.GetX(), t.GetY() - visina / 2),
                           CTacka2d(t.GetX() + sirina, t.GetY() + visina / 2));
        EXPECT_TRUE(okvir.Podskup(g, CToler::gDefltTol));
        for (const CTacka& p : tacke)
            EXPECT_FALSE(g.PripadaTacka(CTacka2d(p.GetX(), p.GetY()), CToler::gDefltTol));
        mgr.closeent(o);
    }
}

// The boxes of the rows of text each label of the sections draws: the bar labels of every
// section, the stirrup labels and the numbered section labels; pieces of one row on one base
// line make one box.
struct SRedTeksta
{
    CGabarit2d okvir;
    double visina = 0;
    std::wstring tekst;
};

std::vector<SRedTeksta> RedoviTeksta(AcDbEntity* e)
{
    AcGiWorldDraw wd;
    e->worldDraw(&wd);
    std::vector<SRedTeksta> redovi;
    double osnova = 0;
    for (const AcGiWorldGeometry::Primitive& p : wd.geometry().primitives())
    {
        if (p.kind != AcGiWorldGeometry::Primitive::kText || p.text.empty()) continue;
        const CVektor2d d = CVektor2d(p.direction.x, p.direction.y).Normal(CToler::gDefltTol);
        const CVektor2d n(-d.GetY(), d.GetX());
        const CTacka2d t(p.points[0].x, p.points[0].y);
        const double w = TekstUCrtezu::SirinaTeksta(CString(p.text.c_str()), p.height, p.widthFactor);
        const double y = n.GetX() * t.GetX() + n.GetY() * t.GetY();
        if (redovi.empty() || std::abs(y - osnova) > 1e-6)
        {
            redovi.emplace_back();
            redovi.back().visina = p.height;
            osnova = y;
        }
        SRedTeksta& red = redovi.back();
        for (const CTacka2d& c : {t, t + d * w, t + n * p.height, t + d * w + n * p.height})
            red.okvir.ProsiriZaTacku(c);
        red.visina = std::max(red.visina, p.height);
        red.tekst += p.text;
    }
    return redovi;
}

bool Preklapaju(const CGabarit2d& a, const CGabarit2d& b)
{
    const double e = 1e-6;
    return a.GetMaxTeme().GetX() > b.GetMinTeme().GetX() + e &&
           b.GetMaxTeme().GetX() > a.GetMinTeme().GetX() + e &&
           a.GetMaxTeme().GetY() > b.GetMinTeme().GetY() + e &&
           b.GetMaxTeme().GetY() > a.GetMinTeme().GetY() + e;
}

// Above the beam and right of it: every bar label stands at its leader's end, within one and a
// half text heights of its line, and no two rows of text of the labels overlap.
TEST_F(PreseciKontGredeTest, LabelsOfTheSectionsStandAtTheirLeadersAndApart)
{
    for (int mesto : {0, 1})
    {
        SCOPED_TRACE(mesto);
        // Only what this run draws: the ids in model space after those there before.
        const size_t pre[3] = {UModelu(L"CPoprecniPresek").size(), UModelu(L"CKota").size(),
                               UModelu(L"CSimbolPresekaOdrediste").size()};
        Greda().m_nMestoZaPreseke = mesto;
        Pokreni(Greda(), kDoKraja);
        CBaseManager mgr;
        const auto novi = [&]<class T>(const wchar_t* klasa, size_t od, T*)
        {
            std::vector<T*> e = Otvori<T>(klasa, mgr);
            for (size_t i = 0; i < std::min(od, e.size()); ++i)
                mgr.closeent(e[i]);
            e.erase(e.begin(), e.begin() + std::min(od, e.size()));
            return e;
        };
        std::vector<SRedTeksta> svi;
        int preseka = 0;
        for (CPoprecniPresek* s : novi(L"CPoprecniPresek", pre[0], (CPoprecniPresek*)nullptr))
        {
            ASSERT_EQ(2, s->BrojKota());
            const CTacka kraj = s->GetKota(1);
            const std::vector<SRedTeksta> redovi = RedoviTeksta(s);
            ASSERT_FALSE(redovi.empty());
            for (const SRedTeksta& r : redovi)
            {
                SCOPED_TRACE(testing::Message() << os::WideToUtf8(r.tekst));
                // From the leader's end, past the room a mark takes.
                EXPECT_GE(r.okvir.GetMinTeme().GetX(), kraj.GetX() - 1e-6);
                EXPECT_LE(r.okvir.GetMinTeme().GetX(), kraj.GetX() + r.visina);
                EXPECT_GE(r.okvir.GetMinTeme().GetY(), kraj.GetY() - 1.5 * r.visina);
                EXPECT_LE(r.okvir.GetMaxTeme().GetY(), kraj.GetY() + 1.5 * r.visina);
            }
            svi.insert(svi.end(), redovi.begin(), redovi.end());
            ++preseka;
            mgr.closeent(s);
        }
        EXPECT_GE(preseka, kRezova);
        size_t oznaka = 0;
        for (CKota* k : novi(L"CKota", pre[1], (CKota*)nullptr))
        {
            const std::vector<SRedTeksta> redovi = RedoviTeksta(k);
            oznaka += !redovi.empty();
            svi.insert(svi.end(), redovi.begin(), redovi.end());
            mgr.closeent(k);
        }
        EXPECT_EQ((size_t)kRezova, oznaka);
        for (CSimbolPresekaOdrediste* o :
             novi(L"CSimbolPresekaOdrediste", pre[2], (CSimbolPresekaOdrediste*)nullptr))
        {
            const std::vector<SRedTeksta> redovi = RedoviTeksta(o);
            EXPECT_EQ(2u, redovi.size());
            svi.insert(svi.end(), redovi.begin(), redovi.end());
            mgr.closeent(o);
        }
        for (size_t i = 0; i < svi.size(); ++i)
            for (size_t j = i + 1; j < svi.size(); ++j)
                EXPECT_FALSE(Preklapaju(svi[i].okvir, svi[j].okvir))
                    << os::WideToUtf8(svi[i].tekst) << " over " << os::WideToUtf8(svi[j].tekst);
    }
}
} // namespace
} // namespace KomandaKontGredaTests
