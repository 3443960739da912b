// A recorded picture of a graphic context that plays back at any size: the graphics as an
// enhanced metafile, the texts as a text metafile and the view they were recorded under. The
// positions of the texts travel beside it.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/RMFViewInfo.h"
#include "gfxcontext/TextMetaFile.h"
#include "classlib/CRect.h"
#include "coresvc/FilerUser.h"

class CDC;
class CGfxContext;

class GFXCONTEXT_API CGmfVarArg : public CFilerUser
{
public:
    static const int Verzija = 1;

    CTextFnCallVarArgArray const& GetTextVarArg() const { return m_TextVarArg; }
    CTextFnCallVarArgArray& GetTextVarArg() { return m_TextVarArg; }
    void SetTextVarArg(CTextFnCallVarArgArray const& args) { m_TextVarArg = args; }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    CTextFnCallVarArgArray m_TextVarArg;
};

class GFXCONTEXT_API CGeneralizedMetaFile : public CFilerUser
{
public:
    static const int Verzija = 1;
    static const CSize s_szMaxOutput;

    // 2 draws the content; 3 not even the background; any other value only the background.
    enum EDraw : int
    {
        DrawBackground = 1,
        DrawContent = 2,
        DrawNothing = 3,
    };

    CGeneralizedMetaFile();
    explicit CGeneralizedMetaFile(CEnhMetaFile const& graphics);
    CGeneralizedMetaFile(CGeneralizedMetaFile const& other);
    CGeneralizedMetaFile& operator=(CGeneralizedMetaFile const& other);
    ~CGeneralizedMetaFile() override;

    CEnhMetaFile& GetEnhMetaFileW() { return *m_pGraphics; }
    CEnhMetaFile const& GetEnhMetaFileW() const { return *m_pGraphics; }
    CTextMetaFile& GetTextMetaFile() { return *m_pTexts; }
    CTextMetaFile const& GetTextMetaFile() const { return *m_pTexts; }
    CRMFViewInfo& GetViewInfo() { return *m_pView; }
    CRMFViewInfo const& GetViewInfo() const { return *m_pView; }
    void SetTextMetaFile(CTextMetaFile const& texts);
    void SetViewInfo(CRMFViewInfo const& view);

    void CalcContentFlags();
    int HasGDI() const { return m_bHasGDI; }
    int HasText() const { return m_bHasText; }
    int HasRender() const { return 0; }

    // Plays the picture into rcTarget of pDC (a quarter turn with bLandscape); dScale: device
    // units per world unit, or the playing context's own when not positive.
    void Play(CDC* pDC, CRect const& rcPicture, CRect const& rcTarget, CRect const& rcOutput,
              CGmfVarArg const& varargs, HWND hWnd, EDraw eDraw, double dScale, int bLandscape) const;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Another version or a part that does not read gives 0 and keeps the metafile.
    int FromFiler(AFiler& filer) override;

private:
    void _DrawOnePassDirect(CDC* pDC, CRect const& rcTarget, CRect const& rcTile, CRect const& rcPicture,
                            CGmfVarArg const& varargs, HWND hWnd, EDraw eDraw, double dScale,
                            int bLandscape) const;
    void __GenericDraw(CGfxContext* pGC, EDraw eDraw, int bLandscape, double dScale, CRect const& rcOut,
                       CRect const& rcPicture, CGmfVarArg const& varargs) const;
    int Write(AFiler& filer, bool form2005) const;

    CEnhMetaFile* m_pGraphics;
    CTextMetaFile* m_pTexts;
    CRMFViewInfo* m_pView;
    int m_bRender = 1;
    int m_bHasGDI = 1;
    int m_bHasText = 1;
    int m_bFourth = 0;
};
