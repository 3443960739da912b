// The bar-shape group of the footing pages: the picture button of the shapes and the labelled
// edits of the heights h1, h2 and the hook lengths l1, l2 (metres), writing straight into the
// shape record the page hands it. The rows the shape does not use are hidden; h2 always is.
#pragma once

#include "ui/CStatic.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/EditDoubleWithRange.h"

#include <memory>

class APodaciOblikSipke;
class CDataExchange;
class COblikSipkeCtrlGroup;

class AOblikSipkeCtrlGroupNotificationHandler
{
public:
    virtual ~AOblikSipkeCtrlGroupNotificationHandler() = default;
    // The shape or one of its dimensions changed.
    virtual void OnOblikSipkeChange(COblikSipkeCtrlGroup* grupa) = 0;
};

class COblikSipkeCtrlGroup : public ABitmapBtnSTNotificationHandler, public CEditDWRNotificationHandler
{
public:
    // Shape families of the picture button.
    enum
    {
        kSipke = 0,
        kUzengije = 1
    };

    // Bars offer five shapes, or four (no hooked U) with a non-zero selector; stirrups their
    // six pictures. The second maximum is only kept.
    COblikSipkeCtrlGroup(int idSlika, int idOznakaH1, int idOznakaL1, int idOznakaH2, int idOznakaL2,
                         int idH1, int idL1, int idH2, int idL2, double maxKuka, double drugiMax,
                         double selektor, int familija, APodaciOblikSipke* oblik,
                         AOblikSipkeCtrlGroupNotificationHandler* handler);
    ~COblikSipkeCtrlGroup() override;

    void DoDataExchange(CDataExchange* dx);
    // Binds the picture button to the record's kind, the edits to the drawing's length unit and
    // decimals; the hook range. 1.
    int InitControls();
    void EnableControls(bool omoguci);
    // The heights h1 and h2 range over 0.01..max; the values shown again.
    void SetMaxLength(double max);
    // Relabels; the hook lengths range over 0.01..max; the values shown again.
    void RefreshHookRange(double max);
    void RefreshAllRanges(double maxKuka, double maxVisina);

    CBitmapBtnST& Slika() { return *m_pSlika; }
    double GetDrugiMax() const { return m_dDrugiMax; }

    void OnEnumChosen(int id, int value) override;
    void OnEditNKillFocus(int id) override;

private:
    enum
    {
        kH1,
        kL1,
        kH2,
        kL2,
        kBroj
    };
    void Preoznaci();
    void PrikaziVrednosti();
    double& Polje(int i);
    void Javi();

    double m_dMaxKuka;
    double m_dDrugiMax;
    AOblikSipkeCtrlGroupNotificationHandler* m_pHandler;
    APodaciOblikSipke* m_pOblik;
    int m_nIdSlika;
    int m_idOznaka[kBroj];
    int m_idEdit[kBroj];
    CStatic m_oznaka[kBroj];
    CEditDoubleWithRange m_edit[kBroj];
    std::unique_ptr<CBitmapBtnST> m_pSlika;
};
