// Page 5 of the stair wizard, its last: which views are drawn (top, side), whether reinforcement
// and formwork are shown, and which of them is dimensioned with which style. "Kraj" lets the
// command create the stair.
#pragma once

#include "elementwizards/stair/ui/StranicaStepenista.h"
#include "classlib/CArray.h"
#include "host/DbObject.h"

class CJednokrakoStepeniste5Dlg : public CStranicaStepenista
{
public:
    enum
    {
        IDD = 26022,
        kPrikazOplate = 26110,
        kKoteOplate = 26111,
        kPogledSaStrane = 26112,
        kPogledOdozgo = 26113,
        kPrikazArmature = 26114,
        kKoteSerijeUOsnovi = 26115,
        kStilSerijeUOsnovi = 26116,
        kPunPrikaz = 26118,
        kKoteSerijeUPreseku = 26121,
        kStilSerijeUPreseku = 26123,
        kKotePoduzneSipke = 26124,
        kStilPoduzneSipke = 26127,
        kStilOplate = 26128,
    };

    explicit CJednokrakoStepeniste5Dlg(AConfigSet* skup, CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // The formwork combo's index chosen when it was filled, and the host styles' ids beside it.
    int m_nIndeksStilaOplate = -1;
    CArray<AcDbObjectId> m_idStiloviOplate;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Pocni() override;
    int KodMerenja(int) const override { return 0; }
    bool PrimeniMerenje(int, double) override { return false; }
    void PodesiPolja() override;
    void Prikazi(bool osvezi) override;

private:
    void Omogucavanje();

    CComboBox m_cbStilSerijeUOsnovi, m_cbStilSerijeUPreseku, m_cbStilPoduzneSipke, m_cbStilOplate;
};
