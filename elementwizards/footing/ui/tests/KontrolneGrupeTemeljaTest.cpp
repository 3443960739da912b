// The control groups of the footing pages, each hosted in a small dialog over a drawing of the
// built-in standard (centimetres, two decimals): the hook button, the bar-shape group, the
// three-segment series and the transverse and longitudinal sets of the strip footing with the
// anchorage dialog.
#include "command/splicing/DlgTipSidrenjaArmature.h"
#include "elementwizards/footing/PodaciOblikSipke.h"
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/ui/ButtonKuka.h"
#include "elementwizards/footing/ui/OblikSipkeCtrlGroup.h"
#include "elementwizards/footing/ui/SerijaPodCtrlGroup.h"
#include "elementwizards/footing/ui/SerijaUznCtrlGroup.h"
#include "elementwizards/footing/ui/TriSerijeCtrlGroup.h"
#include "entitystore/CelikItem.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Propis.h"
#include "testkit/CrtezFixture.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace KontrolneGrupeTemeljaTests
{
namespace uit = ui::test;

namespace
{
// Must differ from the ids the tests give their own controls (10, 20 to 28, 40 to 63, 70 to 84),
// since Item looks windows up by id. Moving the focus here makes the edit under test lose it, and
// the tests read the records only after that.
constexpr int kDrugo = 900;

struct SKontrola
{
    const wchar_t* klasa;
    int id;
    DWORD stil;
};

// With CBS_DROPDOWNLIST the user can only pick from the list, never type, so the tests change a
// combo with SelectItem and read it back through Izbor.
const DWORD kCombo = CBS_DROPDOWNLIST | CBS_HASSTRINGS;

// A dialog window with the controls, one under the other, and an edit that takes the focus away.
class CProbniDijalog : public CDialog
{
public:
    // Builds the windows first and calls povezi last: the callback runs the group's
    // DoDataExchange, which needs the controls to exist already. FALSE is the direction from data
    // to controls, as when a dialog opens.
    CProbniDijalog(std::initializer_list<SKontrola> kontrole,
                   const std::function<void(CDataExchange*)>& povezi)
    {
        // The parent has to be WS_VISIBLE: IsWindowVisible is true only when all the ancestors are
        // visible too, so under a hidden parent every Vidljiv check would give false.
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 600, 600, nullptr, nullptr);
        int y = 5;
        for (const SKontrola& k : kontrole)
        {
            // Each control is 20 high at a pitch of 24, so the first spans 5 to 25 and the second
            // 29 to 49. The longest list, twelve controls, ends at 289, inside the 600 of the
            // parent.
            uitest::Control(m_hWnd, k.klasa, L"", k.id, k.stil | WS_TABSTOP, RECT{10, y, 120, y + 20});
            y += 24;
        }
        uitest::Control(m_hWnd, L"Edit", L"", kDrugo, WS_TABSTOP, RECT{400, 5, 460, 25});
        CDataExchange dx(this, FALSE);
        povezi(&dx);
    }
    // The tests declare the group or button before this dialog, so the windows are destroyed while
    // the object attached to them is still alive. Keep that order in new tests.
    ~CProbniDijalog() override { DestroyWindow(); }

    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void Upisi(int id, const wchar_t* tekst)
    {
        // Types as a user would: focus in, replace the text, focus out. The group may refuse or
        // limit the value at that point, so a caller should check both the record and the text
        // shown afterwards.
        uit::Focus(Item(id));
        uit::ReplaceText(Item(id), tekst);
        uit::Focus(Item(kDrugo));
    }
    // Focus in and out without typing.
    void Prodji(int id)
    {
        uit::Focus(Item(id));
        uit::Focus(Item(kDrugo));
    }
    std::wstring Tekst(int id) const
    {
        wchar_t t[128] = {};
        ::GetWindowTextW(Item(id), t, 128);
        return t;
    }
    bool Vidljiv(int id) const { return ::IsWindowVisible(Item(id)); }
    bool Omogucen(int id) const { return ::IsWindowEnabled(Item(id)); }
    // Gives the zero-based index of the chosen entry, or -1 (CB_ERR) when nothing is chosen.
    int Izbor(int id) const { return (int)::SendMessageW(Item(id), CB_GETCURSEL, 0, 0); }
};

// What the groups tell their page, as text.
struct SZapisnik : AButtonKukaNotificationHandler,
                   AOblikSipkeCtrlGroupNotificationHandler,
                   ATriSerijeNotificationHandler,
                   ASerijaUznCtrlGroupNotificationHandler,
                   ASerijaPodCtrlGroupNotificationHandler
{
    void OnButtonKukaChange(CButtonKuka* d) override { log.push_back("kuka " + std::to_string(d->GetId())); }
    void OnOblikSipkeChange(COblikSipkeCtrlGroup*) override { log.push_back("oblik"); }
    void OnSeriesChanged(CTriSerijeCtrlGroup* tri, CSerijaCtrlGroup* g, int sta) override
    {
        // The group is told apart by its address and logged counting from 1, so the first group's
        // length gives "tri 1 0". A group that belongs to none of the three places would end the
        // loop at 3 and show up as "tri 4".
        int i = 0;
        while (i < 3 && &tri->Grupa(i) != g)
            ++i;
        log.push_back("tri " + std::to_string(i + 1) + " " + std::to_string(sta));
    }
    void OnSeriesChanged(CSerijaUznCtrlGroup*, int sta) override
    {
        // The codes follow the order of the control ids given to the group: 0 start, 1 end, 2 bar,
        // 3 spacing, 4 count.
        log.push_back("uzn " + std::to_string(sta));
    }
    void OnSeriesChanged(CSerijaPodCtrlGroup*, int sta) override
    {
        // Here the codes are 0 length, 1 bar, 2 spacing, 3 count; the anchorage button reports its
        // result as 0 because it changes the length.
        log.push_back("pod " + std::to_string(sta));
    }
    std::vector<std::string> Uzmi()
    {
        // Swapping empties the log, so each check sees only what was told since the previous call.
        // A test that skips a call carries the old entries into its next comparison.
        std::vector<std::string> l;
        l.swap(log);
        return l;
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class KontrolneGrupeTemeljaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        // The wrapper returns from SetUp when the base fails, so the icons are not loaded over a
        // drawing that was not set up.
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        CButtonST::LoadIcons();
    }
    static const CCelikItem& Celik() { return *CPropis::Ugradjeni().GetCelikExample(); }
    // The index is also the position in the diameter combo, which lets the tests compare a
    // selection of 1 with Stavka(1) without spelling out any bar name.
    static const COblikovanjeArmatureItem& Stavka(int i) { return Celik().m_oaiArr[i]; }

    SZapisnik zapisnik;
};
} // namespace

