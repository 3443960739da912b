// The graphic context's metafile readers: the view record and the metafile record from a filer,
// stored records handed to the record filters and the dump one by one, and metafile bytes
// played through the filter chain. The first byte picks the reader.
#include "fuzz/Fuzz.h"
#include "fuzz/Records.h"
#include "gfxcontext/EMFFilterDump.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/ReferenceDC.h"
#include "gfxcontext/TextMetaFile.h"
#include "os/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A failed read leaves the value as it was; one that reads writes what it read back.
template <class T> void CheckRecord(T sample, std::string const& bytes)
{
    // The bytes are read into a sample that already has content, so a reader that overwrites some
    // members before it refuses the rest shows up as a difference between the two images.
    bool ok = false;
    const std::string before = fuzz::FilerImage(sample, ok);
    fuzz::Check(ok, "the sample does not write");
    if (!fuzz::FilerRead(sample, bytes))
    {
        fuzz::CheckEqual(before, fuzz::FilerImage(sample, ok), "a refused record changed the value");
        return;
    }
    // The comparison is between two written images and not with the input, so the input need not
    // be in the form the writer would give it.
    const std::string written = fuzz::FilerImage(sample, ok);
    fuzz::Check(ok, "a record that reads does not write");
    T again;
    fuzz::Check(fuzz::FilerRead(again, written) == 1, "a written record does not read");
    fuzz::CheckEqual(written, fuzz::FilerImage(again, ok), "a record did not round-trip");
}

// Sets the inherited m_dRatio, so that a chain can be built at a chosen ratio: 1 to 8 for stored
// records, 2 for metafile bytes.
class CBrushAtRatio : public CEMFFilterBrushPrint
{
public:
    CBrushAtRatio(double ratio, AEnhMetaFileFilter const* inner) : CEMFFilterBrushPrint(inner)
    {
        m_dRatio = ratio;
    }
};

// Counts what reaches the device end of the chain; plays nothing.
class CSink : public AEnhMetaFileFilter
{
public:
    CSink() : AEnhMetaFileFilter(nullptr) {}
    int FilterFn(HDC, HANDLETABLE*, ENHMETARECORD const* record, int) const override
    {
        // A record starts with its type and its size, 4 bytes each, and its length is a multiple
        // of 4. This must hold for records a filter builds itself as well as for those it hands
        // on.
        fuzz::Check(record->nSize >= 8 && record->nSize % 4 == 0,
                    "a filter passed on a record of a bad size");
        ++count;
        return 1;
    }
    mutable int count = 0;
};

CReferenceDC& Reference()
{
    // Made on first use and never deleted, like the other samples below, so every run in the
    // process shares one object.
    static CReferenceDC* ref = new CReferenceDC;
    return *ref;
}

// Pens, a pattern brush, a font and texts, 100 x 100 pixels.
CEnhMetaFile const& Scene()
{
    // The lambda records the scene once. CheckRecord takes its sample by value, so a test read
    // goes into a copy and not into this shared object.
    static CEnhMetaFile* scene = []
    {
        auto* emf = new CEnhMetaFile;
        CMetaFileDC* dc = emf->GetMetaFileDC(&Reference(), CRect(0, 0, 100, 100));
        CPen pen(PS_SOLID, 250, RGB(255, 0, 0));
        CPen* oldPen = dc->SelectObject(&pen);
        dc->LineTo(50, 50);
        LOGBRUSH lb{BS_SOLID, 0, 0};
        const DWORD dashes[] = {300, 500};
        CPen styled;
        // PS_USERSTYLE takes its dashes from the array, here two entries: 300 drawn, then 500
        // blank, in logical units because the pen is geometric.
        styled.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 20, &lb, 2, dashes));
        dc->SelectObject(&styled);
        dc->LineTo(90, 10);
        // CreateBitmap expects rows padded to 16 bits, so a row of 8 one-bit pixels takes 2 bytes
        // and the 8 rows take 16.
        const BYTE rows[16] = {0xF0, 0, 0x0F, 0, 0xAA, 0, 0x55, 0, 0xCC, 0, 0x33, 0, 0x81, 0, 0x7E, 0};
        CBitmap mono;
        mono.CreateBitmap(8, 8, 1, 1, rows);
        CBrush brush(&mono);
        CBrush* oldBrush = dc->SelectObject(&brush);
        dc->Rectangle(10, 10, 60, 60);
        LOGFONTW lf{};
        lf.lfHeight = -10;
        wcscpy(lf.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* oldFont = dc->SelectObject(&font);
        const int dx[] = {6, 6, 6};
        dc->SetTextColor(RGB(0, 0, 255));
        dc->ExtTextOut(5, 70, 0, nullptr, L"abc", 3, dx);
        dc->SelectStockObject(SYSTEM_FONT);
        // The objects that were selected at the start go back in before the local pen, brush and
        // font are destroyed, so none of them is deleted while the context still uses it.
        dc->SelectObject(oldFont);
        dc->SelectObject(oldBrush);
        dc->SelectObject(oldPen);
        emf->ReleaseMetaFileDC(dc);
        return emf;
    }();
    return *scene;
}

