// The open-file dialog with a strip below its controls that shows what a preview object makes
// of the highlighted file; the import's preview shows the comment of an exchange file.
#pragma once

#include "classlib/CString.h"
#include "ui/CFileDialog.h"

// What the dialog shows of the highlighted file.
class CAbstractPreview
{
public:
    // An empty path: no file is highlighted.
    virtual void PostaviFajl(CString const& path) = 0;
    virtual CString DajFajl() const = 0;
    // Called while the dialog paints: may draw into it, and gives the comment of the file.
    virtual void Prikazi(CWnd* dijalog, CString& komentar) = 0;
};

// The comment stored at the head of an exchange file.
class CImportPylomarPreview : public CAbstractPreview
{
public:
    void PostaviFajl(CString const& path) override { m_strFajl = path; }
    CString DajFajl() const override { return m_strFajl; }
    // Reads the file anew: its comment, empty for a file that is no exchange file.
    void Prikazi(CWnd* dijalog, CString& komentar) override;

private:
    CString m_strFajl;
};

class CPreviewFileDialog : public CFileDialog
{
public:
    enum
    {
        IDD = 27001,
        kKomentar = 27001,
        kOkvirPregleda = 27002,
    };
    // The template, under the module's handle, which the dialog then takes its strip from.
    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    CPreviewFileDialog(CAbstractPreview* pregled, BOOL otvaranje, LPCTSTR defExt, LPCTSTR fileName,
                       DWORD flags, LPCTSTR filter, CWnd* parent, const wchar_t* naslov);

    // The text of the comment line.
    CString TekstKomentara() const;

protected:
    BOOL OnInitDialog() override;
    void OnInitDone() override;
    void OnFileNameChange() override;
    void OnFolderChange() override;
    void OnPaint() override;

private:
    void OsveziKomentar();

    static HINSTANCE s_hModul;
    CRect m_rectPregleda;
    CAbstractPreview* m_pPregled;
    int m_bPromenjenFolder = 0;
    BOOL m_bOtvaranje;
    const wchar_t* m_pNaslov;
    CString m_strOznaka;
    CString m_strKomentar;
};

// Runs the choice with the module's resources: path gets the dialog's path also after Cancel;
// IDOK or IDCANCEL.
INT_PTR gfnIzborFajlaSaPregledom(CString& path, BOOL otvaranje, const wchar_t* defExt,
                                 const wchar_t* fileName, DWORD flags, const wchar_t* filter, HWND parent,
                                 const wchar_t* naslov);