TEST_F(KontrolneGrupeTemeljaTest, TheHookButtonCyclesItsKind)
{
    // Without this check, handles that failed to load would all be null and the icon comparisons
    // below would pass without proving anything.
    ASSERT_TRUE(CButtonST::hIconKuka && CButtonST::hIconSlobodan && CButtonST::hIconKukaDole);
    int kuka = 1;
    // The button keeps the address of kuka and changes it directly, so the local variable must
    // outlive the button and can be read after every click.
    CButtonKuka dugme(10, CButtonST::hIconKuka, CButtonST::hIconSlobodan, CButtonST::hIconKukaDole, &kuka,
                      &zapisnik);
    CProbniDijalog d({{L"Button", 10, BS_PUSHBUTTON}}, [&](CDataExchange* dx) { dugme.DoDataExchange(dx); });
    EXPECT_EQ(1, dugme.RefreshIcon());
    EXPECT_EQ(CButtonST::hIconKuka, dugme.GetIcon());
    struct
    {
        int vrednost;
        HICON ikona;
    } const koraci[] = {
        {0, CButtonST::hIconSlobodan}, {2, CButtonST::hIconKukaDole}, {1, CButtonST::hIconKuka}};
    // Starting from 1, the three clicks go 1 to 0, 0 to 2 and 2 back to 1, which closes the cycle.
    // Each click is told exactly once.
    for (const auto& k : koraci)
    {
        uit::Click(d.Item(10));
        EXPECT_EQ(k.vrednost, kuka);
        EXPECT_EQ(k.ikona, dugme.GetIcon());
        EXPECT_EQ(Log{"kuka 10"}, zapisnik.Uzmi());
    }
    // A kind outside the cycle stays, shows the free end and is still told.
    kuka = 3;
    uit::Click(d.Item(10));
    EXPECT_EQ(3, kuka);
    EXPECT_EQ(CButtonST::hIconSlobodan, dugme.GetIcon());
    EXPECT_EQ(Log{"kuka 10"}, zapisnik.Uzmi());

    dugme.EnableWindow(FALSE);
    EXPECT_FALSE(d.Omogucen(10));
    dugme.ShowWindow(SW_HIDE);
    EXPECT_FALSE(d.Vidljiv(10));
}

