// The wizards' texts in model space: justification, style, height and colour of one text and its
// DXF groups; the raised form; columns of one to four centred lines; a caption in word lines; a
// model space that cannot be opened.
#include "elementwizards/framework/TekstoviModela.h"
#include "settings/AcadTextStyle.h"
#include "testkit/CrtezFixture.h"
#include "host/AcDbText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace TekstoviModelaTests
{
namespace
{
struct STekst
{
    std::wstring tekst;
    AcGePoint3d tacka;
    AcGePoint3d poravnanje;
    int horizontalno = 0;
    int vertikalno = 0;
    double visina = 0;
    int boja = 0;
    AcDbObjectId stil;
};

class TekstoviModelaTest : public CrtezFixture
{
protected:
    std::vector<STekst> Tekstovi() const
    {
        std::vector<STekst> tekstovi;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            EXPECT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, id, AcDb::kForRead));
            if (auto* t = AcDbText::cast(e))
                tekstovi.push_back({t->textString(), t->position(), t->alignmentPoint(),
                                    (int)t->horizontalMode(), (int)t->verticalMode(), t->height(),
                                    t->colorIndex(), t->textStyle()});
            if (e) e->close();
        }
        return tekstovi;
    }
};

epgFont Font(double visina, int boja)
{
    epgFont f;
    f.m_dVisina = visina;
    f.m_nBoja = boja;
    return f;
}

OCArray<CString> Redovi(std::initializer_list<const wchar_t*> redovi)
{
    OCArray<CString> r;
    for (const wchar_t* red : redovi)
        r.Add(red);
    return r;
}
} // namespace

TEST_F(TekstoviModelaTest, ATextHangsFromItsPointInStyleThirteenWithTheFontsHeightAndColour)
{
    const struct
    {
        int poravnanje;
        int horizontalno;
    } slucajevi[] = {
        {1, AcDb::kTextCenter}, {2, AcDb::kTextRight}, {5, AcDb::kTextLeft}, {0, AcDb::kTextLeft}};
    for (const auto& s : slucajevi)
        AddTextToModelSpace(L"Zid " + CString(std::to_wstring(s.poravnanje).c_str()), CTacka2d(2.0, 3.5),
                            s.poravnanje, Font(0.25, 3));
    AddTextToModelSpaceRaised(L"gore", CTacka2d(2.0, 3.5), 1, Font(0.2, 5));

    const std::vector<STekst> tekstovi = Tekstovi();
    ASSERT_EQ(5u, tekstovi.size());
    const AcDbObjectId stil = TextStyleId(ES4StilTeksta(13));
    ASSERT_FALSE(stil.isNull());
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(slucajevi[i].poravnanje);
        const STekst& t = tekstovi[i];
        EXPECT_EQ(L"Zid " + std::to_wstring(slucajevi[i].poravnanje), t.tekst);
        EXPECT_EQ(slucajevi[i].horizontalno, t.horizontalno);
        EXPECT_EQ((int)AcDb::kTextTop, t.vertikalno);
        EXPECT_TRUE(t.poravnanje.isEqualTo(AcGePoint3d(2.0, 3.5, 0)));
        EXPECT_EQ(0.25, t.visina);
        EXPECT_EQ(3, t.boja);
        EXPECT_EQ(stil, t.stil);
    }
    EXPECT_TRUE(tekstovi[4].poravnanje.isEqualTo(AcGePoint3d(2.0, 3.6, 0))) << "half the height higher";
    EXPECT_EQ(5, tekstovi[4].boja);

    // Outside readers place it by its alignment point and modes.
    CScratchFolder folder;
    const std::filesystem::path dxf = folder.Path() / "tekstovi.dxf";
    ASSERT_EQ(Acad::eOk, m_db->dxfOut(dxf.wstring().c_str()));
    // The entity's groups: code and value.
    std::ifstream in(dxf);
    std::vector<std::pair<int, std::string>> grupe;
    for (std::string kod, vrednost; std::getline(in, kod) && std::getline(in, vrednost);)
    {
        while (!vrednost.empty() && (vrednost.back() == '\r' || vrednost.back() == ' '))
            vrednost.pop_back();
        grupe.emplace_back(std::stoi(kod),
                           vrednost.substr(std::min(vrednost.find_first_not_of(' '), vrednost.size())));
    }
    int centriran = 0;
    for (size_t i = 0; i < grupe.size(); ++i)
    {
        if (grupe[i] != std::pair<int, std::string>(0, "TEXT")) continue;
        std::vector<std::pair<int, std::string>> tekst;
        for (size_t j = i + 1; j < grupe.size() && grupe[j].first != 0; ++j)
            tekst.push_back(grupe[j]);
        auto ima = [&](int kod, const std::string& v)
        { return std::count(tekst.begin(), tekst.end(), std::pair(kod, v)) > 0; };
        auto broj = [&](int kod, double v)
        {
            for (const auto& [k, t] : tekst)
                if (k == kod && std::abs(std::stod(t) - v) < 1e-9) return true;
            return false;
        };
        if (ima(1, "Zid 1") && ima(72, "1") && ima(73, "3") && broj(11, 2.0) && broj(21, 3.5)) ++centriran;
    }
    EXPECT_EQ(1, centriran);
}

