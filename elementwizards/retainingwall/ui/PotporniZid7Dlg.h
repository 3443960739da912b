// Page 7 of the retaining wall wizard: what the wall draws and dimensions: the formwork with its
// dimensions in a dimension style of the host drawing, the reinforcement, and the dimensions of
// the longitudinal bars, the series and the meshes in the section, each in a style of its kind.
// The three reinforcement styles start from the drawing's defaults at every opening. "Kraj" ends
// the wizard.
#pragma once

#include "elementwizards/retainingwall/ui/StranicaPotpornogZida.h"
#include "classlib/CArray.h"
#include "host/DbObject.h"

class CPotporniZid7Dlg : public CStranicaPotpornogZida
{
public:
    enum
    {
        IDD = 26029,
        kCrtanjeOplate = 26110,
        kKotiranjeOplate = 26111,
        kStilOplate = 26128,
        kArmatura = 26114,
        kKotePoduzneSipke = 26124,
        kStilPoduzneSipke = 26127,
        kKoteSerije = 26121,
        kStilSerije = 26123,
        kKoteMreze = 26132,
        kStilMreze = 26134,
    };

    explicit CPotporniZid7Dlg(CConfigSetPotporniZid* skup, CWnd* parent = nullptr);
    ~CPotporniZid7Dlg() override;

    static void RegistrujResurse(HINSTANCE module);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Pocni() override;
    int KodIzbora(int) const override { return 0; }
    void PrimeniIzbor(int, double) override {}
    void PodesiPolja() override;
    void Popuni() override;
    void OsveziKontrole(bool obavesti, bool samoPolja) override;

private:
    void OsveziOmogucenost();
    void UzmiStilOplate();

    int m_nIndeksStilaOplate = -1;
    CArray<AcDbObjectId> m_idStiloviOplate;
};
