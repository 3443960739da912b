#include "settings/RepZaglavljeNodeRichText.h"
#include "gfx/CDC.h"
#include "hostcadsvc/ZapisPolja.h"
#include "os/CodePage.h"
#include "ui/CRichEditCtrl.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

CRepZaglavljeNodeRichText::FnIsValidRichEditWnd CRepZaglavljeNodeRichText::s_fn = nullptr;

namespace
{
const char kPodrazumevaniTekst[] =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang3098{\\fonttbl{\\f0\\fswiss\\fcharset0 "
    "Arial;}}\n\\viewkind4\\uc1\\pard\\f0\\fs20\\par\n}\n ";

// The bytes of a cell as a member of its record: in a filer the count, then the bytes; in a
// drawing the stream's byte array.
template <class B> struct TBajtovi
{
    B& bajtovi;

    int ToFiler(AFiler& filer) const
    {
        const int n = bajtovi.GetSize();
        return filer.write(&n, 4, 1) == AFiler::rOk &&
               (n == 0 || filer.write(bajtovi.GetData(), 1, n) == AFiler::rOk);
    }
    int ToFiler2005(AFiler& filer) const { return ToFiler(filer); }
    // Read piece by piece: a damaged count claims no more memory than the filer holds.
    int FromFiler(AFiler& filer)
    {
        int n = 0;
        if (filer.read(&n, 4, 1) != AFiler::rOk || n < 0) return 0;
        std::string procitano;
        const int kKomad = 65536;
        while ((int)procitano.size() < n)
        {
            const size_t bilo = procitano.size(), komad = std::min<size_t>(kKomad, (size_t)n - bilo);
            procitano.resize(bilo + komad);
            if (filer.read(procitano.data() + bilo, 1, (LONG)komad) != AFiler::rOk) return 0;
        }
        bajtovi.SetSize(n);
        if (n) std::memcpy(bajtovi.GetData(), procitano.data(), (size_t)n);
        return 1;
    }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const
    {
        return (CDwgWriteStream(filer, 0) << bajtovi).Status();
    }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer)
    {
        CDwgReadStream citac(filer, nullptr);
        return (citac >> bajtovi).Status();
    }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const
    {
        return (CDxfWriteStream(filer, nullptr, 0) << bajtovi).Status();
    }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer)
    {
        CDxfReadStream citac(filer, nullptr, nullptr);
        return (citac >> bajtovi).Status();
    }
};

// Streaming through a rich-edit control: into it from the bytes at the position, or out of
// it, appended to the bytes.
struct SKolac
{
    bool uKontrolu;
    CByteArray* bajtovi;
    int pozicija;
};
} // namespace

CRepZaglavljeNodeRichText::CRepZaglavljeNodeRichText()
{
    DefaultText(m_RichText);
}

void CRepZaglavljeNodeRichText::DefaultText(CByteArray& bytes)
{
    const int n = (int)sizeof kPodrazumevaniTekst - 1;
    bytes.SetSize(n);
    std::memcpy(bytes.GetData(), kPodrazumevaniTekst, n);
}

bool CRepZaglavljeNodeRichText::IsEqualTo(const CRepZaglavljeNode* other) const
{
    if (!other || other->GetType() != entRichText) return false;
    const auto* c = static_cast<const CRepZaglavljeNodeRichText*>(other);
    const int n = m_RichText.GetSize();
    return m_nBorderMask == c->m_nBorderMask && n == c->m_RichText.GetSize() &&
           (n == 0 || std::memcmp(m_RichText.GetData(), c->m_RichText.GetData(), n) == 0);
}

CRepZaglavljeNode* CRepZaglavljeNodeRichText::Clone() const
{
    auto* kopija = new CRepZaglavljeNodeRichText;
    kopija->m_nBorderMask = m_nBorderMask;
    kopija->m_RichText.Copy(m_RichText);
    return kopija;
}

void CRepZaglavljeNodeRichText::DrawResizingGUI(CDC* dc, const CRect& r) const
{
    DrawSplitRects(dc, r);
}

void CRepZaglavljeNodeRichText::SetEmpty()
{
    DefaultText(m_RichText);
}

CString CRepZaglavljeNodeRichText::GetRichTextAsString() const
{
    const std::string bajtovi((const char*)m_RichText.GetData(), (size_t)m_RichText.GetSize());
    return CString(os::AnsiToWide(bajtovi).c_str());
}

bool CRepZaglavljeNodeRichText::SetTextInRichEdit(CRichEditCtrl& ctrl) const
{
    return SetTextInRichEdit(ctrl, m_RichText, true);
}

bool CRepZaglavljeNodeRichText::GetTextFromRichEdit(CRichEditCtrl& ctrl)
{
    return GetTextFromRichEdit(ctrl, m_RichText, true);
}