namespace
{
enum
{
    // The ids have to stay consecutive and in this order: Redovi pairs label kOznH1 + i with edit
    // kH1 + i, and the loop over disabled controls runs from kSlika to kL2.
    kSlika = 20,
    kOznH1,
    kOznL1,
    kOznH2,
    kOznL2,
    kH1,
    kL1,
    kH2,
    kL2
};

// The dialog of a bar-shape group.
struct SOblik
{
    // The constructor arguments 0.5 and 0.7 are the same for every test; 0.5 is the limit a typed
    // hook length is held to. InitControls comes in the body because it needs the controls that d
    // has attached by then.
    SOblik(APodaciOblikSipke* oblik, double selektor, int familija, SZapisnik* z)
        : grupa(kSlika, kOznH1, kOznL1, kOznH2, kOznL2, kH1, kL1, kH2, kL2, 0.5, 0.7, selektor, familija,
                oblik, z),
          d({{L"Button", kSlika, BS_PUSHBUTTON},
             {L"Static", kOznH1, 0},
             {L"Static", kOznL1, 0},
             {L"Static", kOznH2, 0},
             {L"Static", kOznL2, 0},
             {L"Edit", kH1, 0},
             {L"Edit", kL1, 0},
             {L"Edit", kH2, 0},
             {L"Edit", kL2, 0}},
            [this](CDataExchange* dx) { grupa.DoDataExchange(dx); })
    {
        EXPECT_EQ(1, grupa.InitControls());
    }
    // The shown rows, each as its label's text.
    std::vector<std::wstring> Redovi() const
    {
        std::vector<std::wstring> r;
        for (int i = 0; i < 4; ++i)
        {
            // A label and its edit must be shown or hidden together. The check does not stop the
            // loop, so a mismatch names its row and the remaining rows are still gathered.
            EXPECT_EQ(d.Vidljiv(kOznH1 + i), d.Vidljiv(kH1 + i)) << i;
            if (d.Vidljiv(kOznH1 + i)) r.push_back(d.Tekst(kOznH1 + i));
        }
        return r;
    }
    // The user picks a picture from the button's menu.
    void Izaberi(int slika)
    {
        uit::Driver vozac;
        // The answer is queued before the click because the menu opens and closes within it.
        // Afterwards an empty failure list and nothing pending prove that the menu came up once
        // and took the choice.
        vozac.ExpectMenu(slika);
        uit::Click(d.Item(kSlika));
        EXPECT_TRUE(vozac.Failures().empty());
        EXPECT_EQ(0u, vozac.Pending());
    }
    // Members are initialised in the order of declaration, whatever the initialiser list says. The
    // constructor of d already calls grupa.DoDataExchange, so grupa has to stay above it.
    COblikSipkeCtrlGroup grupa;
    CProbniDijalog d;
};

using Redovi = std::vector<std::wstring>;
} // namespace

