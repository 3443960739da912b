// Text calls of a graphic context kept as calls: font selections and texts with their constant
// arguments, while the position and visibility of each call go into an array the caller owns.
// Replayed later through another context at another scale, optionally turned by 90 degrees.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/DrawPrimitives.h"

class CDC;
class CGfxContext;

class GFXCONTEXT_API CTextFnCallArg : public CFilerUser
{
public:
    static const int Verzija = 2;

    CTextFnCallArg() = default;
    // A font selection.
    CTextFnCallArg(int fontIndex, double angle, double widthFactor);
    CTextFnCallArg(CString const& text, unsigned flags, double angle);
    CTextFnCallArg(CString const& text, unsigned flags, double angle, CVektor2d const& direction);
    CTextFnCallArg(CString const& text, unsigned flags, CVektor2d const& direction);

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Versions 1 (no direction: it keeps its value) and 2; a refused record changes nothing.
    int FromFiler(AFiler& filer) override;

    CString m_Text;
    unsigned m_nFlags = 0;
    double m_dAngle = 0.0;
    double m_dWidthFactor = 0.0;
    int m_nFontIndex = 0;
    CVektor2d m_Direction{0.0, 0.0};

private:
    int Write(AFiler& filer, bool form2005) const;
};

class GFXCONTEXT_API CTextFnCallVarArg : public CFilerUser
{
public:
    static const int Verzija = 1;

    CTextFnCallVarArg() = default;
    explicit CTextFnCallVarArg(CTacka2d const& position) : m_Position(position) {}

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    CTacka2d m_Position{0.0, 0.0};
    int m_bVisible = 1;

private:
    int Write(AFiler& filer, bool form2005) const;
};

class GFXCONTEXT_API CTextFnCallVarArgArray : public CFilerUser
{
public:
    static const int Verzija = 1;

    CTextFnCallVarArgArray() = default;
    CTextFnCallVarArgArray(CTextFnCallVarArgArray const& other);
    CTextFnCallVarArgArray& operator=(CTextFnCallVarArgArray const& other);
    ~CTextFnCallVarArgArray() override;

    // Takes ownership.
    void Add(CTextFnCallVarArg* arg) { m_Array.Add(arg); }
    CTextFnCallVarArg& operator[](int i) const { return *m_Array[i]; }
    int Size() const { return (int)m_Array.GetSize(); }
    void _Delete();

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // A negative count or a short record gives 0 and keeps the array.
    int FromFiler(AFiler& filer) override;

private:
    int Write(AFiler& filer, bool form2005) const;

    OCArray<CTextFnCallVarArg*> m_Array;
};

class GFXCONTEXT_API CTextMetaFile : public CFilerUser
{
public:
    static const int Verzija = 1;
    static const int s_nMaxFontSize;

    enum ECommand : int
    {
        SelectFontCmd = 1,
        TextCmd = 2,
        TextAngleCmd = 3,
        MixedFontTextCmd = 4,
        TextMLCmd = 5,
    };

    CTextMetaFile() = default;
    CTextMetaFile(CTextMetaFile const& other);
    CTextMetaFile& operator=(CTextMetaFile const& other);
    ~CTextMetaFile() override;

    // Without bKeep the calls recorded before and the target's elements are dropped first.
    void StartRecording(CTextFnCallVarArgArray& target, int bKeep);
    void EndRecording();
    int IsRecording() const { return m_bRecording; }

    void SelectFont(pgTekst const& text, CString const& face, double angle, double widthFactor);
    void Text(CString const& text, CTacka2d const& p, unsigned flags, CVektor2d const& direction);
    void TextAngle(CString const& text, CTacka2d const& p, unsigned flags, double angle,
                   CVektor2d const& direction);
    void MixedFontText(CString const& text, CTacka2d const& p, unsigned flags);
    // text is packed multiline text.
    void TextML(CString const& text, CTacka2d const& p, unsigned flags, double angle);

    // Font heights are multiplied by a / b, directions by a; bRotate turns everything by 90
    // degrees about the top-left corner of the context's world window.
    void Play(CGfxContext* pGC, CTextFnCallVarArgArray const& varargs, double a, double b, int bRotate) const;
    int HasContent() const;
    // Height, width and alignment offset of every text, in world units, with its visibility
    // and command index.
    void ExtractGabaritInfo(CGfxContext* pGC, CTextFnCallVarArgArray const& varargs, double scale,
                            OCArray<CVektor2d>& heights, OCArray<CVektor2d>& widths,
                            OCArray<CVektor2d>& offsets, OCArray<int>& visible, OCArray<int>& indices) const;

    int GetCommandCount() const { return (int)_CmdArray.GetSize(); }
    ECommand GetCommand(int i) const { return _CmdArray[i]; }
    CTextFnCallArg const& GetArg(int i) const { return *_ArgArray[i]; }
    int GetFontCount() const { return (int)_FontArray.GetSize(); }
    pgTekstSaImenomFonta const& GetFont(int i) const { return *_FontArray[i]; }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Another version, a short record, a negative count, commands and arguments of different
    // counts, an unknown command or a font index beyond the fonts give 0 and keep the object.
    int FromFiler(AFiler& filer) override;

protected:
    // The extent of the characters on pDC; fonts measured at the largest size are scaled back up.
    void _SmartGetTextExtent(CDC* pDC, wchar_t const* chars, int count, CSize& size) const;

    OCArray<pgTekstSaImenomFonta*> _FontArray;
    OCArray<CTextFnCallArg*> _ArgArray;
    OCArray<ECommand> _CmdArray;
    CTextFnCallVarArgArray* m_pTarget = nullptr;
    int m_bRecording = 0;
    int m_bTextSinceFont = 0;
    mutable int m_nMeasuredFontHeight = 0;

private:
    int _AddNewFont(pgTekst const& text, CString const& face);
    int _AddNewCommand(ECommand command, CTextFnCallArg* arg, CTextFnCallVarArg* vararg);
    void _Clear();
    void _CopyFrom(CTextMetaFile const& other);
    int Write(AFiler& filer, bool form2005) const;
};
