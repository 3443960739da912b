// A recorded drawing as an enhanced metafile, played plainly or through a chain of record
// filters, and stored in a filer record.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CMap.h"
#include "classlib/CRect.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "gfx/CMetaFileDC.h"
#include "settings/DrawPrimitives.h"

class AEnhMetaFileFilter;

class GFXCONTEXT_API CEnhMetaFile : public CFilerUser
{
public:
    static const int Verzija = 1;

    CEnhMetaFile() = default;
    CEnhMetaFile(CEnhMetaFile const& other);
    CEnhMetaFile const& operator=(CEnhMetaFile const& other);
    ~CEnhMetaFile() override;

    // Starts a new recording of the frame (device units of the reference, which is required).
    CMetaFileDC* GetMetaFileDC(CDC* reference, CRect const& frame);
    // Ends the recording of dc, which becomes the metafile; sets dc to null.
    void ReleaseMetaFileDC(CMetaFileDC*& dc);
    int IsRecording() const { return m_nRecording == 1 ? 1 : 0; }
    // Shows on the target what dc has recorded so far; the recording goes on.
    void PlayWhileRecording(CMetaFileDC* dc, CDC* target, CRect const& rect) const;
    void Play(CDC* dc, CRect const& rect) const;
    void PlayWithFilter(CDC* dc, CRect const& rect, AEnhMetaFileFilter const& filter) const;
    int HasContent() const;

    unsigned int GetSizeInBytes() const;
    void _GetBits(OCArray<unsigned char>& bytes) const;
    // Bytes that are no sound metafile give 0 and leave the metafile as it was; no bytes empty it.
    int _SetBits(OCArray<unsigned char> const& bytes);
    // The frame in metres; 0 without a metafile.
    void GetWorldSize(double& width, double& height) const;
    // The frame in device units of dc; empty without a metafile.
    CRect GetRectInPixels(CDC* dc) const;
    HENHMETAFILE _Handle() const { return m_hMetaFile; }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Another version, a short record or bytes that are no metafile give 0 and leave the
    // metafile as it was.
    int FromFiler(AFiler& filer) override;

private:
    void Delete();
    int Write(AFiler& filer, int32_t version) const;

    HENHMETAFILE m_hMetaFile = nullptr;
    int m_nRecording = 0;
    CRect m_DeviceFrame;
    RECT m_MetaFrame{};
};

// One link of a record filter chain; the inner filter is the next one towards the device.
class GFXCONTEXT_API AEnhMetaFileFilter
{
public:
    explicit AEnhMetaFileFilter(AEnhMetaFileFilter const* inner);
    AEnhMetaFileFilter(AEnhMetaFileFilter const& other) = default;
    AEnhMetaFileFilter& operator=(AEnhMetaFileFilter const& other) = default;
    virtual ~AEnhMetaFileFilter() = default;

    // Handles one record; 0 stops the playback.
    virtual int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const = 0;
    // Prepares the chain from this filter inwards; the outermost filter enumerates.
    virtual int Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const;

protected:
    // Passes a record on to the inner filter, or plays it in the last one.
    int _PlayOneRecord(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const;

private:
    static int CALLBACK CallbackFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects,
                                   LPARAM data);

    AEnhMetaFileFilter const* m_pInner;
    mutable AEnhMetaFileFilter const* m_pOuter = nullptr;
};

// Whether a metafile draws anything; plays nothing.
class GFXCONTEXT_API CEMFFilterContent : public AEnhMetaFileFilter
{
public:
    explicit CEMFFilterContent(AEnhMetaFileFilter const* inner);
    int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const override;
    int Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const override;
    int HasContent() const { return m_bHasContent; }

private:
    mutable int m_bHasContent = 1;
};

// Rescales the widths and dash lengths of pens.
class GFXCONTEXT_API CEMFFilterPenWidth : public AEnhMetaFileFilter
{
public:
    static const double s_PenScale;

    // scale: device units per metre at which rect shows the metafile; dc is not used.
    CEMFFilterPenWidth(CEnhMetaFile const& metafile, CDC* dc, CRect rect, double scale,
                       AEnhMetaFileFilter const* inner);
    int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const override;
    double GetPenScale() const { return m_dPenScale; }

private:
    double m_dPenScale;
};

// Enlarges monochrome pattern brushes for devices of a higher resolution than the screen's.
class GFXCONTEXT_API CEMFFilterBrushPrint : public AEnhMetaFileFilter
{
public:
    explicit CEMFFilterBrushPrint(AEnhMetaFileFilter const* inner);
    int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const override;
    int Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const override;

protected:
    mutable double m_dRatio = 1.0;
};

// Which font attributes a text-attribute filter replaces.
class GFXCONTEXT_API CFontFlagsEMFFilter
{
public:
    explicit CFontFlagsEMFFilter(int all)
        : m_bFaceName(all), m_bHeight(all), m_bWeight(all), m_bItalic(all), m_bUnderline(all),
          m_bTextColor(all)
    {
    }

    int m_bFaceName;
    int m_bHeight;
    int m_bWeight;
    int m_bItalic;
    int m_bUnderline;
    int m_bTextColor;
};

// Replaces the font attributes and the text colour of the records by those of a text style.
class GFXCONTEXT_API CEMFFilterTextAttrib : public AEnhMetaFileFilter
{
public:
    // rect and scale as for the pen-width filter of the same playback; dc is not used.
    CEMFFilterTextAttrib(CEnhMetaFile const& metafile, CDC* dc, CRect rect, double scale,
                         pgTekstSaImenomFonta const& style, CFontFlagsEMFFilter const& flags,
                         AEnhMetaFileFilter const* inner);
    int FilterFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record, int objects) const override;

private:
    pgTekstSaImenomFonta m_Style;
    CFontFlagsEMFFilter m_Flags;
    int m_bActive;
    int m_bColor;
    LOGFONTW m_SubstituteFont{};
    mutable double m_dCurrentRatio = 1.0;
    // Substitute height over recorded height, by the metafile's object index of each font.
    mutable CMap<DWORD, DWORD, double, double> m_FontRatios;
};
