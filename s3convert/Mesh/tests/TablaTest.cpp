// The sheets of a legacy mesh: their records of every version, damaged records refused, the
// marks of cut sheets, the selection segments and the diagonal.
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/Mesh/KernelConvert.h"
#include "s3convert/Mesh/Tabla.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

namespace TablaTests
{
namespace
{
const std::filesystem::path kFikstura = STV_SOURCE_DIR "/s3convert/Mesh/tests/fixtures";

std::string Fikstura(const char* ime)
{
    std::ifstream f(kFikstura / ime);
    std::stringstream s;
    s << f.rdbuf();
    std::string bajtovi;
    EXPECT_TRUE(CLegacyZapis::IzHeksa(s.str(), bajtovi)) << ime;
    return bajtovi;
}

Acad::ErrorStatus Procitaj(ClTabla& t, const std::string& bajtovi, size_t* procitano = nullptr)
{
    AcDbDwgFiler f(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    const Acad::ErrorStatus es = t.dwgInFields(&f);
    if (procitano) *procitano = f.position();
    return es;
}

std::string Zapis(const ClTabla& t)
{
    AcDbDwgFiler f;
    EXPECT_EQ(Acad::eOk, t.dwgOutFields(&f));
    return std::string(f.bytes().begin(), f.bytes().end());
}

s3kernel::PolyLine Pravougaonik(double x0, double y0, double x1, double y1)
{
    int status = 0;
    return s3kernel::PolyLine(s3kernel::KernelBox2d{x0, y0, x1, y1}, status);
}

// A sheet of w x h at (x, y) of the grid, cut or whole, with its flags.
ClTabla List(double w, double h, bool secen, int32_t zastavice = ClTabla::kDijagonala, double x = 0,
             double y = 0)
{
    s3kernel::ClTablaBase b;
    b.SetRectangle(w, h, s3kernel::KernelPoint{x, y}, 0, 0);
    b.SetCut(secen ? 1 : 0);
    ClTabla t(b);
    t.SetFlags(zastavice);
    return t;
}

void OcekujTacku(const AcGePoint3d& ocekivana, const AcGePoint3d& p)
{
    EXPECT_NEAR(ocekivana.x, p.x, 1e-9);
    EXPECT_NEAR(ocekivana.y, p.y, 1e-9);
    EXPECT_NEAR(ocekivana.z, p.z, 1e-9);
}

class TablaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpLegacyTol();
        host::ClearCommandLineOutput();
    }
};
} // namespace

// The old versions read the items they hold and fill the rest; what reads writes back as
// version 5 and reads again equal.
TEST_F(TablaTest, OldRecordsReadTheirItemsAndWriteBackAsTheNewest)
{
    struct SSlucaj
    {
        const char* fikstura;
        int32_t kolona, red, secen, zastavice, oznaka;
        AcGePoint3d tackaOznake;
        double sirina, visina;
    } slucajevi[] = {
        {"Tabla-v1.hex", 2, 3, 0, 1, 0, AcGePoint3d(), 215, 455},
        {"Tabla-v3.hex", 1, 0, 1, 2, 4, AcGePoint3d(60, 40, 0), 120, 80},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.fikstura);
        const std::string bajtovi = Fikstura(s.fikstura);
        ClTabla t;
        size_t procitano = 0;
        ASSERT_EQ(Acad::eOk, Procitaj(t, bajtovi, &procitano));
        EXPECT_EQ(bajtovi.size(), procitano);
        EXPECT_EQ(s.kolona, t.GetColumn());
        EXPECT_EQ(s.red, t.GetRow());
        EXPECT_EQ(s.secen, t.IsCut());
        EXPECT_EQ(s.zastavice, t.GetFlags());
        EXPECT_EQ(s.oznaka, t.GetMark());
        EXPECT_TRUE(t.GetMeshId().isNull());
        OcekujTacku(s.tackaOznake, t.GetLabelPoint());
        s3kernel::KernelBox2d okvir;
        t.GetBoundingBox(okvir);
        EXPECT_DOUBLE_EQ(s.sirina, okvir.x2 - okvir.x1);
        EXPECT_DOUBLE_EQ(s.visina, okvir.y2 - okvir.y1);

        t.SetGridOrigin(AcGePoint3d(1, 2, 0));
        t.SetGridAngle(0.25);
        const std::string novi = Zapis(t);
        EXPECT_EQ(5, *reinterpret_cast<const int32_t*>(novi.data()));
        ClTabla opet;
        ASSERT_EQ(Acad::eOk, Procitaj(opet, novi, &procitano));
        EXPECT_EQ(novi.size(), procitano);
        EXPECT_EQ(novi, Zapis(opet));
        EXPECT_EQ(0.25, opet.GetGridAngle());
    }
}

