#include "report/Rtf/RTFHeader.h"
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RtfPicture.h"
#include "classlib/CTime.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/primitives/Toler.h"

bool (*g_pfnRtfHeaderPicture)(double, double, int64_t, OCArray<unsigned char>&) = nullptr;
int64_t g_nRtfHeaderTime = 0;

namespace
{
// The footer's right-hand text.
const wchar_t kFooterText[] = L"Reinforcement detail sheet";
static_assert(sizeof(kFooterText) / sizeof(wchar_t) == 27);

// Each footer border: a single line of 14 twips in the reader's colour.
bool FooterBorder(CRtfWriter& w, const wchar_t* word)
{
    return w.ControlWord(word) && w.ControlWord(L"brdrs") && w.ControlWordN(L"brdrw", 14);
}

// A footer cell in the footer text kind.
template <class Content> bool FooterCell(CRtfDocument& document, CRtfWriter& w, Content content)
{
    CRtfAttributeScope scope(document, 1);
    return content() && w.ControlWord(L"cell") && scope.End();
}
} // namespace

bool CRtfHeader::Write(CRtfWriter& w)
{
    const double width = m_document.GetTextWidth();
    const double height = m_document.GetHeaderHeight();
    if (CToler::Jednaki(height, 0, CToler(0.001, 0.001, 0.001, nullptr))) return true;
    g_nRtfHeaderTime = _time64(nullptr);
    OCArray<unsigned char> bytes;
    if (g_pfnRtfHeaderPicture) g_pfnRtfHeaderPicture(width, height, g_nRtfHeaderTime, bytes);
    if (!(w.BeginGroup() && w.ControlWord(L"header"))) return false;
    // A picture without area has no goal size: nothing to show.
    if (bytes.GetSize() > 0 && RtfTwips(width) > 0 && RtfTwips(height) > 0)
    {
        // The picture is a group of its own inside the shape's picture property: a reader that
        // takes the property's value as text loses a picture written without it.
        CRtfPictureEmbedding shape(width, height, 0, true, true);
        if (!(w.BeginGroup() && shape.Write(w) && w.BeginGroup() && w.ControlWord(L"pict") &&
              w.ControlWord(L"emfblip") && w.ControlWordN(L"picwgoal", RtfTwips(width)) &&
              w.ControlWordN(L"pichgoal", RtfTwips(height))))
            return false;
        for (int i = 0; i < bytes.GetSize(); ++i)
            if (!w.HexByte(bytes[i])) return false;
        shape.m_bOpening = false;
        if (!(w.EndGroup() && shape.Write(w) && w.EndGroup())) return false;
    }
    return w.EndGroup();
}

bool CRtfFooter::Write(CRtfWriter& w)
{
    const double width = m_document.GetTextWidth();
    if (!(w.BeginGroup() && w.ControlWord(L"footer") && w.ControlWord(L"trowd"))) return false;
    for (const wchar_t* word : {L"trbrdrt", L"trbrdrl", L"trbrdrb", L"trbrdrr", L"trbrdrh", L"trbrdrv"})
        if (!FooterBorder(w, word)) return false;
    for (double part : {0.2, 0.8, 1.0})
        if (!(w.ControlWord(L"clvertalt") && FooterBorder(w, L"clbrdrt") && w.ControlWord(L"cltxlrtb") &&
              w.ControlWordN(L"cellx", RtfTwips(width * part))))
            return false;
    return w.ControlWord(L"pard") && w.ControlWord(L"intbl") &&
           FooterCell(m_document, w, [&] { return w.UnicodeText(GetProgramIdText()); }) &&
           FooterCell(m_document, w, [&] { return w.ControlWord(L"qc"); }) &&
           FooterCell(m_document, w, [&] { return w.ControlWord(L"qr") && w.UnicodeText(kFooterText); }) &&
           w.ControlWord(L"row") && w.EndGroup();
}
