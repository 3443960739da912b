#include "testkit/GdiFixture.h"
#include "gfx/CDC.h"

namespace DeviceContextObjectsTests
{
namespace
{
class DeviceContextObjectsTest : public CGdiFixture
{
};

// A context kept across many passes, each selecting fonts, pens and brushes of its own and
// deleting them, keeps a bounded number of objects; those of live handles stay the same objects.
TEST_F(DeviceContextObjectsTest, ObjectsOfDeletedHandlesGoWhileLiveOnesStay)
{
    CDC dc;
    dc.Attach(Colour(20, 20));
    CFont trajni;
    LOGFONTW lf{};
    lf.lfHeight = 12;
    trajni.CreateFontIndirect(&lf);
    CPen trajnaOlovka(PS_SOLID, 1, RGB(1, 2, 3));
    dc.SelectObject(&trajni);
    CFont* font = dc.GetCurrentFont();
    dc.SelectObject(&trajnaOlovka);
    CPen* olovka = dc.GetCurrentPen();
    size_t najvise = 0;
    for (int prolaz = 0; prolaz < 2000; ++prolaz)
    {
        CFont f;
        lf.lfHeight = 10 + prolaz % 7;
        f.CreateFontIndirect(&lf);
        CPen p(PS_SOLID, 1, RGB(prolaz % 255, 0, 0));
        CBrush b(RGB(0, prolaz % 255, 0));
        CFont* staraF = dc.SelectObject(&f);
        CPen* staraP = dc.SelectObject(&p);
        CBrush* staraB = dc.SelectObject(&b);
        dc.SelectObject(staraB);
        dc.SelectObject(staraP);
        dc.SelectObject(staraF);
        najvise = std::max(najvise, dc.GetObjectWrapperCount());
    }
    EXPECT_LT(najvise, 200u);
    // The live font and pen keep their objects, which still name them.
    EXPECT_EQ(font, dc.GetCurrentFont());
    EXPECT_EQ((HGDIOBJ)trajni.m_hObject, font->m_hObject);
    dc.SelectObject(&trajnaOlovka);
    EXPECT_EQ(olovka, dc.GetCurrentPen());
    EXPECT_EQ((HGDIOBJ)trajnaOlovka.m_hObject, olovka->m_hObject);
    dc.SelectStockObject(BLACK_PEN);
    dc.Detach();
}
} // namespace
} // namespace DeviceContextObjectsTests
