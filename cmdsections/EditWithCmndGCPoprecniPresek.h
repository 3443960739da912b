// The preview of the cross-section dialog: the chosen position's bar, or the bars of the drawing
// (of the chosen formwork or all of them) with the position highlighted, or with the positions of
// several edited sections highlighted.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

#include <memory>

class AAcadDrawingSwitch;

class CMDSECTIONS_API CEditWithCmndGCPoprecniPresek : public CEditWithCmndGCPreview
{
public:
    // Content: the position's geometry, the bars of the chosen formwork, all bars.
    enum
    {
        kGeometrija = 0,
        kSipkeOplate = 1,
        kSveSipke = 2,
    };

    CEditWithCmndGCPoprecniPresek();
    ~CEditWithCmndGCPoprecniPresek() override;

    // A new mode also resets the 2D-to-3D mapping to the identity.
    void PostaviSadrzaj(int sadrzaj);
    int DajSadrzaj() const { return m_nSadrzaj; }
    void PostaviOplatu(const CId& oplata) { m_idOplate = oplata; }
    // A changed position gives its stirrup flag and clears the marking parameters.
    void PostaviPoziciju(const CId& pozicija);
    const CId& DajPoziciju() const { return m_idPozicije; }
    const CId& DajOplatu() const { return m_idOplate; }
    int JeUzengija() const { return m_bUzengija; }
    void PostaviIstaknute(const OCArray<CId>& pozicije) { m_istaknute = pozicije; }
    const OCArray<CId>& DajIstaknute() const { return m_istaknute; }
    // -1: the stirrup or bar colour of the entity drawing settings.
    void PostaviBoju(int boja) { m_nBoja = boja; }
    int DajBoju() const { return m_nBoja; }
    // Whether the host drawing may show behind: positions to highlight, or the drawing's bars.
    bool PrikazujeCrtez() const
    {
        return m_istaknute.GetSize() > 0 || m_nSadrzaj == kSipkeOplate || m_nSadrzaj == kSveSipke;
    }

    void Draw() override;

protected:
    void PreSubclassWindow() override;
    void PreDraw() override;

private:
    // The bent bar in the preview colour and the segments of the unbent one labelled.
    void GeometrijaPozicije();
    // The drawing's bars with the ids highlighted: kind 0 the formwork's, 1 all.
    void IstaknuteSipke(int vrsta, const OCArray<CId>& ids);

    int m_nSadrzaj = kGeometrija;
    int m_bUzengija = 0;
    CId m_idOplate, m_idPozicije;
    int m_nMarkiranje1 = 0, m_nMarkiranje2 = 0;
    // The hook types of both ends.
    int m_nKukaPocetak = 0, m_nKukaKraj = 0;
    OCArray<CId> m_istaknute;
    std::unique_ptr<AAcadDrawingSwitch> m_pSwitch;
    int m_nBoja = -1;
};
