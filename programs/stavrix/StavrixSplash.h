// The launcher's splash window: a modeless dialog whose one static control paints the product's
// picture with the build and version lines.
#pragma once

#include "ui/CDialog.h"
#include "ui/CStatic.h"

#include <memory>

// The picture: the bitmap stretched over the control, the two lines and a light frame.
class ClSplash : public CStatic
{
public:
    ~ClSplash() override;

protected:
    void PreSubclassWindow() override;
    void OnPaint() override;

private:
    HBITMAP m_bitmap = nullptr;
};

class CStavrixDlg : public CDialog
{
public:
    enum
    {
        IDD = 102,
        kPicture = 1000,
        kAbout = 16,
        kIcon = 128,
        kBitmap = 129,
        kWidth = 500,
        kHeight = 327
    };
    CStavrixDlg();
    using CDialog::Create;
    // Creates the window from its template, shown.
    BOOL Create();

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ClSplash m_picture;
    HICON m_icon = nullptr;
};

namespace stavrix
{
// The launcher's dialog template, bitmap and icon, registered once.
void RegisterSplashResources();
} // namespace stavrix
