// The editing hook of dimensions and specifiers: one plain specifier through the one-specifier
// dialog (its style and its turn about the centre of its extents), everything else through the
// style choice by class, with mixed styles, the class's representative, entries outside the
// classes and entities that do not open.
#include "cmdrefs/ui/KomandaEditRefInterface.h"
#include "cmdrefs/ui/tests/SpecifikatoriFixture.h"

#include <memory>
#include <numbers>

namespace KomandaEditRefInterfaceTests
{
namespace
{
// Calls the hook with hand-made pairs of entity and info, then reads the drawing back to see what
// was changed. The first test works out the expected turn before the edit, since the edit moves
// the very geometry it is computed from. The second is a table: each row creates its entities,
// answers the style dialog, copies the dialog's state while it is open and compares every entity's
// style afterwards. New entities for each row keep one row's edits from reaching the next.
constexpr double kPi = std::numbers::pi;
typedef CDlgIzborStilaKote Dlg;

class KomandaEditRefInterfaceTest : public SpecifikatoriFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SpecifikatoriFixture::SetUp());
        m_sipka = NovaSipka({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)});
    }

    // The two lists run in parallel, infos[i] describing ids[i], and must have the same length.
    // The hook is created anew for each call and owned by the unique_ptr, so nothing carries over
    // between calls.
    bool Edit(const std::vector<CId>& ids, const std::vector<SEditRefInfo>& infos)
    {
        OCArray<CId> a;
        OCArray<SEditRefInfo> b;
        for (const CId& id : ids)
            a.Add(id);
        for (const SEditRefInfo& i : infos)
            b.Add(i);
        std::unique_ptr<AKomandaEditInterface> kukica(CKomandaEditRefInterface::Napravi());
        return kukica->Edit(a, b);
    }

    CId Kota(EKlasaStilaKotiranja klasa, const CString& stil)
    {
        // The qualified name is needed because this method hides the one of the base. The style is
        // set afterwards, so a row can start from a style of its own choice.
        const CId id = ArmaturaFixture::Kota(klasa, m_sipka);
        CBaseManager mgr(&m_db);
        TOtvoreno<CKota> k{mgr, id, true};
        k->SetStilKotiranja(stil);
        return id;
    }

    CId m_sipka;
};

TEST_F(KomandaEditRefInterfaceTest, OneFlatSpecifierTurnsAboutTheCentreOfItsExtents)
{
    const SEditRefInfo info(SEditRefInfo::etSpecifikatorSipke);
    // A null stil means that the style must stay as it was. The cancelled row types the same angle
    // and turn-over as the first one but expects neither.
    struct SRed
    {
        std::vector<std::wstring> linije;
        bool okrenut;
        const wchar_t* stil;
    } redovi[] = {
        {{L"dialog 1007", L"set 1112 \"90\"", L"click 21018", L"ok"}, true, nullptr},
        {{L"dialog 1007", L"item 1066 \"Drugi\"", L"ok"}, false, L"Drugi"},
        {{L"dialog 1007", L"set 1112 \"90\"", L"click 21018", L"cancel"}, false, nullptr},
    };
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(r.linije.back());
        const CId id = NoviSpecifikator(m_sipka, CTacka(500, 300, 0));
        CTransform ocekivana = Transform(id);
        CTacka centar;
        CTacka umetanje;
        {
            // Centre and insertion point are taken before the edit, and the block closes so that
            // the specifier is no longer held open when the hook wants to change it.
            CBaseManager mgr(&m_db);
            TOtvoreno<const CSpecifikator> s{mgr, id};
            CGabarit g;
            ASSERT_EQ(0, s->DajGabarit(g, 0));
            centar = g.GetCentar();
            umetanje = s->DajTackuUmetanja();
        }
        const CString stil = Stil(id);
        Odgovori(r.linije);
        // False even in the rows that end with OK, so here the result does not tell whether the
        // specifier was changed.
        EXPECT_FALSE(Edit({id}, {info}));
        OcekujOdgovoreno();
        CTransform okret;
        if (r.okrenut)
        {
            // The order counts: the quarter turn about Z comes first, the turn-over about X
            // second. A point 10 to the right of the centre goes to 10 above it and then to 10
            // below it; the other way round it would end 10 above.
            okret.Rotiraj(centar, CVektor::zVektor, kPi / 2);
            okret.Rotiraj(centar, CVektor::xVektor, kPi);
            ocekivana.DodajTransform(okret);
        }
        OcekujTransform(ocekivana, Transform(id));
        EXPECT_EQ(r.stil ? CString(r.stil) : stil, Stil(id));
        // The leader starts at the turned insertion point.
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, id};
        // In the rows without a turn okret is still the identity, so the point must not have
        // moved.
        umetanje.Transformisi(okret);
        EXPECT_NEAR(0, (s->DajTackuUmetanja() - umetanje).Duzina(), 1e-6);
    }
}

