// Picture files put on the clipboard (bitmaps, Windows and enhanced metafiles), then pasted into
// a rich edit that asks the report's paste question and streamed out. The first byte of the
// input picks the file's kind, the rest is the file.
#include "fuzz/Fuzz.h"
#include "gfx/DibFormat.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/WinMetaFile.h"
#include "os/Clipboard.h"
#include "report/ui/ReportUtil.h"
#include "ui/CRichEditCtrl.h"
#include "ui/Window.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
// The index is the first input byte modulo 3, so the order must match the first bytes of the
// seeds, and index 0 must stay the bitmap for the clipboard check below.
const char* const kNastavci[] = {"p.bmp", "p.wmf", "p.emf"};

std::string U16(uint32_t v)
{
    // Low byte first, and anything above 16 bits is dropped: 0x0300 gives 00 03.
    return std::string{(char)(v & 0xFF), (char)(v >> 8 & 0xFF)};
}
std::string U32(uint32_t v)
{
    return U16(v & 0xFFFF) + U16(v >> 16);
}

void WriteSeeds()
{
    // A bitmap of 2 x 2 pixels of 8 bits with a colour table of 4.
    std::string info =
        U32(40) + U32(2) + U32(2) + U16(1) + U16(8) + U32(0) + U32(8) + U32(0) + U32(0) + U32(4) + U32(0);
    info += std::string("\0\0\0\0\xff\0\0\0\0\xff\0\0\0\0\xff\0", 16);
    // Rows are padded to 4 bytes, so two rows of two pixels take 8 bytes, the image size given in
    // the header above.
    const std::string pixels("\0\1\0\0\2\3\0\0", 8);
    // The file header is 14 bytes. With 40 + 16 bytes of header and colour table and 8 of pixels,
    // the file size is 78 and the pixels start at 70.
    const std::string bmp = "BM" + U32((uint32_t)(14 + info.size() + pixels.size())) + U32(0) +
                            U32((uint32_t)(14 + info.size())) + info + pixels;
    fuzz::WriteSeed("bitmap", std::string(1, '\0') + bmp);

    // A metafile of a pen, a brush, a font, lines, a polygon, a rectangle and texts.
    auto zapis = [](uint16_t funkcija, std::initializer_list<uint16_t> parametri)
    {
        // The size counts 16-bit words and includes the 3 words of size and function: a record
        // with two parameters has size 5.
        std::string z = U32((uint32_t)(3 + parametri.size())) + U16(funkcija);
        for (uint16_t p : parametri)
            z += U16(p);
        return z;
    };
    // The header is 9 words long and announces 3 objects: the pen, the brush and the font.
    std::string wmf = U16(1) + U16(9) + U16(0x0300) + U32(0) + U16(3) + U32(0) + U16(0);
    wmf += zapis(META_CREATEPENINDIRECT, {0, 1, 0, 0x00FF, 0});
    // Objects are selected by slot, and a new object takes the lowest free one: pen 0, brush 1,
    // font 2. Moving a creation changes the numbers below.
    wmf += zapis(META_SELECTOBJECT, {0});
    wmf += zapis(META_CREATEBRUSHINDIRECT, {2, 0xFF00, 0, 3});
    wmf += zapis(META_SELECTOBJECT, {1});
    // The face name is packed two characters to a word, the first in the low byte.
    wmf += zapis(META_CREATEFONTINDIRECT, {(uint16_t)-12, 0, 0, 0, 400, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8,
                                           'l', 0, 0, 0, 0, 0, 0, 0, 0});
    wmf += zapis(META_SELECTOBJECT, {2});
    wmf += zapis(META_SETWINDOWORG, {0, 0});
    wmf += zapis(META_SETTEXTCOLOR, {0x00FF, 0});
    // Parameters are stored in the reverse of the call's order, so y comes before x: the line
    // below ends at x 90, y 50.
    wmf += zapis(META_MOVETO, {10, 10});
    wmf += zapis(META_LINETO, {50, 90});
    wmf += zapis(META_POLYLINE, {3, 1, 1, 20, 5, 30, 40});
    // Point lists keep x before y. Here come 2 polygons, their counts 3 and 3, then six points in
    // 12 words.
    wmf += zapis(META_POLYPOLYGON, {2, 3, 3, 5, 5, 60, 5, 30, 60, 1, 1, 9, 1, 5, 9});
    wmf += zapis(META_RECTANGLE, {80, 90, 60, 70});
    wmf += zapis(META_TEXTOUT, {2, 'H' | 'i' << 8, 20, 10});
    // The four words of the rectangle are there because the options ask for clipping; the text
    // follows, padded to whole words.
    wmf += zapis(META_EXTTEXTOUT, {30, 10, 3, ETO_CLIPPED, 0, 0, 50, 50, 'a' | 'b' << 8, 'c'});
    wmf += zapis(META_DELETEOBJECT, {0});
    wmf += zapis(META_EOF, {});
    fuzz::WriteSeed("metafile", std::string(1, '\1') + wmf);

    HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    Rectangle(dc, 5, 5, 40, 30);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 40, 40);
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    // The first call, without a buffer, only returns the size; the second fills the string. The
    // handle can go after that.
    std::string slika(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
    GetEnhMetaFileBits(emf, (UINT)slika.size(), (BYTE*)slika.data());
    DeleteEnhMetaFile(emf);
    fuzz::WriteSeed("enhanced", std::string(1, '\2') + slika);
}

