// The beam command driven as a script: the page loop forward and back with either cantilever,
// a measure asked from a page, cancel on a page and at the placement, the beam written into the
// current formwork, a full formwork, editing the stored input.
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/beam/tests/GredaFixture.h"
#include "elementwizards/beam/ui/KomandaKontGreda.h"
#include "elementwizards/beam/ui/tests/StraniceFixture.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "coresvc/RegUtility.h"
#include "entitystore/ArxSadrzalac.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Instanca.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbDimension.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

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
        CBaseManager mgr;
        S4Object* o = mgr.getobjR(vlasnik);
        const auto* sadrzalac = dynamic_cast<const AArxSadrzalac*>(o);
        std::vector<CId> ids;
        std::unique_ptr<AIdArray> a;
        if (sadrzalac)
            a.reset(entiteti ? (AIdArray*)sadrzalac->EntityArrayR(lista) : sadrzalac->ObjectArrayR(lista));
        for (int i = 0; a && i < a->BrojElemenata(); ++i)
            ids.push_back(a->DajId(i));
        a.reset();
        if (o) mgr.closeobj(o);
        return ids;
    }
    // The entities of model space of the class name.
    static std::vector<AcDbObjectId> UModelu(const wchar_t* klasa = nullptr)
    {
        std::vector<AcDbObjectId> ids;
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTable* t = nullptr;
        db->getBlockTable(t, AcDb::kForRead);
        AcDbBlockTableRecord* m = nullptr;
        t->getAt(ACDB_MODEL_SPACE, m, AcDb::kForRead);
        AcDbBlockTableRecordIterator* it = nullptr;
        m->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            if (!klasa || std::wstring(e->isA()->name()) == klasa) ids.push_back(e->objectId());
            e->close();
        }
        delete it;
        m->close();
        t->close();
        return ids;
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
} // namespace
} // namespace KomandaKontGredaTests
