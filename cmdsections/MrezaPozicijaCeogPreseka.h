// One of the two position grids of the whole-section dialog: the stirrup candidates or all bar
// positions of a formwork, in number order, with one highlighted row.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "command/positions/PozInfo.h"
#include "entitystore/Id.h"
#include "ui/CImageList.h"
#include "uicontrols/ExtGridCtrl.h"

#include <vector>

class APozicijaSipke;
class CToler;
class CWnd;

class CMDSECTIONS_API CMrezaPozicijaCeogPreseka
{
public:
    enum EVrsta
    {
        kUzengije = 0,
        kSipke = 1,
    };

    CMrezaPozicijaCeogPreseka(EVrsta vrsta, AExtGridCtrlNotificationHandler* primalac);

    // A constant position whose bars are no spiral and, as a polyline, lie in a plane; the
    // stirrup flag is not asked.
    static bool JeLiKandidatZaUzengiju(const APozicijaSipke& p, const CToler& tol);
    // The kept positions of the formwork of the working drawing, ascending by number; the
    // variable flag is 0 in every row.
    static std::vector<SPozInfo> Redovi(const CId& oplata, EVrsta vrsta);
    // The row (1 on) of the position; when it is not listed the focus row when that is a data
    // row, else 1; -1 without rows.
    static int RedZaIsticanje(const std::vector<SPozInfo>& redovi, const CId& pozicija, int redFokusa);

    // Creates the grid over the dialog's placeholder of the same id.
    void Napravi(CWnd* dijalog, int id);
    // Fills the grid with the formwork's rows, highlighting the row of the position (null: the
    // drawing's current position); answers the highlighted row's position, null without rows.
    CId Popuni(const CId& oplata, CId pozicija);
    // Whether choosing the row would change anything: a data row that is not highlighted.
    bool MenjaIzbor(int red) const;
    // Moves the highlight to the row and repaints; answers its position.
    CId Istakni(int red);

    CId Pozicija(int red) const;
    CId IzabranaPozicija() const { return Pozicija(m_nIstaknuti); }
    int IstaknutiRed() const { return m_nIstaknuti; }
    const std::vector<SPozInfo>& Redovi() const { return m_redovi; }
    CExtGridCtrl& Grid() { return m_grid; }

private:
    void Pozadina(int red, COLORREF boja);

    EVrsta m_vrsta;
    std::vector<SPozInfo> m_redovi;
    int m_nIstaknuti = -1;
    CExtGridCtrl m_grid;
    CImageList m_slike;
};
