// The preview of the along-a-line dialog: the chosen position's bar, the line with the bar
// sections laid along it and its selected segment, or the drawing's bars with the position
// highlighted. A click on the line selects the segment the dialog edits.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "command/core/EditWithCmndGCPreview.h"
#include "entitystore/Id.h"

#include <memory>

class AAcadDrawingSwitch;
class CPodaciDuzLinije;

// Told by the preview when the user picked a segment.
class APrimalacObavestenjaOdPrevjuaDuzLinije
{
public:
    virtual ~APrimalacObavestenjaOdPrevjuaDuzLinije() = default;
    virtual void Obavestenje_IzabranSegment(int segment) = 0;
};

class CMDSECTIONS_API CEditWithCmndGCDuzLinije : public CEditWithCmndGCPreview
{
public:
    // Content: the position's geometry, the line, the bars of the chosen formwork, all bars.
    enum
    {
        kGeometrijaPozicije = 0,
        kGeometrijaLinije = 1,
        kSipkeOplate = 2,
        kSveSipke = 3,
    };

    CEditWithCmndGCDuzLinije();
    ~CEditWithCmndGCDuzLinije() override;

    // Not owned.
    void PostaviPodatke(CPodaciDuzLinije* podaci) { m_pPodaci = podaci; }
    void PostaviPrimaoca(APrimalacObavestenjaOdPrevjuaDuzLinije* primalac) { m_pPrimalac = primalac; }
    // A new mode also resets the 2D-to-3D mapping to the identity.
    void PostaviSadrzaj(int sadrzaj);
    int DajSadrzaj() const { return m_nSadrzaj; }
    void PostaviOplatu(const CId& oplata) { m_idOplate = oplata; }
    // A changed position gives its stirrup flag and hook types.
    void PostaviPoziciju(const CId& pozicija);
    const CId& DajPoziciju() const { return m_idPozicije; }
    const CId& DajOplatu() const { return m_idOplate; }
    int IzabraniSegment() const { return m_nIzabraniSegment; }
    void PostaviIzabraniSegment(int segment) { m_nIzabraniSegment = segment; }
    bool ValidnaGeometrija() const { return m_bValidnaGeometrija; }
    // Whether the host drawing may show behind: while the drawing's bars are shown.
    bool PrikazujeCrtez() const { return m_nSadrzaj == kSipkeOplate || m_nSadrzaj == kSveSipke; }
    // The radius of the drawn sections: half the position's diameter in drawing units, 0.5
    // without a position that opens.
    double PoluprecnikPreseka() const;

    void Draw() override;
    void DrawEx() override;

protected:
    void PreSubclassWindow() override;
    void PreDraw() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    void IzaberiSegment(UINT flags, CPoint point);
    void CrtajLiniju();

    CPodaciDuzLinije* m_pPodaci = nullptr;
    bool m_bValidnaGeometrija = true;
    int m_nIzabraniSegment = 0;
    int m_nSadrzaj = kGeometrijaPozicije;
    CId m_idOplate, m_idPozicije;
    APrimalacObavestenjaOdPrevjuaDuzLinije* m_pPrimalac = nullptr;
    int m_bUzengija = 0;
    int m_nMarkiranje1 = 0, m_nMarkiranje2 = 0;
    int m_nKukaPocetak = 0, m_nKukaKraj = 0;
    std::unique_ptr<AAcadDrawingSwitch> m_pSwitch;
};