TEST_F(KomandaEditRefInterfaceTest, TheStyleChoiceTakesEachClassItsNameAndItsRepresentative)
{
    // In the rows prvi stands for the first style of whichever class the entity has. For plain
    // specifiers it is replaced by m_prvi[Specifikator], both when they are created and when they
    // are compared.
    const CString prvi = m_prvi[Sipka], drugi = L"Drugi";
    // The valid classes are 0 to 8; van and ispod sit just past either end with 9 and -1.
    const SEditRefInfo sipka(Sipka, tiSipka, tgsPoli), presek(Sipka, tiPoprecniPresek, tgsPoli),
        mreza(SEditRefInfo::etMreza), specSerije(SEditRefInfo::etSpecifikatorSerije),
        specSipke(SEditRefInfo::etSpecifikatorSipke), van((EKlasaStilaKotiranja)9, tiSipka, tgsPoli),
        ispod((EKlasaStilaKotiranja)-1, tiSipka, tgsPoli);
    struct SEntitet
    {
        int vrsta; // 0 a dimension, 1 a plain specifier, 2 nothing
        SEditRefInfo info;
        CString stil, posle;
    };
    struct SRed
    {
        const char* naziv;
        std::vector<SEntitet> entiteti;
        std::vector<std::wstring> linije;
        bool rezultat;
        // Per class: active, and the style the group shows.
        std::vector<std::pair<int, CString>> aktivne;
        // The representatives' kinds, and the instance kind of class 0's.
        std::vector<std::pair<int, SEditRefInfo::ETip>> predstavnici;
        ETipInstance instancaSipke = tiSipka;
    };
    // In the mixed row two dimensions have "Drugi" and one the first style, yet the group shows
    // the first, so the majority does not decide; the choice then goes to all three. In the row
    // with odd classes the picker changes only the last entity, while those with class 9 and -1
    // keep "Drugi". An empty list of representatives means that they are not checked in that row.
    const SRed redovi[] = {
        {"two specifiers",
         {{1, specSipke, prvi, drugi}, {1, specSipke, prvi, drugi}},
         {L"dialog 1004", L"item 1066 \"Drugi\"", L"ok"},
         true,
         {{Specifikator, m_prvi[Specifikator]}},
         {{Specifikator, SEditRefInfo::etSpecifikatorSipke}}},
        {"mixed styles",
         {{0, sipka, drugi, drugi}, {0, sipka, drugi, drugi}, {0, sipka, prvi, drugi}},
         {L"dialog 1004", L"item 1056 1", L"ok"},
         true,
         {{Sipka, prvi}},
         {{Sipka, SEditRefInfo::etSipka}}},
        {"a bar and a mesh",
         {{0, sipka, prvi, drugi}, {0, mreza, drugi, drugi}},
         {L"dialog 1004", L"item 1056 1", L"ok"},
         true,
         {{Sipka, prvi}, {Mreza, drugi}},
         {}},
        {"the smaller kind represents",
         {{1, specSerije, prvi, prvi}, {1, specSipke, prvi, prvi}},
         {L"dialog 1004", L"ok"},
         true,
         {{Specifikator, m_prvi[Specifikator]}},
         {{Specifikator, SEditRefInfo::etSpecifikatorSipke}}},
        {"the first of equal kinds stays",
         {{0, presek, prvi, prvi}, {0, sipka, prvi, prvi}},
         {L"dialog 1004", L"ok"},
         true,
         {{Sipka, prvi}},
         {{Sipka, SEditRefInfo::etSipka}},
         tiPoprecniPresek},
        {"classes outside the nine and an entity that does not open",
         {{0, van, drugi, drugi}, {0, ispod, drugi, drugi}, {2, sipka, L"", L""}, {0, sipka, drugi, prvi}},
         {L"dialog 1004", L"item 1056 0", L"ok"},
         true,
         {{Sipka, drugi}},
         {}},
        {"cancel",
         {{0, sipka, drugi, drugi}, {1, specSipke, prvi, prvi}},
         {L"dialog 1004", L"item 1056 0", L"item 1066 \"Drugi\"", L"cancel"},
         false,
         {{Sipka, drugi}, {Specifikator, m_prvi[Specifikator]}},
         {}},
    };
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(r.naziv);
        std::vector<CId> ids;
        std::vector<SEditRefInfo> infos;
        for (const SEntitet& e : r.entiteti)
        {
            // A dimension cannot be created with class 9 or -1, so it is made as a bar dimension
            // and just its info carries the odd class. Specifiers are placed 300 apart in y by
            // their index. The third kind adds a default id that opens nothing.
            if (e.vrsta == 0)
                ids.push_back(Kota(e.info.klasa < 0 || e.info.klasa > 8 ? Sipka : e.info.klasa, e.stil));
            else if (e.vrsta == 1)
                ids.push_back(NoviSpecifikator(m_sipka, CTacka(500, 300 * (int)ids.size(), 0),
                                               e.stil == prvi ? m_prvi[Specifikator] : e.stil));
            else
                ids.push_back(CId());
            infos.push_back(e.info);
        }
        // Copies filled by the callback, because the dialog is created and destroyed inside Edit
        // and cannot be asked afterwards.
        SKlaseStilaKotiranja klase;
        CString prikazani[kBrojKlasaStilaKotiranja];
        bool omogucene[kBrojKlasaStilaKotiranja] = {};
        m_vozac.pogled = [&](CDialog& g)
        {
            Dlg& d = static_cast<Dlg&>(g);
            klase = d.m_klase;
            for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
            {
                omogucene[i] = d.m_biraci[i].m_combo.IsWindowEnabled();
                prikazani[i] = d.m_biraci[i].UzmiIzabraniStil();
            }
        };
        Odgovori(r.linije);
        EXPECT_EQ(r.rezultat, Edit(ids, infos));
        OcekujOdgovoreno();
        for (int i = 0; i < kBrojKlasaStilaKotiranja; ++i)
        {
            auto a =
                std::find_if(r.aktivne.begin(), r.aktivne.end(), [i](const auto& p) { return p.first == i; });
            // Checked for all nine classes: those the row lists must be active, and the others
            // must be disabled and marked absent.
            EXPECT_EQ(a != r.aktivne.end(), omogucene[i]) << i;
            EXPECT_EQ(a != r.aktivne.end(), klase.bPrisutna[i]) << i;
            if (a != r.aktivne.end())
            {
                EXPECT_EQ(a->second, prikazani[i]) << i;
            }
        }
        for (const auto& [klasa, tip] : r.predstavnici)
            EXPECT_EQ(tip, klase.refInfo[klasa].Tip()) << klasa;
        // Equal kinds do not replace each other: with a cross-section first and a bar second, the
        // instance kind must still be tiPoprecniPresek.
        if (klase.bPrisutna[Sipka])
        {
            EXPECT_EQ(r.instancaSipke, klase.refInfo[Sipka].tipInstance);
        }
        for (size_t i = 0; i < ids.size(); ++i)
        {
            const SEntitet& e = r.entiteti[i];
            // There is no entity behind this id, so no style can be read back.
            if (e.vrsta == 2) continue;
            const CString posle = e.vrsta == 1 && e.posle == prvi ? m_prvi[Specifikator] : e.posle;
            EXPECT_EQ(posle, Stil(ids[i])) << i;
        }
    }
}
} // namespace
} // namespace KomandaEditRefInterfaceTests