TEST_F(KontrolneGrupeTemeljaTest, TheShapeGroupLabelsTheRowsOfTheChosenShape)
{
    // A picture's position is not its shape type, and both are checked. In family 1 picture 3 is
    // type 5, while in family 0 with selector 0.15, which leaves four pictures instead of five,
    // picture 3 is type 3. The label "l = " becomes "l1 = " when a second length joins it.
    struct
    {
        int familija;
        double selektor;
        int slike;
        int slika, tip;
        bool uzengija;
        Redovi redovi;
    } const slucajevi[] = {
        {0, 0.0, 5, 0, 0, false, {}},
        {0, 0.0, 5, 1, 1, false, {L"h = "}},
        {0, 0.0, 5, 2, 2, true, {L"h = "}},
        {0, 0.0, 5, 4, 4, false, {L"h = ", L"l = "}},
        {0, 0.15, 4, 3, 3, true, {L"h = "}},
        {1, 0.0, 6, 3, 5, true, {L"h = ", L"l1 = ", L"l2 = "}},
        {1, 0.0, 6, 2, 4, true, {L"h = ", L"l = "}},
        {1, 0.0, 6, 5, 3, true, {L"h = "}},
        {1, 0.0, 6, 0, 0, true, {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.familija << " " << c.slika);
        CPodaciOblikSipke sipka;
        CPodaciOblikUzengije uzengija;
        APodaciOblikSipke* oblik = c.familija == 1 ? (APodaciOblikSipke*)&uzengija : &sipka;
        // A shape the pictures start from: its rows already shown.
        oblik->SetTipOblika(1);
        SOblik o(oblik, c.selektor, c.familija, &zapisnik);
        EXPECT_EQ(c.slike, o.grupa.Slika().BitmapCount());
        EXPECT_EQ(Redovi{L"h = "}, o.Redovi());
        // The second row picks type 1, the one the record already has, and still expects one
        // notification: a choice from the menu is told even when the type ends up the same.
        o.Izaberi(c.slika);
        EXPECT_EQ(c.slika, oblik->m_nTip);
        EXPECT_EQ(c.tip, oblik->GetTipOblika());
        EXPECT_EQ(c.uzengija, oblik->m_bKaoUzengija);
        EXPECT_EQ(c.redovi, o.Redovi());
        EXPECT_EQ(Log{"oblik"}, zapisnik.Uzmi());
    }
}

TEST_F(KontrolneGrupeTemeljaTest, TheShapeGroupStoresRealChangesOnly)
{
    CPodaciOblikSipke sipka;
    // Type 4 shows only h and l, so h2 stays hidden with its 0.3. That is what the range checks
    // further down rely on.
    sipka.SetTipOblika(4);
    sipka.m_dH1 = 0.35;
    sipka.m_dL1 = 0.2;
    sipka.m_dH2 = 0.3;
    SOblik o(&sipka, 0.0, 0, &zapisnik);
    EXPECT_EQ(L"35.00", o.d.Tekst(kH1));
    EXPECT_EQ(L"20.00", o.d.Tekst(kL1));

    o.d.Prodji(kH1);
    // The text is 0.35001 in the record's unit, too close to 0.35 to count as a change. The exact
    // comparison below proves that the field was left alone and not rewritten with a rounded
    // value.
    o.d.Upisi(kH1, L"35.001");
    EXPECT_EQ(0.35, sipka.m_dH1);
    EXPECT_TRUE(zapisnik.Uzmi().empty());
    o.d.Upisi(kH1, L"40");
    EXPECT_NEAR(0.40, sipka.m_dH1, 1e-12);
    o.d.Upisi(kL1, L"25");
    EXPECT_NEAR(0.25, sipka.m_dL1, 1e-12);
    EXPECT_EQ((Log{"oblik", "oblik"}), zapisnik.Uzmi());
    // The hook range is 0.01 to the maximum hook length.
    o.d.Upisi(kL1, L"80");
    EXPECT_NEAR(0.5, sipka.m_dL1, 1e-12);
    o.d.Upisi(kL1, L"0");
    EXPECT_NEAR(0.01, sipka.m_dL1, 1e-12);
    zapisnik.Uzmi();
    // Written straight into the record, past the group, so the edit still shows the old length
    // until a range refresh displays the record again.
    sipka.m_dL1 = 0.3;

    // The hidden h2 still takes its range and shows its value.
    o.grupa.SetMaxLength(0.25);
    EXPECT_FALSE(o.d.Vidljiv(kH2));
    EXPECT_EQ(L"25.00", o.d.Tekst(kH2));
    EXPECT_EQ(L"25.00", o.d.Tekst(kH1));
    EXPECT_EQ(0.3, sipka.m_dH2);
    o.grupa.RefreshAllRanges(0.1, 0.6);
    EXPECT_EQ(L"30.00", o.d.Tekst(kH2));
    EXPECT_EQ(L"10.00", o.d.Tekst(kL1));
    o.grupa.RefreshHookRange(0.5);
    EXPECT_EQ(L"30.00", o.d.Tekst(kL1));
    EXPECT_TRUE(zapisnik.Uzmi().empty());

    o.grupa.EnableControls(false);
    for (int id = kSlika; id <= kL2; ++id)
        EXPECT_FALSE(o.d.Omogucen(id)) << id;
}

namespace
{
// The twelve ids of a three-segment group: length, diameter, spacing, count of each segment.
constexpr int kIds[12] = {40, 41, 42, 43, 50, 51, 52, 53, 60, 61, 62, 63};
// The segment counts from 1 and the field from 0, so Id(2, 3) is kIds[4 * 1 + 3] = 53, the count
// of the second segment.
int Id(int segment, int polje)
{
    return kIds[4 * (segment - 1) + polje];
}

struct STri
{
    // L is the length the three segments must fill. The combo boxes have to sit at 41, 51 and 61,
    // the second id of each group of four in kIds.
    STri(CPodaciTriSegmentaSerije* serija, double L, SZapisnik* z)
        : grupa(L, 1.5, 0.05, 0.04, kIds, serija, &druga, z),
          d({{L"Edit", 40, 0},
             {L"ComboBox", 41, kCombo},
             {L"Edit", 42, 0},
             {L"Edit", 43, 0},
             {L"Edit", 50, 0},
             {L"ComboBox", 51, kCombo},
             {L"Edit", 52, 0},
             {L"Edit", 53, 0},
             {L"Edit", 60, 0},
             {L"ComboBox", 61, kCombo},
             {L"Edit", 62, 0},
             {L"Edit", 63, 0}},
            [this](CDataExchange* dx) { grupa.DoDataExchange(dx); })
    {
    }
    // The group receives this second series by address, so it is declared first: constructed
    // before grupa and destroyed after it.
    CPodaciTriSegmentaSerije druga;
    CTriSerijeCtrlGroup grupa;
    CProbniDijalog d;
};

// Only the lengths vary between tests. They are taken as given even when they do not add up, which
// the test of the shares needs.
CPodaciTriSegmentaSerije Serija(double s1, double s2, double s3)
{
    CPodaciTriSegmentaSerije s;
    const double d[] = {s1, s2, s3};
    for (int i = 0; i < 3; ++i)
    {
        s.m_segmenti[i].m_dDuzina = d[i];
        s.m_segmenti[i].m_dRazmak = 0.2;
        s.m_segmenti[i].m_nBrojSipki = 4;
    }
    return s;
}

std::vector<double> Duzine(const CPodaciTriSegmentaSerije& s)
{
    return {s.m_segmenti[0].m_dDuzina, s.m_segmenti[1].m_dDuzina, s.m_segmenti[2].m_dDuzina};
}

void OcekujDuzine(std::vector<double> ocekivane, const CPodaciTriSegmentaSerije& s)
{
    const std::vector<double> d = Duzine(s);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ocekivane[i], d[i], 1e-9) << "segment " << i + 1;
}
} // namespace

