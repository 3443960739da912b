// The series of one direction of the pad footing in three consecutive segments, whose lengths
// are kept adding up to the direction's length L: a change of one segment's length is taken up
// by the others. Every change is passed on to the page.
#pragma once

#include "elementwizards/footing/ui/SerijaCtrlGroup.h"

class CPodaciTriSegmentaSerije;
class CTriSerijeCtrlGroup;

class ATriSerijeNotificationHandler
{
public:
    virtual ~ATriSerijeNotificationHandler() = default;
    // sta as ASerijaCtrlGroupNotificationHandler tells it.
    virtual void OnSeriesChanged(CTriSerijeCtrlGroup* tri, CSerijaCtrlGroup* grupa, int sta) = 0;
};

class CTriSerijeCtrlGroup : public ASerijaCtrlGroupNotificationHandler
{
public:
    // ids: length, diameter, spacing and count of segment 1, then of segment 2 and 3. av and ah
    // are the covers at the vertical and the horizontal faces.
    CTriSerijeCtrlGroup(double L, double drugaDuzina, double av, double ah, const int (&ids)[12],
                        CPodaciTriSegmentaSerije* serija, CPodaciTriSegmentaSerije* drugaSerija,
                        ATriSerijeNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    // Lengths that do not add up to L become 30, 40 and 30 per cent of it (kept while L is 0);
    // then the segments' controls. 1.
    int ResetSegmentShares(const CString& celik);
    void SetCelik(const CString& celik);
    void SetProcentualno(bool procentualno);
    // The direction is the main layer.
    void SetDirectionFlag(bool glavna);
    // The segments take L as the total of their shares.
    void SetDimensions(double L, double drugaDuzina, double av, double ah);
    // The ranges of segments 2 and 3 from L and segment 1; every segment shown again.
    void RecomputeLengths();

    CSerijaCtrlGroup& Grupa(int i) { return m_grupe[i]; }
    CPodaciTriSegmentaSerije& Serija() { return *m_pSerija; }
    CPodaciTriSegmentaSerije* DrugaSerija() { return m_pDrugaSerija; }
    double GetL() const { return m_dL; }
    double GetDrugaDuzina() const { return m_dDrugaDuzina; }
    double GetAv() const { return m_dAv; }
    double GetAh() const { return m_dAh; }
    double GetMetaraPoJedinici() const { return m_dMetaraPoJedinici; }

    void OnSeriesChanged(CSerijaCtrlGroup* grupa, int sta) override;
    void OnLengthChanged(CSerijaCtrlGroup* grupa) override;

private:
    double& Duzina(int i);
    // Segment 2 may be left empty only while segment 3 is: its minimum, set and returned.
    double PostaviMinimumDrugog();

    CPodaciTriSegmentaSerije* m_pSerija;
    CPodaciTriSegmentaSerije* m_pDrugaSerija;
    ATriSerijeNotificationHandler* m_pHandler;
    CSerijaCtrlGroup m_grupe[3];
    double m_dMetaraPoJedinici;
    double m_dL, m_dDrugaDuzina, m_dAv, m_dAh;
};
