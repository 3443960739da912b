// The bar preview recorded through a metafile context with its text calls: the order in which
// the samples and their texts are drawn, the zoom points that alone stand for the labels and
// specifiers in the zoom-all extents, the centred hook text of the stirrup specifier, and the
// drawing's style lists left as they were.
#include "ParametriFixture.h"

#include "settingsdialogs/parameters/ui/PregledSipke.h"

#include "entitystore/CelikItem.h"
#include "entitystore/Propis.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace PregledSipkeSnimakTests
{
using namespace parametri;
namespace
{
// The preview control of the bar pages; it keeps the zoom-all state around each paint.
class Pregled : public CEditWithCmndGC
{
public:
    using CEditWithCmndGC::GetGC;
    void Draw() override
    {
        CCmndGfxContext* gc = GetGC();
        const int stanje = gc->SetZoomAllUpdateStatus(1);
        gc->SetZoomAllUpdateStatus(stanje);
        sp::CrtajPregledSipke(gc);
        vraceno = vraceno && gc->SetZoomAllUpdateStatus(stanje) == stanje;
    }
    bool vraceno = true;
};

class PregledSipkeSnimak : public ParametriTest
{
protected:
    void SetUp() override
    {
        ParametriTest::SetUp();
        ASSERT_TRUE(
            roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
        ASSERT_TRUE(pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
    }
    void TearDown() override
    {
        pregled.DestroyWindow();
        roditelj.DestroyWindow();
        ParametriTest::TearDown();
    }

    CWnd roditelj;
    Pregled pregled;
};

// The records of the recording: the colour of every new pen, and the texts, in their order.
struct SZapis
{
    std::vector<COLORREF> olovke;
    std::vector<std::wstring> tekstovi;
};

SZapis Zapisi(const CGeneralizedMetaFile& snimak)
{
    OCArray<unsigned char> bajtovi;
    snimak.GetEnhMetaFileW()._GetBits(bajtovi);
    const unsigned char* b = bajtovi.GetData();
    const size_t n = bajtovi.GetSize();
    auto rec = [&](size_t at)
    {
        uint32_t x = 0;
        std::memcpy(&x, b + at, 4);
        return x;
    };
    SZapis z;
    for (size_t at = 0; at + 8 <= n;)
    {
        const uint32_t tip = rec(at), velicina = rec(at + 4);
        if (velicina < 8 || at + velicina > n) break;
        if (tip == EMR_CREATEPEN && velicina >= 28) z.olovke.push_back(rec(at + 24));
        if (tip == EMR_EXTCREATEPEN && velicina >= 44) z.olovke.push_back(rec(at + 40));
        if (tip == EMR_EXTTEXTOUTW && velicina >= 76)
        {
            const uint32_t znakova = rec(at + 44), odakle = rec(at + 48);
            std::wstring t;
            for (uint32_t i = 0; i < znakova && odakle + 2 * i + 2 <= velicina; ++i)
            {
                uint16_t c = 0;
                std::memcpy(&c, b + at + odakle + 2 * i, 2);
                t.push_back(wchar_t(c));
            }
            z.tekstovi.push_back(t);
        }
        at += velicina;
    }
    return z;
}
} // namespace

// Six samples in colours of their own, with the steel's hooks: the bars are drawn first in the
// Part's order and the thread bars last in the bar colour; the texts follow the labels, the bar
// specifier's block, its segments s3, s1, s2 and both hooks, then the stirrup specifier's block,
// its four sides and its hook. A label font far larger than the picture shows that only the
// zoom points of the labels and specifiers reach the zoom-all extents, and the collection is
// restored after the paint.
TEST_F(PregledSipkeSnimak, TheRecordingShowsTheDrawingOrderAndTheZoomPoints)
{
    KukePrimera(true);
    CEntPrDataSet_Sipka& s = gEntDrawSett.getW().m_Sipka;
    const int boje[] = {21, 41, 61, 81, 101, 121};
    s.m_Boja.m_nBojaSipke = boje[0];
    s.m_Boja.m_nBojaReprezentaSipke = boje[1];
    s.m_Boja.m_nBojaUzengije = boje[2];
    s.m_Boja.m_nBojaReprezentaUzengije = boje[3];
    s.m_Specifikator.m_nBojaSpecifikatoraSipke = boje[4];
    s.m_Specifikator.m_nBojaSpecifikatoraUzengije = boje[5];
    for (auto& simbol : s.m_SimbolNavojaSpojnice)
        simbol.m_bSopstvenaBoja = 0;
    s.m_SimbolSloja.m_bSopstvenaBoja = 0;
    s.m_Boja.m_PokazivacSipke.m_bSopstvenaBoja = 0;
    s.m_TekstKote.m_FontKote.m_dVisina = 0.01;
    sp::SPodaciPregledaSipke podaci;
    ASSERT_TRUE(sp::ProcitajPodatkePregledaSipke(podaci));
    ASSERT_TRUE(podaci.kuke && podaci.imaStil && podaci.imaSpecifikator);

    CGeneralizedMetaFile snimak;
    CTextFnCallVarArgArray mesta;
    pregled.GetGeneralizedMetaFile(snimak, mesta, 0, 1);
    EXPECT_TRUE(pregled.vraceno);

    std::vector<COLORREF> uzorci;
    const SZapis zapis = Zapisi(snimak);
    for (COLORREF c : zapis.olovke)
        for (int boja : boje)
            if (c == AcedGetRGB(boja) && (uzorci.empty() || uzorci.back() != c)) uzorci.push_back(c);
    std::vector<COLORREF> ocekivano;
    for (int boja : boje)
        ocekivano.push_back(AcedGetRGB(boja));
    ocekivano.push_back(AcedGetRGB(boje[0]));
    EXPECT_EQ(ocekivano, uzorci);

    const CFormatJedinice& f = podaci.specifikator.m_formatSegmenata;
    const double lb = podaci.sipka.GetL1(), ls = podaci.uzengija.GetL2();
    const std::vector<std::wstring>& tekstovi = zapis.tekstovi;
    auto f_ = [&](double x) { return std::wstring(f.Formatiraj(x).GetString()); };
    size_t s3 = 0;
    while (s3 < tekstovi.size() && tekstovi[s3] != f_(2.75))
        ++s3;
    ASSERT_LT(s3 + 5, tekstovi.size());
    // Four labels, each with texts above and below, and the bar specifier's block before.
    EXPECT_GE(s3, 5u);
    const std::vector<std::wstring> segmenti = {f_(2.75), f_(0.75), f_(std::sqrt(0.18)), f_(lb), f_(lb)};
    for (size_t i = 0; i < segmenti.size(); ++i)
        EXPECT_EQ(segmenti[i], tekstovi[s3 + i]) << i;
    const size_t n = tekstovi.size();
    ASSERT_GT(n, s3 + 11);
    const std::vector<std::wstring> strane = {f_(0.4), f_(0.8), f_(0.4), f_(0.8), f_(ls)};
    for (size_t i = 0; i < strane.size(); ++i)
        EXPECT_EQ(strane[i], tekstovi[n - 5 + i]) << i;

    // The zoom points, without the pass's margin: the bar label's at Q1 + (0, 0.5) on top, the
    // stirrup specifier block's B - (0, h) at the bottom, the bar specifier's hook texts' 0.2
    // beyond HS and HE at the sides. Texts half a unit high and many of them wide would reach far
    // beyond.
    pregled.GetGC()->SetZoomAllMargin(1.0);
    const CGabarit2d& g = pregled.ComputeZoomAllGabarit();
    EXPECT_TRUE(pregled.vraceno);
    int formata = 0;
    for (const CFormatTekstaKote* fk :
         {&podaci.specifikator.m_kotaSipke.m_prviFormat, &podaci.specifikator.m_kotaSipke.m_drugiFormat})
        formata += fk->BrojStavki() > 0;
    ASSERT_GT(formata, 0);
    const double h =
        formata * 1.5 * CEntityDrawSettings::GetTekstKote(Specifikator, tiSipka).VisinaKote() * 50;
    EXPECT_NEAR(5.3, g.GetMaxTeme().GetY(), 1e-9);
    EXPECT_NEAR(1.2 - h, g.GetMinTeme().GetY(), 1e-9);
    const double kb = podaci.sipka.GetR1();
    EXPECT_NEAR(-0.2 + kb / 2 - 0.2, g.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(3.6 + 0.2, g.GetMaxTeme().GetX(), 1e-9);
}

namespace
{
// Measures texts in its paint, on its own device context with a font of 20 pixels.
class Merac : public CEditWithCmndGC
{
public:
    void Draw() override
    {
        CCmndGfxContext* gc = GetGC();
        CDC* dc = gc->GetSafeDC();
        if (!dc) return;
        LOGFONTW lf{};
        lf.lfHeight = -20;
        std::wcscpy(lf.lfFaceName, L"DejaVu Sans");
        HFONT font = ::CreateFontIndirectW(&lf);
        HGDIOBJ bio = ::SelectObject(dc->m_hDC, font);
        auto sirina = [&](const std::wstring& t)
        {
            SIZE v{};
            ::GetTextExtentPoint32W(dc->m_hDC, t.c_str(), int(t.size()), &v);
            return v.cx;
        };
        pikselaPoJedinici = 1000 / gc->ToWorld(1000L, 0);
        const wchar_t* tekstovi[] = {L"", L"0.12", L"0.123456789"};
        mere.clear();
        for (const wchar_t* t : tekstovi)
            mere.push_back({sirina(L"M"), sirina(t), 0});
        gc->ReleaseSafeDC();
        for (size_t i = 0; i < mere.size(); ++i)
            mere[i].q = sp::PolaSirineTeksta(gc, tekstovi[i]);
        if (CDC* d = gc->GetSafeDC())
        {
            ::SelectObject(d->m_hDC, bio);
            gc->ReleaseSafeDC();
        }
        ::DeleteObject(font);
    }
    struct SMera
    {
        long m, tekst;
        double q;
    };
    std::vector<SMera> mere;
    double pikselaPoJedinici = 0;
};
} // namespace

// Half the width of "M" and the text in the font the device context holds, in drawing units:
// the texts of 0, 4 and 11 characters give q of that many pixels within one.
TEST(PregledSipkeMera, HalfTheWidthOfTheTextWithAnMInDrawingUnits)
{
    CWnd roditelj;
    ASSERT_TRUE(
        roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr));
    Merac merac;
    ASSERT_TRUE(merac.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &roditelj, 17004));
    merac.SetZoomAllGabarit(1);
    ui::test::Paint(merac.m_hWnd);
    ASSERT_EQ(3u, merac.mere.size());
    ASSERT_GT(merac.pikselaPoJedinici, 0);
    double prethodna = 0;
    for (const auto& m : merac.mere)
    {
        SCOPED_TRACE(m.tekst);
        EXPECT_GT(m.m, 5);
        EXPECT_NEAR((m.m + m.tekst + 1) / 2, m.q * merac.pikselaPoJedinici, 1.01);
        EXPECT_GT(m.q, prethodna);
        prethodna = m.q;
    }
    merac.DestroyWindow();
    roditelj.DestroyWindow();
}

// Painting and recording the preview leave the bar and specifier style lists as they were, their
// modified flags too.
TEST_F(PregledSipkeSnimak, APaintLeavesTheStyleListsUnmodified)
{
    auto stanje = []
    {
        std::vector<std::pair<bool, uint32_t>> v;
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return v;
        const auto* sipke =
            dynamic_cast<const TConfigList<CPodaciStilaKote_Sipka>*>(d->GetStilKoteR().ConfigListR(0));
        const auto* spec =
            dynamic_cast<const TConfigList<CPodaciStilaKote_Specifikator>*>(d->GetStilKoteR().ConfigListR(5));
        if (sipke) v.push_back({sipke->IsModified(), ConfigListDetail::CRCSlike(*sipke)});
        if (spec) v.push_back({spec->IsModified(), ConfigListDetail::CRCSlike(*spec)});
        mgr.closeobj(d);
        return v;
    };
    const auto pre = stanje();
    ASSERT_EQ(2u, pre.size());
    pregled.SetZoomAllGabarit(1);
    ui::test::Paint(pregled.m_hWnd);
    CGeneralizedMetaFile snimak;
    CTextFnCallVarArgArray mesta;
    pregled.GetGeneralizedMetaFile(snimak, mesta, 0, 1);
    EXPECT_FALSE(Zapisi(snimak).tekstovi.empty());
    EXPECT_EQ(pre, stanje());
}
} // namespace PregledSipkeSnimakTests
