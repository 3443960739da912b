// A cell of the page-header layout that holds formatted text: RTF bytes, 8-bit, without a
// terminator.
#pragma once

#include "settings/RepZaglavljeNodeTerm.h"
#include "classlib/CString.h"
#include "classlib/CStringArray.h"

class CRichEditCtrl;

class SETTINGS_API CRepZaglavljeNodeRichText : public CRepZaglavljeNodeTerm
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CRepZaglavljeNodeRichText";

    // A window that is a rich-edit control the text may be streamed through.
    typedef bool (*FnIsValidRichEditWnd)(HWND window);
    // Installed by whoever owns the rich-edit controls; none: no window is one.
    static FnIsValidRichEditWnd s_fn;

    // Holds the default text.
    CRepZaglavljeNodeRichText();

    // The same mask and the same bytes.
    bool IsEqualTo(const CRepZaglavljeNode* other) const override;
    CRepZaglavljeNode* Clone() const override;
    ENodeType GetType() const override { return entRichText; }
    // Both handles as bumps.
    void DrawResizingGUI(CDC* dc, const CRect& r) const override;
    void SetEmpty() override;

    // No bytes at all (a cell holding the default text is not empty).
    bool IsEmpty() const { return m_RichText.GetSize() == 0; }
    const CByteArray& GetRichText() const { return m_RichText; }
    void SetRichText(const CByteArray& bytes) { m_RichText.Copy(bytes); }
    // The bytes read in the system's code page.
    CString GetRichTextAsString() const;
    // The cell's RTF into the control, or back from it; false, changing nothing, for a window
    // that is no valid rich-edit control.
    bool SetTextInRichEdit(CRichEditCtrl& ctrl) const;
    bool GetTextFromRichEdit(CRichEditCtrl& ctrl);
    // The same for any bytes, as RTF (true) or as plain UTF-16 text.
    static bool SetTextInRichEdit(CRichEditCtrl& ctrl, const CByteArray& bytes, bool rtf);
    static bool GetTextFromRichEdit(CRichEditCtrl& ctrl, CByteArray& bytes, bool rtf);

    // The text of a new cell.
    static void DefaultText(CByteArray& bytes);

protected:
    static bool IsValidRichEditWnd(HWND window);
    // Moves the bytes of a stream: into the control from the array, or out of it, appended.
    static DWORD CALLBACK EditStreamCallBack(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* pcb);

    bool NivoUFiler(AFiler& filer) const override;
    bool NivoIzFilera(AFiler& filer) override;
    Acad::ErrorStatus NivoUDwg(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus NivoIzDwg(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus NivoUDxf(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus NivoIzDxf(AcDbDxfFiler* filer) override;
    void Preuzmi(CRepZaglavljeNode& procitan) override;

private:
    // The bytes.
    template <class O, class Op> static bool Polja(O& o, Op& op);

    CByteArray m_RichText;
};
