/*
 * Runs the input of an area and then of a bar direction from answers queued beforehand, and checks
 * the returned line and area, the prompts written and the objects in model space. The highlighted
 * contour consists of lines in model space that live as long as the SUnosOblastiIPravca record.
 * That is why some tests keep the record in an inner block and count the objects both inside and
 * after it. The arguments of Unesi are filled with recognisable values where a test has to tell
 * whether they were overwritten.
 */
#include "cmdbarseries/jigs/UnosDuzi.h"
#include "cmdbarseries/jigs/UnosOblastiIPravca.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDbLine.h"
#include "host/AcEdJig.h"
#include "settings/Funkcionalnost.h"

#include <cmath>
#include <string>
#include <vector>

namespace UnosOblastiIPravcaTests
{
namespace
{
const wchar_t kPrva[] = L"\nPrva tacka pravca sipke:";
const wchar_t kKrajnja[] = L"\nKrajnja tacka pravca sipke:";

// Each search starts one character after the previous hit, so the loop moves on and ends when no
// further prompt is found.
int Puta(const std::wstring& izlaz, const wchar_t* prompt)
{
    int n = 0;
    for (size_t i = izlaz.find(prompt); i != std::wstring::npos; i = izlaz.find(prompt, i + 1))
        ++n;
    return n;
}

bool Jednake(const CTacka& a, const CTacka& b)
{
    return a.IsEqual(b, CToler::gDefltTol);
}

class UnosOblastiIPravcaTest : public CrtezFixture
{
protected:
    // The end points of the lines of model space not erased.
    std::vector<AcGePoint3d> KrajeviLinija()
    {
        std::vector<AcGePoint3d> krajevi;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbLine* l = nullptr;
            // Erased objects stay in the list of ids and are passed over before any opening. An
            // object that is not a line fails to open as AcDbLine and is skipped too.
            if (id.isErased() || acdbOpenObject(l, id, AcDb::kForRead) != Acad::eOk) continue;
            krajevi.push_back(l->startPoint());
            krajevi.push_back(l->endPoint());
            // An object left open for read could not be opened for write, which erasing it
            // requires.
            l->close();
        }
        return krajevi;
    }
    // Counts objects of any kind, so it also notices something other than a line left behind.
    int Zive()
    {
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
            n += !id.isErased();
        return n;
    }
};

TEST_F(UnosOblastiIPravcaTest, ARectangleAndTwoPointsGiveTheDirectionAndHighlightTheContour)
{
    // The keyword and two opposite corners give the area; the last two points give the direction.
    Answer({L"kw Pravougaonik", L"pt 0,0", L"pt 40,30", L"pt 0,0", L"pt 100,0"});
    // Empties the record of cursors, so that the check below sees only those of this input.
    host::TakeJigCursors();
    // Neither end matches an answer, so the equalities below show that the line was really
    // written.
    CDuz pravac(CTacka(7, 7, 7), CTacka(8, 8, 8));
    CPovrsina3d oblast;
    {
        SUnosOblastiIPravca unos;
        ASSERT_EQ(1, unos.Unesi(pravac, oblast));
        EXPECT_EQ(7, unos.m_nKorak);
        // One rubber band: the end point's, from the first point.
        EXPECT_EQ(std::vector<int>{2}, host::TakeJigCursors());
        const std::wstring izlaz = Output();
        EXPECT_NE(std::wstring::npos, izlaz.find(L"\nOblast - Prva tacka [Pravougaonik/Krug]:")) << izlaz;
        EXPECT_EQ(1, Puta(izlaz, kPrva));
        EXPECT_EQ(1, Puta(izlaz, kKrajnja));
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_TRUE(Jednake(CTacka(0, 0, 0), pravac.GetTeme1()));
        EXPECT_TRUE(Jednake(CTacka(100, 0, 0), pravac.GetTeme2()));
        // 40 x 30 = 1200; the absolute value makes the check independent of the sense in which the
        // contour runs.
        EXPECT_NEAR(1200, std::fabs(oblast.GetPovrsina2d().Povrsina(CToler::gDefltTol)), 1e-6);
        // The rectangle's four sides are on the highlight.
        EXPECT_EQ(4, Zive());
        EXPECT_EQ(8u, KrajeviLinija().size());
    }
    // The record is gone here, and its lines must have gone with it.
    EXPECT_EQ(0, Zive());
}

TEST_F(UnosOblastiIPravcaTest, ACancelledAreaEndsAtOnceWithNothingShown)
{
    // Esc comes once before any point and once after two corners, when an outline has already been
    // started.
    for (auto odgovori : {std::initializer_list<const wchar_t*>{L"esc"}, {L"pt 0,0", L"pt 10,0", L"esc"}})
    {
        Answer(odgovori);
        CDuz pravac(CTacka(1, 2, 3), CTacka(4, 5, 6));
        CPovrsina3d oblast;
        SUnosOblastiIPravca unos;
        EXPECT_EQ(0, unos.Unesi(pravac, oblast));
        const std::wstring izlaz = Output();
        EXPECT_EQ(std::wstring::npos, izlaz.find(kPrva)) << izlaz;
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Zive());
        // A cancelled input must leave the caller's line as it was.
        EXPECT_TRUE(Jednake(CTacka(1, 2, 3), pravac.GetTeme1()));
        EXPECT_TRUE(Jednake(CTacka(4, 5, 6), pravac.GetTeme2()));
    }
}

