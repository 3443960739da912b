// The RTF report tables' test world: report settings with a 2.5 mm table font, columns of a
// table type's contents, rows that answer texts by content, and the bytes of a written table.
#pragma once

#include "RtfFixture.h"
#include "report/Rtf/RtfPaper.h"
#include "report/Rtf/RtfTabela.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"

#include <map>
#include <set>
#include <string>

// A row of any table type: its texts by content index, the contents whose cells have no borders
// and the content that shows the bar sketch.
class CProbniRed : public ARed
{
public:
    explicit CProbniRed(int type, std::map<int, CString> texts = {})
        : m_nType(type), m_texts(std::move(texts))
    {
    }

    int GetTableType() const override { return m_nType; }
    ARed* Clone() const override { return new CProbniRed(*this); }
    bool IsEqual(const ARed&) const override { return false; }
    double GetHeight(const CReportSettings&, CGfxContext*) const override { return 0; }
    CString GetText(const CFormatKolone& column, const SSnipCell*) const override
    {
        const auto t = m_texts.find(column.m_pSadrzaj->Sadrzaj());
        return t == m_texts.end() ? CString() : t->second;
    }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone& column) override
    {
        return column.m_pSadrzaj->Sadrzaj() == m_nSketchContent ? m_pBar : nullptr;
    }
    int DrawsCellBorder(int content) const override { return m_unbordered.count(content) ? 0 : 1; }

    int m_nType;
    std::map<int, CString> m_texts;
    std::set<int> m_unbordered;
    int m_nSketchContent = -1;
    ClKarikiranaSipka* m_pBar = nullptr;
};

class RtfTabelaFixture : public RtfFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RtfFixture::SetUp());
        Settings() = CReportSettings();
        Settings().m_BojeIFontovi.m_fontTabela.m_dVisina = 0.0025;
        m_before = g_pfnRtfReportSettings;
        g_pfnRtfReportSettings = []() -> const CReportSettings* { return &Settings(); };
        m_sketchBefore = g_pfnRtfSketchPicture;
        g_pfnRtfSketchPicture = nullptr;
    }
    void TearDown() override
    {
        g_pfnRtfSketchPicture = m_sketchBefore;
        g_pfnRtfReportSettings = m_before;
        RtfFixture::TearDown();
    }

    static CReportSettings& Settings()
    {
        static CReportSettings settings;
        return settings;
    }

    // The index-th content of the type whose kind is the kind (0 values, 1 summed).
    static int ContentOfKind(ETipTabele type, int kind, int index = 0)
    {
        CFormatKolone probe(type);
        for (int c = 0; c < probe.m_pSadrzaj->BrojRazlicitihSadrzaja(); ++c)
        {
            probe.m_pSadrzaj->PostaviSadrzaj(c);
            if (probe.m_pSadrzaj->TipSadrzaja() == kind && index-- == 0) return c;
        }
        ADD_FAILURE() << "no content of kind " << kind << " in type " << type;
        return 0;
    }
    static CFormatKolone Column(ETipTabele type, int content, double width, int alignment = 1,
                                const wchar_t* title = L"", const wchar_t* title2 = L"")
    {
        CFormatKolone c(type);
        c.m_pSadrzaj->PostaviSadrzaj(content);
        c.m_dSirina = width;
        c.m_nRavnanje = alignment;
        c.m_strNaslov = title;
        c.m_strNaslov2 = title2;
        return c;
    }

    // A column group over the 1-based columns, set as a stored format holds it.
    static void Group(CFormatTabele& format, int first, int last, const wchar_t* title)
    {
        format.m_GrupeOd.Add(first);
        format.m_GrupeDo.Add(last);
        format.m_NasloviGrupa.Add(title);
    }

    // Row i of chapter c of the table: the table's own, since chapters are copied with their rows.
    static CProbniRed* RowOf(CTabela& table, int c = 0, int i = 0)
    {
        return static_cast<CProbniRed*>(table.m_chapters[c].m_rows[i]);
    }

    // A chapter of the rows, which it copies.
    static CPoglavlje Chapter(const wchar_t* title, std::initializer_list<ARed*> rows, bool shown = true)
    {
        CPoglavlje p;
        p.m_strTitle = title;
        p.m_bShown = shown;
        for (ARed* r : rows)
            p.m_rows.Add(r);
        return p;
    }

    // What the function wrote through a new writer.
    std::string Of(const std::function<bool(CRtfWriter&)>& write, bool expected = true)
    {
        std::unique_ptr<CRtfWriter> w = NewWriter();
        EXPECT_EQ(write(*w), expected);
        return Written(*w);
    }

    static std::string Border(const char* word)
    {
        return std::string("\\") + word + "\\brdrs\\brdrw15\\brdrcf2";
    }
    static std::string SixRowBorders()
    {
        return Border("trbrdrt") + Border("trbrdrl") + Border("trbrdrb") + Border("trbrdrr") +
               Border("trbrdrh") + Border("trbrdrv");
    }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
    // The cell definitions of the first row of the text: each from "\clvertalc" up to its "\cellx".
    static std::vector<std::string> CellDefinitions(const std::string& row)
    {
        std::vector<std::string> cells;
        const size_t end = row.find("\\nowidctlpar");
        for (size_t at = row.find("\\clvertalc"); at != std::string::npos && at < end;)
        {
            const size_t next = row.find("\\clvertalc", at + 1);
            cells.push_back(row.substr(at, std::min(next, end) - at));
            at = next;
        }
        return cells;
    }
    // The rows of the text, each from "\trowd" to its "\row".
    static std::vector<std::string> Rows(const std::string& text)
    {
        std::vector<std::string> rows;
        for (size_t at = text.find("\\trowd"); at != std::string::npos; at = text.find("\\trowd", at + 1))
            rows.push_back(text.substr(at, text.find("\\row\r\n", at) + 6 - at));
        return rows;
    }

private:
    decltype(g_pfnRtfReportSettings) m_before = nullptr;
    decltype(g_pfnRtfSketchPicture) m_sketchBefore = nullptr;
};