// The page header editor's callback: the report's question before a paste.
class CPitanje : public IRichEditOleCallback
{
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The object lives on the caller's stack, so the counts are constant and Release frees
    // nothing. It has to outlive the control's use of it.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetNewStorage(void**) override { return E_NOTIMPL; }
    HRESULT GetInPlaceContext(void**, void**, void*) override { return E_NOTIMPL; }
    HRESULT ShowContainerUI(BOOL) override { return E_NOTIMPL; }
    HRESULT QueryInsertObject(void*, void*, LONG) override { return S_OK; }
    HRESULT DeleteObject(void*) override { return S_OK; }
    HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                            HGLOBAL metafile) override
    {
        // The format pointer is passed on too, so the report's function can choose the format as
        // well as accept or refuse.
        return CReportUtil::QueryAcceptData(data, format, reco, really, metafile);
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT GetClipboardData(CHARRANGE*, DWORD, void**) override { return E_NOTIMPL; }
    HRESULT GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }
    HRESULT GetContextMenu(WORD, void*, CHARRANGE*, void**) override { return E_NOTIMPL; }
};

DWORD CALLBACK Uzima(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* n)
{
    ((std::string*)cookie)->append((const char*)buffer, (size_t)cb);
    *n = cb;
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    fuzz::gCase = kNastavci[data[0] % 3];
    const std::filesystem::path fajl = fuzz::InputFile(kNastavci[data[0] % 3], data + 1, size - 1);
    if (OpenClipboard(nullptr))
    {
        EmptyClipboard();
        CloseClipboard();
    }
    // A known text goes on the clipboard so that a refusal can be seen to leave it there. The
    // blocks are counted after this, so whatever the text takes is part of the baseline.
    os::SetClipboardText("kept");
    const size_t blokova = os::GlobalBlockCount();
    const bool stavljeno = CReportUtil::CopyPictureFileToClipboard(CString(fuzz::Wide(fajl).c_str()));
    if (!stavljeno)
    {
        std::string tekst;
        fuzz::Check(os::GetClipboardText(tekst) && tekst == "kept" && CountClipboardFormats() == 1,
                    "a refused file changed the clipboard");
        fuzz::Check(os::GlobalBlockCount() == blokova, "a refused file left a block behind");
        return 0;
    }
    // One format also means that the text put there before is gone.
    fuzz::Check(CountClipboardFormats() == 1, "a picture is not alone on the clipboard");
    if (data[0] % 3 == 0)
    {
        // The bitmap on the clipboard is the one the file holds, its parts inside it.
        OpenClipboard(nullptr);
        HANDLE blok = GetClipboardData(CF_DIB);
        gfx::SPackedDibParts delovi;
        // The block must hold the header with colour table and the pixels and nothing more, so the
        // file header is left out: for the seed 56 + 8 = 64 bytes. A missing handle fails before
        // it is locked.
        fuzz::Check(blok && gfx::CheckPackedDib((const BYTE*)GlobalLock(blok), GlobalSize(blok), delovi) &&
                        delovi.infoSize + delovi.bitsSize == GlobalSize(blok),
                    "the bitmap put is not sound");
        CloseClipboard();
    }

    // Created once and kept as the parent for the edit control of every run.
    static HWND roditelj =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CRichEditCtrl edit;
    edit.Create(WS_CHILD, CRect(0, 0, 200, 100), CWnd::FromHandle(roditelj), 100);
    CPitanje pitanje;
    edit.SetOLECallback(&pitanje);
    // The report's own test and the control's must agree. The callback is set before this, so the
    // control can ask it here and in the paste.
    fuzz::Check(CReportUtil::CanPaste(edit) && edit.CanPaste(),
                "a picture on the clipboard cannot be pasted");
    edit.SetWindowText(L"ab");
    // The caret goes between the letters, so the paste must replace nothing. An embedded object
    // reads back as the single character U+FFFC, which gives three characters.
    edit.SetSel(1, 1);
    edit.Paste();
    CString tekst;
    edit.GetWindowText(tekst);
    fuzz::CheckEqual(std::wstring(tekst), std::wstring(L"a\uFFFCb"), "the picture was not pasted");
    std::string rtf;
    EDITSTREAM es{(DWORD_PTR)&rtf, 0, Uzima};
    edit.StreamOut(SF_RTF, es);
    fuzz::Check(rtf.find("{\\pict") != std::string::npos, "the pasted picture is not in the document");
    // The window goes before the callback object, which is destroyed at the return.
    edit.DestroyWindow();
    return 0;
}