// A version outside 1 to 5, an area image of a bad length or a damaged image refuses the record
// and leaves the sheet as it was.
TEST_F(TablaTest, BadRecordsAreRefusedAndTheSheetStays)
{
    const std::string v1 = Fikstura("Tabla-v1.hex");
    // The image length of version 1 stands after the version, four ints and the 2D origin.
    const size_t duzina = 4 + 16 + 16;
    auto SaDuzinom = [&](int32_t n)
    {
        std::string z = v1;
        std::memcpy(z.data() + duzina, &n, 4);
        return z;
    };
    std::string ostecena = v1;
    const int32_t milion = 1 << 30;
    std::memcpy(ostecena.data() + duzina + 4, &milion, 4);
    struct SSlucaj
    {
        const char* ime;
        std::string bajtovi;
        bool poruka;
    } slucajevi[] = {
        {"version 0", CLegacyZapis().I(0).R(v1.substr(4)).Bajtovi(), true},
        {"version 6", CLegacyZapis().I(6).R(v1.substr(4)).Bajtovi(), true},
        {"negative image", SaDuzinom(-1), true},
        {"image past the end", SaDuzinom(1 << 20), true},
        {"vertex count past the image", ostecena, true},
        {"cut short", v1.substr(0, v1.size() - 8), false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        host::ClearCommandLineOutput();
        ClTabla t = List(10, 20, true, 3);
        t.SetMark(9);
        const std::string pre = Zapis(t);
        EXPECT_NE(Acad::eOk, Procitaj(t, s.bajtovi));
        EXPECT_EQ(pre, Zapis(t));
        if (s.poruka)
        {
            EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
        }
    }
}

// Cut sheets of one rounded size share a mark, in the order the sizes are met; whole sheets keep
// mark 0 and are not counted.
TEST_F(TablaTest, CutSheetsOfOneRoundedSizeShareAMark)
{
    struct SList
    {
        double b, l;
        bool secen;
        int dvostrana;
        int32_t oznaka;
    };
    struct SSlucaj
    {
        const char* ime;
        int okrenuti;
        std::vector<SList> listovi;
        std::vector<int32_t> brojevi;
    } slucajevi[] = {
        {"rounded to two decimals, then up",
         0,
         {{120.004, 80, true, 1, 1},
          {120.006, 80, true, 1, 2},
          {120.3, 80, true, 1, 2},
          {120.9, 80, true, 1, 2}},
         {1, 3}},
        {"turned sizes match when asked", 1, {{121, 80, true, 1, 1}, {80, 121, true, 1, 1}}, {2}},
        {"turned sizes differ otherwise", 0, {{121, 80, true, 1, 1}, {80, 121, true, 1, 2}}, {1, 1}},
        {"whole sheets keep 0, two-sided counts 2",
         0,
         {{215, 455, false, 1, 0}, {50, 60, true, 2, 1}, {50, 60, true, 1, 1}},
         {3}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        SOznakeTabli tabela;
        for (const SList& l : s.listovi)
        {
            ClTabla t = List(l.b, l.l, l.secen);
            t.SetMark(77);
            t.AssignMark(tabela, s.okrenuti, 0, l.dvostrana);
            EXPECT_EQ(l.oznaka, t.GetMark()) << l.b << " x " << l.l;
        }
        EXPECT_EQ(s.brojevi, tabela.count);
        for (size_t i = 0; i + 1 < tabela.mark.size(); ++i)
            EXPECT_LT(tabela.mark[i], tabela.mark[i + 1]);
    }
}

// Counting whole sheets puts them first under mark 0, before marks met earlier.
TEST_F(TablaTest, CountedWholeSheetsStandFirstUnderMarkZero)
{
    SOznakeTabli tabela;
    List(50, 60, true).AssignMark(tabela, 0, 1, 1);
    List(215, 455, false).AssignMark(tabela, 0, 1, 2);
    List(215, 455, false).AssignMark(tabela, 0, 1, 1);
    EXPECT_EQ((std::vector<int32_t>{0, 1}), tabela.mark);
    EXPECT_EQ((std::vector<int32_t>{3, 1}), tabela.count);
    EXPECT_EQ((std::vector<double>{215, 50}), tabela.B);
}

// The selection segments of a sheet: a whole sheet's four sides and its diagonal; a cut sheet's
// outline, its holes, then the diagonal; any marker that names no segment is the diagonal.
TEST_F(TablaTest, MarkersRunOverOutlineHolesAndDiagonal)
{
    ClTabla cela = List(200, 100, false);
    EXPECT_EQ(5, cela.GetSegmentCount());
    ClTabla bez = List(200, 100, false, 0);
    EXPECT_EQ(4, bez.GetSegmentCount());

    ClTabla secena = List(200, 100, true);
    ASSERT_EQ(1, secena.AddHole(Pravougaonik(50, 25, 70, 45)));
    EXPECT_EQ(4 + 4 + 1, secena.GetSegmentCount());

    const AcGeLineSeg3d dijagonala = cela.GetDiagonal(0);
    struct SSlucaj
    {
        const char* ime;
        const ClTabla* list;
        int marker;
        bool jeDijagonala;
        AcGePoint3d pocetak;
    } slucajevi[] = {
        {"whole, first side", &cela, 1, false, AcGePoint3d(0, 0, 0)},
        {"whole, fifth", &cela, 5, true, {}},
        {"whole without diagonal, fifth", &bez, 5, true, {}},
        {"marker 0", &cela, 0, true, {}},
        {"cut, first hole side", &secena, 5, false, AcGePoint3d(50, 25, 0)},
        {"cut, last hole side", &secena, 8, false, {}},
        {"cut, past the holes", &secena, 9, true, {}},
        {"cut, far past", &secena, 40, true, {}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        std::unique_ptr<AcGeCurve3d> c(s.list->GetSegmentGeometry(s.marker, 0));
        ASSERT_TRUE(c);
        ASSERT_EQ(AcGe::kLineSeg3d, c->type());
        const auto& d = static_cast<const AcGeLineSeg3d&>(*c);
        if (s.jeDijagonala)
        {
            OcekujTacku(dijagonala.startPoint(), d.startPoint());
            OcekujTacku(dijagonala.endPoint(), d.endPoint());
        }
        else
        {
            EXPECT_GT(std::fabs(d.endPoint().x - d.startPoint().x) +
                          std::fabs(d.endPoint().y - d.startPoint().y),
                      0);
            if (!s.pocetak.isEqualTo(AcGePoint3d())) OcekujTacku(s.pocetak, d.startPoint());
        }
    }
}

// The diagonal runs between the rectangle's corners by the reverse flag and the direction asked
// for, clipped to a cut outline unless the full rectangle is drawn; it follows the sheet's
// matrix and grid angle.
TEST_F(TablaTest, DiagonalFollowsItsDirectionTheOutlineAndThePlacement)
{
    struct SSlucaj
    {
        const char* ime;
        int32_t zastavice;
        int smer;
        bool odsecen;
        AcGePoint3d pocetak, kraj;
    } slucajevi[] = {
        {"direction 0", 1, 0, false, AcGePoint3d(0, 0, 0), AcGePoint3d(200, 100, 0)},
        {"direction 1", 1, 1, false, AcGePoint3d(0, 100, 0), AcGePoint3d(200, 0, 0)},
        {"reversed, direction 1", 5, 1, false, AcGePoint3d(0, 0, 0), AcGePoint3d(200, 100, 0)},
        {"clipped to the cut outline", 1, 0, true, AcGePoint3d(0, 0, 0),
         AcGePoint3d(400.0 / 3, 200.0 / 3, 0)},
        {"full rectangle, not clipped", 3, 0, true, AcGePoint3d(0, 0, 0), AcGePoint3d(200, 100, 0)},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A sheet cut off along x + y = 200: the diagonal from (0, 0) leaves it at (400/3, 200/3).
        ClTabla t = List(200, 100, s.odsecen, s.zastavice);
        if (s.odsecen)
        {
            s3kernel::PolyLine odsecen;
            for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}, {200.0, 0.0}, {0.0, 0.0}})
                odsecen.AddPoint(s3kernel::KernelPoint{x, y});
            t.Outline() = odsecen;
        }
        const AcGeLineSeg3d d = t.GetDiagonal(s.smer);
        OcekujTacku(s.pocetak, d.startPoint());
        OcekujTacku(s.kraj, d.endPoint());
    }

    // Turned with the grid and moved by the matrix: the rectangle stays the sheet's own.
    ClTabla t = List(200, 100, false);
    const double ugao = std::numbers::pi / 6;
    s3kernel::KernelMatrix okret;
    t.Outline().TransformBy(KernelMatrixFromHost(okret, AcGeMatrix3d::rotation(ugao, AcGeVector3d(0, 0, 1))));
    t.SetGridAngle(ugao);
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d(10, 20, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                         AcGeVector3d(0, 0, 1));
    t.TransformBy(pomak);
    AcGePoint3d p;
    AcGeVector3d b, l;
    t.GetRectangle(p, b, l, 1, 0);
    OcekujTacku(AcGePoint3d(10, 20, 0), p);
    EXPECT_NEAR(200, b.length(), 1e-9);
    EXPECT_NEAR(100, l.length(), 1e-9);
    EXPECT_NEAR(ugao, std::atan2(b.y, b.x), 1e-9);
    OcekujTacku(AcGePoint3d(10, 20, 0) + b + l, t.GetDiagonal(0).endPoint());
}
} // namespace TablaTests
