// The stirrup overlap dialog: the stirrup of a position as drawn now and its two overlap shapes,
// of which the user chooses one.
#pragma once

#include "classlib/CArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"

// A preview that draws one polyline in the stirrup colour.
class CEditWithCmndGCPreklapanjeUzengije : public CEditWithCmndGC
{
public:
    void Draw() override;
    void PostaviPoliliniju(CPoliLinija3d const& poli) { m_poli = poli; }
    CPoliLinija3d const& DajPoliliniju() const { return m_poli; }

private:
    CPoliLinija3d m_poli;
};

class CDlgPreklapanjeUzengije : public CDialog
{
    DECLARE_DYNAMIC(CDlgPreklapanjeUzengije)

public:
    enum
    {
        IDD = 24006
    };

    explicit CDlgPreklapanjeUzengije(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    // Fills the two overlap shapes of the position's stirrup, their segment maps and the three
    // previews (the stirrup now, shape 1, shape 2), bent as the position bends.
    void PostaviPoziciju(CId pozicija);

    CButtonST m_btnOk, m_btnCancel;
    // 1245 the stirrup now, 1246 shape 1, 1247 shape 2.
    CEditWithCmndGCPreklapanjeUzengije m_pregledi[3];
    // 0 "Oblik 1", 1 "Oblik 2".
    int m_nOblik = 0;
    CGeometrijaSipke m_oblici[2];
    CArray<int, int> m_mapa1;
    CArray<int, int> m_mapa2;
    CId m_idPozicije;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

// Fills the dialog for the position before it is shown (PostaviPoziciju).
void PripremiPreklapanjeUzengije(CDlgPreklapanjeUzengije& dialog, CId const& pozicija);