bool CRepZaglavljeNodeRichText::SetTextInRichEdit(CRichEditCtrl& ctrl, const CByteArray& bytes, bool rtf)
{
    if (!IsValidRichEditWnd(ctrl.m_hWnd)) return false;
    SKolac kolac{true, const_cast<CByteArray*>(&bytes), 0};
    EDITSTREAM stream{(DWORD_PTR)&kolac, 0, EditStreamCallBack};
    ctrl.StreamIn(rtf ? SF_RTF | SF_UNICODE : SF_TEXT | SF_UNICODE, stream);
    return stream.dwError == 0;
}

bool CRepZaglavljeNodeRichText::GetTextFromRichEdit(CRichEditCtrl& ctrl, CByteArray& bytes, bool rtf)
{
    if (!IsValidRichEditWnd(ctrl.m_hWnd)) return false;
    CByteArray procitano;
    SKolac kolac{false, &procitano, 0};
    EDITSTREAM stream{(DWORD_PTR)&kolac, 0, EditStreamCallBack};
    ctrl.StreamOut(rtf ? SF_RTF | SF_UNICODE : SF_TEXT | SF_UNICODE, stream);
    if (stream.dwError != 0) return false;
    bytes.Copy(procitano);
    return true;
}

DWORD CALLBACK CRepZaglavljeNodeRichText::EditStreamCallBack(DWORD_PTR cookie, LPBYTE buffer, LONG cb,
                                                             LONG* pcb)
{
    SKolac& kolac = *(SKolac*)cookie;
    CByteArray& bajtovi = *kolac.bajtovi;
    const LONG n = std::max<LONG>(cb, 0);
    if (kolac.uKontrolu)
    {
        const LONG dato = std::min<LONG>(n, bajtovi.GetSize() - kolac.pozicija);
        if (dato > 0) std::memcpy(buffer, bajtovi.GetData() + kolac.pozicija, (size_t)dato);
        kolac.pozicija += dato;
        *pcb = dato;
    }
    else
    {
        const int bilo = bajtovi.GetSize();
        bajtovi.SetSize(bilo + n);
        if (n > 0) std::memcpy(bajtovi.GetData() + bilo, buffer, (size_t)n);
        *pcb = n;
    }
    return 0;
}

bool CRepZaglavljeNodeRichText::IsValidRichEditWnd(HWND window)
{
    return s_fn && s_fn(window);
}

// ---- the rich-text level of the record: the bytes ----

template <class O, class Op> bool CRepZaglavljeNodeRichText::Polja(O& o, Op& op)
{
    TBajtovi<std::remove_reference_t<decltype((o.m_RichText))>> bajtovi{o.m_RichText};
    return op(bajtovi);
}

bool CRepZaglavljeNodeRichText::NivoUFiler(AFiler& filer) const
{
    return CRepZaglavljeNodeTerm::NivoUFiler(filer) &&
           CZapisPolja::UFiler(filer, Verzija, [this](auto& op) { return Polja(*this, op); });
}

bool CRepZaglavljeNodeRichText::NivoIzFilera(AFiler& filer)
{
    return CRepZaglavljeNodeTerm::NivoIzFilera(filer) &&
           CZapisPolja::IzFileraUMestu(
               filer, *this, Verzija, [](auto& o, int, auto& citac) { return Polja(o, citac); }, __FILE__,
               __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeRichText::NivoUDwg(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNodeTerm::NivoUDwg(filer)) return es;
    return CZapisPolja::UDwg(filer, kCurrentVersionNumber, [this](auto& op) { return Polja(*this, op); });
}

Acad::ErrorStatus CRepZaglavljeNodeRichText::NivoIzDwg(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNodeTerm::NivoIzDwg(filer)) return es;
    CRepZaglavljeNodeRichText* o = this;
    return CZapisPolja::IzDwg(
        filer, o, kCurrentVersionNumber, [](auto c, int, auto& citac) { return Polja(*c, citac); }, __FILE__,
        __LINE__);
}

Acad::ErrorStatus CRepZaglavljeNodeRichText::NivoUDxf(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = CRepZaglavljeNodeTerm::NivoUDxf(filer)) return es;
    return CZapisPolja::UDxf(filer, kPodklasa, kCurrentVersionNumber,
                             [this](auto& op) { return Polja(*this, op); });
}

Acad::ErrorStatus CRepZaglavljeNodeRichText::NivoIzDxf(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = CRepZaglavljeNodeTerm::NivoIzDxf(filer)) return es;
    CRepZaglavljeNodeRichText* o = this;
    return CZapisPolja::IzDxf(filer, kPodklasa, o, kCurrentVersionNumber,
                              [](auto c, int, auto& citac) { return Polja(*c, citac); });
}

void CRepZaglavljeNodeRichText::Preuzmi(CRepZaglavljeNode& procitan)
{
    auto& c = static_cast<CRepZaglavljeNodeRichText&>(procitan);
    m_nBorderMask = c.m_nBorderMask;
    m_RichText.Copy(c.m_RichText);
}