TEST_F(KontrolneGrupeTemeljaTest, TheThreeSegmentsKeepAddingUpToTheLength)
{
    const CString celik = Celik().GetNaziv();
    // With L = 2.0, editing segment 1 makes segment 2 the remainder: 2.0 - 0.4 - 0.6 = 1.0. At 1.5
    // the remainder would be negative, so segment 3 drops to 0 and segment 2 gets 0.5. Editing
    // segment 2 adjusts 3 first, then 1: 1.8 leaves 0.2 for segment 1. Editing segment 3 adjusts
    // 2: 2.0 - 0.6 - 0.9 = 0.5.
    struct
    {
        const char* sta;
        std::vector<double> pocetne;
        int segment;
        const wchar_t* tekst;
        std::vector<double> posle;
        Log log;
    } const slucajevi[] = {
        {"segment 1 to L clears 2 and 3", {0.6, 0.8, 0.6}, 1, L"200", {2.0, 0, 0}, {"tri 1 0"}},
        {"segment 1 shorter: 2 takes the rest", {0.6, 0.8, 0.6}, 1, L"40", {0.4, 1.0, 0.6}, {"tri 1 0"}},
        {"segment 1 past 3: 3 cleared", {0.6, 0.8, 0.6}, 1, L"150", {1.5, 0.5, 0}, {"tri 1 0"}},
        {"segment 2 to 0 gives L to 1", {0.6, 1.4, 0}, 2, L"0", {2.0, 0, 0}, {"tri 2 0"}},
        {"segment 2 longer: 3 takes the rest", {0.6, 0.8, 0.6}, 2, L"100", {0.6, 1.0, 0.4}, {"tri 2 0"}},
        {"segment 2 past 1", {0.6, 0.8, 0.6}, 2, L"180", {0.2, 1.8, 0}, {"tri 2 0"}},
        {"segment 3 to 0: 2 takes it", {0.6, 0.8, 0.6}, 3, L"0", {0.6, 1.4, 0}, {"tri 3 0"}},
        {"segment 3 longer: 2 gives it", {0.6, 0.8, 0.6}, 3, L"90", {0.6, 0.5, 0.9}, {"tri 3 0"}},
        {"unchanged", {0.6, 0.8, 0.6}, 2, L"80", {0.6, 0.8, 0.6}, {}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciTriSegmentaSerije serija = Serija(c.pocetne[0], c.pocetne[1], c.pocetne[2]);
        STri t(&serija, 2.0, &zapisnik);
        // Fills the combos for the grade before anything is typed. The starting lengths of each
        // row add up to L, so this call must leave them as they are.
        EXPECT_EQ(1, t.grupa.ResetSegmentShares(celik));
        OcekujDuzine(c.pocetne, serija);
        t.d.Upisi(Id(c.segment, 0), c.tekst);
        OcekujDuzine(c.posle, serija);
        // However many lengths moved, the page hears one notification, under the number of the
        // segment that was edited.
        EXPECT_EQ(c.log, zapisnik.Uzmi());
        // The edits show what the record holds.
        for (int s = 1; s <= 3; ++s)
        {
            wchar_t tekst[32];
            std::swprintf(tekst, 32, L"%.2f", c.posle[s - 1] * 100);
            EXPECT_EQ(std::wstring(tekst), t.d.Tekst(Id(s, 0))) << s;
        }
        if (c.posle[1] == 0)
        {
            EXPECT_FALSE(t.d.Omogucen(Id(2, 2)));
        }
        // Exact comparison works here because the value is a constant of the table, not a computed
        // length.
        if (c.posle[0] == 2.0)
        {
            // Without room the third length cannot be entered; an empty segment has no bars.
            EXPECT_FALSE(t.d.Omogucen(Id(3, 0)));
            EXPECT_FALSE(t.d.Omogucen(Id(2, 1)));
            EXPECT_FALSE(t.d.Omogucen(Id(2, 3)));
            EXPECT_TRUE(t.d.Omogucen(Id(1, 3)));
        }
    }
}

TEST_F(KontrolneGrupeTemeljaTest, TheSharesOfTheSegments)
{
    // A sum of 2.00005 is close enough to L = 2.0 to be kept, while 2.1 is not and gives 0.3 * 2.0
    // = 0.6, 0.4 * 2.0 = 0.8 and 0.6. With L = 0 there is nothing to share out, so the lengths
    // stay although they add up to 1.5.
    const CString celik = Celik().GetNaziv();
    // Lengths that do not add up take 30, 40 and 30 per cent; those that do stay.
    struct
    {
        double L;
        std::vector<double> pre, posle;
    } const slucajevi[] = {
        {2.0, {0.5, 0.5, 0.5}, {0.6, 0.8, 0.6}},         {2.0, {0.5, 1.0, 0.5}, {0.5, 1.0, 0.5}},
        {2.0, {0.5, 1.0, 0.50005}, {0.5, 1.0, 0.50005}}, {2.0, {0.5, 1.0, 0.6}, {0.6, 0.8, 0.6}},
        {0.0, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}},
    };
    for (const auto& c : slucajevi)
    {
        CPodaciTriSegmentaSerije serija = Serija(c.pre[0], c.pre[1], c.pre[2]);
        STri t(&serija, c.L, &zapisnik);
        t.grupa.ResetSegmentShares(celik);
        OcekujDuzine(c.posle, serija);
    }

    // Shares shown and back: the same text within rounding; the flag in the records.
    CPodaciTriSegmentaSerije serija = Serija(0.6, 0.8, 0.6);
    STri t(&serija, 2.0, &zapisnik);
    t.grupa.ResetSegmentShares(celik);
    EXPECT_EQ(L"60.00", t.d.Tekst(Id(1, 0)));
    t.grupa.SetProcentualno(true);
    EXPECT_TRUE(serija.m_segmenti[2].m_bProcentualno);
    EXPECT_EQ(L"30.00", t.d.Tekst(Id(1, 0)));
    EXPECT_EQ(L"40.00", t.d.Tekst(Id(2, 0)));
    // Asking for the mode already in force must not convert again: the edit keeps 30.00, the share
    // of 0.6 in 2.0.
    t.grupa.SetProcentualno(true);
    EXPECT_EQ(L"30.00", t.d.Tekst(Id(1, 0)));
    // A share typed is a length of the whole.
    t.d.Upisi(Id(1, 0), L"25");
    OcekujDuzine({0.5, 0.9, 0.6}, serija);
    t.grupa.SetProcentualno(false);
    EXPECT_FALSE(serija.m_segmenti[0].m_bProcentualno);
    EXPECT_EQ(L"50.00", t.d.Tekst(Id(1, 0)));
    EXPECT_EQ(L"90.00", t.d.Tekst(Id(2, 0)));
    // A new length of the direction is the base of the shares.
    t.grupa.SetDimensions(4.0, 1.5, 0.05, 0.04);
    t.grupa.SetProcentualno(true);
    EXPECT_EQ(L"12.50", t.d.Tekst(Id(1, 0)));

    // Shares of a direction without length are 0, never a number that is none.
    CPodaciTriSegmentaSerije bez = Serija(0.5, 0.5, 0.5);
    // Set beforehand so that the group opens in shares, where a length of zero would otherwise be
    // the divisor.
    bez.m_segmenti[0].m_bProcentualno = true;
    STri n(&bez, 0.0, &zapisnik);
    n.grupa.ResetSegmentShares(celik);
    EXPECT_EQ(L"0.00", n.d.Tekst(Id(1, 0)));
    n.grupa.SetProcentualno(false);
    n.grupa.SetProcentualno(true);
    EXPECT_EQ(L"0.00", n.d.Tekst(Id(2, 0)));
    OcekujDuzine({0.5, 0.5, 0.5}, bez);
}