// Fonts and every kind of text; its positions in Calls().
CTextFnCallVarArgArray& Calls()
{
    // Starts empty and is filled when Texts() records into it, so code that needs the positions
    // must have called Texts() first.
    static CTextFnCallVarArgArray* calls = new CTextFnCallVarArgArray;
    return *calls;
}

CTextMetaFile const& Texts()
{
    static CTextMetaFile* texts = []
    {
        auto* tmf = new CTextMetaFile;
        tmf->StartRecording(Calls(), 0);
        tmf->SelectFont(pgTekst(), L"Arial", 0, 1);
        tmf->Text(L"a", CTacka2d(1, 1), TA_BASELINE, CVektor2d(0.5, 0));
        tmf->SelectFont(pgTekst(), L"Courier", 30, 0.8);
        tmf->TextAngle(L"b", CTacka2d(2, 2), TA_RIGHT | TA_BOTTOM, 30, CVektor2d(0, 0));
        tmf->MixedFontText(L"c", CTacka2d(3, 3), TA_CENTER);
        tmf->TextML(L"d", CTacka2d(4, 4), TA_LEFT, 0);
        tmf->EndRecording();
        return tmf;
    }();
    return *texts;
}

// Replays and measures texts that were read, with positions of another count.
void PlayTexts(CTextMetaFile const& texts, CTextFnCallVarArgArray const& calls, CDC& screen)
{
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(10, 10)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 64, 64)), 0);
    // DeinitializeDC pairs with a successful initialisation; a context that did not start is left
    // without it.
    if (!gc.InitializePaintDC(&screen, 1.0)) return;
    texts.Play(&gc, calls, 1.0, 1.0, 1);
    OCArray<CVektor2d> heights, widths, offsets;
    OCArray<int> visible, indices;
    texts.ExtractGabaritInfo(&gc, calls, 1.0, heights, widths, offsets, visible, indices);
    gc.DeinitializeDC();
}

// The scene and the texts as one picture, with the texts' positions.
CGeneralizedMetaFile const& Picture()
{
    static CGeneralizedMetaFile* picture = []
    {
        auto* gmf = new CGeneralizedMetaFile(Scene());
        gmf->SetTextMetaFile(Texts());
        // The flags are computed last, when both the scene and the texts are in place.
        gmf->CalcContentFlags();
        return gmf;
    }();
    return *picture;
}

CGmfVarArg const& PictureCalls()
{
    // Takes the positions from Calls(), so Texts() must have recorded by then. In the picture case
    // Picture() runs first and sees to that.
    static CGmfVarArg* calls = []
    {
        auto* args = new CGmfVarArg;
        args->SetTextVarArg(Calls());
        return args;
    }();
    return *calls;
}

std::string Bits(CEnhMetaFile const& emf)
{
    OCArray<unsigned char> bytes;
    emf._GetBits(bytes);
    // The length is given explicitly because the bytes contain zeros.
    return std::string((char const*)bytes.GetData(), bytes.GetSize());
}

// The chain of the report's re-recording with the brush and dump filters behind it.
struct SChain
{
    // The ratio reaches the brush filter alone. The pen and text filters are set up from Scene(),
    // whatever metafile or records later pass through them.
    explicit SChain(double ratio)
        : brushes(ratio, &dump), pens(Scene(), nullptr, CRect(0, 0, 100, 100), 100 / 0.02646, &brushes),
          texts(Scene(), nullptr, CRect(0, 0, 100, 100), 100 / 0.02646,
                pgTekstSaImenomFonta(pgTekst(), L"Courier"), CFontFlagsEMFFilter(1), &pens)
    {
    }
    // Members are constructed in this order and each filter gets the address of the one before it,
    // so the end of the chain comes first. A record enters at texts and passes pens, brushes and
    // dump to reach sink. A copied chain would still point into the original.
    CSink sink;
    CEMFFilterDump dump{&sink};
    CBrushAtRatio brushes;
    CEMFFilterPenWidth pens;
    CEMFFilterTextAttrib texts;
};