// Enter asks the same point again, and so does an end point on the first point; Esc at either
// prompt gives 0 with the contour kept until the record goes.
TEST_F(UnosOblastiIPravcaTest, PointPrompts)
{
    // prvih and krajnjih are how many times each prompt is expected. In the second case (5.00001,
    // 5) is within the tolerance of (5, 5), so it is refused like the exact repetition after it;
    // (5, 6) is accepted at the third asking.
    const struct
    {
        const char* ime;
        std::vector<const wchar_t*> tacke;
        int rezultat, prvih, krajnjih;
    } slucajevi[] = {
        {"enter at both", {L"enter", L"pt 0,0", L"enter", L"pt 0,50"}, 1, 2, 2},
        {"end point on the first", {L"pt 5,5", L"pt 5.00001,5", L"pt 5,5", L"pt 5,6"}, 1, 1, 3},
        {"esc at the first point", {L"enter", L"esc"}, 0, 2, 0},
        {"esc at the end point", {L"pt 5,5", L"pt 5,5", L"esc"}, 0, 1, 2},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Answers left by a failed case would otherwise be read by the next one.
        host::Input().Clear();
        for (const wchar_t* a : {L"kw Pravougaonik", L"pt 0,0", L"pt 40,30"})
            host::Input().Push(a);
        for (const wchar_t* a : s.tacke)
            host::Input().Push(a);
        // Drops the text written so far, so the counts below cover this case alone.
        Output();
        CDuz pravac(CTacka(1, 2, 3), CTacka(4, 5, 6));
        CPovrsina3d oblast;
        {
            SUnosOblastiIPravca unos;
            EXPECT_EQ(s.rezultat, unos.Unesi(pravac, oblast));
            const std::wstring izlaz = Output();
            EXPECT_EQ(s.prvih, Puta(izlaz, kPrva)) << izlaz;
            EXPECT_EQ(s.krajnjih, Puta(izlaz, kKrajnja)) << izlaz;
            EXPECT_TRUE(host::Input().Empty());
            // The four sides stay highlighted even when the direction was cancelled, because the
            // record still exists.
            EXPECT_EQ(4, Zive());
            // The area is kept also after a cancel at a point prompt.
            EXPECT_NEAR(1200, std::fabs(oblast.GetPovrsina2d().Povrsina(CToler::gDefltTol)), 1e-6);
            if (s.rezultat == 0)
            {
                EXPECT_TRUE(Jednake(CTacka(1, 2, 3), pravac.GetTeme1()));
                EXPECT_TRUE(Jednake(CTacka(4, 5, 6), pravac.GetTeme2()));
            }
            else
            {
                EXPECT_TRUE(pravac.GetTeme1().IsNotEqual(pravac.GetTeme2(), CToler::gDefltTol));
            }
        }
        EXPECT_EQ(0, Zive());
    }
}