TEST_F(KontrolneGrupeTemeljaTest, ASegmentsBarsFollowItsLength)
{
    const CString celik = Celik().GetNaziv();
    // The test uses the second bar of the grade, both by name and by picking entry 1, so a shorter
    // list has to stop it here.
    ASSERT_GE(Celik().m_oaiArr.GetSize(), 2);
    CPodaciTriSegmentaSerije serija = Serija(0.5, 1.0, 0.5);
    serija.m_segmenti[0].m_strOznaka = L"nema";
    serija.m_segmenti[1].m_strOznaka = Stavka(1).GetNaziv();
    STri t(&serija, 2.0, &zapisnik);
    t.grupa.ResetSegmentShares(celik);
    CPodaciSegmentaSerije& s1 = serija.m_segmenti[0];
    // An unknown item name takes the grade's first item; a known one is kept.
    EXPECT_EQ(0, t.d.Izbor(Id(1, 1)));
    EXPECT_EQ(Stavka(0).GetNaziv(), s1.m_strOznaka);
    EXPECT_EQ(Stavka(0).GetPrecnik(), s1.m_dPrecnik);
    EXPECT_EQ(1, t.d.Izbor(Id(2, 1)));
    EXPECT_EQ(Stavka(1).GetPrecnik(), serija.m_segmenti[1].m_dPrecnik);
    // Filling in a bar for the unknown name changes the record but is not a user's edit, so the
    // page is not told.
    EXPECT_TRUE(zapisnik.Uzmi().empty());

    // A length of 0.5: counts 2 to 25, spacings 0.02 to 0.5, at both ends and past them.
    struct
    {
        int polje;
        const wchar_t* tekst;
        double razmak;
        int broj;
        Log log;
    } const unosi[] = {
        {3, L"25", 0.2, 25, {"tri 1 3"}}, {3, L"26", 0.2, 25, {}},
        {3, L"2", 0.2, 2, {"tri 1 3"}},   {3, L"1", 0.2, 2, {}},
        {2, L"50", 0.5, 2, {"tri 1 2"}},  {2, L"60", 0.5, 2, {}},
        {2, L"2", 0.02, 2, {"tri 1 2"}},  {2, L"1", 0.02, 2, {}},
        {2, L"2.001", 0.02, 2, {}},
    };
    for (const auto& u : unosi)
    {
        SCOPED_TRACE(testing::Message() << u.polje << " " << &u - unosi);
        t.d.Upisi(Id(1, u.polje), u.tekst);
        EXPECT_NEAR(u.razmak, s1.m_dRazmak, 1e-12);
        EXPECT_EQ(u.broj, s1.m_nBrojSipki);
        EXPECT_EQ(u.log, zapisnik.Uzmi());
    }

    // A length below the spacing halves it into the spacing.
    t.d.Upisi(Id(1, 2), L"20");
    zapisnik.Uzmi();
    t.d.Upisi(Id(1, 0), L"10");
    EXPECT_NEAR(0.1, s1.m_dDuzina, 1e-12);
    EXPECT_NEAR(0.05, s1.m_dRazmak, 1e-12);
    EXPECT_EQ(L"5.00", t.d.Tekst(Id(1, 2)));
    EXPECT_EQ(Log{"tri 1 0"}, zapisnik.Uzmi());

    // Another item: its name and diameter, told once.
    uit::SelectItem(t.d.Item(Id(1, 1)), 1);
    EXPECT_EQ(Stavka(1).GetNaziv(), s1.m_strOznaka);
    EXPECT_EQ(Stavka(1).GetPrecnik(), s1.m_dPrecnik);
    uit::SelectItem(t.d.Item(Id(1, 1)), 1);
    EXPECT_EQ(Log{"tri 1 1"}, zapisnik.Uzmi());

    t.grupa.SetDirectionFlag(true);
    EXPECT_TRUE(serija.m_bGlavna);
    t.grupa.SetDirectionFlag(false);
    EXPECT_FALSE(serija.m_bGlavna);
}

