// The export engine over real documents: sections between tables, the supports table after the
// bar recapitulations, a table failing in the middle closed back so the rest of the file stays
// sound, the file put in place only when the engine closes, and no document for a path that
// cannot be created.
#include "report/Rtf/RtfExportEngine.h"
#include "report/Rtf/RtfPaper.h"
#include "report/model/Izvestaj.h"
#include "report/Rtf/tests/RtfFixture.h"
#include "testkit/RunProgram.h"

#include <gtest/gtest.h>

#include <regex>

namespace RtfExportEngineTests
{
namespace
{
// A row that answers the same text for whatever column and cell it is asked about. A test gives
// each table its own word and later finds that table in the file by searching the bytes for it.
class CRedTeksta : public ARed
{
public:
    CRedTeksta(int tip, const wchar_t* tekst) : m_nTip(tip), m_strTekst(tekst) {}
    int GetTableType() const override { return m_nTip; }
    ARed* Clone() const override { return new CRedTeksta(*this); }
    // Only the table type is compared, so two rows with different texts count as equal.
    bool IsEqual(const ARed& other) const override { return other.GetTableType() == GetTableType(); }
    double GetHeight(const CReportSettings& s, CGfxContext*) const override
    {
        return ReportRowHeight(s, false);
    }
    CString GetText(const CFormatKolone&, const SSnipCell*) const override { return m_strTekst; }
    ClKarikiranaSipka* GetBarSketch(const CFormatKolone&) override { return nullptr; }
    int m_nTip;
    CString m_strTekst;
};

// Builds a table of one chapter holding redovi rows, each of them a new object with the same type
// and text. With redovi 0 the chapter stays in the table without rows.
CTabela Tabela(int tip, const wchar_t* tekst, int redovi)
{
    CPoglavlje p;
    p.m_strTitle = p.m_strName = L"Poglavlje";
    for (int i = 0; i < redovi; ++i)
        p.m_rows.Add(new CRedTeksta(tip, tekst));
    CTabela t;
    t.m_chapters.Add(p);
    return t;
}

// One settings object for the whole test program, handed out by reference. SetUp resets it, a test
// may change it, and the engine reads the same object through g_pfnRtfReportSettings.
CReportSettings& Podesavanja()
{
    static CReportSettings s;
    return s;
}

// The group depth at a byte offset: braces that are no escaped characters.
int Dubina(const std::string& s, size_t do_)
{
    // Example: in "{a\{b}" the depth before offset 5 is 1, because the second brace follows a
    // backslash, and at offset 6 it is back to 0. An offset past the end counts the whole string.
    int d = 0;
    for (size_t i = 0; i < do_ && i < s.size(); ++i)
    {
        if (s[i] == '\\')
        {
            // Skips the character after the backslash, so \{ and \} do not change the depth. For a
            // control word this drops only its first letter, which is no brace.
            ++i;
            continue;
        }
        d += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
    }
    return d;
}

// Points the report settings hook at Podesavanja() for the length of a test and puts the earlier
// hook back afterwards. Izvezi sends one table through an engine, and Proveri judges the finished
// file.
class RtfExportEngineTest : public RtfFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base only returns from the base's own SetUp. This wrapper makes
        // it end this one too, before the hook is touched.
        ASSERT_NO_FATAL_FAILURE(RtfFixture::SetUp());
        m_pre = g_pfnRtfReportSettings;
        // Clears what an earlier test left in the shared object, such as the supports table that
        // one test fills in.
        Podesavanja() = CReportSettings();
        // The hook is a plain function pointer, so the lambda can capture nothing and has to reach
        // the settings through Podesavanja().
        g_pfnRtfReportSettings = [] { return (const CReportSettings*)&Podesavanja(); };
    }
    void TearDown() override
    {
        g_pfnRtfReportSettings = m_pre;
        RtfFixture::TearDown();
    }
    // Exports a table of the given type with the format the settings hold for that type. sekcija
    // asks for a new section before the table; strana decides whether that section starts on a new
    // page (\sbkpage) or continues on the same one (\sbknone).
    bool Izvezi(CRtfExportEngine& e, int tip, const wchar_t* tekst, bool sekcija, bool strana, int redovi = 2)
    {
        CTabela t = Tabela(tip, tekst, redovi);
        CFormatTabele f = Podesavanja().FormatTabele((ETipTabele)tip);
        return e.ExportTable(t, f, sekcija, strana, nullptr, nullptr, 0, 0);
    }
    // Runs the checker script on a finished file and returns its exit code, where the tests expect
    // 0. The engine must have closed by then, since the target path gets its content only at that
    // point.
    int Proveri(const std::filesystem::path& p, std::string& izlaz)
    {
        // Starts at -1 so that a run which sets no exit code is not taken for a success.
        int kod = -1;
        // The quotes keep a path with spaces in one argument, and 2>&1 brings the script's error
        // output into izlaz, which the tests print when the check fails.
        izlaz = RunProgram("/usr/bin/python3 '" + std::string(STV_SOURCE_DIR) +
                               "/report/tests/rtf_check.py' '" + p.string() + "' 2>&1",
                           kod);
        return kod;
    }