TEST_F(UnosOblastiIPravcaTest, ARaisedAreaComesBackInWorldXYWithOnlyItsHeightInThePlacement)
{
    // Three corners closed by Enter make a triangle, with the direction at the same height of 5.
    Answer({L"pt 10,20,5", L"pt 50,20,5", L"pt 50,50,5", L"enter", L"pt 0,0,5", L"pt 100,0,5"});
    CDuz pravac;
    CPovrsina3d oblast;
    SUnosOblastiIPravca unos;
    ASSERT_EQ(1, unos.Unesi(pravac, oblast));
    // The contour itself keeps the world X and Y, so its bounds are those of the corners entered:
    // 10 to 50 and 20 to 50.
    const CPoliLinija2d& kontura = *oblast.GetPovrsina2d().GetKontura();
    CGabarit2d g = kontura.GetGabarit();
    EXPECT_NEAR(10, g.GetMinTeme().GetX(), 1e-9);
    EXPECT_NEAR(20, g.GetMinTeme().GetY(), 1e-9);
    EXPECT_NEAR(50, g.GetMaxTeme().GetX(), 1e-9);
    EXPECT_NEAR(50, g.GetMaxTeme().GetY(), 1e-9);
    // The origin shows the shift alone; the second point would also reveal a rotation or a
    // mirroring. The loop variable is a copy because Transformisi changes the point in place.
    for (CTacka t : {CTacka(0, 0, 0), CTacka(3, -4, 0)})
    {
        const CTacka ocekivana(t.GetX(), t.GetY(), 5);
        t.Transformisi(oblast.GetTransform());
        EXPECT_TRUE(Jednake(ocekivana, t));
    }
    const std::vector<AcGePoint3d> krajevi = KrajeviLinija();
    // Three lines with two ends each.
    ASSERT_EQ(6u, krajevi.size());
    for (const AcGePoint3d& k : krajevi)
        EXPECT_NEAR(5, k.z, 1e-9);
}

TEST_F(UnosOblastiIPravcaTest, CoordinatesTooLargeAreToldAndTheInputEnds)
{
    // opcije refers to the shared settings and bile is a copy of them, put back at the end
    // together with the switch. The checks in between are EXPECT and not ASSERT, since an early
    // return would leave the changed limit to later tests.
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    const CPodaciFunk_Generalno bile = opcije;
    const int iskljucena = CProveraVelikihKoordinata::m_bIskljuciProveru;
    opcije.PostaviGranicuVelikihKoordACU(100);
    opcije.PostaviProveruVelikihKoord(1);
    CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
    struct SSlucaj
    {
        const wchar_t* ugao; // the far corner of the area
        int rezultat;
    };
    // With the limit at 100, a coordinate of exactly 100 or -100 still passes; 100.5 does not.
    for (const SSlucaj& s : {SSlucaj{L"pt 100,-100", 1}, SSlucaj{L"pt 100.5,-100", 0}})
    {
        SCOPED_TRACE(s.ugao);
        host::Input().Clear();
        Answer({L"kw Pravougaonik", L"pt 0,0", s.ugao, L"pt 0,0", L"pt 10,0"});
        CDuz pravac;
        CPovrsina3d oblast;
        int rezultat = -1;
        {
            SUnosOblastiIPravca unos;
            rezultat = unos.Unesi(pravac, oblast);
        }
        const std::wstring izlaz = Output();
        EXPECT_EQ(s.rezultat, rezultat);
        // Beyond the limit the warning ends the input before the direction is asked.
        EXPECT_EQ(s.rezultat == 0,
                  izlaz.find(L"Upozorenje: koordinate su vece od granice velikih koordinata.") !=
                      std::wstring::npos)
            << izlaz;
        EXPECT_EQ(s.rezultat == 1, izlaz.find(kPrva) != std::wstring::npos) << izlaz;
    }
    opcije = bile;
    CProveraVelikihKoordinata::m_bIskljuciProveru = iskljucena;
}

// Members may differ in type, and pointers to different types cannot be compared directly; as
// const void* they can.
template <class T> const void* Adresa(const T& clan)
{
    return &clan;
}

// Members are destroyed in reverse order of declaration: the highlight first, then the end
// point, then the first point.
TEST(UnosOblastiIPravcaRecordTest, ConstructionAndOrderOfTheFields)
{
    SUnosOblastiIPravca unos;
    EXPECT_TRUE(Jednake(CTacka(0, 0, 0), unos.m_prvaTacka));
    EXPECT_TRUE(Jednake(CTacka(0, 0, 0), unos.m_krajnjaTacka));
    // Within one object a member declared later has a higher address, so comparing addresses
    // checks the order of declaration.
    EXPECT_LT(Adresa(unos.m_prvaTacka), Adresa(unos.m_krajnjaTacka));
    EXPECT_LT(Adresa(unos.m_krajnjaTacka), Adresa(unos.m_isticanje));

    SUnosDuzi duz;
    EXPECT_TRUE(Jednake(CTacka(0, 0, 0), duz.m_prvaTacka));
    EXPECT_TRUE(Jednake(CTacka(0, 0, 0), duz.m_krajnjaTacka));
    EXPECT_LT(Adresa(duz.m_prvaTacka), Adresa(duz.m_krajnjaTacka));
}
} // namespace

} // namespace UnosOblastiIPravcaTests