namespace
{
enum
{
    // Each set keeps consecutive ids, since the check of the disabled controls walks from kPocetak
    // to kBrojU. The longitudinal set starts apart at 80.
    kPocetak = 70,
    kKraj,
    kPrecnikU,
    kRazmakU,
    kBrojU,
    kDuzinaP = 80,
    kSidrenje,
    kPrecnikP,
    kRazmakP,
    kBrojP
};
} // namespace

TEST_F(KontrolneGrupeTemeljaTest, TheTransverseSetKeepsRoomForBars)
{
    CPodaciSerijeUzn serija;
    serija.m_dRastojanjePocetak = 0.02;
    serija.m_dRastojanjeKraj = 0.5;
    serija.m_dRazmak = 0.2;
    serija.m_nBrojKomada = 16;
    // The first argument, 0.5, is the largest distance allowed at either end, which is why 60
    // typed below is stored as 0.5.
    CSerijaUznCtrlGroup grupa(0.5, kPocetak, kKraj, kPrecnikU, kRazmakU, kBrojU, &serija, &zapisnik);
    CProbniDijalog d({{L"Edit", kPocetak, 0},
                      {L"Edit", kKraj, 0},
                      {L"ComboBox", kPrecnikU, kCombo},
                      {L"Edit", kRazmakU, 0},
                      {L"Edit", kBrojU, 0}},
                     [&](CDataExchange* dx) { grupa.DoDataExchange(dx); });
    EXPECT_EQ(1, grupa.InitControls(Celik().GetNaziv()));
    EXPECT_EQ(Stavka(0).GetNaziv(), serija.m_strOblArm);
    EXPECT_EQ(L"2.00", d.Tekst(kPocetak));
    EXPECT_EQ(L"50.00", d.Tekst(kKraj));
    EXPECT_EQ(L"16", d.Tekst(kBrojU));

    // Past the maximum the start is the maximum: with the end at it, no room is left.
    d.Upisi(kPocetak, L"70");
    EXPECT_EQ(0.02, serija.m_dRastojanjePocetak);
    EXPECT_EQ(L"2.00", d.Tekst(kPocetak));
    EXPECT_TRUE(zapisnik.Uzmi().empty());
    // The end has to give way first. Start and end both at 0.5 are refused, but with the end at
    // 0.3 a start of 0.5 is accepted. Moving the end back to 0.5 then fails for the same reason,
    // and its edit returns to 30.00.
    d.Upisi(kKraj, L"30");
    EXPECT_NEAR(0.3, serija.m_dRastojanjeKraj, 1e-12);
    d.Upisi(kPocetak, L"60");
    EXPECT_NEAR(0.5, serija.m_dRastojanjePocetak, 1e-12);
    EXPECT_EQ((Log{"uzn 1", "uzn 0"}), zapisnik.Uzmi());
    d.Upisi(kKraj, L"50");
    EXPECT_NEAR(0.3, serija.m_dRastojanjeKraj, 1e-12);
    EXPECT_EQ(L"30.00", d.Tekst(kKraj));
    EXPECT_TRUE(zapisnik.Uzmi().empty());

    // Spacing and count: a change below the tolerance is none; the count within 2..10000.
    d.Upisi(kRazmakU, L"20.001");
    d.Upisi(kBrojU, L"16");
    EXPECT_TRUE(zapisnik.Uzmi().empty());
    d.Upisi(kRazmakU, L"25");
    EXPECT_NEAR(0.25, serija.m_dRazmak, 1e-12);
    // Unlike the count in the three-segment group, a value outside the range is not refused here
    // but moved to the nearest limit, stored and told, hence the two "uzn 4" entries below.
    d.Upisi(kBrojU, L"1");
    EXPECT_EQ(2, serija.m_nBrojKomada);
    d.Upisi(kBrojU, L"20000");
    EXPECT_EQ(10000, serija.m_nBrojKomada);
    uit::SelectItem(d.Item(kPrecnikU), 1);
    EXPECT_EQ(Stavka(1).GetNaziv(), serija.m_strOblArm);
    EXPECT_EQ((Log{"uzn 3", "uzn 4", "uzn 4", "uzn 2"}), zapisnik.Uzmi());

    grupa.EnableControls(false);
    for (int id = kPocetak; id <= kBrojU; ++id)
        EXPECT_FALSE(d.Omogucen(id)) << id;
}

