// The header preview on a window of its own: a parent that records the preview's events, the
// hidden render control, and settings whose header is 180 x 20 mm.
#pragma once

#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/StaticZaglavljePreview.h"
#include "testkit/LoadedFiler.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/ReportSettings.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace zaglavljepreview
{
using CCell = CRepZaglavljeNodeRichText;
using CSplit = CRepZaglavljeNodeSplit;

inline CCell* Celija(const char* tekst, unsigned maska = 0)
{
    auto* c = new CCell;
    c->SetBorderMask(maska);
    const std::string rtf = std::string("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + tekst + "}";
    CByteArray b;
    b.SetSize((int)rtf.size());
    std::memcpy(b.GetData(), rtf.data(), rtf.size());
    c->SetRichText(b);
    return c;
}

inline CSplit* Podela(double udeo, bool vertikalna, CRepZaglavljeNode* prvi, CRepZaglavljeNode* drugi)
{
    auto* s = new CSplit(udeo, vertikalna);
    s->SetSubNode1(prvi);
    s->SetSubNode2(drugi);
    return s;
}

// The header takes the tree, as a stored header is read.
inline void Postavi(CRepZaglavlje& z, CRepZaglavljeNode* koren)
{
    CFiler pisac;
    pisac.open(AFiler::omWrite);
    const int32_t verzija = 1;
    pisac.write(&verzija, 4, 1);
    ASSERT_TRUE(CRepZaglavljeNode::NodeToFiler(pisac, koren));
    pisac.close();
    std::string b(pisac.GetEOF(), '\0');
    pisac.open(AFiler::omRead);
    pisac.read(b.data(), 1, pisac.GetEOF());
    pisac.close();
    delete koren;
    CLoadedFiler citac;
    citac.Load(b);
    citac.open(AFiler::omRead);
    ASSERT_TRUE(z.FromFiler(citac));
    citac.close();
}

// The parent of the preview: the events as "changing(A)", "changed(A>B)" ("-" for a cell the
// change removed) and "layout", cells named by their text.
class Roditelj : public CWnd, public CStaticZaglavljePreviewEventHandler
{
public:
    void OnSelChanged(CRepZaglavljeNode* stara, CRepZaglavljeNode* nova) override
    {
        Dodaj("changed(" + Ime(stara) + ">" + Ime(nova) + ")");
    }
    void OnLayoutChanged() override { Dodaj("layout"); }
    void OnSelChanging(CRepZaglavljeNode* celija) override { Dodaj("changing(" + Ime(celija) + ")"); }

    void Dodaj(const std::string& s) { log += (log.empty() ? "" : " ") + s; }
    static std::string Ime(const CRepZaglavljeNode* n)
    {
        if (!n) return "-";
        if (n->GetType() != CRepZaglavljeNode::entRichText) return "split";
        auto* c = static_cast<const CCell*>(n);
        const std::string rtf((const char*)c->GetRichText().GetData(), (size_t)c->GetRichText().GetSize());
        const size_t i = rtf.find("\\fs20 ");
        if (i == std::string::npos)
            return CCell().GetRichText().GetSize() == c->GetRichText().GetSize() ? "new" : "?";
        return rtf.substr(i + 6, rtf.size() - i - 7);
    }
    std::string log;
};

// The tree as "A", "H0.50(A,B)", "V0.25(A,H0.50(B,C))"; each cell's mask after a colon
// when it has one.
inline std::string StabloOd(const CRepZaglavljeNode* n)
{
    if (!n) return "";
    if (n->GetType() == CRepZaglavljeNode::entSplit)
    {
        auto* s = static_cast<const CSplit*>(n);
        char udeo[16];
        std::snprintf(udeo, sizeof udeo, "%.2f", s->GetNode1Pct());
        return std::string(s->IsVertSplitLine() ? "V" : "H") + udeo + "(" + StabloOd(s->GetSubNode1()) + "," +
               StabloOd(s->GetSubNode2()) + ")";
    }
    const unsigned maska = static_cast<const CCell*>(n)->GetBorderMask();
    return Roditelj::Ime(n) + (maska ? ":" + std::to_string(maska) : "");
}

class ZaglavljePreviewFixture : public testing::Test
{
protected:
    // Nearly square: the 180 x 20 mm header is 603 x 67 pixels at (0, 247).
    static constexpr int kSirina = 603, kVisina = 560;

    static HINSTANCE Modul()
    {
        static const char modul = 0;
        return (HINSTANCE)&modul;
    }
    void SetUp() override
    {
        CStaticZaglavljePreview::RegistrujResurse(Modul());
        m_s.SetMargin(emtLeft, 0.015);
        m_s.SetMargin(emtRight, 0.015);
        m_s.SetMargin(emtHeader, 0.02);
        ASSERT_NEAR(0.18, m_s.GetFreeWidth(), 1e-9);
        ASSERT_TRUE(m_roditelj.CreateEx(0, AfxRegisterWndClass(0), L"Zaglavlje", WS_OVERLAPPED | WS_VISIBLE,
                                        0, 0, kSirina + 40, kVisina + 40, nullptr, nullptr));
        ASSERT_TRUE(m_render.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 100), &m_roditelj, 2034));
        m_pPreview = new CStaticZaglavljePreview(&m_render);
        ASSERT_TRUE(
            m_pPreview->Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &m_roditelj, 2022));
        ASSERT_TRUE(m_pPreview->GetStyle() & SS_NOTIFY);
        m_drugi.Create(L"Static", L"", WS_CHILD | WS_VISIBLE, CRect(kSirina, 0, kSirina + 20, 20),
                       &m_roditelj, 2099);
        ui::test::Pump();
    }
    void TearDown() override
    {
        delete m_pPreview;
        m_drugi.DestroyWindow();
        m_render.DestroyWindow();
        m_roditelj.DestroyWindow();
    }
    void Zaglavlje(CRepZaglavljeNode* koren)
    {
        Postavi(m_s.GetZaglavlje(), koren);
        m_pPreview->SetReportSettings(&m_s);
        m_roditelj.log.clear();
    }
    std::string Stablo() const { return StabloOd(m_s.GetConstZaglavlje().GetRootNode()); }

    CReportSettings m_s;
    Roditelj m_roditelj;
    CRichEditCtrlForZaglavljeRender m_render;
    CStaticZaglavljePreview* m_pPreview = nullptr;
    CWnd m_drugi;
};
} // namespace zaglavljepreview