    decltype(g_pfnRtfReportSettings) m_pre = nullptr;
};

TEST_F(RtfExportEngineTest, WithoutADocumentNothingIsWrittenAndEverythingAnswersNothing)
{
    // The folder "nema" does not exist, so the file cannot be created in it.
    const std::filesystem::path p = Path("nema/izvestaj.rtf");
    {
        CRtfExportEngine e(p.wstring().c_str());
        EXPECT_FALSE(e.HasDocument());
        EXPECT_EQ(0.0, e.GetAvailableWidth());
        EXPECT_EQ(0.0, e.GetAvailableHeight());
        CTabela t = Tabela(0, L"x", 3);
        // The table has three rows, yet there are no steps to report without a document to write
        // them to.
        EXPECT_EQ(0, e.GetProgressSteps(t, Podesavanja().FormatTabele(eSpecifikacijaSipke)));
        EXPECT_FALSE(Izvezi(e, 0, L"x", false, true));
        EXPECT_FALSE(e.Close());
    }
    // Looked at after the engine is gone, so it covers the constructor, the failed export, Close
    // and the destructor: none of them may create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(p.parent_path()));
    // A folder in the target's place keeps it.
    std::filesystem::create_directory(Path("folder.rtf"));
    CRtfExportEngine e(Path("folder.rtf").wstring().c_str());
    EXPECT_FALSE(e.HasDocument());
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.rtf")));
}