TEST_F(TekstoviModelaTest, LinesAreCentredOnThePointFirstOnTop)
{
    const double h = 0.2;
    const double p = 1.3 * h;
    const struct
    {
        OCArray<CString> redovi;
        std::vector<double> sredine; // of the lines, relative to Q, first to last
    } slucajevi[] = {
        {Redovi({}), {}},
        {Redovi({L"a"}), {0}},
        {Redovi({L"a", L"b"}), {0.5 * p, -0.5 * p}},
        {Redovi({L"a", L"b", L"c"}), {p, 0, -p}},
        {Redovi({L"a", L"b", L"c", L"d"}), {1.5 * p, 0.5 * p, -0.5 * p, -1.5 * p}},
    };
    const CTacka2d q(10.0, 20.0);
    size_t pre = 0;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sredine.size());
        IspisiLinijeCentrirano(s.redovi, q, Font(h, 2));
        const std::vector<STekst> tekstovi = Tekstovi();
        ASSERT_EQ(pre + s.sredine.size(), tekstovi.size());
        for (size_t i = 0; i < s.sredine.size(); ++i)
        {
            const STekst& t = tekstovi[pre + i];
            EXPECT_EQ(std::wstring(s.redovi[(int)i]), t.tekst);
            EXPECT_EQ((int)AcDb::kTextCenter, t.horizontalno);
            EXPECT_NEAR(10.0, t.poravnanje.x, 1e-12);
            // Hanging from y + h/2: its middle at y.
            EXPECT_NEAR(20.0 + s.sredine[i] + h / 2, t.poravnanje.y, 1e-12) << i;
        }
        pre = tekstovi.size();
    }
}

TEST_F(TekstoviModelaTest, ACaptionIsWrittenInItsWordLines)
{
    IspisiPrelomljenTekst(L"  Horizontalna armatura ", CTacka2d(0, 0), Font(0.1, 1), 15);
    IspisiPrelomljenTekst(L"   ", CTacka2d(0, 0), Font(0.1, 1), 15);
    const std::vector<STekst> tekstovi = Tekstovi();
    ASSERT_EQ(2u, tekstovi.size());
    EXPECT_EQ(L"Horizontalna", tekstovi[0].tekst);
    EXPECT_EQ(L"armatura", tekstovi[1].tekst);
    EXPECT_NEAR(0.065 + 0.05, tekstovi[0].poravnanje.y, 1e-12);
    EXPECT_NEAR(-0.065 + 0.05, tekstovi[1].poravnanje.y, 1e-12);
}

TEST_F(TekstoviModelaTest, AModelSpaceThatCannotBeOpenedTakesNothingAndNothingStaysOpen)
{
    TextStyleId(ES4StilTeksta(13)); // the style exists before model space is held
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db->getBlockTable(blokovi, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    blokovi->close();
    AddTextToModelSpace(L"nista", CTacka2d(0, 0), 1, Font(0.1, 1));
    model->close();
    EXPECT_TRUE(Tekstovi().empty());

    // Neither the block table nor model space is left open: both open for write.
    ASSERT_EQ(Acad::eOk, m_db->getBlockTable(blokovi, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    model->close();
    blokovi->close();
}
} // namespace TekstoviModelaTests