void WriteSeeds()
{
    bool ok = false;
    // The first byte of each seed is the case number that picks its reader. It is built by count
    // because a plain "\0" literal would give an empty string.
    fuzz::WriteSeed("view.rec", std::string(1, '\0') + fuzz::FilerImage(CRMFViewInfo(), ok));
    fuzz::WriteSeed("metafile.rec", std::string(1, '\1') + fuzz::FilerImage(Scene(), ok));
    const std::string bits = Bits(Scene());
    // The second byte is the one the ratio is made from, here 1 + 2 % 8 = 3; the records start
    // after it.
    fuzz::WriteSeed("records.rec", std::string("\2\2", 2) + bits);
    fuzz::WriteSeed("image.rec", std::string(1, '\3') + bits);
    fuzz::WriteSeed("texts.rec", std::string(1, '\4') + fuzz::FilerImage(Texts(), ok));
    fuzz::WriteSeed("textcalls.rec", std::string(1, '\5') + fuzz::FilerImage(Calls(), ok));
    fuzz::WriteSeed("picture.rec", std::string(1, '\6') + fuzz::FilerImage(Picture(), ok));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    // The dump writes into the scratch folder, to nowhere.
    setenv("TMP", fuzz::Folder().c_str(), 1);
    // This overload throws if the link already exists, so the scratch folder must not hold one
    // yet.
    std::filesystem::create_symlink("/dev/null", fuzz::Folder() / "GdiDump.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    os::ClearMessageBoxLog();
    const std::string rest(reinterpret_cast<char const*>(data) + 1, size - 1);
    CDC screen;
    screen.Attach(gfx::CreateSurfaceDC(64, 64));
    switch (data[0] % 7)
    {
    case 0:
        fuzz::gCase = "view record";
        CheckRecord(CRMFViewInfo(), rest);
        break;
    case 1:
        fuzz::gCase = "metafile record";
        CheckRecord(Scene(), rest);
        break;
    case 2:
    {
        // Records one by one, each exactly as long as its size says, as an enumeration hands them.
        fuzz::gCase = "stored records";
        if (rest.empty()) break;
        // The cast keeps the ratio in 1 to 8: byte 0xFF gives 1 + 255 % 8 = 8, while a signed -1
        // would give 0.
        SChain chain(1 + (unsigned char)rest[0] % 8);
        chain.dump.Do(screen.m_hDC, nullptr, nullptr);
        size_t at = 1;
        int passed = 0;
        while (rest.size() - at >= 8)
        {
            uint32_t n;
            std::memcpy(&n, rest.data() + at + 4, 4);
            // Raised to 8, cut to what is left and rounded down to a multiple of 4: a stored size
            // of 30 with 22 bytes left becomes 20, a stored 0 becomes 8. At least 8 bytes are left
            // here, so n is never below 8, the loop advances and at never passes the end.
            n = (uint32_t)std::min<size_t>(std::max<uint32_t>(n, 8), rest.size() - at) / 4 * 4;
            std::vector<DWORD> record(n / 4);
            std::memcpy(record.data(), rest.data() + at, n);
            // The size field must agree with the adjusted length, or a filter that trusts it would
            // read past the vector.
            record[1] = n;
            // No handle table is passed, though the count says 16, so the filters have to work
            // from the record alone.
            chain.texts.FilterFn(screen.m_hDC, nullptr, (ENHMETARECORD const*)record.data(), 16);
            ++passed;
            at += n;
        }
        // A filter may change a record but has to pass on exactly one for each it gets.
        fuzz::Check(chain.sink.count == passed, "a filter dropped a record");
        break;
    }
    case 4:
    {
        fuzz::gCase = "text metafile record";
        CheckRecord(Texts(), rest);
        CTextMetaFile texts;
        // CheckRecord keeps its objects to itself, so the bytes are read again into an empty one.
        // The texts come from the input and the positions from the recording; the next case swaps
        // the two.
        if (fuzz::FilerRead(texts, rest)) PlayTexts(texts, Calls(), screen);
        break;
    }
    case 5:
    {
        fuzz::gCase = "text call positions";
        CheckRecord(Calls(), rest);
        CTextFnCallVarArgArray calls;
        if (fuzz::FilerRead(calls, rest)) PlayTexts(Texts(), calls, screen);
        break;
    }
    case 6:
    {
        fuzz::gCase = "generalized metafile record";
        CheckRecord(Picture(), rest);
        CGeneralizedMetaFile gmf;
        if (!fuzz::FilerRead(gmf, rest)) break;
        gmf.Play(&screen, CRect(0, 0, 64, 64), CRect(4, 4, 60, 60), CRect(0, 0, 64, 64), PictureCalls(),
                 nullptr, CGeneralizedMetaFile::DrawContent, 0.0, 1);
        break;
    }
    case 3:
    {
        fuzz::gCase = "metafile bytes";
        CEnhMetaFile emf;
        OCArray<unsigned char> bytes;
        bytes.SetSize((INT_PTR)rest.size());
        // An empty array may have no buffer, and memcpy must not get a null pointer even for 0
        // bytes.
        if (!rest.empty()) std::memcpy(bytes.GetData(), rest.data(), rest.size());
        if (!emf._SetBits(bytes))
        {
            fuzz::Check(emf.GetSizeInBytes() == 0, "refused bytes left a metafile");
            break;
        }
        emf.HasContent();
        // The ratio is fixed because the whole rest of the input is the metafile. The sink plays
        // nothing, but its check of record sizes still applies.
        SChain chain(2);
        emf.PlayWithFilter(&screen, CRect(2, 2, 62, 62), chain.texts);
        break;
    }
    }
    return 0;
}