TEST_F(KontrolneGrupeTemeljaTest, TheLongitudinalSetAndItsAnchorageLength)
{
    CPodaciSerijePoduzne serija;
    serija.m_dRazmak = 0.2;
    serija.m_nBrojKomada = 4;
    serija.m_dLs = 0.4;
    CSerijaPodCtrlGroup grupa(kDuzinaP, kSidrenje, kPrecnikP, kRazmakP, kBrojP, &serija, &zapisnik);
    CProbniDijalog d({{L"Edit", kDuzinaP, 0},
                      {L"Button", kSidrenje, BS_PUSHBUTTON},
                      {L"ComboBox", kPrecnikP, kCombo},
                      {L"Edit", kRazmakP, 0},
                      {L"Edit", kBrojP, 0}},
                     [&](CDataExchange* dx) { grupa.DoDataExchange(dx); });
    const CString celik = Celik().GetNaziv();
    EXPECT_EQ(1, grupa.InitControls(celik));
    EXPECT_EQ(L"40.00", d.Tekst(kDuzinaP));

    // 40.005 differs from the stored 0.4 by only 0.00005 and is not told, so the single "pod 0"
    // below comes from the 55 that follows.
    d.Upisi(kDuzinaP, L"40.005");
    d.Upisi(kDuzinaP, L"55");
    d.Upisi(kRazmakP, L"15");
    d.Upisi(kBrojP, L"6");
    uit::SelectItem(d.Item(kPrecnikP), 1);
    EXPECT_NEAR(0.55, serija.m_dLs, 1e-12);
    EXPECT_NEAR(0.15, serija.m_dRazmak, 1e-12);
    EXPECT_EQ(6, serija.m_nBrojKomada);
    EXPECT_EQ((Log{"pod 0", "pod 2", "pod 3", "pod 1"}), zapisnik.Uzmi());

    // The dialog asks for a length of the set's grade and bar; OK gives it in drawing units.
    CPodaciZaDlgTipSidrenja viden;
    // Opens the anchorage dialog from its button, copies the data the group passed in before
    // touching anything, then types 73 and closes it. The answer is queued before the click
    // because the dialog runs and ends within that click.
    auto sidrenje = [&](bool ok)
    {
        uit::Driver vozac;
        vozac.ExpectDialog(1012,
                           [&](CDialog& dlg)
                           {
                               viden = static_cast<CDlgTipSidrenjaArmature&>(dlg).m_data;
                               uit::ReplaceText(::GetDlgItem(dlg.m_hWnd, 1074), L"73");
                               uit::Click(::GetDlgItem(dlg.m_hWnd, ok ? IDOK : IDCANCEL));
                           });
        uit::Click(d.Item(kSidrenje));
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        EXPECT_EQ(0u, vozac.Pending());
    };
    // Cancel is tried first, with 73 typed all the same: the length must stay 0.55 and nothing may
    // be told. The data seen must carry the bar picked earlier, not the one the group opened with.
    sidrenje(false);
    EXPECT_NEAR(0.55, serija.m_dLs, 1e-12);
    EXPECT_TRUE(zapisnik.Uzmi().empty());
    EXPECT_EQ(celik, viden.m_strCelik);
    EXPECT_EQ(Stavka(1).GetNaziv(), viden.m_strOblArm);
    EXPECT_EQ(CPodaciZaDlgTipSidrenja::kDuzina, viden.m_nMod);
    EXPECT_EQ(-1, viden.m_nBrojPozicije);
    EXPECT_EQ(-1, viden.m_nKolicina);
    sidrenje(true);
    EXPECT_NEAR(0.73, serija.m_dLs, 1e-9);
    EXPECT_EQ(L"73.00", d.Tekst(kDuzinaP));
    EXPECT_EQ(Log{"pod 0"}, zapisnik.Uzmi());

    // The length is switched apart from the other controls: it stays visible here until ShowLength
    // hides it together with the anchorage button.
    grupa.ShowControls(false, true);
    EXPECT_FALSE(d.Vidljiv(kPrecnikP));
    EXPECT_FALSE(d.Vidljiv(kBrojP));
    EXPECT_TRUE(d.Vidljiv(kDuzinaP));
    grupa.ShowLength(false);
    EXPECT_FALSE(d.Vidljiv(kSidrenje));
    EXPECT_FALSE(d.Vidljiv(kDuzinaP));
    EXPECT_FALSE(d.Vidljiv(kRazmakP));
}
} // namespace KontrolneGrupeTemeljaTests