TEST_F(RtfExportEngineTest, TablesFollowInSectionsAndTheFileTakesThePlaceOnlyAtTheEnd)
{
    const std::filesystem::path p = Path("izvestaj.rtf");
    // The stream is a temporary that closes at the end of this statement, so "stari" is on disk
    // before the engine opens.
    std::ofstream(p) << "stari";
    CRtfExportEngine e(p.wstring().c_str());
    ASSERT_TRUE(e.HasDocument());
    const CRtfPaper papir(Podesavanja());
    EXPECT_DOUBLE_EQ(papir.GetTextWidth(), e.GetAvailableWidth());
    EXPECT_DOUBLE_EQ(papir.GetAvailableHeight(), e.GetAvailableHeight());
    CTabela t = Tabela(0, L"x", 3);
    // One step for each row: three rows give 3.
    EXPECT_EQ(3, e.GetProgressSteps(t, Podesavanja().FormatTabele(eSpecifikacijaSipke)));
    EXPECT_TRUE(Izvezi(e, 0, L"PRVA", false, true));
    EXPECT_TRUE(Izvezi(e, 8, L"DRUGA", true, true));
    EXPECT_TRUE(Izvezi(e, 2, L"TRECA", true, false));
    EXPECT_EQ("stari", Bytes(p)) << "the old file stays until the engine closes";
    // The engine is still in scope here, so it has to be closed by hand before the finished file
    // is read.
    EXPECT_TRUE(e.Close());
    const std::string b = Bytes(p);
    const size_t prva = b.find("PRVA"), druga = b.find("DRUGA"), treca = b.find("TRECA");
    ASSERT_NE(std::string::npos, prva);
    ASSERT_NE(std::string::npos, druga);
    ASSERT_NE(std::string::npos, treca);
    // Searching for \sect also finds \sectd, so neither word may stand before the first table's
    // text.
    EXPECT_EQ(std::string::npos, b.substr(0, prva).find("\\sect")) << "the first continues the first section";
    const std::string izmedju = b.substr(prva, druga - prva), posle = b.substr(druga, treca - druga);
    // The dot in this regex does not match a line end, so \sect, \sectd and the break word must
    // stand on one line of the file. The second table asked for a new page, the third did not.
    EXPECT_TRUE(std::regex_search(izmedju, std::regex("\\\\sect\\\\sectd.*\\\\sbkpage"))) << izmedju;
    EXPECT_TRUE(std::regex_search(posle, std::regex("\\\\sect\\\\sectd.*\\\\sbknone"))) << posle;
    // Equal depths show that each table closed the groups it opened before the next one began.
    EXPECT_EQ(Dubina(b, prva), Dubina(b, druga));
    EXPECT_EQ(Dubina(b, prva), Dubina(b, treca));
    std::string izlaz;
    EXPECT_EQ(0, Proveri(p, izlaz)) << izlaz;
    // Looks through the scratch folder itself, not its subfolders, for a leftover temporary file.
    for (const auto& f : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_EQ(std::string::npos, f.path().filename().string().find(".tmp")) << f.path();
}

TEST_F(RtfExportEngineTest, TheSupportsTableFollowsTheBarRecapitulationsAfterOneParagraph)
{
    // A reference into the shared settings, so what is filled in here, and the hiding further
    // down, reaches the engine through the hook.
    CTabelaPodupiraca& podupiraci = Podesavanja().m_TabelaPodupiraca;
    podupiraci.m_bUlaziUIzvestaj = 1;
    podupiraci.m_strNaziv = L"PODUPIRACI";
    // With one header row, "glava" becomes the header and "telo" the body.
    podupiraci.m_nBrojRedovaZaglavlja = 1;
    CKolonaPodupiraca k;
    for (const wchar_t* tekst : {L"glava", L"telo"})
    {
        CCelijaPodupiraca c;
        c.m_strTekst = tekst;
        k.m_aCelije.Add(c);
    }
    podupiraci.m_aKolone.Add(k);
    // The table type exported and whether the supports table must come after it. Among the types
    // listed only 1, 9 and 12 bring it.
    struct Slucaj
    {
        int tip;
        bool podupiraci;
    } const slucajevi[] = {{0, false}, {1, true}, {2, false},  {5, false}, {6, false},
                           {8, false}, {9, true}, {11, false}, {12, true}, {14, false}};
    for (const Slucaj& c : slucajevi)
    {
        const std::filesystem::path p = Path("podupiraci.rtf");
        {
            // Close is not called: the end of the scope destroys the engine, and that must put the
            // file in place before Bytes reads it. Each round replaces the file of the round
            // before.
            CRtfExportEngine e(p.wstring().c_str());
            ASSERT_TRUE(e.HasDocument());
            EXPECT_TRUE(Izvezi(e, c.tip, L"TABELA", false, true));
        }
        const std::string b = Bytes(p);
        // The last "TABELA" and the first title are taken, so the text between them holds no other
        // row of the table.
        const size_t tabela = b.rfind("TABELA"), naslov = b.find("PODUPIRACI");
        EXPECT_EQ(c.podupiraci, naslov != std::string::npos) << c.tip;
        if (naslov == std::string::npos) continue;
        ASSERT_LT(tabela, naslov);
        const std::string izmedju = b.substr(tabela, naslov - tabela);
        // The word boundary keeps \pard from being counted as \par.
        const std::regex par("\\\\par\\b");
        EXPECT_EQ(1, (int)std::distance(std::sregex_iterator(izmedju.begin(), izmedju.end(), par),
                                        std::sregex_iterator()))
            << izmedju;
        std::string izlaz;
        EXPECT_EQ(0, Proveri(p, izlaz)) << izlaz;
    }
    // A hidden supports table is not written, and no paragraph is added for it.
    podupiraci.m_bUlaziUIzvestaj = 0;
    const std::filesystem::path p = Path("bez.rtf");
    {
        CRtfExportEngine e(p.wstring().c_str());
        EXPECT_TRUE(Izvezi(e, 1, L"TABELA", false, true));
    }
    const std::string b = Bytes(p);
    EXPECT_EQ(std::string::npos, b.find("PODUPIRACI"));
}

// Exports three tables through one engine and breaks a write in the second. The first and the
// third must come out whole and at the same group depth.
TEST_F(RtfExportEngineTest, ATableFailingInTheMiddleIsClosedBackAndTheRestStaysSound)
{
    // Fail single writes at several places inside the second table.
    for (const int greska : {1, 5, 40, 120, 200})
    {
        const std::filesystem::path p = Path("greska.rtf");
        {
            CRtfExportEngine e(p.wstring().c_str());
            ASSERT_TRUE(e.HasDocument());
            EXPECT_TRUE(Izvezi(e, 0, L"PRVA", false, true));
            // Set after the first table, so the count of writes falls into the second one. Its
            // twenty rows make it long enough for the 200th write to fail inside it.
            e.GetWriter()->FailWrites(greska);
            EXPECT_FALSE(Izvezi(e, 0, L"DRUGA", true, true, 20)) << greska;
            // Only a single write failed, so the writer works again and the third table must
            // succeed.
            EXPECT_TRUE(Izvezi(e, 8, L"TRECA", true, true));
            EXPECT_TRUE(e.Close()) << "the file keeps what was written";
        }
        const std::string b = Bytes(p);
        const size_t prva = b.find("PRVA"), treca = b.find("TRECA");
        ASSERT_NE(std::string::npos, treca) << greska;
        // The first table was written before the failure, so its depth is the measure: a group
        // left open by the second table would make the third one deeper.
        EXPECT_EQ(Dubina(b, prva), Dubina(b, treca)) << greska;
        std::string izlaz;
        EXPECT_EQ(0, Proveri(p, izlaz)) << greska << "\n" << izlaz;
        // The failed table's groups closed, then its paragraph ended, before the next section.
        const std::string pre = b.substr(0, b.rfind("\\sect", treca));
        ASSERT_NE(std::string::npos, pre.rfind("\\pard")) << greska;
        // The last \pard must come after the last closing brace. The other order would mean that
        // the paragraph was reset inside a group that closed only later.
        EXPECT_GT(pre.rfind("\\pard"), pre.rfind('}')) << greska;
    }
}
} // namespace
} // namespace RtfExportEngineTests
