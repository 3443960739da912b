#include "report/Rtf/RtfTables.h"
#include "report/Rtf/RtfPaper.h"
#include "report/KontekstMera.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"

#include <cmath>
#include <cwchar>

namespace
{
// The report's printing font of a text kind (not of kind 1, which has none).
const pgPersistentWinFont& ReportFont(int kind, const CReportSettings& settings)
{
    const CReportBojeIFontovi& b = settings.m_BojeIFontovi;
    return kind == 2 ? b.m_fontNaslova : kind == 3 ? b.m_fontZaglavlja : b.m_fontTabela;
}

int CALLBACK FirstFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    SRtfFontInfo& info = *(SRtfFontInfo*)lParam;
    const int pitchAndFamily = font->lfPitchAndFamily;
    const int pitch = pitchAndFamily & 0x0F;
    info.pitch = pitch == FIXED_PITCH ? 1 : pitch == VARIABLE_PITCH ? 2 : 0;
    info.family = pitchAndFamily < 96 ? (pitchAndFamily >> 4) : 0;
    return 0;
}
} // namespace

SRtfFontInfo GetFontInfo(const wchar_t* face)
{
    SRtfFontInfo info;
    info.charset = gPySubLang.GetCurrentCharacterSet();
    info.codePage = gPySubLang.GetCurrentCodePage();
    // An empty face would enumerate every face; a longer one than a record holds is no face.
    if (!face || !*face || wcslen(face) >= LF_FACESIZE) return info;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy(wanted.lfFaceName, face);
    const std::unique_ptr<CDC> dc = kontekst::ReferentniDC();
    ::EnumFontFamiliesExW(dc->m_hDC, &wanted, &FirstFont, (LPARAM)&info, 0);
    return info;
}

const wchar_t* RtfFamilyWord(int family)
{
    static const wchar_t* const words[] = {L"fnil",    L"froman", L"fswiss", L"fmodern",
                                           L"fscript", L"fdecor", L"ftech",  L"fbidi"};
    return family >= 0 && family < 8 ? words[family] : L"fnil";
}

CRtfColorTableEntry::CRtfColorTableEntry(int kind, const CReportSettings& settings)
{
    const CReportBojeIFontovi& b = settings.m_BojeIFontovi;
    switch (kind)
    {
    case 0:
        m_color = b.m_fontTabela.m_crBoja;
        break;
    case 1:
        m_color = b.m_bojaLinijaTabele;
        break;
    case 3:
        m_color = b.m_fontNaslova.m_crBoja;
        break;
    case 4:
        m_color = b.m_fontZaglavlja.m_crBoja;
        break;
    default:
        m_color = 0;
        break;
    }
}

bool CRtfColorTableEntry::Write(CRtfWriter& writer)
{
    return writer.ControlWordN(L"red", m_color & 0xFF) &&
           writer.ControlWordN(L"green", (m_color >> 8) & 0xFF) &&
           writer.ControlWordN(L"blue", (m_color >> 16) & 0xFF) && writer.Text(L";");
}

CRtfColorTable::CRtfColorTable() : CRtfColorTable(RtfReportSettings()) {}

CRtfColorTable::CRtfColorTable(const CReportSettings& settings)
{
    for (int kind = 0; kind < 5; ++kind)
        m_entries.Add(CRtfColorTableEntry(kind, settings));
}

bool CRtfColorTable::Write(CRtfWriter& writer)
{
    if (!writer.BeginGroup() || !writer.ControlWord(L"colortbl") || !writer.Text(L";")) return false;
    for (int i = 0; i < m_entries.GetSize(); ++i)
        if (!m_entries[i].Write(writer)) return false;
    return writer.EndGroup(false);
}

int CRtfColorTable::GetMaxLength()
{
    return m_entries.GetSize() == 0 ? 12 : 12 + m_entries.GetSize() * m_entries[0].GetMaxLength();
}

CRtfFontTableEntry::CRtfFontTableEntry(int kind, const CReportSettings& settings)
{
    m_nNumber = kind >= 1 && kind <= 3 ? kind : 0;
    m_face = m_nNumber == 1 ? CString(L"Tahoma") : ReportFont(m_nNumber, settings).m_strImeFonta;
}

bool CRtfFontTableEntry::Write(CRtfWriter& writer)
{
    const SRtfFontInfo info = GetFontInfo(m_face);
    return writer.BeginGroup() && writer.ControlWordN(L"f", m_nNumber) &&
           writer.ControlWord(RtfFamilyWord(info.family)) && writer.ControlWordN(L"fcharset", info.charset) &&
           writer.ControlWordN(L"fprq", info.pitch) && writer.FaceName(m_face, info.codePage) &&
           writer.ControlWordN(L"cpg", info.codePage) && writer.Text(L";") && writer.EndGroup(false);
}

CRtfFontTable::CRtfFontTable() : CRtfFontTable(RtfReportSettings()) {}

CRtfFontTable::CRtfFontTable(const CReportSettings& settings)
{
    for (int kind = 0; kind < 4; ++kind)
        m_entries.Add(CRtfFontTableEntry(kind, settings));
}

bool CRtfFontTable::Write(CRtfWriter& writer)
{
    if (!writer.ControlWordN(L"deff", 0) ||
        !writer.ControlWordN(L"deflang", (int)gPySubLang.GetCurrentLCID()) || !writer.BeginGroup() ||
        !writer.ControlWord(L"fonttbl"))
        return false;
    for (int i = 0; i < m_entries.GetSize(); ++i)
        if (!m_entries[i].Write(writer)) return false;
    return writer.EndGroup(false);
}

int CRtfFontTable::GetMaxLength()
{
    return m_entries.GetSize() == 0 ? 28 : 28 + m_entries.GetSize() * m_entries[0].GetMaxLength();
}

CRtfAttributeTableEntry::CRtfAttributeTableEntry(int kind, const CReportSettings& settings)
{
    if (kind == 1)
    {
        m_dHeight = 0.0015;
        return;
    }
    const pgPersistentWinFont& font = ReportFont(kind, settings);
    m_dHeight = font.m_dVisina;
    m_bBold = font.m_bBold;
    m_bItalic = font.m_bItalic;
    m_bUnderline = font.m_bUnderline;
    m_nWidth = RtfCeoBroj(font.m_dFaktorSirine * 100 - 0.01);
}

int CRtfAttributeTableEntry::GetFontSize() const
{
    return RtfCeoBroj(1.2 * 2 * m_dHeight / 0.0254 * 72);
}

CRtfAttributeTable::CRtfAttributeTable() : CRtfAttributeTable(RtfReportSettings()) {}

CRtfAttributeTable::CRtfAttributeTable(const CReportSettings& settings)
{
    for (int kind = 0; kind < 4; ++kind)
        m_entries.Add(CRtfAttributeTableEntry(kind, settings));
}
